/*
 * Declares the dialog that edits one general record, as a TRecordDialog subclass whose controls
 * are all public members. Each control is constructed with a pointer to its parent panel, tab
 * sheet or group box, and every such parent is declared above its children, so C++ constructs it
 * first. Below the controls come the record-built choice boxes, the typed field bindings and the
 * handlers the dialog's events use. The private id-position maps, DrawPortrait and BindFields
 * close the class. The two filter list views alone take no parent and are placed over the pages.
 */
#pragma once
// TEditorGeneralForm ("武将属性"): the dialog of one general: a header, the
// pages 基本属性, 隐藏属性, 人物造型 (with the portrait and 3D previews, in
// general_appearance.h), 人物关系 and the closed 功阶特技. Its field bindings
// (Bindings) hold every field it shows; EditGeneral is the general list's
// double-click editor.
//
// MultiEditGenerals ("武将多项修改") uses the dialog unfilled
// (multi_edit.h): the names and the 3D parts are never written, the like
// and dislike slots are five bindings each, so a marked slot changes that
// slot alone.

#include <array>
#include <cstddef>

#include "common/id_position_map.h"
#include "editor/dialogs/choice_box.h"
#include "editor/dialogs/field_binding.h"
#include "editor/dialogs/general_previews.h"
#include "editor/dialogs/record_dialog.h"
#include "records/general_object.h"

namespace kelm {

// Of game text.
inline constexpr std::size_t kSurnameBytes = 8;
// Like kSurnameBytes, this limit counts bytes of the stored text, not characters.
inline constexpr std::size_t kGivenNameBytes = 8;
// The style-name limit, shorter than either part of the name.
inline constexpr std::size_t kStyleNameBytes = 5;

// The general pickers work on this dialog through its TRecordDialog base, using KeepInBounds,
// ChangedMark, PickList and Editor.GeneralNameById, so a picker built on one of the id and name
// pairs below needs nothing more from this class.
class TEditorGeneralForm : public TRecordDialog {
 public:
  // The editor form is the main window whose lists and records the dialog reads.
  explicit TEditorGeneralForm(TEditorForm& editor);

  // Header.
  TPanel PnlHeader{this, "PnlHeader"};
  TLabel LblNumber{&PnlHeader, "LblNumber", "编号"};
  TEdit EdNumber{&PnlHeader, "EdNumber"};
  TLabel LblLastName{&PnlHeader, "LblLastName", "姓"};
  TEdit EdLastName{&PnlHeader, "EdLastName"};
  TLabel LblFirstName{&PnlHeader, "LblFirstName", "名"};
  TEdit EdFirstName{&PnlHeader, "EdFirstName"};
  TLabel LblNickName{&PnlHeader, "LblNickName", "字"};
  TEdit EdNickName{&PnlHeader, "EdNickName"};
  TLabel LblGroup{&PnlHeader, "LblGroup", "军团"};
  TComboBox CbBxGroup{&PnlHeader, "CbBxGroup"};
  TLabel LblStatus{&PnlHeader, "LblStatus", "身份"};
  TComboBox CbBxStatus{&PnlHeader, "CbBxStatus"};
  TLabel LblBelongTo{&PnlHeader, "LblBelongTo", "所属"};
  TComboBox CbBxBelongTo{&PnlHeader, "CbBxBelongTo"};
  TLabel LblLocation{&PnlHeader, "LblLocation", "所在"};
  TComboBox CbBxLocation{&PnlHeader, "CbBxLocation"};

  TPageControl PageCtrl{this, "PageCtrl"};
  // Unlike every other control in the class, the tab sheets are given no parent argument.
  TTabSheet TabCommon{"TabCommon", "基本属性"};
  TTabSheet TabAdvance{"TabAdvance", "隐藏属性"};
  TTabSheet TabAppear{"TabAppear", "人物造型"};
  TTabSheet TabRelation{"TabRelation", "人物关系"};
  TTabSheet TabSheet1{"TabSheet1", "功阶特技"};

