#pragma once
// TEditorCountryForm ("势力属性"): the dialog of one force: ruler, adviser,
// rank, state title, colour and player; on "势力科技" the 64 technologies
// it owns, its technology series, technique points and current research;
// on "势力外交" its intimacy, alliance and armistice toward every present
// force; on "势力介绍" its difficulty and description (scenario files, and
// there forces 0-41 only). EditCountry is the force list's double-click
// editor; an absent force is not edited in game memory.
//
// The diplomacy list shows one row per present force. A click shows the
// first selected row in the three controls and writes nothing; a change of
// one of them by the user writes it into every selected row and marks the
// rows "Y" (sub-item 4). On OK the marked rows go into both forces of each
// pair, and the partner is marked modified.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/id_position_map.h"
#include "editor/dialogs/choice_box.h"
#include "editor/dialogs/field_binding.h"
#include "editor/dialogs/record_dialog.h"
#include "editor/dialogs/tech_tree_boxes.h"
#include "records/country_object.h"

namespace kelm {

inline constexpr std::size_t kForceDescriptionBytes = 367;
inline constexpr int kForceColours = 55;
// Forces with a difficulty and a description in a scenario file.
inline constexpr std::int32_t kLastDescribedForce = 41;
inline constexpr const char* kAbsentForceMessage = "仅在剧本模式下可以修改不存在的势力！";
inline constexpr const char* kAlliedMark = "◎";

// The colour of each colour number, a window colour value (red in the low byte).
const std::array<std::uint32_t, kForceColours>& ForceColours();

// The diplomacy list's columns: number, force, intimacy, alliance,
// armistice; sub-item 4 is the change mark.
namespace diplomacy_col {
inline constexpr int kName = 0;
inline constexpr int kIntimacy = 1;
inline constexpr int kAlliance = 2;
inline constexpr int kArmistice = 3;
inline constexpr int kMark = 4;
}  // namespace diplomacy_col

class TEditorCountryForm : public TRecordDialog {
 public:
  explicit TEditorCountryForm(TEditorForm& editor);

  TPanel PnlBase{this, "PnlBase"};
  TLabel LblNumber{&PnlBase, "LblNumber", "编号"};
  TEdit EdNumber{&PnlBase, "EdNumber", "0"};
  TLabel LblLeader{&PnlBase, "LblLeader", "君主"};
  TSpinEdit EdLeaderID{&PnlBase, "EdLeaderID", -1, 2099, -1};
  TEdit EdLeaderName{&PnlBase, "EdLeaderName"};
  TLabel LblAdviser{&PnlBase, "LblAdviser", "军师"};
  TSpinEdit EdAdviserID{&PnlBase, "EdAdviserID", -1, 2099, -1};
  TEdit EdAdviserName{&PnlBase, "EdAdviserName"};
  TListView LstBxLeaderFilter{nullptr, "LstBxLeaderFilter"};
  TLabel LblTitle{&PnlBase, "LblTitle", "爵位"};
  TComboBox CbBxTitle{&PnlBase, "CbBxTitle",
                      {"0:皇帝", "1:王", "2:公", "3:大司马", "4:大将军", "5:五官", "6:羽林", "7:州牧", "8:州刺史",
                       "9:无"},
                      9};
  TLabel LblName{&PnlBase, "LblName", "国号"};
  TComboBox CbBxName{&PnlBase, "CbBxName"};
  TLabel LblColor{&PnlBase, "LblColor", "颜色"};
  TComboBox CbBxColor{&PnlBase, "CbBxColor"};
  TLabel LblPlayerNo{&PnlBase, "LblPlayerNo", "玩家"};
  TSpinEdit EdPlayerNo{&PnlBase, "EdPlayerNo", -1, 7, -1};

  TPageControl PageCtrl{this, "PageCtrl"};
  TTabSheet TabTechnical{"TabTechnical", "势力科技"};
  TPanel PnlTechTree{&TabTechnical, "PnlTechTree"};
  TLabel LblExclusiveTech{&TabTechnical, "LblExclusiveTech", "科技系"};
  TSpinEdit EdExclusiveTech{&TabTechnical, "EdExclusiveTech", 0, 83, 0};
  TLabel LblTechPoint{&TabTechnical, "LblTechPoint", "技巧点"};
  TSpinEdit EdTechPoint{&TabTechnical, "EdTechPoint", 0, 60000, 0};
  TLabel LblCurrentResearch{&TabTechnical, "LblCurrentResearch", "正在研究"};
  TComboBox CbBxCurrentResearch{&TabTechnical, "CbBxCurrentResearch"};
  TLabel LblResearchRemain{&TabTechnical, "LblResearchRemain", "剩余旬"};
  TSpinEdit EdResearchRemain{&TabTechnical, "EdResearchRemain", 0, 255, 0};

  TTabSheet TabDiplomacy{"TabDiplomacy", "势力外交"};
  TListView LstVwDiplomacy{&TabDiplomacy, "LstVwDiplomacy",
                           {{"编号", 50}, {"势力", 80}, {"友好度", 60}, {"同盟", 60}, {"停战", 60}}};
  TPanel PnlCountry{&TabDiplomacy, "PnlCountry"};
  TLabel LblIntimacy{&TabDiplomacy, "LblIntimacy", "  友好度"};
  TSpinEdit EdIntimacy{&TabDiplomacy, "EdIntimacy", 0, 255, 0};
  TCheckBox CkBxAlliance{&TabDiplomacy, "CkBxAlliance", "  同盟"};
  TLabel LblArmistice{&TabDiplomacy, "LblArmistice", "  停战旬数"};
  TSpinEdit EdArmistice{&TabDiplomacy, "EdArmistice", 0, 255, 0};

  TTabSheet TabIntro{"TabIntro", "势力介绍"};
  TLabel LblDifficulty{&TabIntro, "LblDifficulty", "难度等级"};
  TSpinEdit EdDifficulty{&TabIntro, "EdDifficulty", 1, 5, 1};
  TLabel LblIntro{&TabIntro, "LblIntro", "势力说明"};
  TMemo MmIntro{&TabIntro, "MmIntro"};

  TechTreeBoxes Techs{PnlTechTree};
  ChoiceBox ColorChoice;
  ChoiceBox TitleChoice;
  ChoiceBox ResearchChoice;
  FieldBindings<records::CountryObject> Bindings;

  // The state-title and research choices and the technology boxes, from
  // the loaded titles and the main window's common technologies.
  void LoadChoices();
  // Caption, number and the ruler's bounds for the force in `source`; the
  // force's choices loaded.
  void Prepare(const records::CountryObject& force, EditorSource source);
  // What `source` lacks beyond the bindings: the armistice of a scenario
  // file, the description of a scenario's forces 42-46.
  void DisableBySource(EditorSource source);

  void LstVwDiplomacyClick();
  void EdIntimacyChange();
  void CkBxAllianceClick();
  void EdArmisticeChange();

 private:
  void BindFields();
  void FillDiplomacy(const records::CountryObject& force);
  // Writes `sub` := `text` into every selected row and marks it.
  void WriteSelectedRows(int sub, const std::string& text);

  IdPositionMap researchMap_;
  std::int32_t forceId_ = -1;
  bool showingRow_ = false;  // the click's own fill of the three controls
};

void EditCountry(TEditorForm& editor);
// "势力多项修改": the marked fields into every selected force, absent ones
// too; a marked technology box sets or clears its one bit; difficulty and
// description reach forces 0-41 only; no diplomacy, player, ruler or adviser.
void MultiEditCountries(TEditorForm& editor);

}  // namespace kelm
