#pragma once
// The sixteen aptitude level names: the dialog that edits them and the
// refill of every list that shows them.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "form/controls.h"

namespace kelm {

inline constexpr int kLevelCount = 16;
using LevelNames = std::array<std::string, kLevelCount>;

// The names of levels 0..15 when the window is created.
const LevelNames& DefaultLevelNames();

// Those names as the items of a level list (item i = level i).
inline std::vector<std::string> LevelNameItems() {
  return {DefaultLevelNames().begin(), DefaultLevelNames().end()};
}

// The level-names dialog: sixteen edits of at most two characters, OK and Cancel.
class TLevelForm : public TForm {
 public:
  TLevelForm();
  // EdLv0 .. EdLv15, indexed by level.
  TEdit& EdLv(int level) { return *edits_.at(level); }
  const TEdit& EdLv(int level) const { return *edits_.at(level); }
  LevelNames Names() const;
  void SetNames(const LevelNames& names);

 private:
  std::vector<std::unique_ptr<TControl>> BuildRows();
  std::vector<TEdit*> edits_;
  std::vector<std::unique_ptr<TControl>> rows_ = BuildRows();  // before the buttons

 public:
  TButton BtnOK{this, "BtnOK", "确定"};
  TButton BtnCancel{this, "BtnCancel", "取消"};
};

// A combo box of level names; item k names level firstLevel + k.
struct LevelNameList {
  TComboBox* combo;
  int firstLevel = 0;
};

// Replaces the items of every list with its levels' names, keeping each
// selected index, and the keys of rows 1..15 of `keys` (row i = level i)
// when it is given.
void RefillLevelNames(const LevelNames& names, const std::vector<LevelNameList>& lists,
                      TValueListEditor* keys);

// The names the lists show now, read from the first list that starts at
// level 0 and holds all sixteen; nothing when there is none.
std::optional<LevelNames> CurrentLevelNames(const std::vector<LevelNameList>& lists);

}  // namespace kelm