  // 基本属性
  TGroupBox GbxLife{&TabCommon, "GbxLife", "生平"};
  TLabel LblBirth{&GbxLife, "LblBirth", "出生"};
  // Every spin edit in the class is given three numbers, a lowest, a highest and a starting value,
  // and in each of them the start equals the lowest: here 1, 3000 and 1. A year below 1 is
  // therefore out of range, and EdAgeYearChange turns a typed 0 into 1.
  TSpinEdit EdBirthYear{&GbxLife, "EdBirthYear", 1, 3000, 1};
  // The birth year's sign toggle. Its caption flips between AD and BC through SpBtnBirthClick, and
  // FormShow sets it to match the button's state when the dialog opens.
  TSpeedButton SpBtnBirth{&GbxLife, "SpBtnBirth", "AD", 1, false, true};
  TLabel LblStage{&GbxLife, "LblStage", "登场"};
  TSpinEdit EdStageYear{&GbxLife, "EdStageYear", 1, 3000, 1};
  TSpeedButton SpBtnStage{&GbxLife, "SpBtnStage", "AD", 2, false, true};
  TLabel LblDeath{&GbxLife, "LblDeath", "死亡"};
  TSpinEdit EdDeathYear{&GbxLife, "EdDeathYear", 1, 3000, 1};
  TSpeedButton SpBtnDeath{&GbxLife, "SpBtnDeath", "AD", 3, false, true};
  TLabel LblGender{&GbxLife, "LblGender", "性别"};
  TComboBox CbBxGender{&GbxLife, "CbBxGender"};
  TLabel LblCompatibility{&GbxLife, "LblCompatibility", "相性"};
  // Compatibility and loyalty share the range 0..255, and the contribution below runs to 60000.
  TSpinEdit EdCompatibility{&GbxLife, "EdCompatibility", 0, 255, 0};
  TLabel LblLoyalty{&GbxLife, "LblLoyalty", "忠诚"};
  TSpinEdit EdLoyalty{&GbxLife, "EdLoyalty", 0, 255, 0};
  TLabel LblContribution{&GbxLife, "LblContribution", "勋功"};
  TSpinEdit EdContribution{&GbxLife, "EdContribution", 0, 60000, 0};
  TLabel LblOfficer{&GbxLife, "LblOfficer", "官职"};
  TComboBox CbBxOfficer{&GbxLife, "CbBxOfficer"};

  TGroupBox GbxState{&TabCommon, "GbxState", "状态"};
  TLabel LblCounter{&GbxState, "LblCounter", "留守计数"};
  // The counters of this box all share the range 0..255.
  TSpinEdit EdCounter{&GbxState, "EdCounter", 0, 255, 0};
  TLabel LblHealth{&GbxState, "LblHealth", "健康"};
  TComboBox CbBxHealth{&GbxState, "CbBxHealth"};
  TLabel LblCapture{&GbxState, "LblCapture", "被俘月数"};
  TSpinEdit EdCapture{&GbxState, "EdCapture", 0, 255, 0};
  TLabel LblOwned{&GbxState, "LblOwned", "本势力"};
  TComboBox CbBxOwned{&GbxState, "CbBxOwned"};
  TLabel LblFlags{&GbxState, "LblFlags", "标志:"};
  TCheckBox CkBxFinished{&GbxState, "CkBxFinished", "已行动"};
  TCheckBox CkBxRewarded{&GbxState, "CkBxRewarded", "已褒奖"};
  TCheckBox CkBxBookDead{&GbxState, "CkBxBookDead", "死亡预定"};

