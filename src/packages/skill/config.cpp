// SkillCombine. Writing walks the rows from the last to the first: each
// child goes in before the ones written so far, so the file lists them in
// row order. Reading is driven by the numbers 0 to 999: the file decides
// which rows exist.
#include "packages/skill/config.h"

#include <string>

#include "packages/skill/skill_list.h"
#include "packages/skill/skill_row.h"

namespace kelm::config {
namespace {

std::string PropName(int cell) { return "prop" + std::to_string(cell); }

void WriteSkillRows(TMainForm& form, ElementWriter& out) {
  const TListView& list = form.LstVwSkill;
  for (int row = list.Count() - 1; row >= 0; --row) {
    const TListItem& item = list.Item(row);
    ElementWriter child = out.AddChild("Skill" + item.Caption);
    for (int cell = 0; cell < static_cast<int>(item.SubItems.size()); ++cell)
      child.SetAttr(PropName(cell), item.SubItems[cell]);
    out.ProcessMessages();
  }
}

// A number without a child loses its row; a child without a row gets one at
// the end. A missing field reads as empty, without a message.
void ReadSkillRows(TMainForm& form, const ElementReader& in) {
  TListView& list = form.LstVwSkill;
  for (int number = 0; number < kSkillNumbers; ++number) {
    const std::string caption = std::to_string(number);
    const auto child = in.Child("Skill" + caption);
    int row = FindSkillRow(list, number);
    if (!child) {
      if (row >= 0) list.DeleteItem(row);
    } else {
      std::vector<std::string> fields;
      fields.reserve(skill_cell::kCount);
      for (int cell = 0; cell < skill_cell::kCount; ++cell)
        fields.push_back(Through8Bit(child->Attr(PropName(cell)).value_or("")));
      if (row < 0) row = list.AddItem(TListItem{caption, {}, false});
      list.SetItem(row, TListItem{caption, std::move(fields), false});
    }
    in.ProcessMessages();
  }
  list.CustomSort(TMainForm::LstVwCompare);
}

}  // namespace

Element SkillCombineElement() { return {"SkillCombine", nullptr, {Hook(WriteSkillRows, ReadSkillRows)}}; }

const ElementGroup& SkillTableElements() {
  static const ElementGroup group{"SkillTableElements", {SkillCombineElement()}};
  return group;
}

}  // namespace kelm::config
