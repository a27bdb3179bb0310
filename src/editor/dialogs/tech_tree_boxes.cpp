/*
 * Builds and lays out the 64 technology check boxes of a panel and turns a technology list into
 * choices. The constructor creates the boxes. Lay then finds each box's row by exact number, hides
 * boxes that have no row, places the others by their grid cell or in rows after the grid, and
 * grows the panel to fit them.
 */
#include "editor/dialogs/tech_tree_boxes.h"

#include <algorithm>
#include <exception>

#include "common/choices.h"
#include "common/numbers.h"
#include "tech/layout_grid.h"
#include "tech/tech_columns.h"

namespace kelm {
namespace {

// The row of technology n by its exact number; null for none.
const TListItem* RowOfTech(const std::vector<TListItem>& techs, int n) {
  for (const TListItem& row : techs) {
    try {
      // The first row whose caption equals n wins.
      if (StrToInt(row.Caption) == n) return &row;
    } catch (const std::exception&) {
      continue;  // a caption that is no number stands for no technology
    }
  }
  return nullptr;
}

const std::string& SubItem(const TListItem& row, int sub) {
  static const std::string kEmpty;
  // A row with too few sub-items yields an empty string, which gives an empty name and no grid
  // cell.
  return sub < static_cast<int>(row.SubItems.size()) ? row.SubItems[static_cast<std::size_t>(sub)] : kEmpty;
}

}  // namespace

std::vector<std::string> TechChoiceList(const TListView& techs, IdPositionMap& map) {
  map.Clear();
  try {
    return ListViewToChoices(techs.Items(), map);
  } catch (const std::exception&) {
    // The map is cleared again because it may be partly filled when the exception is thrown.
    map.Clear();
    return {"无"};
  }
}

BoxPlace PlaceOfCell(int row, int column, int boxWidth) {
  const int unit = boxWidth / 16;
  // Box width 64 gives unit 4; row 1, column 2 then gives left 4 × 47 = 188 and top 20 + 24 = 44.
  return {unit * (21 * column + 5), unit * 5 + unit * 6 * row};
}

std::string TechBoxName(int n) {
  static const char digits[] = "0123456789ABCDEF";
  // Only the low eight bits of n are used; n = 10 gives "CkBxTech0A".
  return std::string("CkBxTech") + digits[(n >> 4) & 0xF] + digits[n & 0xF];
}

TechTreeBoxes::TechTreeBoxes(TPanel& panel, const std::string& hint) : Panel(panel) {
  Panel.SetWidth(kTechTreeWidth);
  Panel.SetHeight(kTechTreeHeight);
  for (int n = 0; n < kTechBoxes; ++n) {
    auto box = std::make_unique<TCheckBox>(&Panel, TechBoxName(n), "科技名称");
    box->SetWidth(kTechBoxWidth);
    box->SetHeight(kTechBoxHeight);
    box->SetHint(hint);
    boxes_[static_cast<std::size_t>(n)] = std::move(box);
  }
}

void TechTreeBoxes::Lay(const std::vector<TListItem>& techs) {
  int outside = 0;  // boxes without a cell so far
  // Starting at the designed height means the panel never shrinks below it.
  int lowest = kTechTreeHeight;
  for (int n = 0; n < kTechBoxes; ++n) {
    TCheckBox& box = Box(n);
    const auto at = static_cast<std::size_t>(n);
    const TListItem* row = RowOfTech(techs, n);
    shown_[at] = row != nullptr;
    if (!row) {
      box.SetChecked(false);
      box.SetVisible(false);
      continue;
    }
    box.SetCaption(SubItem(*row, common_col::kName));
    if (const auto cell = CellOfCode(SubItem(*row, common_col::kCell))) {
      // Cell codes count from 1, and PlaceOfCell counts from 0.
      places_[at] = PlaceOfCell(cell->row - 1, cell->column - 1, box.Width());
    } else {
      // Boxes without a cell fill extra rows in turn: the seventh such box (outside = 6) goes to
      // row kGridRows + 1, column 0.
      places_[at] = PlaceOfCell(kGridRows + outside / kGridColumns, outside % kGridColumns, box.Width());
      ++outside;
    }
    // Room below the lowest box as the designed panel has below its last row.
    lowest = std::max(lowest, places_[at].top + box.Height() + 2 * (box.Width() / 16));
    box.SetVisible(true);
    box.Changed.Emit();  // the view follows the place
  }
  Panel.SetHeight(lowest);
}

}  // namespace kelm