  // The five abilities, each with its displayed value and experience.
  TGroupBox GbxAbility{&TabCommon, "GbxAbility", "能力"};
  TLabel LblTS{&GbxAbility, "LblTS", "统"};
  // Each ability has a value and a shown value, both 1..250, and an experience of 0..10000, and
  // all five abilities use the same three ranges.
  TSpinEdit EdTS{&GbxAbility, "EdTS", 1, 250, 1};
  TLabel LblTSShow{&GbxAbility, "LblTSShow", "显示"};
  TSpinEdit EdTSShow{&GbxAbility, "EdTSShow", 1, 250, 1};
  TLabel LblTSExp{&GbxAbility, "LblTSExp", "经验"};
  TSpinEdit EdTSExp{&GbxAbility, "EdTSExp", 0, 10000, 0};
  TLabel LblWL{&GbxAbility, "LblWL", "武"};
  TSpinEdit EdWL{&GbxAbility, "EdWL", 1, 250, 1};
  TLabel LblWLShow{&GbxAbility, "LblWLShow", "显示"};
  TSpinEdit EdWLShow{&GbxAbility, "EdWLShow", 1, 250, 1};
  TLabel LblWLExp{&GbxAbility, "LblWLExp", "经验"};
  TSpinEdit EdWLExp{&GbxAbility, "EdWLExp", 0, 10000, 0};
  TLabel LblZL{&GbxAbility, "LblZL", "智"};
  TSpinEdit EdZL{&GbxAbility, "EdZL", 1, 250, 1};
  TLabel LblZLShow{&GbxAbility, "LblZLShow", "显示"};
  TSpinEdit EdZLShow{&GbxAbility, "EdZLShow", 1, 250, 1};
  TLabel LblZLExp{&GbxAbility, "LblZLExp", "经验"};
  TSpinEdit EdZLExp{&GbxAbility, "EdZLExp", 0, 10000, 0};
  TLabel LblZZ{&GbxAbility, "LblZZ", "政"};
  TSpinEdit EdZZ{&GbxAbility, "EdZZ", 1, 250, 1};
  TLabel LblZZShow{&GbxAbility, "LblZZShow", "显示"};
  TSpinEdit EdZZShow{&GbxAbility, "EdZZShow", 1, 250, 1};
  TLabel LblZZExp{&GbxAbility, "LblZZExp", "经验"};
  TSpinEdit EdZZExp{&GbxAbility, "EdZZExp", 0, 10000, 0};
  TLabel LblML{&GbxAbility, "LblML", "魅"};
  TSpinEdit EdML{&GbxAbility, "EdML", 1, 250, 1};
  TLabel LblMLShow{&GbxAbility, "LblMLShow", "显示"};
  TSpinEdit EdMLShow{&GbxAbility, "EdMLShow", 1, 250, 1};
  TLabel LblMLExp{&GbxAbility, "LblMLExp", "经验"};
  TSpinEdit EdMLExp{&GbxAbility, "EdMLExp", 0, 10000, 0};
  TLabel LblStrength{&GbxAbility, "LblStrength", "体"};
  // Unlike the five abilities, 体 may be 0 and stops at 100.
  TSpinEdit EdStrength{&GbxAbility, "EdStrength", 0, 100, 0};
  TLabel LblSkill{&GbxAbility, "LblSkill", "特技"};
  TComboBox CbBxSkill{&GbxAbility, "CbBxSkill"};

  // The six troop aptitudes with their experience.
  TGroupBox GbxAptitude{&TabCommon, "GbxAptitude", "兵种适性"};
  TLabel LblQA{&GbxAptitude, "LblQA", "枪"};
  // The six aptitude combo boxes are filled through AptitudeChoices, in this declaration order,
  // and each of their experience edits runs 0..255.
  TComboBox CbBxQA{&GbxAptitude, "CbBxQA"};
  TLabel LblQAExp{&GbxAptitude, "LblQAExp", "经验"};
  TSpinEdit EdQAExp{&GbxAptitude, "EdQAExp", 0, 255, 0};
  TLabel LblJI{&GbxAptitude, "LblJI", "戟"};
  TComboBox CbBxJI{&GbxAptitude, "CbBxJI"};
  TLabel LblJIExp{&GbxAptitude, "LblJIExp", "经验"};
  TSpinEdit EdJIExp{&GbxAptitude, "EdJIExp", 0, 255, 0};
  TLabel LblNU{&GbxAptitude, "LblNU", "弩"};
  TComboBox CbBxNU{&GbxAptitude, "CbBxNU"};
  TLabel LblNUExp{&GbxAptitude, "LblNUExp", "经验"};
  TSpinEdit EdNUExp{&GbxAptitude, "EdNUExp", 0, 255, 0};
  TLabel LblQI{&GbxAptitude, "LblQI", "骑"};
  TComboBox CbBxQI{&GbxAptitude, "CbBxQI"};
  TLabel LblQIExp{&GbxAptitude, "LblQIExp", "经验"};
  TSpinEdit EdQIExp{&GbxAptitude, "EdQIExp", 0, 255, 0};
  TLabel LblWP{&GbxAptitude, "LblWP", "工"};
  TComboBox CbBxWP{&GbxAptitude, "CbBxWP"};
  TLabel LblWPExp{&GbxAptitude, "LblWPExp", "经验"};
  TSpinEdit EdWPExp{&GbxAptitude, "EdWPExp", 0, 255, 0};
  TLabel LblSP{&GbxAptitude, "LblSP", "水"};
  TComboBox CbBxSP{&GbxAptitude, "CbBxSP"};
  TLabel LblSPExp{&GbxAptitude, "LblSPExp", "经验"};
  TSpinEdit EdSPExp{&GbxAptitude, "EdSPExp", 0, 255, 0};

