#pragma once
// The 64 technology check boxes of the force and state-title dialogs, laid
// out as the main window's technology tree: box n ("CkBxTech" and n as two
// upper-case hexadecimal digits) stands for common technology n and bit n
// of a record's 64-bit set.
//
//   TechTreeBoxes Techs{PnlTechTree};
//   Techs.Bind(Bindings, [](auto& r) -> auto& { return r.techSet; });
//   ...
//   Techs.Lay(editor.Main.LstVwTechC.Items());   // before the fill
//
// Lay names and places each box from the row of its technology, found by
// its exact number. A box whose technology has no row is hidden and
// unticked; its bit is never written. A row without a cell of the grid (an
// empty cell or one that is no four hexadecimal digits naming a row 01-10
// and a column 01-06) puts its box in the rows after the grid's last one,
// six a row, and the panel grows to show them. A shown box writes its bit
// only when the user changed it, so the bits without a box are kept.
//
// Geometry, scaled by the box width (u = width / 16, 4 for the designed 64):
// left u(21c + 5), top 5u + 6ur for row r and column c from 0.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "common/id_position_map.h"
#include "common/list_item.h"
#include "editor/dialogs/field_binding.h"
#include "form/controls.h"
#include "records/bit_set.h"

namespace kelm {

inline constexpr int kTechBoxes = 64;
inline constexpr int kTechBoxWidth = 64;
inline constexpr int kTechBoxHeight = 20;
inline constexpr int kTechTreeWidth = 528;
inline constexpr int kTechTreeHeight = 408;

struct BoxPlace {
  int left = 0;
  int top = 0;
  bool operator==(const BoxPlace&) const = default;
};

// Where a box of `boxWidth` stands for grid row `row` and column `column`
// (both from 0).
BoxPlace PlaceOfCell(int row, int column, int boxWidth);

// "CkBxTech" and n as two upper-case hexadecimal digits.
std::string TechBoxName(int n);

// A technology list of the main window as choices (ListViewToChoices into
// the cleared `map`); a list whose captions are no numbers offers none.
std::vector<std::string> TechChoiceList(const TListView& techs, IdPositionMap& map);

class TechTreeBoxes {
 public:
  // The boxes in `panel` (caption "科技名称", 64 x 20, each with `hint`).
  explicit TechTreeBoxes(TPanel& panel, const std::string& hint = {});
  TechTreeBoxes(const TechTreeBoxes&) = delete;
  TechTreeBoxes& operator=(const TechTreeBoxes&) = delete;

  TPanel& Panel;

  TCheckBox& Box(int n) const { return *boxes_.at(static_cast<std::size_t>(n)); }
  // Whether box n has a technology row (set by Lay).
  bool Shown(int n) const { return shown_.at(static_cast<std::size_t>(n)); }
  BoxPlace Place(int n) const { return places_.at(static_cast<std::size_t>(n)); }

  // Names, places and shows the boxes from the common technology rows
  // (caption the number, sub-item 0 the name, sub-item 8 the cell "RRCC").
  void Lay(const std::vector<TListItem>& techs);

  // One binding per box on the bits `access` gives (a std::array of 8 bytes
  // of the record): shown ticked for a set bit, written only when changed.
  template <class Record, class Access>
  void Bind(FieldBindings<Record>& table, Access access) {
    for (int n = 0; n < kTechBoxes; ++n) {
      TCheckBox& box = Box(n);
      table.Add(kelm::Bind<Record, bool>(
          "techs" + TechBoxName(n).substr(8), {&box},
          [this, &box, access, n](const Record& r) {
            box.SetChecked(Shown(n) && records::BitOf(std::span<const std::uint8_t>(std::invoke(access, r)), n));
          },
          [&box] { return box.Checked(); },
          [access, n](Record& r, const bool& on) { records::SetBitOf(std::span<std::uint8_t>(std::invoke(access, r)), n, on); }));
    }
  }

 private:
  std::array<std::unique_ptr<TCheckBox>, kTechBoxes> boxes_;
  std::array<bool, kTechBoxes> shown_{};
  std::array<BoxPlace, kTechBoxes> places_{};
};

}  // namespace kelm
