#include "editor/editor_form.h"

#include "common/gbk.h"
#include "editor/dialogs/army_dialog.h"
#include "editor/dialogs/city_dialog.h"
#include "editor/dialogs/force_dialog.h"
#include "editor/dialogs/general_dialog.h"
#include "editor/dialogs/group_dialog.h"
#include "editor/dialogs/mixer_dialog.h"
#include "editor/dialogs/outpost_dialog.h"
#include "editor/dialogs/scenario_dialog.h"
#include "editor/dialogs/treasure_dialog.h"
#include "editor/fixed_names.h"
#include "editor/row_order.h"
#include "form/main_form.h"

namespace kelm {
namespace {

constexpr std::int64_t kGreen = 0x008000;
// The filter entries of the open dialog, by 1-based index.
constexpr const char* kFileFilter =
    "DORV8所有文件(*.dr8)|*.dr8|DORV8存档文件(save???.dr8)|save???.dr8|DORV8剧本文件(scen???.dr8)|scen???.dr8|"
    "DORV8新武将文件(makedata.dr8)|makedata.dr8|DORV8武将全局数据文件(editprsn.dr8)|editprsn.dr8";

std::string Dec(std::int64_t value) { return std::to_string(value); }

}  // namespace

const char* EditorSourceText(EditorSource source) {
  switch (source) {
    case EditorSource::Memory: return "内存";
    case EditorSource::Save: return "存档";
    case EditorSource::Scenario: return "剧本";
    case EditorSource::NewGeneral: return "创作";
    case EditorSource::GeneralGlobal: return "编辑";
    case EditorSource::None: break;
  }
  return "无";
}

int PageOfList(RecordList list) {
  const int index = static_cast<int>(list);
  return index < static_cast<int>(RecordList::Treasure) ? index : index + 1;  // past the building page
}

std::optional<RecordList> ListOnPage(int page) {
  for (int i = 0; i < kRecordLists; ++i)
    if (PageOfList(static_cast<RecordList>(i)) == page) return static_cast<RecordList>(i);
  return std::nullopt;
}

PlaceSlot SlotOfPlace(std::int32_t index) {
  using records::PlaceIndex;
  if (index < PlaceIndex::kFirstCity || index > PlaceIndex::kLastArmy) return {};
  if (index < PlaceIndex::kFirstPass) return {PlaceKind::City, index};
  if (index < PlaceIndex::kFirstPort) return {PlaceKind::Pass, index - PlaceIndex::kFirstPass};
  if (index < PlaceIndex::kFirstArmy) return {PlaceKind::Port, index - PlaceIndex::kFirstPort};
  return {PlaceKind::Army, index - PlaceIndex::kFirstArmy};
}

TEditorForm::TEditorForm(TMainForm& main) : TForm("EditorForm", "内置修改工具"), Main(main) {
  ClientWidth = 1080;
  ClientHeight = 600;

  PnlTitle.SetHeight(32);
  const std::pair<TSpeedButton*, const char*> buttons[] = {
      {&SpBtnReadMemory, "修改游戏实时内存数据"}, {&SpBtnReadSave, "修改游戏存档数据"},
      {&SpBtnReadScen, "修改游戏剧本数据"},       {&SpBtnReadMake, "修改新武将和新宝物数据"},
      {&SpBtnReadGlobal, "修改武将全局编辑数据"}, {&SpBtnSave, "保存变动的数据"},
  };
  for (const auto& [button, hint] : buttons) {
    button->SetHint(hint);
    button->CanClick = [this] { return !Locked(); };
  }
  SpBtnSave.SetFontColor(kGreen);
  BvlTitle.SetWidth(2);
  SpBtnReadMemory.OnClick = [this] { SpBtnReadMemoryClick(); };
  SpBtnReadSave.OnClick = [this] { SpBtnReadSaveClick(); };
  SpBtnReadScen.OnClick = [this] { SpBtnReadScenClick(); };
  SpBtnReadMake.OnClick = [this] { SpBtnReadMakeClick(); };
  SpBtnReadGlobal.OnClick = [this] { SpBtnReadGlobalClick(); };
  SpBtnSave.OnClick = [this] { SpBtnSaveClick(); };
  SkillList = &main.LstVwSkill;

  for (TEdit* edit : {&EdSceNo, &EdSceName, &EdSceDate}) {
    edit->ReadOnly = true;
    edit->SetEnabled(false);
  }
  BtnModifySce.SetEnabled(false);
  BtnModifySce.OnClick = [this] { BtnModifySceClick(); };

  TMenuItem multiEdit;
  multiEdit.Name = "NMultiEdit";
  multiEdit.Caption = "多项修改";
  multiEdit.OnClick = [this] { NMultiEditClick(); };
  PopMenuList.Items = {multiEdit};
  // Available where the current page's list has a multi-record edit.
  PopMenuList.OnPopup = [this] {
    const auto list = ListOnPage(PageCtrl.ActivePageIndex());
    if (TMenuItem* item = PopMenuList.Find("NMultiEdit"))
      item->Enabled = list && MultiEditors[static_cast<std::size_t>(*list)];
  };

  for (TTabSheet* sheet : {&TSGeneral, &TSCountry, &TSGroup, &TSCity, &TSPass, &TSPort, &TSArmy, &TSBuilding,
                           &TSTreasure, &TSOther, &TSExtend})
    PageCtrl.AddPage(*sheet);
  PageCtrl.OnChange = [this] {
    if (PageCtrl.ActivePageIndex() == kExtendPage)
      TSExtendShow();
    else
      TSTabShow();
  };

  for (int i = 0; i < kRecordLists; ++i) {
    const auto kind = static_cast<RecordList>(i);
    TListView& list = ListOf(kind);
    list.SetColumns(ColumnsOf(kind));
    list.MultiSelect = true;
    list.GridLines = true;
    list.RowSelect = true;
    list.ReadOnly = true;
    list.PopupMenu = &PopMenuList;
    list.OnCompare = [this, &list](const TListItem& a, const TListItem& b) { return LstVwCompare(list, a, b); };
    list.OnColumnClick = [this, &list](int column) { LstVwColumnClick(list, column); };
    list.OnClick = [this, &list] { LstVwClick(list); };
    list.OnDblClick = [this, kind] { LstVwDblClick(kind); };
  }

  // The record dialogs.
  RowEditors[static_cast<std::size_t>(RecordList::General)] = [this] { EditGeneral(*this); };
  RowEditors[static_cast<std::size_t>(RecordList::City)] = [this] { EditCity(*this); };
  RowEditors[static_cast<std::size_t>(RecordList::Country)] = [this] { EditCountry(*this); };
  RowEditors[static_cast<std::size_t>(RecordList::Group)] = [this] { EditGroup(*this); };
  RowEditors[static_cast<std::size_t>(RecordList::Pass)] = [this] { EditPass(*this); };
  RowEditors[static_cast<std::size_t>(RecordList::Port)] = [this] { EditPort(*this); };
  RowEditors[static_cast<std::size_t>(RecordList::Army)] = [this] { EditArmy(*this); };
  RowEditors[static_cast<std::size_t>(RecordList::Treasure)] = [this] { EditTreasure(*this); };
  RowEditors[static_cast<std::size_t>(RecordList::Mixer)] = [this] { EditMixer(*this); };
  MultiEditors[static_cast<std::size_t>(RecordList::General)] = [this] { MultiEditGenerals(*this); };
  MultiEditors[static_cast<std::size_t>(RecordList::Country)] = [this] { MultiEditCountries(*this); };
  MultiEditors[static_cast<std::size_t>(RecordList::Group)] = [this] { MultiEditGroups(*this); };
  MultiEditors[static_cast<std::size_t>(RecordList::City)] = [this] { MultiEditCities(*this); };
  MultiEditors[static_cast<std::size_t>(RecordList::Pass)] = [this] { MultiEditPasses(*this); };
  MultiEditors[static_cast<std::size_t>(RecordList::Port)] = [this] { MultiEditPorts(*this); };
  MultiEditors[static_cast<std::size_t>(RecordList::Army)] = [this] { MultiEditArmies(*this); };
  MultiEditors[static_cast<std::size_t>(RecordList::Treasure)] = [this] { MultiEditTreasures(*this); };
  MultiEditors[static_cast<std::size_t>(RecordList::Mixer)] = [this] { MultiEditMixers(*this); };
  ScenarioEditor = [this] { EditScenario(*this); };

  StsBar.PanelWidths = {120, 120, 80, 0};  // the file's path takes the rest
  StsBar.SetPanelText(0, "共0个对象");
  StsBar.SetPanelText(1, "选中0个对象");
  StsBar.SetPanelText(2, EditorSourceText(EditorSource::None));

  OpenDlg.filter = kFileFilter;
  OpenDlg.defaultExt = "*.dr8";
}

TListView& TEditorForm::ListOf(RecordList list) {
  return const_cast<TListView&>(static_cast<const TEditorForm&>(*this).ListOf(list));
}

const TListView& TEditorForm::ListOf(RecordList list) const {
  const TListView* lists[] = {&LstVwGeneral, &LstVwCountry, &LstVwGroup, &LstVwCity,  &LstVwPass,
                              &LstVwPort,    &LstVwArmy,    &LstVwTreasure, &LstVwMixer};
  return *lists[static_cast<int>(list)];
}

Ui* TEditorForm::UiOrMain() const { return ui ? ui : Main.ui; }

void TEditorForm::Tell(const std::string& text) const {
  if (Ui* shown = UiOrMain()) shown->ShowMessage(text);
}

bool TEditorForm::CanStart() const { return !locked_ && !Main.Busy; }

// --- Lookups ----------------------------------------------------------------

std::string TEditorForm::GeneralNameById(std::int32_t id) const {
  if (id < 0) return {};
  const records::GeneralObject* general = SlotOf(Records.GeneralTable, id);
  if (general && general->InUse()) return Utf8FromGbk(general->surname + general->givenName);
  return Dec(id);
}

std::string TEditorForm::CountryNameById(std::int32_t id) const {
  const records::CountryObject* force = SlotOf(Records.CountryTable, id);
  return force && force->InUse() ? GeneralNameById(force->ruler) : std::string();
}

std::string TEditorForm::GroupCountryNameById(std::int32_t id) const {
  const records::GroupObject* corps = SlotOf(Records.GroupTable, id);
  return corps && corps->InUse() ? CountryNameById(corps->force) : std::string();
}

std::string TEditorForm::GroupCommanderNameById(std::int32_t id) const {
  const records::GroupObject* corps = SlotOf(Records.GroupTable, id);
  return corps && corps->InUse() ? GeneralNameById(corps->commander) : std::string();
}

std::string TEditorForm::MixerNameById(std::int32_t id) const {
  const records::MixerObject* title = SlotOf(Records.MixerTable, id);
  return title ? Utf8FromGbk(title->name) : std::string();
}

std::string TEditorForm::PlaceNameByIndex(std::int32_t index) const {
  if (index < 0) return {};
  const PlaceSlot place = SlotOfPlace(index);
  const std::string* name = nullptr;
  switch (place.kind) {
    case PlaceKind::City:
      if (const auto* city = SlotOf(Records.CityTable, place.slot)) name = &city->name;
      break;
    case PlaceKind::Pass:
      if (const auto* pass = SlotOf(Records.PassTable, place.slot)) name = &pass->name;
      break;
    case PlaceKind::Port:
      if (const auto* port = SlotOf(Records.PortTable, place.slot)) name = &port->name;
      break;
    case PlaceKind::Army:
    case PlaceKind::None: return Dec(index);
  }
  return name ? Utf8FromGbk(*name) : FixTownNames()[static_cast<std::size_t>(index)];
}

std::string TEditorForm::PlaceOrArmyNameByIndex(std::int32_t index) const {
  const PlaceSlot place = SlotOfPlace(index);
  if (place.kind != PlaceKind::Army) return PlaceNameByIndex(index);
  const records::ArmyObject* army = SlotOf(Records.ArmyTable, place.slot);
  if (army && army->InUse()) {
    if (const records::GeneralObject* leader = SlotOf(Records.GeneralTable, army->leader))
      return Utf8FromGbk(leader->surname + leader->givenName) + "队";
  }
  return Dec(place.slot) + "队";
}

std::vector<std::string> TEditorForm::BuildGeneralPickList() const {
  std::vector<std::string> rows;
  rows.reserve(kGeneralSlots + 1);
  rows.push_back("无");
  for (std::size_t id = 0; id < kGeneralSlots; ++id) {
    std::string row = Dec(static_cast<std::int64_t>(id)) + ": ";
    if (const auto& general = Records.GeneralTable[id]) row += Utf8FromGbk(general->surname + general->givenName);
    rows.push_back(std::move(row));
  }
  return rows;
}

// The row whose caption is the number itself: a prefix match would give
// skill 1 the name of skill 10.
std::string TEditorForm::SkillNameById(std::int32_t skill) const {
  if (!SkillList || skill < 0) return {};
  const std::string wanted = Dec(skill);
  for (const TListItem& row : SkillList->Items())
    if (row.Caption == wanted) return RowCell(row, 0);
  return {};
}

// --- Lists --------------------------------------------------------------------

TListItem TEditorForm::RowOf(RecordList list, int slot) const {
  TListItem row;
  const auto id = static_cast<std::int32_t>(slot);
  switch (list) {
    case RecordList::General:
      if (const auto* r = SlotOf(Records.GeneralTable, id)) FillGeneralItem(*this, row, *r);
      break;
    case RecordList::Country:
      if (const auto* r = SlotOf(Records.CountryTable, id)) FillCountryItem(*this, row, *r);
      break;
    case RecordList::Group:
      if (const auto* r = SlotOf(Records.GroupTable, id)) FillGroupItem(*this, row, *r);
      break;
    case RecordList::City:
      if (const auto* r = SlotOf(Records.CityTable, id)) FillCityItem(*this, row, *r);
      break;
    case RecordList::Pass:
      if (const auto* r = SlotOf(Records.PassTable, id)) FillPassItem(*this, row, *r);
      break;
    case RecordList::Port:
      if (const auto* r = SlotOf(Records.PortTable, id)) FillPortItem(*this, row, *r);
      break;
    case RecordList::Army:
      if (const auto* r = SlotOf(Records.ArmyTable, id)) FillArmyItem(*this, row, *r);
      break;
    case RecordList::Treasure:
      if (const auto* r = SlotOf(Records.TreasureTable, id)) FillTreasureItem(*this, row, *r);
      break;
    case RecordList::Mixer:
      if (const auto* r = SlotOf(Records.MixerTable, id)) FillMixerItem(*this, row, *r);
      break;
  }
  return row;
}

void TEditorForm::FillRow(RecordList list, int row) {
  TListView& view = ListOf(list);
  if (row < 0 || row >= view.Count()) return;
  const std::int64_t slot = RowKey(view.Item(row).Caption);
  TListItem filled = RowOf(list, static_cast<int>(slot));
  if (!filled.Caption.empty()) view.SetItem(row, std::move(filled));
}

int TEditorForm::LstVwCompare(const TListView& list, const TListItem& a, const TListItem& b) const {
  return CompareRows(list, SortColumn, SortDirection, a, b);
}

void TEditorForm::LstVwColumnClick(TListView& list, int column) {
  if (Locked()) return;
  if (column == SortColumn) SortDirection = -SortDirection;
  SortColumn = column;
  list.Sort();
}

void TEditorForm::LstVwClick(const TListView& list) { ShowSelection(list); }

void TEditorForm::ShowRowCount(const TListView& list) {
  StsBar.SetPanelText(0, "共" + Dec(list.Count()) + "个对象");
}

void TEditorForm::ShowSelection(const TListView& list) {
  StsBar.SetPanelText(1, "选中" + Dec(list.SelCount()) + "个对象");
}

void TEditorForm::TSTabShow() {
  const auto list = ListOnPage(PageCtrl.ActivePageIndex());
  const TListView* shown = list ? &ListOf(*list) : &LstVwGeneral;
  ShowRowCount(*shown);
  ShowSelection(*shown);
}

void TEditorForm::TSExtendShow() {
  Raw.Show();
  if (ExtendShown && !Locked()) ExtendShown();
}

void TEditorForm::NMultiEditClick() {
  const auto list = ListOnPage(PageCtrl.ActivePageIndex());
  if (Locked() || !list) return;
  const auto& edit = MultiEditors[static_cast<std::size_t>(*list)];
  if (edit) edit();
}

void TEditorForm::BtnModifySceClick() {
  if (!Locked() && Records.CurrentScenario && ScenarioEditor) ScenarioEditor();
}

void TEditorForm::LstVwDblClick(RecordList list) {
  const auto& edit = RowEditors[static_cast<std::size_t>(list)];
  if (!Locked() && edit && ListOf(list).Selected >= 0) edit();
}

}  // namespace kelm