  // 隐藏属性
  TGroupBox GbxLeader{&TabAdvance, "GbxLeader", "君主"};
  TLabel LblPreferLeader{&GbxLeader, "LblPreferLeader", "预定君主"};
  // The id edits of this page and of 人物关系 run -1..2099, the same as kPickerLowest..kPickerHighest.
  // A GeneralPicker built on a pair sets that range and the value -1 again, and for -1 the picker
  // shows no name.
  TSpinEdit EdPreferLeaderID{&GbxLeader, "EdPreferLeaderID", -1, 2099, -1};
  TEdit EdPreferLeaderName{&GbxLeader, "EdPreferLeaderName"};
  TLabel LblForbidLeader{&GbxLeader, "LblForbidLeader", "禁仕君主"};
  TSpinEdit EdForbidLeaderID{&GbxLeader, "EdForbidLeaderID", -1, 2099, -1};
  TEdit EdForbidLeaderName{&GbxLeader, "EdForbidLeaderName"};
  TLabel LblForbidTurn{&GbxLeader, "LblForbidTurn", "禁仕回合"};
  TSpinEdit EdForbidTurn{&GbxLeader, "EdForbidTurn", 0, 255, 0};
  // Wrapped by a PickerList, which gives it one column, sizes it to kFilterListWidth by
  // kFilterListHeight and hides it. The leader pickers open it under their own name edit.
  TListView LstBxLeaderFilter{nullptr, "LstBxLeaderFilter"};  // floats over the page

  TGroupBox GbxAbGrow{&TabAdvance, "GbxAbGrow", "五维变动"};
  TLabel LblAbGrowTS{&GbxAbGrow, "LblAbGrowTS", "统"};
  TComboBox CbBxAbGrowTS{&GbxAbGrow, "CbBxAbGrowTS"};
  TLabel LblAbGrowWL{&GbxAbGrow, "LblAbGrowWL", "武"};
  TComboBox CbBxAbGrowWL{&GbxAbGrow, "CbBxAbGrowWL"};
  TLabel LblAbGrowZL{&GbxAbGrow, "LblAbGrowZL", "智"};
  TComboBox CbBxAbGrowZL{&GbxAbGrow, "CbBxAbGrowZL"};
  TLabel LblAbGrowZZ{&GbxAbGrow, "LblAbGrowZZ", "政"};
  TComboBox CbBxAbGrowZZ{&GbxAbGrow, "CbBxAbGrowZZ"};
  TLabel LblAbGrowML{&GbxAbGrow, "LblAbGrowML", "魅"};
  TComboBox CbBxAbGrowML{&GbxAbGrow, "CbBxAbGrowML"};

