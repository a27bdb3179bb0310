/*
 * Builds the general dialog: its pages, fixed item lists, relation and ruler pickers, year and
 * sign handlers, and one field binding per GeneralObject field, each naming the sources that lack
 * it. The constructor order matters: fixed items and appearance items first, then WatchAll, then
 * the specific handlers, and BindFields last. This is because Model3DItem copies box items when it
 * binds. LoadChoices rebuilds the record-dependent lists from the editor's data each time a
 * general is opened. EditGeneral edits the selected general, and MultiEditGenerals applies marked
 * fields to several.
 */
#include "editor/dialogs/general_dialog.h"

#include "common/gbk.h"
#include "common/numbers.h"
#include "editor/dialogs/choice_lists.h"
#include "editor/dialogs/field_kinds.h"
#include "editor/dialogs/general_appearance.h"
#include "editor/dialogs/multi_edit.h"
#include "editor/dialogs/record_editor.h"
#include "editor/editor_form.h"
#include "editor/fixed_names.h"
#include "form/main_form.h"

namespace kelm {
namespace {

using records::GeneralFields;
using records::GeneralObject;
using G = GeneralObject;

// Sources without the field: scenario files and both general files lack
// the running state, the general files also the place in the world, the
// general global data file everything but abilities, skill, aptitudes,
// growth, debate skills, personality and likes.
constexpr SourceSet kNotInScenario{EditorSource::Scenario, EditorSource::NewGeneral, EditorSource::GeneralGlobal};
// Applies to both general files, which lack the place in the world: corps, status, home place,
// location, loyalty, merit and official rank.
constexpr SourceSet kNotInGeneralFiles{EditorSource::NewGeneral, EditorSource::GeneralGlobal};
constexpr SourceSet kNotInGlobal{EditorSource::GeneralGlobal};

using Items = std::vector<std::string>;
const Items kStatusItems{"君主", "都督", "太守", "一般", "在野", "俘虏", "未登场", "未发现", "死亡", "无"};
const Items kGenderItems{"男", "女"};
const Items kHealthItems{"健康", "轻伤", "重伤", "濒危"};
// Shared by all five growth boxes, one per ability.
const Items kGrowthItems{"超持续", "持续", "早熟", "早熟持续", "普通", "普通持续", "晚成", "超晚成", "开眼"};
const Items kDebateTopicItems{"故事", "道理", "时节"};
const Items kHometownItems{"幽并", "冀州", "青徐", "兖豫", "司隶", "京兆", "雍凉", "扬州", "荆北", "荆南", "益州", "岭南"};
const Items kRegionalItems{"重视乡土", "临机应变", "四海为家"};
const Items kAdvantageItems{"能力", "实绩", "名声", "义理", "任意"};
const Items kDeathTypeItems{"自然死", "不自然死"};
// Shared by morality and ambition.
const Items kFiveGradeItems{"很低", "较低", "普通", "较高", "很高"};
const Items kCharacterItems{"谨慎", "冷静", "刚胆", "莽撞"};
// The last two are the voices of two particular characters of the game.
const Items kVoiceItems{"谨慎男", "冷静男", "刚胆男", "莽撞男", "慎静女", "刚莽女", "专用声音1", "专用声音2"};
const Items kToneItems{"蛮族女", "中性女", "叮咛女", "修养女", "普通女", "不羁男", "蛮族男", "刚毅男",
                       "豪放男", "威严男", "尊大男", "莽撞男", "谦逊男", "修养男", "叮咛男", "普通男"};
const Items kRoyalItems{"无视", "普通", "重视"};
const Items kStrategicItems{"全国统一", "地方统一", "州统一", "维持现状"};
// The row order does not follow the level in parentheses: row 1 is -1, while row 4 is 1.
const Items kAILevelItems{"普通(0)", "较弱(-1)", "很弱(-2)", "极弱(-3)", "较强(1)", "较强(2)",
                          "较强(3)",  "中强(4)",  "中强(5)",  "中强(6)",  "很强(7)", "极强(8)"};

}  // namespace

// The name lookups capture the editor by reference, so they are valid only while the editor
// exists.
TEditorGeneralForm::TEditorGeneralForm(TEditorForm& editor)
    : TRecordDialog(editor, "EditorGeneralForm", "武将属性"),
      GroupChoice(CbBxGroup, [&editor](std::int32_t id) { return editor.GroupCommanderNameById(id); }),
      OwnedChoice(CbBxOwned, [&editor](std::int32_t id) { return editor.CountryNameById(id); }),
      LocationChoice(CbBxLocation, [&editor](std::int32_t at) { return editor.PlaceOrArmyNameByIndex(at); }),
      SkillChoice(CbBxSkill, [&editor](std::int32_t skill) { return editor.SkillNameById(skill); }),
      BelongChoice(CbBxBelongTo, [&editor](std::int32_t at) { return editor.PlaceNameByIndex(at); }),
      OfficerChoice(CbBxOfficer),
      QAChoice(CbBxQA),
      JIChoice(CbBxJI),
      NUChoice(CbBxNU),
      QIChoice(CbBxQI),
      WPChoice(CbBxWP),
      SPChoice(CbBxSP),
      ModelTypeChoice(CbBx3DModelType) {
  ClientWidth = 760;
  ClientHeight = 680;
  for (TTabSheet* page : {&TabCommon, &TabAdvance, &TabAppear, &TabRelation, &TabSheet1}) PageCtrl.AddPage(*page);
  PnlNotOpen.SetEnabled(false);

  // The number is filled from the record's Id when a general is opened, not typed.
  EdNumber.ReadOnly = true;
  for (TEdit* edit : {&EdLastName, &EdFirstName}) edit->SetHint("最多输入4个全角字符");
  EdNickName.SetHint("最多输入2个全角字符");
  // Each name edit is watched with its field's byte limit. The hints state the limit in full-width
  // characters.
  Watch(EdLastName, kSurnameBytes);
  Watch(EdFirstName, kGivenNameBytes);
  Watch(EdNickName, kStyleNameBytes);

  const std::pair<TComboBox*, const Items*> fixed[] = {
      {&CbBxStatus, &kStatusItems},           {&CbBxGender, &kGenderItems},
      {&CbBxHealth, &kHealthItems},           {&CbBxAbGrowTS, &kGrowthItems},
      {&CbBxAbGrowWL, &kGrowthItems},         {&CbBxAbGrowZL, &kGrowthItems},
      {&CbBxAbGrowZZ, &kGrowthItems},         {&CbBxAbGrowML, &kGrowthItems},
      {&CbBxDebateTopic, &kDebateTopicItems}, {&CbBxPropHometown, &kHometownItems},
      {&CbBxPropRegional, &kRegionalItems},   {&CbBxPropAdvantage, &kAdvantageItems},
      {&CbBxPropDeathType, &kDeathTypeItems}, {&CbBxPropMorality, &kFiveGradeItems},
      {&CbBxPropCharacter, &kCharacterItems}, {&CbBxPropVoice, &kVoiceItems},
      {&CbBxPropTone, &kToneItems},           {&CbBxPropAmbition, &kFiveGradeItems},
      {&CbBxPropRoyalFaith, &kRoyalItems},    {&CbBxPropStrategic, &kStrategicItems},
      {&CbBxPropAILevel, &kAILevelItems},
  };
  // The fixed and appearance items go in before WatchAll and BindFields, because BindAppearance's
  // item bindings copy the box items when they are made.
  for (const auto& [box, items] : fixed) box->SetItems(*items);
  SetAppearanceItems(*this);

  // WatchAll runs first, and the year, sign and appearance handlers are set after it.
  WatchAll();
  // The three year edits share one handler, which is told which edit changed.
  for (TSpinEdit* year : {&EdBirthYear, &EdStageYear, &EdDeathYear})
    year->OnChange = [this, year] { EdAgeYearChange(*year); };
  for (TSpeedButton* sign : {&SpBtnBirth, &SpBtnStage, &SpBtnDeath}) sign->SetHint("切换公元前/后");
  SpBtnBirth.OnClick = [this] { SpBtnBirthClick(); };
  SpBtnStage.OnClick = [this] { SpBtnStageClick(); };
  SpBtnDeath.OnClick = [this] { SpBtnDeathClick(); };
  WatchAppearance(*this);

  // The preferred and forbidden ruler pickers share one filter list.
  PickerList& leaders = AddPickerList(LstBxLeaderFilter);
  AddPicker(EdPreferLeaderID, EdPreferLeaderName, leaders);
  AddPicker(EdForbidLeaderID, EdForbidLeaderName, leaders);
  EdForbidLeaderName.SetHint("点击过滤选择武将");
  // All fifteen relation pickers share one filter list.
  PickerList& relations = AddPickerList(LstBxRelateFilter);
  const std::pair<TSpinEdit*, TEdit*> relationPairs[] = {
      {&EdFamilyID, &EdFamilyName}, {&EdFatherID, &EdFatherName}, {&EdMotherID, &EdMotherName},
      {&EdSpouseID, &EdSpouseName}, {&EdPartnerID, &EdPartnerName}, {&EdLove1ID, &EdLove1Name},
      {&EdLove2ID, &EdLove2Name},   {&EdLove3ID, &EdLove3Name},     {&EdLove4ID, &EdLove4Name},
      {&EdLove5ID, &EdLove5Name},   {&EdHate1ID, &EdHate1Name},     {&EdHate2ID, &EdHate2Name},
      {&EdHate3ID, &EdHate3Name},   {&EdHate4ID, &EdHate4Name},     {&EdHate5ID, &EdHate5Name},
  };
  for (const auto& [id, name] : relationPairs) AddPicker(*id, *name, relations);

  // Rows of the generated window: each of these starts one.
  for (TControl* first : std::initializer_list<TControl*>{
           &LblGroup, &LblStage, &LblDeath, &LblGender, &LblLoyalty, &LblOfficer, &LblCapture, &LblFlags, &LblWL,
           &LblZL, &LblZZ, &LblML, &LblStrength, &LblJI, &LblNU, &LblQI, &LblWP, &LblSP, &LblForbidLeader,
           &LblForbidTurn, &LblAbGrowWL, &LblAbGrowZL, &LblAbGrowZZ, &LblAbGrowML, &LblDebateTopic,
           &LblPropAdvantage, &LblPropMorality, &LblPropVoice, &LblPropAmbition, &LblPropStrategic, &LblPropAILevel,
           &LblPhotoChange, &PnlPhoto1, &Lbl3DHead, &Lbl3DBody, &Lbl3DShoe, &Lbl3DWeaponL, &Lbl3DWeaponR,
           &Lbl3DHorse, &LblSeniority, &LblFather, &LblMother, &LblSpouse, &LblPartner, &LblLove2, &LblLove3,
           &LblLove4, &LblLove5, &LblHate2, &LblHate3, &LblHate4, &LblHate5})
    first->NewLine = true;
  for (TEdit* name : {&EdLastName, &EdFirstName, &EdNickName}) name->SetWidth(72);
  // Sign captions are refreshed on each show, so they match the buttons after a record is loaded.
  OnShow = [this] { FormShow(); };
  // Bindings are made last, after every item list they may copy is in place.
  BindFields();
}

// Bindings without DisabledBy stay enabled for every source: abilities, skill, aptitudes, growth,
// debate skills, the six personality items, and liked and disliked generals. Only the three names
// and the 3D bytes are kept out of multi-record edits.
void TEditorGeneralForm::BindFields() {
  TRecordDialog& d = *this;
  auto& b = Bindings;
  // Header.
  b.Add(TextField<G>("surname", EdLastName, &GeneralFields::surname)).DisabledBy(kNotInGlobal).NotInMultiEdit();
  b.Add(TextField<G>("givenName", EdFirstName, &GeneralFields::givenName)).DisabledBy(kNotInGlobal).NotInMultiEdit();
  b.Add(TextField<G>("styleName", EdNickName, &GeneralFields::styleName)).DisabledBy(kNotInGlobal).NotInMultiEdit();
  b.Add(ChoiceField<G>("corps", GroupChoice, &GeneralFields::corps)).DisabledBy(kNotInGeneralFiles);
  b.Add(ItemField<G>("status", CbBxStatus, &GeneralFields::status)).DisabledBy(kNotInGeneralFiles);
  b.Add(ChoiceField<G>("homePlace", BelongChoice, &GeneralFields::homePlace)).DisabledBy(kNotInGeneralFiles);
  b.Add(ChoiceField<G>("location", LocationChoice, &GeneralFields::location)).DisabledBy(kNotInGeneralFiles);

  // 基本属性
  b.Add(YearField<G>(d, "birthYear", EdBirthYear, SpBtnBirth, &GeneralFields::birthYear)).DisabledBy(kNotInGlobal);
  b.Add(YearField<G>(d, "appearanceYear", EdStageYear, SpBtnStage, &GeneralFields::appearanceYear))
      .DisabledBy(kNotInGlobal);
  b.Add(YearField<G>(d, "deathYear", EdDeathYear, SpBtnDeath, &GeneralFields::deathYear)).DisabledBy(kNotInGlobal);
  b.Add(ItemField<G>("sex", CbBxGender, &GeneralFields::sex)).DisabledBy(kNotInGlobal);
  b.Add(SpinField<G>(d, "compatibility", EdCompatibility, &GeneralFields::compatibility)).DisabledBy(kNotInGlobal);
  b.Add(SpinField<G>(d, "loyalty", EdLoyalty, &GeneralFields::loyalty)).DisabledBy(kNotInGeneralFiles);
  b.Add(SpinField<G>(d, "merit", EdContribution, &GeneralFields::merit)).DisabledBy(kNotInGeneralFiles);
  b.Add(ChoiceField<G>("officialRank", OfficerChoice, &GeneralFields::officialRank)).DisabledBy(kNotInGeneralFiles);
  // The three arrays are index-aligned with the record's arrays: i = 2 binds EdZL to "abilities2"
  // and abilities[2], EdZLShow to shownAbilities[2], and EdZLExp to abilityExp[2].
  TSpinEdit* const abilities[] = {&EdTS, &EdWL, &EdZL, &EdZZ, &EdML};
  TSpinEdit* const shown[] = {&EdTSShow, &EdWLShow, &EdZLShow, &EdZZShow, &EdMLShow};
  TSpinEdit* const abilityExp[] = {&EdTSExp, &EdWLExp, &EdZLExp, &EdZZExp, &EdMLExp};
  for (std::size_t i = 0; i < 5; ++i)
    b.Add(SpinField<G>(d, "abilities" + std::to_string(i), *abilities[i],
                       [i](auto& g) -> auto& { return g.abilities[i]; }));
  for (std::size_t i = 0; i < 5; ++i)
    b.Add(SpinField<G>(d, "shownAbilities" + std::to_string(i), *shown[i],
                       [i](auto& g) -> auto& { return g.shownAbilities[i]; }))
        .DisabledBy(kNotInScenario);
  for (std::size_t i = 0; i < 5; ++i)
    b.Add(SpinField<G>(d, "abilityExp" + std::to_string(i), *abilityExp[i],
                       [i](auto& g) -> auto& { return g.abilityExp[i]; }))
        .DisabledBy(kNotInScenario);
  b.Add(SpinField<G>(d, "stamina", EdStrength, &GeneralFields::stamina)).DisabledBy(kNotInScenario);
  b.Add(ChoiceField<G>("skill", SkillChoice, &GeneralFields::skill));
  // Must follow AptitudeChoices()'s order, so aptitudeExp[i] sits beside the choice for
  // aptitudes[i].
  TSpinEdit* const aptitudeExp[] = {&EdQAExp, &EdJIExp, &EdNUExp, &EdQIExp, &EdWPExp, &EdSPExp};
  for (std::size_t i = 0; i < 6; ++i)
    b.Add(ChoiceField<G>("aptitudes" + std::to_string(i), *AptitudeChoices()[i],
                         [i](auto& g) -> auto& { return g.aptitudes[i]; }));
  for (std::size_t i = 0; i < 6; ++i)
    b.Add(SpinField<G>(d, "aptitudeExp" + std::to_string(i), *aptitudeExp[i],
                       [i](auto& g) -> auto& { return g.aptitudeExp[i]; }))
        .DisabledBy(kNotInScenario);
  b.Add(SpinField<G>(d, "stayCounter", EdCounter, &GeneralFields::stayCounter)).DisabledBy(kNotInScenario);
  b.Add(ItemField<G>("health", CbBxHealth, &GeneralFields::health)).DisabledBy(kNotInScenario);
  b.Add(SpinField<G>(d, "monthsCaptive", EdCapture, &GeneralFields::monthsCaptive)).DisabledBy(kNotInScenario);
  b.Add(ChoiceField<G>("ownForce", OwnedChoice, &GeneralFields::ownForce)).DisabledBy(kNotInScenario);
  b.Add(CheckField<G>("acted", CkBxFinished, &GeneralFields::acted)).DisabledBy(kNotInScenario);
  b.Add(CheckField<G>("rewarded", CkBxRewarded, &GeneralFields::rewarded)).DisabledBy(kNotInScenario);
  b.Add(CheckField<G>("deathScheduled", CkBxBookDead, &GeneralFields::deathScheduled)).DisabledBy(kNotInScenario);

  // 隐藏属性
  auto preferred = SpinField<G>(d, "preferredRuler", EdPreferLeaderID, &GeneralFields::preferredRuler);
  // The name edit is added to the binding's controls, so it is enabled and disabled together with
  // the id edit.
  preferred.controls.push_back(&EdPreferLeaderName);
  b.Add(std::move(preferred)).DisabledBy(kNotInGlobal);
  auto forbidden = SpinField<G>(d, "forbiddenRuler", EdForbidLeaderID, &GeneralFields::forbiddenRuler);
  forbidden.controls.push_back(&EdForbidLeaderName);
  // Unlike the preferred ruler, the forbidden ruler and its turns are disabled for scenario files
  // and both general files.
  b.Add(std::move(forbidden)).DisabledBy(kNotInScenario);
  b.Add(SpinField<G>(d, "forbiddenTurns", EdForbidTurn, &GeneralFields::forbiddenTurns)).DisabledBy(kNotInScenario);
  TComboBox* const growth[] = {&CbBxAbGrowTS, &CbBxAbGrowWL, &CbBxAbGrowZL, &CbBxAbGrowZZ, &CbBxAbGrowML};
  for (std::size_t i = 0; i < 5; ++i)
    b.Add(ItemField<G>("growthTypes" + std::to_string(i), *growth[i],
                       [i](auto& g) -> auto& { return g.growthTypes[i]; }));
  TCheckBox* const debate[] = {&CkBxDebateSkillDH, &CkBxDebateSkillGB, &CkBxDebateSkillWS, &CkBxDebateSkillZJ,
                               &CkBxDebateSkillNS};
  for (std::size_t i = 0; i < 5; ++i)
    b.Add(CheckField<G>("debateSkills" + std::to_string(i), *debate[i],
                        [i](auto& g) -> auto& { return g.debateSkills[i]; }));
  b.Add(ItemField<G>("debateTopic", CbBxDebateTopic, &GeneralFields::debateTopic)).DisabledBy(kNotInGlobal);
  b.Add(ItemField<G>("birthplace", CbBxPropHometown, &GeneralFields::birthplace)).DisabledBy(kNotInGlobal);
  b.Add(ItemField<G>("regionalAttachment", CbBxPropRegional, &GeneralFields::regionalAttachment))
      .DisabledBy(kNotInGlobal);
  b.Add(ItemField<G>("employmentPreference", CbBxPropAdvantage, &GeneralFields::employmentPreference))
      .DisabledBy(kNotInGlobal);
  b.Add(ItemField<G>("deathManner", CbBxPropDeathType, &GeneralFields::deathManner)).DisabledBy(kNotInGlobal);
  b.Add(ItemField<G>("righteousness", CbBxPropMorality, &GeneralFields::righteousness));
  b.Add(ItemField<G>("character", CbBxPropCharacter, &GeneralFields::character));
  b.Add(ItemField<G>("voice", CbBxPropVoice, &GeneralFields::voice));
  b.Add(ItemField<G>("tone", CbBxPropTone, &GeneralFields::tone));
  b.Add(ItemField<G>("ambition", CbBxPropAmbition, &GeneralFields::ambition));
  b.Add(ItemField<G>("royalRegard", CbBxPropRoyalFaith, &GeneralFields::royalRegard));
  b.Add(ItemField<G>("strategicTendency", CbBxPropStrategic, &GeneralFields::strategicTendency))
      .DisabledBy(kNotInGlobal);
  b.Add(ItemField<G>("rulerStrength", CbBxPropAILevel, &GeneralFields::rulerStrength)).DisabledBy(kNotInGlobal);

  // Inserted here so the appearance bindings sit between the hidden attributes and the relations,
  // in page order.
  BindAppearance(*this);

  // 人物关系
  const auto relation = [&](const char* field, TSpinEdit& id, TEdit& name, auto access) -> FieldBinding<G>& {
    auto binding = SpinField<G>(d, field, id, access);
    binding.controls.push_back(&name);
    return b.Add(std::move(binding));
  };
  relation("bloodline", EdFamilyID, EdFamilyName, &GeneralFields::bloodline).DisabledBy(kNotInGlobal);
  b.Add(SpinField<G>(d, "generation", EdSeniority, &GeneralFields::generation)).DisabledBy(kNotInGlobal);
  relation("father", EdFatherID, EdFatherName, &GeneralFields::father).DisabledBy(kNotInGlobal);
  relation("mother", EdMotherID, EdMotherName, &GeneralFields::mother).DisabledBy(kNotInGlobal);
  relation("spouse", EdSpouseID, EdSpouseName, &GeneralFields::spouse).DisabledBy(kNotInGlobal);
  relation("swornSibling", EdPartnerID, EdPartnerName, &GeneralFields::swornSibling).DisabledBy(kNotInGlobal);
  TSpinEdit* const loves[] = {&EdLove1ID, &EdLove2ID, &EdLove3ID, &EdLove4ID, &EdLove5ID};
  TEdit* const loveNames[] = {&EdLove1Name, &EdLove2Name, &EdLove3Name, &EdLove4Name, &EdLove5Name};
  TSpinEdit* const hates[] = {&EdHate1ID, &EdHate2ID, &EdHate3ID, &EdHate4ID, &EdHate5ID};
  TEdit* const hateNames[] = {&EdHate1Name, &EdHate2Name, &EdHate3Name, &EdHate4Name, &EdHate5Name};
  // One binding a slot: the multi-record edit sets the slots one by one.
  for (std::size_t i = 0; i < 5; ++i) {
    // Without DisabledBy, liked and disliked slots are editable in every source. For i = 0,
    // EdLove1ID is bound to "liked0" and liked[0].
    relation(("liked" + std::to_string(i)).c_str(), *loves[i], *loveNames[i],
             [i](auto& g) -> auto& { return g.liked[i]; });
    relation(("disliked" + std::to_string(i)).c_str(), *hates[i], *hateNames[i],
             [i](auto& g) -> auto& { return g.disliked[i]; });
  }
}

// Each id map is cleared before it is rebuilt, so entries from an earlier load do not mix with the
// new list.
void TEditorGeneralForm::LoadChoices() {
  const TEditorForm& e = Editor;
  ownedMap_.Clear();
  OwnedChoice.SetLinkedRows(BuildCountryChoiceList(e, ownedMap_), ownedMap_);
  groupMap_.Clear();
  GroupChoice.SetLinkedRows(BuildGroupChoiceList(e, groupMap_), groupMap_);
  // The -1 offset makes row 0 stand for -1, so row r is place r - 1.
  BelongChoice.SetCountedRows(BuildPlaceChoiceList(e), -1);
  locationMap_.Clear();
  LocationChoice.SetLinkedRows(BuildLocationChoiceList(e, locationMap_), locationMap_);
  skillMap_.Clear();
  std::vector<std::string> skills = BuildSkillChoiceList(e.SkillList, skillMap_);
  SkillChoice.SetLinkedRows(std::move(skills), skillMap_);
  std::vector<std::string> officers{"无"};
  for (const char* post : GlobalOfficerNames()) officers.emplace_back(post);
  // With the -1 offset, "无" stands for -1 and the first global post for 0.
  OfficerChoice.SetCountedRows(std::move(officers), -1);
  // The aptitude rows are the main window's level limit items.
  for (ChoiceBox* aptitude : AptitudeChoices()) aptitude->SetCountedRows(e.Main.CbBxLvLimit.Items());
}

void TEditorGeneralForm::FormShow() {
  for (TSpeedButton* sign : {&SpBtnBirth, &SpBtnStage, &SpBtnDeath}) sign->SetCaption(SignCaption(*sign));
}

void TEditorGeneralForm::SpBtnBirthClick() {
  // The sign belongs to the year field, so toggling it marks the year edit changed before the
  // caption is updated.
  ChangedMark(EdBirthYear);
  SpBtnBirth.SetCaption(SignCaption(SpBtnBirth));
}

void TEditorGeneralForm::SpBtnStageClick() {
  ChangedMark(EdStageYear);
  SpBtnStage.SetCaption(SignCaption(SpBtnStage));
}

void TEditorGeneralForm::SpBtnDeathClick() {
  ChangedMark(EdDeathYear);
  SpBtnDeath.SetCaption(SignCaption(SpBtnDeath));
}

void TEditorGeneralForm::EdAgeYearChange(TSpinEdit& year) {
  if (KeepInBounds(year)) return;
  // Zero is not accepted as a year: 0 becomes 1, and the second run of the handler does the
  // marking.
  if (year.Value() == 0) {
    year.SetValue(1);  // runs this handler again
    return;
  }
  ChangedMark(year);
}

// The preparation callback loads the choices, builds the caption from the GBK surname and given
// name converted to UTF-8, and fills the number. DrawPreviews reads the edits, not the record, so
// the previews follow whatever values the edits hold when it runs.
void EditGeneral(TEditorForm& editor) {
  EditSelectedRecord<TEditorGeneralForm>(
      editor, RecordList::General, editor.Records.GeneralTable,
      [](TEditorGeneralForm& d, GeneralObject& general) {
        d.LoadChoices();
        d.SetCaption("武将 - " + Utf8FromGbk(general.surname + general.givenName));
        d.EdNumber.SetText(std::to_string(general.Id()));
      },
      [](TEditorGeneralForm& d) { d.DrawPreviews(); });
}

// Only bindings not marked NotInMultiEdit are offered, so the names and 3D bytes cannot be set for
// several generals at once.
void MultiEditGenerals(TEditorForm& editor) {
  MultiEditRecords<TEditorGeneralForm>(editor, RecordList::General, editor.Records.GeneralTable,
                                       {.caption = "武将多项修改"});
}

}  // namespace kelm
