// ArmyStatus: one child Status<i> per row of LstVwStatus, named by the row's
// position, with the row's name, check mark and value cells (the
// description is not kept: reading rebuilds it from the mask).
#include "rules/army/status_config.h"

#include <string>

#include "rules/army/status_form.h"
#include "rules/army/status_list.h"

namespace kelm::config {
namespace {

std::string ChildName(int row) { return "Status" + std::to_string(row); }
std::string PropName(int cell) { return "prop" + std::to_string(cell); }

// The rows from the last to the first: each child goes in before the ones
// written so far, so the file lists them in row order.
void WriteStatusRows(TMainForm& form, ElementWriter& out) {
  const TListView& list = form.LstVwStatus;
  for (int row = list.Count() - 1; row >= 0; --row) {
    const TListItem& item = list.Item(row);
    ElementWriter child = out.AddChild(ChildName(row));
    child.SetAttr("name", item.Caption);
    child.SetAttr("enable", BoolText(item.Checked));
    for (int cell = status_cell::kAttack; cell < static_cast<int>(item.SubItems.size()); ++cell)
      child.SetAttr(PropName(cell), item.SubItems[cell]);
    out.ProcessMessages();
  }
}

// Rows are updated in place, never added or removed. A missing value cell
// empties that cell; a missing name ends the element there (ReadError).
// Every row read, with or without its child, gets its description again.
void ReadStatusRows(TMainForm& form, const ElementReader& in) {
  TListView& list = form.LstVwStatus;
  for (int row = 0; row < kStatusRows && row < list.Count(); ++row) {
    if (const auto child = in.Child(ChildName(row))) {
      list.SetCaption(row, std::string(child->AttrText("name")));
      list.SetChecked(row, child->Switch());
      for (int cell = status_cell::kAttack; cell < status_cell::kCount; ++cell)
        list.SetSubItem(row, cell, std::string(child->Attr(PropName(cell)).value_or("")));
    }
    const TListItem& item = list.Item(row);
    std::string description = "无";
    if (static_cast<int>(item.SubItems.size()) > status_cell::kMask)
      if (const auto mask = ParseInt32(item.SubItems[status_cell::kMask]))
        description = TStatusForm::GetStatusDescription(static_cast<std::uint32_t>(*mask));
    list.SetSubItem(row, status_cell::kDescription, description);
    in.ProcessMessages();
  }
}

}  // namespace

Element ArmyStatusElement() {
  return {"ArmyStatus", nullptr, {Hook(WriteStatusRows, ReadStatusRows)}};
}

}  // namespace kelm::config