  TGroupBox GbxDebate{&TabAdvance, "GbxDebate", "舌战技能"};
  // The five debate skills are separate check boxes, so any combination of them can be set.
  TCheckBox CkBxDebateSkillDH{&GbxDebate, "CkBxDebateSkillDH", "大喝"};
  TCheckBox CkBxDebateSkillGB{&GbxDebate, "CkBxDebateSkillGB", "诡辩"};
  TCheckBox CkBxDebateSkillWS{&GbxDebate, "CkBxDebateSkillWS", "无视"};
  TCheckBox CkBxDebateSkillZJ{&GbxDebate, "CkBxDebateSkillZJ", "镇静"};
  TCheckBox CkBxDebateSkillNS{&GbxDebate, "CkBxDebateSkillNS", "逆上"};
  TLabel LblDebateTopic{&GbxDebate, "LblDebateTopic", "得意话题"};
  TComboBox CbBxDebateTopic{&GbxDebate, "CbBxDebateTopic"};

  TGroupBox GbxProp{&TabAdvance, "GbxProp", "个性"};
  TLabel LblPropHometown{&GbxProp, "LblPropHometown", "出身"};
  TComboBox CbBxPropHometown{&GbxProp, "CbBxPropHometown"};
  TLabel LblPropRegional{&GbxProp, "LblPropRegional", "地缘"};
  TComboBox CbBxPropRegional{&GbxProp, "CbBxPropRegional"};
  TLabel LblPropAdvantage{&GbxProp, "LblPropAdvantage", "起用"};
  TComboBox CbBxPropAdvantage{&GbxProp, "CbBxPropAdvantage"};
  TLabel LblPropDeathType{&GbxProp, "LblPropDeathType", "死因"};
  TComboBox CbBxPropDeathType{&GbxProp, "CbBxPropDeathType"};
  TLabel LblPropMorality{&GbxProp, "LblPropMorality", "义理"};
  TComboBox CbBxPropMorality{&GbxProp, "CbBxPropMorality"};
  TLabel LblPropCharacter{&GbxProp, "LblPropCharacter", "性格"};
  TComboBox CbBxPropCharacter{&GbxProp, "CbBxPropCharacter"};
  TLabel LblPropVoice{&GbxProp, "LblPropVoice", "声音"};
  TComboBox CbBxPropVoice{&GbxProp, "CbBxPropVoice"};
  TLabel LblPropTone{&GbxProp, "LblPropTone", "语气"};
  TComboBox CbBxPropTone{&GbxProp, "CbBxPropTone"};
  TLabel LblPropAmbition{&GbxProp, "LblPropAmbition", "野心"};
  TComboBox CbBxPropAmbition{&GbxProp, "CbBxPropAmbition"};
  TLabel LblPropRoyalFaith{&GbxProp, "LblPropRoyalFaith", "皇室"};
  TComboBox CbBxPropRoyalFaith{&GbxProp, "CbBxPropRoyalFaith"};
  TLabel LblPropStrategic{&GbxProp, "LblPropStrategic", "战略倾向"};
  TComboBox CbBxPropStrategic{&GbxProp, "CbBxPropStrategic"};
  TLabel LblPropAILevel{&GbxProp, "LblPropAILevel", "君主强度"};
  TComboBox CbBxPropAILevel{&GbxProp, "CbBxPropAILevel"};

  // 人物造型
  TGroupBox GbxPhoto{&TabAppear, "GbxPhoto", "头像"};
  TLabel LblPhotoID{&GbxPhoto, "LblPhotoID", "头像编号"};
  // Changing the portrait number redraws the previews through EdPhotoIDChange.
  TSpinEdit EdPhotoID{&GbxPhoto, "EdPhotoID", 0, 2999, 0};
  TLabel LblPhotoChange{&GbxPhoto, "LblPhotoChange", "变化年龄"};
  // Its lowest and starting value is -1, one below the 0..100 ages.
  TSpinEdit EdPhotoChange{&GbxPhoto, "EdPhotoChange", -1, 100, -1};
  // The portrait and the changed portrait; the caption shows while a
  // picture is hidden (why, when the portrait file cannot be read).
  TPanel PnlPhoto1{&GbxPhoto, "PnlPhoto1", kNoPortraitCaption};
  TPanel PnlPhoto2{&GbxPhoto, "PnlPhoto2", kNoPortraitCaption};
  // The pictures shown in PnlPhoto1 and PnlPhoto2. While one of them is hidden, its panel's
  // kNoPortraitCaption shows instead.
  PanelPicture ImgPhoto1;
  PanelPicture ImgPhoto2;

