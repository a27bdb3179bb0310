#pragma once
// TEditorForm: the data editor's window as a model. It reads the game's
// records from one of five sources (the running game's memory, a save, a
// scenario, the new-general file, the general global data file), lists
// them by kind, and writes what was changed back to where it came from.
// One instance lives beside the main window for the program's run; closing
// the window only hides it.
//
//   TEditorForm& editor = ...;               // main.EditorForm
//   editor.SpBtnReadMemory.Click();          // a load: tables, lists, source
//   editor.Records.GeneralTable[5]->loyalty = 100;
//   editor.Records.GeneralTable[5]->modified = true;
//   editor.FillRow(RecordList::General, row);
//   editor.SpBtnSave.Click();                // checked, then written back
//
// Texts in the controls and of the lookups are UTF-8; the record objects
// keep their texts in GBK, as the record layer reads them.

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/raw_view.h"
#include "form/controls.h"
#include "form/ui.h"
#include "records/army_object.h"
#include "records/city_object.h"
#include "records/country_object.h"
#include "records/general_object.h"
#include "records/group_object.h"
#include "records/mixer_object.h"
#include "records/outpost_object.h"
#include "records/scenario_object.h"
#include "records/treasure_object.h"

namespace kelm {

class TMainForm;
struct EditorFileSource;

// Where the loaded records came from.
enum class EditorSource { None, Memory, Save, Scenario, NewGeneral, GeneralGlobal };

// The source as status panel 2 shows it: "无", "内存", "存档", "剧本", "创作", "编辑".
const char* EditorSourceText(EditorSource source);

// The nine record lists, in page order (the building page, 7, has none).
enum class RecordList { General, Country, Group, City, Pass, Port, Army, Treasure, Mixer };
inline constexpr int kRecordLists = 9;
inline constexpr int kExtendPage = 10;  // the raw view of the extended bytes
int PageOfList(RecordList list);
// The list on page `page`; none for the building page, the raw view and
// beyond.
std::optional<RecordList> ListOnPage(int page);

inline constexpr std::size_t kGeneralSlots = 1100;
inline constexpr std::size_t kCountrySlots = 47;
inline constexpr std::size_t kGroupSlots = 47;
inline constexpr std::size_t kCitySlots = 42;
inline constexpr std::size_t kPassSlots = 10;
inline constexpr std::size_t kPortSlots = 35;
inline constexpr std::size_t kArmySlots = 1000;
inline constexpr std::size_t kTreasureSlots = 100;
inline constexpr std::size_t kMixerSlots = 84;

// A slot of a record table: empty, or the object of that record number.
// The object is one of those its table built together (a load), or one the
// slot owns alone (given as a unique_ptr); either way the slot reads like
// a unique_ptr.
template <class T>
class RecordSlot {
 public:
  RecordSlot() = default;
  RecordSlot(std::nullptr_t) {}
  RecordSlot(std::unique_ptr<T> owned) : object_(owned.get()), owned_(std::move(owned)) {}
  RecordSlot& operator=(std::unique_ptr<T> owned) {
    owned_ = std::move(owned);
    object_ = owned_.get();
    return *this;
  }
  RecordSlot& operator=(std::nullptr_t) {
    reset();
    return *this;
  }

  T* get() const { return object_; }
  T& operator*() const { return *object_; }
  T* operator->() const { return object_; }
  explicit operator bool() const { return object_ != nullptr; }
  void reset() {
    object_ = nullptr;
    owned_.reset();
  }
  friend bool operator==(const RecordSlot& slot, std::nullptr_t) { return slot.object_ == nullptr; }

 private:
  template <class, std::size_t>
  friend class RecordSlots;
  explicit RecordSlot(T* held) : object_(held) {}

  T* object_ = nullptr;
  std::unique_ptr<T> owned_;
};

// Each slot is empty or holds the object of that record number, built with
// the number as its id; objects never move between slots, and a move of the
// table keeps them where they are.
template <class T, std::size_t N>
class RecordSlots {
 public:
  using value_type = RecordSlot<T>;

  RecordSlots() = default;
  RecordSlots(RecordSlots&&) noexcept = default;
  RecordSlots& operator=(RecordSlots&&) noexcept = default;

