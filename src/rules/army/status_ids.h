#pragma once
// The two numberings of the troop statuses, kept apart by type: the row of
// the status list (0..6, also the item index of every status choice list)
// and the game's status number (0 the normal state, 1..7 the status of row
// n - 1). Neither converts from or to a plain int implicitly.

#include <array>
#include <cstdint>
#include <optional>

#include "form/controls.h"

namespace kelm {

inline constexpr int kStatusRows = 7;

class StatusRow {
 public:
  // The row at a list position; nothing outside 0..6.
  static constexpr std::optional<StatusRow> At(int index) {
    if (index < 0 || index >= kStatusRows) return std::nullopt;
    return StatusRow(index);
  }
  constexpr int Index() const { return index_; }
  // The number a user reads: 1..7.
  constexpr int Ordinal() const { return index_ + 1; }
  constexpr bool operator==(const StatusRow&) const = default;

 private:
  explicit constexpr StatusRow(int index) : index_(index) {}
  int index_;

  friend constexpr std::array<StatusRow, kStatusRows> AllStatusRows();
};

// Rows 0..6 in list order.
constexpr std::array<StatusRow, kStatusRows> AllStatusRows() {
  return {StatusRow(0), StatusRow(1), StatusRow(2), StatusRow(3),
          StatusRow(4), StatusRow(5), StatusRow(6)};
}

class GameStatusId {
 public:
  static constexpr GameStatusId Normal() { return GameStatusId(0); }
  static constexpr GameStatusId Of(StatusRow row) {
    return GameStatusId(static_cast<std::uint32_t>(row.Index() + 1));
  }
  // A number read from the game; nothing past 7.
  static constexpr std::optional<GameStatusId> FromGame(std::uint32_t value) {
    if (value > kStatusRows) return std::nullopt;
    return GameStatusId(value);
  }
  constexpr std::uint32_t Value() const { return value_; }
  // The list row of the status; nothing for the normal state.
  constexpr std::optional<StatusRow> Row() const {
    if (value_ == 0) return std::nullopt;
    return StatusRow::At(static_cast<int>(value_) - 1);
  }
  constexpr bool operator==(const GameStatusId&) const = default;

 private:
  explicit constexpr GameStatusId(std::uint32_t value) : value_(value) {}
  std::uint32_t value_;
};

// The game's number of the status a status choice list shows (item i is
// row i), or `off` while none of its seven items is selected.
inline std::uint32_t ChosenStatusNumber(const TComboBox& list, std::uint32_t off) {
  const std::optional<StatusRow> row = StatusRow::At(list.ItemIndex());
  if (!row || list.ItemIndex() >= static_cast<int>(list.Items().size())) return off;
  return GameStatusId::Of(*row).Value();
}

}  // namespace kelm