  TGroupBox Gbx3DModel{&TabAppear, "Gbx3DModel", "3D造型"};
  TLabel Lbl3DModelType{&Gbx3DModel, "Lbl3DModelType", "骨架"};
  TComboBox CbBx3DModelType{&Gbx3DModel, "CbBx3DModelType"};
  TLabel Lbl3DHead{&Gbx3DModel, "Lbl3DHead", "头部"};
  // The part numbers run 0..127. The cape alone also allows -1, which is its start.
  TSpinEdit Ed3DHead{&Gbx3DModel, "Ed3DHead", 0, 127, 0};
  TLabel Lbl3DFace{&Gbx3DModel, "Lbl3DFace", "面部"};
  TSpinEdit Ed3DFace{&Gbx3DModel, "Ed3DFace", 0, 127, 0};
  TLabel Lbl3DBody{&Gbx3DModel, "Lbl3DBody", "身体"};
  TSpinEdit Ed3DBody{&Gbx3DModel, "Ed3DBody", 0, 127, 0};
  TLabel Lbl3DHand{&Gbx3DModel, "Lbl3DHand", "手腕"};
  TSpinEdit Ed3DHand{&Gbx3DModel, "Ed3DHand", 0, 127, 0};
  TLabel Lbl3DShoe{&Gbx3DModel, "Lbl3DShoe", "鞋子"};
  TSpinEdit Ed3DShoe{&Gbx3DModel, "Ed3DShoe", 0, 127, 0};
  TLabel Lbl3DCape{&Gbx3DModel, "Lbl3DCape", "披风"};
  TSpinEdit Ed3DCape{&Gbx3DModel, "Ed3DCape", -1, 127, -1};
  // The quiver box depends on the model type chosen through ModelTypeChoice.
  TCheckBox CkBx3DArrow{&Gbx3DModel, "CkBx3DArrow", "箭袋"};
  TCheckBox CkBx3DOther{&Gbx3DModel, "CkBx3DOther", "其它"};
  TLabel Lbl3DWeaponL{&Gbx3DModel, "Lbl3DWeaponL", "武器·左"};
  TComboBox CbBx3DWeaponL{&Gbx3DModel, "CbBx3DWeaponL"};
  TLabel Lbl3DWeaponR{&Gbx3DModel, "Lbl3DWeaponR", "武器·右"};
  TComboBox CbBx3DWeaponR{&Gbx3DModel, "CbBx3DWeaponR"};
  TLabel Lbl3DHorse{&Gbx3DModel, "Lbl3DHorse", "坐骑"};
  TComboBox CbBx3DHorse{&Gbx3DModel, "CbBx3DHorse"};
  // The figure: six pictures over each other, the cape lowest.
  TGroupBox Gbx3DPreview{&TabAppear, "Gbx3DPreview", "3D预览"};
  TPanel Pnl3DModel{&Gbx3DPreview, "Pnl3DModel"};
  // Six pictures, the same count as the six part edits Ed3DHead..Ed3DCape. PartLayers pairs each
  // edit with one of them.
  PanelPicture Img3DCape;
  PanelPicture Img3DShoe;
  PanelPicture Img3DHand;
  PanelPicture Img3DBody;
  PanelPicture Img3DFace;
  PanelPicture Img3DHead;

