/*
 * Sets up the editor window and its list handling. The constructor wires the title buttons, the
 * popup menu, the eleven pages and the nine record lists, and registers each list's dialog hooks.
 * PageOfList and ListOnPage map lists to pages, skipping the building page; handlers that start
 * from the active page first ask ListOnPage which list, if any, it shows. RowOf builds a row from
 * the table slot its caption names, and FillRow refills a row in place. The handlers that sort,
 * open a dialog or run a hook first check Locked().
 */
#include "editor/editor_form.h"

#include "editor/dialogs/army_dialog.h"
#include "editor/dialogs/city_dialog.h"
#include "editor/dialogs/force_dialog.h"
#include "editor/dialogs/general_dialog.h"
#include "editor/dialogs/group_dialog.h"
#include "editor/dialogs/mixer_dialog.h"
#include "editor/dialogs/outpost_dialog.h"
#include "editor/dialogs/scenario_dialog.h"
#include "editor/dialogs/treasure_dialog.h"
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

// None and any value outside the enum both fall through to "无".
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

// Lists before Treasure keep their own index; later ones shift by one past the building page. For
// example, Army 6 is on page 6, Treasure 7 on page 8 and Mixer 8 on page 9.
int PageOfList(RecordList list) {
  const int index = static_cast<int>(list);
  return index < static_cast<int>(RecordList::Treasure) ? index : index + 1;  // past the building page
}

// Inverts PageOfList by trying all nine lists. The building page, kExtendPage, negative pages and
// pages past the end match none.
std::optional<RecordList> ListOnPage(int page) {
  for (int i = 0; i < kRecordLists; ++i)
    if (PageOfList(static_cast<RecordList>(i)) == page) return static_cast<RecordList>(i);
  return std::nullopt;
}

