#include "tech/tech_config.h"

#include <string>
#include <vector>

#include "tech/tech_layout.h"
#include "tech/tech_rows.h"

namespace kelm::config {
namespace {

struct NumberTable {
  const char* prefix;
  TListView TechnicalTab::*list;
  int numbers;
  int columns;
};

constexpr NumberTable kSeries{"TechS", &TechnicalTab::LstVwTechS, kTechSeriesCount, series_col::kCount};
constexpr NumberTable kCommon{"TechC", &TechnicalTab::LstVwTechC, kCommonTechLimit, common_col::kCount};
constexpr NumberTable kExclusive{"TechE", &TechnicalTab::LstVwTechE, kExclusiveTechLimit,
                                 exclusive_col::kCount};

std::string PropName(int k) { return "prop" + std::to_string(k); }

// The rows from the last to the first: each child goes in before the ones
// written so far, so the file lists them in row order.
void WriteRows(const NumberTable& table, TMainForm& form, ElementWriter& out) {
  const TListView& list = form.*table.list;
  for (int r = list.Count() - 1; r >= 0; --r) {
    const TListItem& row = list.Item(r);
    ElementWriter child = out.AddChild(table.prefix + row.Caption);
    for (std::size_t k = 0; k < row.SubItems.size(); ++k)
      child.SetAttr(PropName(static_cast<int>(k)), row.SubItems[k]);
    out.ProcessMessages();
  }
}

// The list as the element leaves it: numbers without a child lose their
// row, the others get the child's columns (a missing one empty).
std::vector<TListItem> ReadRows(const NumberTable& table, TMainForm& form, const ElementReader& in) {
  std::vector<TListItem> rows = (form.*table.list).Items();
  for (int n = 0; n < table.numbers; ++n) {
    const std::string caption = std::to_string(n);
    const auto child = in.Child(table.prefix + caption);
    const int at = FindTechRow(rows, n);
    if (!child) {
      if (at >= 0) rows.erase(rows.begin() + at);
    } else {
      TListItem& row = at >= 0 ? rows[at] : rows.emplace_back(TListItem{caption, {}, false});
      row.SubItems.clear();
      row.SubItems.reserve(table.columns);
      for (int k = 0; k < table.columns; ++k)
        row.SubItems.push_back(Through8Bit(child->Attr(PropName(k)).value_or("")));
    }
    in.ProcessMessages();
  }
  return rows;
}

void Replace(TListView& list, std::vector<TListItem> rows) {
  list.ClearItems();
  for (TListItem& row : rows) list.AddItem(std::move(row));
  SortTechRows(list);
}

void WriteSeries(TMainForm& form, ElementWriter& out) { WriteRows(kSeries, form, out); }
void WriteCommon(TMainForm& form, ElementWriter& out) { WriteRows(kCommon, form, out); }
void WriteExclusive(TMainForm& form, ElementWriter& out) { WriteRows(kExclusive, form, out); }

void ReadSeries(TMainForm& form, const ElementReader& in) {
  Replace(form.LstVwTechS, ReadRows(kSeries, form, in));
}

void ReadExclusive(TMainForm& form, const ElementReader& in) {
  Replace(form.LstVwTechE, ReadRows(kExclusive, form, in));
}

// Every technology with a panel needs a series number and a colour of the
// series table; one that has neither ends the element with nothing changed.
void ReadCommon(TMainForm& form, const ElementReader& in) {
  std::vector<TListItem> rows = ReadRows(kCommon, form, in);
  for (const TListItem& row : rows) {
    if (!form.TechGrid.FindTechPanel(TechCell(row, common_col::kCell))) continue;
    const auto series = TechCellNumber(row, common_col::kSeries);
    if (!series) throw ReadError("technology " + row.Caption + " without a series");
    TechSeriesColor(form.LstVwTechS.Items(), *series);
  }
  Replace(form.LstVwTechC, std::move(rows));
  RebuildTechLayout(form);
}

}  // namespace

const ElementGroup& TechTableElements() {
  static const ElementGroup group{
      "TechTableElements",
      {
          {"ExclusiveTech", nullptr, {Hook(WriteExclusive, ReadExclusive)}},
          {"CommonTech", nullptr, {Hook(WriteCommon, ReadCommon)}},
          {"TechSeries", nullptr, {Hook(WriteSeries, ReadSeries)}},
          {"ShowExclusiveTech", &TMainForm::CkBxShowExclusiveTech},
          {"ExpandTech", &TMainForm::CkBxExpandTech},
      }};
  return group;
}

}  // namespace kelm::config