  RecordSlot<T>& operator[](std::size_t id) { return slots_[id]; }
  const RecordSlot<T>& operator[](std::size_t id) const { return slots_[id]; }
  static constexpr std::size_t size() { return N; }
  auto begin() { return slots_.begin(); }
  auto end() { return slots_.end(); }
  auto begin() const { return slots_.begin(); }
  auto end() const { return slots_.end(); }

  // A new object in every slot, T(id, args...), all N in one block.
  template <class... Args>
  void BuildAll(const Args&... args) {
    std::vector<T> built;
    built.reserve(N);
    for (std::size_t id = 0; id < N; ++id) built.emplace_back(static_cast<std::int32_t>(id), args...);
    for (std::size_t id = 0; id < N; ++id) slots_[id] = RecordSlot<T>(&built[id]);
    built_ = std::move(built);
  }

 private:
  std::array<RecordSlot<T>, N> slots_;
  std::vector<T> built_;  // what BuildAll built; a slot reset leaves its object here unused
};

// The object in slot `id`; null for an empty slot or an id outside the table.
template <class T, std::size_t N>
T* SlotOf(const RecordSlots<T, N>& table, std::int32_t id) {
  return id >= 0 && static_cast<std::size_t>(id) < N ? table[static_cast<std::size_t>(id)].get() : nullptr;
}

struct RecordTables {
  RecordSlots<records::GeneralObject, kGeneralSlots> GeneralTable;
  RecordSlots<records::CountryObject, kCountrySlots> CountryTable;
  RecordSlots<records::GroupObject, kGroupSlots> GroupTable;
  RecordSlots<records::CityObject, kCitySlots> CityTable;
  RecordSlots<records::PassObject, kPassSlots> PassTable;
  RecordSlots<records::PortObject, kPortSlots> PortTable;
  RecordSlots<records::ArmyObject, kArmySlots> ArmyTable;
  RecordSlots<records::TreasureObject, kTreasureSlots> TreasureTable;
  RecordSlots<records::MixerObject, kMixerSlots> MixerTable;
  std::unique_ptr<records::ScenarioObject> CurrentScenario;  // none for the two general files
};

// The table a place index selects: cities 0-41, passes 42-51, ports 52-86,
// armies 87-1086; any other index selects none.
enum class PlaceKind { None, City, Pass, Port, Army };
struct PlaceSlot {
  PlaceKind kind = PlaceKind::None;
  int slot = -1;
  bool operator==(const PlaceSlot&) const = default;
};
PlaceSlot SlotOfPlace(std::int32_t index);

inline constexpr std::size_t kFingerprintSize = 972;
inline constexpr std::uint32_t kFingerprintAddress = 0x072019AC;

class TEditorForm : public TForm {
 public:
  // Messages and dialogs go through UiOrMain(); the game, the program
  // folder, the edition button and the lists the rows name come from `main`.
  explicit TEditorForm(TMainForm& main);
  TEditorForm(const TEditorForm&) = delete;
  TEditorForm& operator=(const TEditorForm&) = delete;

  TMainForm& Main;
  // The editor's own Ui, whose boxes and dialogs open over the editor's
  // window (set by the window system); without one, main.ui.
  Ui* ui = nullptr;
  Ui* UiOrMain() const;

  // Title panel: the five loads, a separator, the save; the scenario panel at the right.
  TPanel PnlTitle{this, "PnlTitle"};
  TSpeedButton SpBtnReadMemory{&PnlTitle, "SpBtnReadMemory", "读取内存"};
  TSpeedButton SpBtnReadSave{&PnlTitle, "SpBtnReadSave", "读取存档"};
  TSpeedButton SpBtnReadScen{&PnlTitle, "SpBtnReadScen", "读取剧本"};
  TSpeedButton SpBtnReadMake{&PnlTitle, "SpBtnReadMake", "读取创作"};
  TSpeedButton SpBtnReadGlobal{&PnlTitle, "SpBtnReadGlobal", "读取编辑"};
  TPanel BvlTitle{&PnlTitle, "BvlTitle"};  // the separator line
  TSpeedButton SpBtnSave{&PnlTitle, "SpBtnSave", "保存修改"};
  TPanel PnlScenarioInfo{&PnlTitle, "PnlScenarioInfo"};
  TLabel LblSceNo{&PnlScenarioInfo, "LblSceNo", "剧本号"};
  TEdit EdSceNo{&PnlScenarioInfo, "EdSceNo"};
  TLabel LblSceName{&PnlScenarioInfo, "LblSceName", "剧本名"};
  TEdit EdSceName{&PnlScenarioInfo, "EdSceName"};
  TLabel LblSceDate{&PnlScenarioInfo, "LblSceDate", "开始日期"};
  TEdit EdSceDate{&PnlScenarioInfo, "EdSceDate"};
  TButton BtnModifySce{&PnlScenarioInfo, "BtnModifySce", "修改"};