// The ranges are tested in ascending order, so each branch only has to check its upper bound. For
// example, kFirstPort + 3 gives {Port, 3}.
PlaceSlot SlotOfPlace(std::int32_t index) {
  using records::PlaceIndex;
  // Out-of-range indices get the default {None, -1}.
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
    // All six title buttons refuse clicks while a load or save holds the window.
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
  // A pointer to the main window's list view, not a copy, so skill names follow that list's
  // current contents.
  SkillList = &main.LstVwSkill;

  for (TEdit* edit : {&EdSceNo, &EdSceName, &EdSceDate}) {
    edit->ReadOnly = true;
    edit->SetEnabled(false);
  }
  BtnModifySce.SetEnabled(false);
  BtnModifySce.OnClick = [this] { BtnModifySceClick(); };

  TMenuItem multiEdit;
  // OnPopup finds this entry by Name, so the two strings must match.
  multiEdit.Name = "NMultiEdit";
  multiEdit.Caption = "多项修改";
  multiEdit.OnClick = [this] { NMultiEditClick(); };
  PopMenuList.Items = {multiEdit};
  // Available where the current page's list has a multi-record edit.
  PopMenuList.OnPopup = [this] {
    const auto list = ListOnPage(PageCtrl.ActivePageIndex());
    // Enabled only on a page that shows a list with a multi-record edit. The building page and the
    // raw view get nullopt and leave the entry disabled.
    if (TMenuItem* item = PopMenuList.Find("NMultiEdit"))
      item->Enabled = list && MultiEditors[static_cast<std::size_t>(*list)];
  };

  // Page order must agree with PageOfList: index 7 is the building page and index 10 must be
  // kExtendPage.
  for (TTabSheet* sheet : {&TSGeneral, &TSCountry, &TSGroup, &TSCity, &TSPass, &TSPort, &TSArmy, &TSBuilding,
                           &TSTreasure, &TSOther, &TSExtend})
    PageCtrl.AddPage(*sheet);
  PageCtrl.OnChange = [this] {
    // The raw page runs its own show hook; every other page refreshes the status bar counts.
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
    // list refers to a member list view, so the reference stays valid for the form's lifetime.
    // kind is captured by value for the double-click.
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

  // The zero-width last panel holds the file path.
  StsBar.PanelWidths = {120, 120, 80, 0};  // the file's path takes the rest
  StsBar.SetPanelText(0, "共0个对象");
  StsBar.SetPanelText(1, "选中0个对象");
  StsBar.SetPanelText(2, EditorSourceText(EditorSource::None));

  OpenDlg.filter = kFileFilter;
  OpenDlg.defaultExt = "*.dr8";
}

TListView& TEditorForm::ListOf(RecordList list) {
  // Forwards to the const overload; the const_cast only removes the const this forwarding added.
  return const_cast<TListView&>(static_cast<const TEditorForm&>(*this).ListOf(list));
}

const TListView& TEditorForm::ListOf(RecordList list) const {
  // The array order must match RecordList, and the index is not range-checked.
  const TListView* lists[] = {&LstVwGeneral, &LstVwCountry, &LstVwGroup, &LstVwCity,  &LstVwPass,
                              &LstVwPort,    &LstVwArmy,    &LstVwTreasure, &LstVwMixer};
  return *lists[static_cast<int>(list)];
}

Ui* TEditorForm::UiOrMain() const { return ui ? ui : Main.ui; }

void TEditorForm::Tell(const std::string& text) const {
  // Shows nothing when neither the editor nor the main window has a Ui.
  if (Ui* shown = UiOrMain()) shown->ShowMessage(text);
}

// Both conditions must hold: the window is unlocked and the main window is not busy.
bool TEditorForm::CanStart() const { return !locked_ && !Main.Busy; }

// --- Lists --------------------------------------------------------------------

TListItem TEditorForm::RowOf(RecordList list, int slot) const {
  // An empty slot or an out-of-range number leaves this default row with an empty caption, and
  // FillRow relies on that.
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
  // Sorting reorders rows, so the caption, not the row position, names the record's slot.
  const std::int64_t slot = RowKey(view.Item(row).Caption);
  TListItem filled = RowOf(list, static_cast<int>(slot));
  // An empty caption means the slot has no record, so the old row stays.
  if (!filled.Caption.empty()) view.SetItem(row, std::move(filled));
}

int TEditorForm::LstVwCompare(const TListView& list, const TListItem& a, const TListItem& b) const {
  return CompareRows(list, SortColumn, SortDirection, a, b);
}

void TEditorForm::LstVwColumnClick(TListView& list, int column) {
  if (Locked()) return;
  // Clicking the current column flips the direction; a new column keeps the current direction. For
  // example, from column 2 ascending (1), a click on 2 gives -1, then a click on 3 sorts column 3
  // at -1.
  if (column == SortColumn) SortDirection = -SortDirection;
  SortColumn = column;
  // Sort calls OnCompare, which reads the SortColumn and SortDirection shared by all nine lists.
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
  // Pages without a list, such as the building page, show the general list's counts.
  const TListView* shown = list ? &ListOf(*list) : &LstVwGeneral;
  ShowRowCount(*shown);
  ShowSelection(*shown);
}

void TEditorForm::TSExtendShow() {
  Raw.Show();
  // The raw view is always shown; the hook runs only when it is set and the window is unlocked.
  if (ExtendShown && !Locked()) ExtendShown();
}

void TEditorForm::NMultiEditClick() {
  const auto list = ListOnPage(PageCtrl.ActivePageIndex());
  // On the building page or the raw view there is no list, so nothing runs.
  if (Locked() || !list) return;
  const auto& edit = MultiEditors[static_cast<std::size_t>(*list)];
  if (edit) edit();
}

void TEditorForm::BtnModifySceClick() {
  if (!Locked() && Records.CurrentScenario && ScenarioEditor) ScenarioEditor();
}

void TEditorForm::LstVwDblClick(RecordList list) {
  const auto& edit = RowEditors[static_cast<std::size_t>(list)];
  // Runs only when a row is selected, since the row editor works on the selected record.
  if (!Locked() && edit && ListOf(list).Selected >= 0) edit();
}

}  // namespace kelm
