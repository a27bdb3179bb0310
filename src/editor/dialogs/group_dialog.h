#pragma once
// TEditorGroupForm ("军团属性"): the dialog of one corps: its force, its
// number within the force (1-8, each row in the number's colour), its
// commander and action points. The number rows are the numbers no other
// corps of the chosen force uses; choosing another force rebuilds them and
// selects the lowest, and a force without a free one says "该势力军团数已满！"
// and disables OK until another force is chosen. A stored force or number
// without a row is kept (ChoiceBox). EditGroup is the corps list's
// double-click editor; it refuses an absent corps in game memory.
//
// The dialog marks only the action points; the multi-record edit writes
// nothing else.

#include <cstdint>

#include "common/id_position_map.h"
#include "editor/dialogs/choice_box.h"
#include "editor/dialogs/field_binding.h"
#include "editor/dialogs/record_dialog.h"
#include "records/group_object.h"

namespace kelm {

inline constexpr const char* kAbsentCorpsMessage = "仅在剧本模式下可以修改不存在的军团！";
inline constexpr const char* kForceFullMessage = "该势力军团数已满！";

// The window colour value (red in the low byte) of corps number 1-8; -1
// for any other number.
std::int64_t CorpsNumberColor(std::int32_t number);

class TEditorGroupForm : public TRecordDialog {
 public:
  explicit TEditorGroupForm(TEditorForm& editor);

  TLabel LblNumber{this, "LblNumber", "编号"};
  TEdit EdNumber{this, "EdNumber", "0"};
  TLabel LblCountry{this, "LblCountry", "势力"};
  TComboBox CbBxCountry{this, "CbBxCountry"};
  TLabel LblCommander{this, "LblCommander", "军团长"};
  TSpinEdit EdCommanderID{this, "EdCommanderID", -1, 2099, -1};
  TEdit EdCommanderName{this, "EdCommanderName"};
  TListView LstBxCommanderFilter{nullptr, "LstBxCommanderFilter"};
  TLabel LblIndex{this, "LblIndex", "番号"};
  TComboBox CbBxIndex{this, "CbBxIndex"};
  TLabel LblActionPoint{this, "LblActionPoint", "行动力"};
  TSpinEdit EdActionPoint{this, "EdActionPoint", 0, 255, 0};

  ChoiceBox CountryChoice;
  ChoiceBox IndexChoice;
  FieldBindings<records::GroupFields> Bindings;

  // The force rows, and the free numbers of `force` for corps `corps`.
  void LoadChoices(std::int32_t corps, std::int32_t force);
  // The colour of number row `row` (CorpsNumberColor of its number).
  std::int64_t IndexColor(int row) const;

  // The user chose a force: the number rows of that force.
  void CbBxCountryChange();
  void EdActionPointChange();

 private:
  void LoadNumbers(std::int32_t force);
  IdPositionMap countryMap_;
  std::int32_t corps_ = -1;
};

void EditGroup(TEditorForm& editor);
// The multi-record edit of the selected corps: their action points only.
void MultiEditGroups(TEditorForm& editor);

}  // namespace kelm
