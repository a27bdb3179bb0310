#include "packages/kcp/config.h"

#include <map>
#include <string>

#include "packages/kcp/kcp_tab.h"
#include "packages/package_name.h"

namespace kelm::config {
namespace {

constexpr std::string_view kOrderPrefix = "Order";

// The list sorted by order and walked from the first row: each child goes
// in before the ones written so far, so the file holds the highest first.
void WriteOrders(TMainForm& form, ElementWriter& out) {
  TListView& list = form.LstVwCMPackage;
  list.Sort();
  for (const TListItem& row : list.Items()) {
    const std::string order = row.SubItems.empty() ? std::string() : row.SubItems[package_row::kOrder];
    if (order.empty()) continue;
    out.AddChild(std::string(kOrderPrefix) + order).SetText(row.Caption);
  }
}

// The order of a child named "Order" and a positive decimal number without
// leading zeros; nothing for any other child.
std::optional<int> OrderOf(std::string_view name) {
  if (!name.starts_with(kOrderPrefix)) return std::nullopt;
  const std::string_view digits = name.substr(kOrderPrefix.size());
  if (digits.empty() || digits.front() == '0' || digits.front() == '+' || digits.front() == '-') return std::nullopt;
  const auto n = ParseInt32(digits);
  if (!n || *n < 1) return std::nullopt;
  return *n;
}

// Every Order<n> child, whatever numbers are missing, in ascending order
// (the first child of a number counts); a package named twice keeps the
// higher order. Rows are found by name in any letter case; none is added.
void ReadOrders(TMainForm& form, const ElementReader& in) {
  std::map<int, ElementReader> children;
  in.ForEachChildElement([&children](const ElementReader& child) {
    if (const auto n = OrderOf(child.Name())) children.emplace(*n, child);
  });
  TListView& list = form.LstVwCMPackage;
  for (const auto& [n, child] : children) {
    const std::string name(child.TextValue());
    for (int row = 0; row < list.Count(); ++row)
      if (SameNameIgnoringCase(list.Item(row).Caption, name)) {
        list.SetSubItem(row, package_row::kOrder, std::to_string(n));
        break;
      }
  }
  list.Sort();
}

}  // namespace

const ElementGroup& PackageOrderElements() {
  static const ElementGroup group{"PackageOrderElements", {{"CMPAutoOrder", nullptr, {Hook(WriteOrders, ReadOrders)}}}};
  return group;
}

}  // namespace kelm::config