  // 人物关系
  TGroupBox GbxFamily{&TabRelation, "GbxFamily", "亲属"};
  TLabel LblFamily{&GbxFamily, "LblFamily", "血缘"};
  TSpinEdit EdFamilyID{&GbxFamily, "EdFamilyID", -1, 2099, -1};
  TEdit EdFamilyName{&GbxFamily, "EdFamilyName"};
  TLabel LblSeniority{&GbxFamily, "LblSeniority", "世代"};
  // The generation runs only 0..9, unlike the id edits around it.
  TSpinEdit EdSeniority{&GbxFamily, "EdSeniority", 0, 9, 0};
  TLabel LblFather{&GbxFamily, "LblFather", "父亲"};
  TSpinEdit EdFatherID{&GbxFamily, "EdFatherID", -1, 2099, -1};
  TEdit EdFatherName{&GbxFamily, "EdFatherName"};
  TLabel LblMother{&GbxFamily, "LblMother", "母亲"};
  TSpinEdit EdMotherID{&GbxFamily, "EdMotherID", -1, 2099, -1};
  TEdit EdMotherName{&GbxFamily, "EdMotherName"};
  TLabel LblSpouse{&GbxFamily, "LblSpouse", "配偶"};
  TSpinEdit EdSpouseID{&GbxFamily, "EdSpouseID", -1, 2099, -1};
  TEdit EdSpouseName{&GbxFamily, "EdSpouseName"};
  TLabel LblPartner{&GbxFamily, "LblPartner", "结义"};
  TSpinEdit EdPartnerID{&GbxFamily, "EdPartnerID", -1, 2099, -1};
  TEdit EdPartnerName{&GbxFamily, "EdPartnerName"};

  TGroupBox GbxLove{&TabRelation, "GbxLove", "亲爱武将"};
  TLabel LblLove1{&GbxLove, "LblLove1", "亲爱武将1"};
  // Each like slot is its own id and name pair, so a multi-edit can mark and write one slot
  // without touching the other four. The hate slots below follow the same layout.
  TSpinEdit EdLove1ID{&GbxLove, "EdLove1ID", -1, 2099, -1};
  TEdit EdLove1Name{&GbxLove, "EdLove1Name"};
  TLabel LblLove2{&GbxLove, "LblLove2", "亲爱武将2"};
  TSpinEdit EdLove2ID{&GbxLove, "EdLove2ID", -1, 2099, -1};
  TEdit EdLove2Name{&GbxLove, "EdLove2Name"};
  TLabel LblLove3{&GbxLove, "LblLove3", "亲爱武将3"};
  TSpinEdit EdLove3ID{&GbxLove, "EdLove3ID", -1, 2099, -1};
  TEdit EdLove3Name{&GbxLove, "EdLove3Name"};
  TLabel LblLove4{&GbxLove, "LblLove4", "亲爱武将4"};
  TSpinEdit EdLove4ID{&GbxLove, "EdLove4ID", -1, 2099, -1};
  TEdit EdLove4Name{&GbxLove, "EdLove4Name"};
  TLabel LblLove5{&GbxLove, "LblLove5", "亲爱武将5"};
  TSpinEdit EdLove5ID{&GbxLove, "EdLove5ID", -1, 2099, -1};
  TEdit EdLove5Name{&GbxLove, "EdLove5Name"};

  TGroupBox GbxHate{&TabRelation, "GbxHate", "厌恶武将"};
  TLabel LblHate1{&GbxHate, "LblHate1", "厌恶武将1"};
  TSpinEdit EdHate1ID{&GbxHate, "EdHate1ID", -1, 2099, -1};
  TEdit EdHate1Name{&GbxHate, "EdHate1Name"};
  TLabel LblHate2{&GbxHate, "LblHate2", "厌恶武将2"};
  TSpinEdit EdHate2ID{&GbxHate, "EdHate2ID", -1, 2099, -1};
  TEdit EdHate2Name{&GbxHate, "EdHate2Name"};
  TLabel LblHate3{&GbxHate, "LblHate3", "厌恶武将3"};
  TSpinEdit EdHate3ID{&GbxHate, "EdHate3ID", -1, 2099, -1};
  TEdit EdHate3Name{&GbxHate, "EdHate3Name"};
  TLabel LblHate4{&GbxHate, "LblHate4", "厌恶武将4"};
  TSpinEdit EdHate4ID{&GbxHate, "EdHate4ID", -1, 2099, -1};
  TEdit EdHate4Name{&GbxHate, "EdHate4Name"};
  TLabel LblHate5{&GbxHate, "LblHate5", "厌恶武将5"};
  TSpinEdit EdHate5ID{&GbxHate, "EdHate5ID", -1, 2099, -1};
  TEdit EdHate5Name{&GbxHate, "EdHate5Name"};
  // The relation page's filter list. Like LstBxLeaderFilter it has no parent control and is sized
  // and hidden by the PickerList built on it.
  TListView LstBxRelateFilter{nullptr, "LstBxRelateFilter"};