  // The lists' popup menu: entry NMultiEdit "多项修改".
  TPopupMenu PopMenuList{this, "PopMenuList"};

  TPageControl PageCtrl{this, "PageCtrl"};
  TTabSheet TSGeneral{"TSGeneral", ""};
  TTabSheet TSCountry{"TSCountry", ""};
  TTabSheet TSGroup{"TSGroup", ""};
  TTabSheet TSCity{"TSCity", ""};
  TTabSheet TSPass{"TSPass", ""};
  TTabSheet TSPort{"TSPort", ""};
  TTabSheet TSArmy{"TSArmy", ""};
  TTabSheet TSBuilding{"TSBuilding", ""};
  TTabSheet TSTreasure{"TSTreasure", ""};
  TTabSheet TSOther{"TSOther", ""};
  TTabSheet TSExtend{"TSExtend", ""};
  TListView LstVwGeneral{&TSGeneral, "LstVwGeneral"};
  TListView LstVwCountry{&TSCountry, "LstVwCountry"};
  TListView LstVwGroup{&TSGroup, "LstVwGroup"};
  TListView LstVwCity{&TSCity, "LstVwCity"};
  TListView LstVwPass{&TSPass, "LstVwPass"};
  TListView LstVwPort{&TSPort, "LstVwPort"};
  TListView LstVwArmy{&TSArmy, "LstVwArmy"};
  TLabel LblBuilding{&TSBuilding, "LblBuilding", "暂未开放"};
  TListView LstVwTreasure{&TSTreasure, "LstVwTreasure"};
  TListView LstVwMixer{&TSOther, "LstVwMixer"};

  // Panels: row count of the shown list, selected rows, source, file.
  TStatusBar StsBar{this, "StsBar", 4};

  // The four file loads' open dialog (filter entries 1 all, 2 save,
  // 3 scenario, 4 new-general file, 5 general global data file).
  FileDialogSpec OpenDlg;

  // The raw view of ExtendedBytes on TSExtend.
  RawView Raw{*this, TSExtend};

  // The editor's state; everything survives hiding the window.
  RecordTables Records;
  EditorSource Source = EditorSource::None;
  std::string SourcePath;  // the loaded file (UTF-8); empty for memory and none
  std::array<std::uint8_t, kFingerprintSize> MemoryFingerprint{};
  // The bytes after a save's or a scenario's base part; empty when the
  // scenario information's extended flag is clear.
  std::vector<std::uint8_t> ExtendedBytes;
  // One sort column and direction for all nine lists.
  int SortColumn = 0;
  int SortDirection = 1;
  // The portrait file whose failure the general dialog last reported: said
  // once, not at every dialog.
  std::string PortraitFileReported;

  // What the rows show of the main window's skill list (caption the skill
  // number, sub-item 0 its name); no list leaves the skill cells empty.
  const TListView* SkillList = nullptr;

  // Hooks of the record dialogs and of the raw view, set by their layers:
  // a row's double click per list, the popup's multi-record edit per list
  // (NMultiEdit runs the one of the current page's list), the scenario
  // panel's button, and the raw page being shown. None of them runs while
  // a load or save runs.
  std::array<std::function<void()>, kRecordLists> RowEditors;
  std::array<std::function<void()>, kRecordLists> MultiEditors;
  std::function<void()> ScenarioEditor;
  std::function<void()> ExtendShown;

  // The clock the load and save loops let events run by (every 50 ms).
  std::function<std::chrono::steady_clock::time_point()> Clock = [] { return std::chrono::steady_clock::now(); };

  // Loads and the save (refused while one runs or the main window is busy).
  void SpBtnReadMemoryClick();
  void SpBtnReadSaveClick();
  void SpBtnReadScenClick();
  void SpBtnReadMakeClick();
  void SpBtnReadGlobalClick();
  void SpBtnSaveClick();

  // The lists' shared handlers.
  int LstVwCompare(const TListView& list, const TListItem& a, const TListItem& b) const;
  void LstVwColumnClick(TListView& list, int column);
  void LstVwClick(const TListView& list);
  void TSTabShow();
  void TSExtendShow();
  void NMultiEditClick();
  void BtnModifySceClick();
  void LstVwDblClick(RecordList list);

  // Name lookups (UTF-8); none changes anything.
  std::string GeneralNameById(std::int32_t id) const;
  std::string CountryNameById(std::int32_t id) const;
  std::string GroupCountryNameById(std::int32_t id) const;
  std::string GroupCommanderNameById(std::int32_t id) const;
  std::string MixerNameById(std::int32_t id) const;
  std::string PlaceNameByIndex(std::int32_t index) const;
  std::string PlaceOrArmyNameByIndex(std::int32_t index) const;
  // "无", then "id: " + surname + given name for generals 0-1099.
  std::vector<std::string> BuildGeneralPickList() const;
  // The name of skill `skill` in SkillList, by exact number; empty for none.
  std::string SkillNameById(std::int32_t skill) const;

  // Cross-record checks of the loaded tables; appends one message a fault,
  // true when none. Refreshes the present flags it tests.
  bool ValidateRecords(std::vector<std::string>& messages);
  // The colour number of the force that holds the city, -1 for none.
  std::int32_t CityForceByte(std::int32_t city) const;

  TListView& ListOf(RecordList list);
  const TListView& ListOf(RecordList list) const;
  // The row for the record of list slot `slot` (caption its number).
  TListItem RowOf(RecordList list, int slot) const;
  // Refills a row from the record its caption names (a dialog's OK).
  void FillRow(RecordList list, int row);

  // The memory load without its listing: checks the game, reads every
  // table and swaps them in; false (its message shown, nothing changed)
  // when refused or a read failed.
  bool ReadMemoryTables();
  // Empties the nine lists and lists the records of the current source;
  // page 0 becomes the current page.
  void ListRecords();

  // True while a load or save runs: the window is locked.
  bool Locked() const { return locked_; }

 private:
  friend class EditorLock;
  struct Staged;

  void Tell(const std::string& text) const;
  bool CanStart() const;
  void LoadFile(const EditorFileSource& source);
  void Commit(Staged& staged);
  void SaveToMemory();
  void SaveToFile(const EditorFileSource& source);
  void ShowRowCount(const TListView& list);
  void ShowSelection(const TListView& list);
  void RestoreLockedControls();

  bool locked_ = false;
};

// The row fillers: the row of one record, its hidden sort keys after the
// visible cells.
void FillGeneralItem(const TEditorForm& editor, TListItem& row, const records::GeneralObject& general);
void FillCountryItem(const TEditorForm& editor, TListItem& row, const records::CountryObject& force);
void FillGroupItem(const TEditorForm& editor, TListItem& row, const records::GroupObject& corps);
void FillCityItem(const TEditorForm& editor, TListItem& row, const records::CityObject& city);
void FillPassItem(const TEditorForm& editor, TListItem& row, const records::PassObject& pass);
void FillPortItem(const TEditorForm& editor, TListItem& row, const records::PortObject& port);
void FillArmyItem(const TEditorForm& editor, TListItem& row, const records::ArmyObject& army);
void FillTreasureItem(const TEditorForm& editor, TListItem& row, const records::TreasureObject& treasure);
void FillMixerItem(const TEditorForm& editor, TListItem& row, const records::MixerObject& title);

// The columns of each list (caption, width, sort Tag).
std::vector<TListColumn> ColumnsOf(RecordList list);

}  // namespace kelm