  // 功阶特技: not open.
  TPanel PnlNotOpen{&TabSheet1, "PnlNotOpen", "暂未开放"};

  // The choices built from the loaded records and the main window's lists
  // (LoadChoices); the others hold their fixed items.
  ChoiceBox GroupChoice;
  // GroupChoice, OwnedChoice, LocationChoice and SkillChoice are the four choices that have an
  // IdPositionMap among the private members.
  ChoiceBox OwnedChoice;
  ChoiceBox LocationChoice;
  ChoiceBox SkillChoice;
  ChoiceBox BelongChoice;
  ChoiceBox OfficerChoice;
  ChoiceBox QAChoice;
  ChoiceBox JIChoice;
  ChoiceBox NUChoice;
  ChoiceBox QIChoice;
  ChoiceBox WPChoice;
  ChoiceBox SPChoice;
  // It holds fixed items, so LoadChoices need not fill it.
  ChoiceBox ModelTypeChoice;  // fixed items; the quiver and the parts' colour read it
  // Returns pointers in the order 枪, 戟, 弩, 骑, 工, 水, the order the aptitude combos are declared in.
  // A loop over the result can fill all six lists alike. The pointers lead into this dialog and
  // are valid only while it lives.
  std::array<ChoiceBox*, 6> AptitudeChoices() {
    return {&QAChoice, &JIChoice, &NUChoice, &QIChoice, &WPChoice, &SPChoice};
  }

  // Typed on records::GeneralObject, so each binding reads and writes a field of one general
  // object.
  FieldBindings<records::GeneralObject> Bindings;

  // Fills the choices: forces, corps, places, locations, skills (the main
  // window's skill list), official posts and the six aptitude lists (the
  // main window's level names).
  void LoadChoices();

  // Sign button captions: "BC" while down, "AD" up.
  void FormShow();
  // Each of the three handlers toggles the sign of one year edit's button, and FormShow applies
  // the same caption rule.
  void SpBtnBirthClick();
  void SpBtnStageClick();
  void SpBtnDeathClick();
  // A year edit that reads 0 becomes 1.
  void EdAgeYearChange(TSpinEdit& year);
  // The portrait previews of EdPhotoID (and EdPhotoChange's changed one).
  void EdPhotoIDChange();
  // A part edit's preview layer and its colour: red when the part is not
  // made for the model type.
  void Ed3DPartChange(TSpinEdit& part);
  // Draws every preview as the controls stand (after a fill).
  void DrawPreviews();

  // Each part edit with its picture and the kind of its files.
  struct PartLayer {
    // The edit and the picture are non-owning pointers to members of this dialog.
    TSpinEdit* edit;
    PanelPicture* picture;
    PartKind kind;
  };
  // Returned by value, six entries, one for each part edit and its layer picture, in a fixed
  // order. The pointers stay valid only while the dialog lives.
  std::array<PartLayer, 6> PartLayers();

 private:
  void DrawPortrait();
  void BindFields();

  // Four maps, one for each of the first four record-built choices, kept private to the dialog.
  IdPositionMap groupMap_;
  IdPositionMap ownedMap_;
  IdPositionMap locationMap_;
  IdPositionMap skillMap_;
};

// The general list's double-click editor: the selected row's general in
// the dialog; OK writes back what was changed, marks the general modified
// and refills its row.
void EditGeneral(TEditorForm& editor);
// The general list's multi-record edit: the marked fields into every
// selected general.
void MultiEditGenerals(TEditorForm& editor);

}  // namespace kelm
