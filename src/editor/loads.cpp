// The five loads. Each builds the tables of its source aside and swaps them
// in only once everything was read, so a refused or failed load leaves the
// editor as it was; then it lists the records.

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "common/file_io.h"
#include "common/gbk.h"
#include "common/paths.h"
#include "common/settings_file.h"
#include "editor/editor_lock.h"
#include "editor/file_sources.h"
#include "editor/fixed_names.h"
#include "form/main_form.h"
#include "platform/game_check.h"
#include "records/byte_source.h"
#include "records/layouts.h"

namespace kelm {

using records::RecordSource;

namespace {

constexpr const char* kNotConnected = "未连接到DORV8内存区！";
constexpr const char* kMemoryReadFailed = "读取DORV8内存失败，数据未载入！";

// The program folder's samples/ (with its separator) when it holds game
// files, as scripts/sample-files writes them there; else empty.
std::string SampleFolder(const std::string& appDir) {
  const std::string folder = JoinAppPath(appDir, "\\samples\\");
  std::error_code error;
  for (std::filesystem::directory_iterator it(PathFromUtf8(folder), error), end; !error && it != end;
       it.increment(error)) {
    if (it->is_regular_file(error) && LowerAscii(FileExtensionOf(Utf8FromPath(it->path().filename()))) == ".dr8")
      return folder;
  }
  return {};
}

template <class Obj>
bool ReadRecord(Obj& record, records::ByteSource& source) {
  switch (source.Kind()) {
    case RecordSource::Memory:
      if constexpr (requires { record.ReadFromMemory(source); }) return record.ReadFromMemory(source);
      break;
    case RecordSource::Save:
      if constexpr (requires { record.ReadFromSave(source); }) return record.ReadFromSave(source);
      break;
    case RecordSource::Scenario:
      if constexpr (requires { record.ReadFromScenario(source); }) return record.ReadFromScenario(source);
      break;
    case RecordSource::NewGeneral:
      if constexpr (requires { record.ReadFromMake(source); }) return record.ReadFromMake(source);
      break;
    case RecordSource::GeneralGlobal:
      if constexpr (requires { record.ReadFromGlobal(source); }) return record.ReadFromGlobal(source);
      break;
  }
  return false;
}

// A new object for every slot, read from the source; `before` runs on each
// before it is read. True when every record the source holds was read whole.
template <class Obj, std::size_t N, class Before>
bool Build(RecordSlots<Obj, N>& slots, records::ByteSource& source, bool convert, Before before) {
  slots.BuildAll(convert);
  bool whole = true;
  for (std::size_t id = 0; id < N; ++id) {
    before(*slots[id]);
    // A record the source does not hold reads as false too: only memory,
    // which holds every slot, is asked to be whole.
    whole = ReadRecord(*slots[id], source) && whole;
  }
  return whole;
}

template <class Obj, std::size_t N>
bool Build(RecordSlots<Obj, N>& slots, records::ByteSource& source, bool convert) {
  return Build(slots, source, convert, [](Obj&) {});
}

// Save and scenario files hold no place names: the fixed ones.
template <class Obj, std::size_t N>
void NamePlaces(RecordSlots<Obj, N>& slots, int firstPlace) {
  for (std::size_t id = 0; id < N; ++id) slots[id]->name = GbkFromUtf8(FixTownNames()[firstPlace + id]);
}

std::uint32_t Bit(RecordList list) { return 1u << static_cast<int>(list); }

constexpr std::uint32_t kAllLists = (1u << kRecordLists) - 1;

// The lists a source rebuilds.
std::uint32_t TablesOf(EditorSource source) {
  switch (source) {
    case EditorSource::Memory:
    case EditorSource::Save: return kAllLists;
    case EditorSource::Scenario: return kAllLists & ~Bit(RecordList::Army);
    case EditorSource::NewGeneral: return Bit(RecordList::General) | Bit(RecordList::Treasure);
    case EditorSource::GeneralGlobal: return Bit(RecordList::General);
    case EditorSource::None: break;
  }
  return 0;
}

struct RowRange {
  int first = 0;
  int last = -1;
  bool presentOnly = false;
};

// The records listed for a source; the lists of kinds it does not hold stay empty.
RowRange RowsOf(RecordList list, EditorSource source) {
  const bool game = source == EditorSource::Memory || source == EditorSource::Save;
  const bool scenario = source == EditorSource::Scenario;
  switch (list) {
    case RecordList::General:
      if (game) return {0, 1099, true};
      if (scenario || source == EditorSource::GeneralGlobal) return {0, 849, true};
      if (source == EditorSource::NewGeneral) return {850, 999, true};
      return {};
    case RecordList::Army: return game ? RowRange{0, 999, true} : RowRange{};
    case RecordList::Treasure:
      if (game || scenario) return {0, 99};
      if (source == EditorSource::NewGeneral) return {50, 98};
      return {};
    default: {
      if (!game && !scenario) return {};
      const std::size_t sizes[] = {kGeneralSlots, kCountrySlots, kGroupSlots, kCitySlots, kPassSlots,
                                   kPortSlots,    kArmySlots,    kTreasureSlots, kMixerSlots};
      return {0, static_cast<int>(sizes[static_cast<int>(list)]) - 1};
    }
  }
}

}  // namespace

struct TEditorForm::Staged {
  RecordTables tables;
  std::uint32_t rebuilt = 0;
  bool emptyArmies = false;
  std::vector<std::uint8_t> extended;
  std::array<std::uint8_t, kFingerprintSize> fingerprint{};
  EditorSource source = EditorSource::None;
  std::string path;

  // Every table the source rebuilds and its scenario information; true when
  // each record was read whole.
  bool Read(records::ByteSource& from, bool convert) {
    rebuilt = TablesOf(source);
    emptyArmies = source == EditorSource::Scenario;
    RecordTables& t = tables;
    bool whole = true;
    if (source == EditorSource::Memory || source == EditorSource::Save || source == EditorSource::Scenario) {
      t.CurrentScenario = std::make_unique<records::ScenarioObject>(convert);
      whole = ReadRecord(*t.CurrentScenario, from);
    }
    if (source == EditorSource::GeneralGlobal) {
      // The file holds no names: the fixed generals' own.
      Build(t.GeneralTable, from, convert, [](records::GeneralObject& g) {
        g.surname = GbkFromUtf8(FixedSurname(g.Id()));
        g.givenName = GbkFromUtf8(FixedGivenName(g.Id()));
        g.styleName = GbkFromUtf8(FixedStyleName(g.Id()));
      });
      return whole;
    }
    whole = Build(t.GeneralTable, from, convert) && whole;
    if (rebuilt & Bit(RecordList::Country)) whole = Build(t.CountryTable, from, convert) && whole;
    if (rebuilt & Bit(RecordList::Group)) whole = Build(t.GroupTable, from, convert) && whole;
    if (rebuilt & Bit(RecordList::City)) whole = Build(t.CityTable, from, convert) && whole;
    if (rebuilt & Bit(RecordList::Pass)) whole = Build(t.PassTable, from, convert) && whole;
    if (rebuilt & Bit(RecordList::Port)) whole = Build(t.PortTable, from, convert) && whole;
    if (rebuilt & Bit(RecordList::Army)) whole = Build(t.ArmyTable, from, convert) && whole;
    if (rebuilt & Bit(RecordList::Treasure)) whole = Build(t.TreasureTable, from, convert) && whole;
    if (rebuilt & Bit(RecordList::Mixer)) whole = Build(t.MixerTable, from, convert) && whole;
    if (source == EditorSource::Save || source == EditorSource::Scenario) {
      NamePlaces(t.CityTable, records::PlaceIndex::kFirstCity);
      NamePlaces(t.PassTable, records::PlaceIndex::kFirstPass);
      NamePlaces(t.PortTable, records::PlaceIndex::kFirstPort);
    }
    return whole;
  }

  // The block after the base part: what the file holds of it, then zero
  // bytes up to the block's size.
  void ReadExtended(const records::GameFile& file) {
    if (!tables.CurrentScenario || !tables.CurrentScenario->extended) return;
    const bool save = source == EditorSource::Save;
    const std::size_t base = save ? records::GameSaveFile::kBaseSize : records::GameScenarioFile::kBaseSize;
    const std::size_t size = save ? records::GameSaveFile::kExtendedSize : records::GameScenarioFile::kExtendedSize;
    const std::span<const std::uint8_t> bytes = file.Bytes();
    const std::size_t held = bytes.size() > base ? std::min(bytes.size() - base, size) : 0;
    extended.assign(size, 0);
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(base), held, extended.begin());
  }
};

void TEditorForm::Commit(Staged& staged) {
  RecordTables& from = staged.tables;
  RecordTables& to = Records;
  const auto rebuilt = [&](RecordList list) { return (staged.rebuilt & Bit(list)) != 0; };
  if (rebuilt(RecordList::General)) to.GeneralTable = std::move(from.GeneralTable);
  if (rebuilt(RecordList::Country)) to.CountryTable = std::move(from.CountryTable);
  if (rebuilt(RecordList::Group)) to.GroupTable = std::move(from.GroupTable);
  if (rebuilt(RecordList::City)) to.CityTable = std::move(from.CityTable);
  if (rebuilt(RecordList::Pass)) to.PassTable = std::move(from.PassTable);
  if (rebuilt(RecordList::Port)) to.PortTable = std::move(from.PortTable);
  if (rebuilt(RecordList::Army)) to.ArmyTable = std::move(from.ArmyTable);
  if (staged.emptyArmies)
    for (auto& army : to.ArmyTable) army.reset();
  if (rebuilt(RecordList::Treasure)) to.TreasureTable = std::move(from.TreasureTable);
  if (rebuilt(RecordList::Mixer)) to.MixerTable = std::move(from.MixerTable);
  to.CurrentScenario = std::move(from.CurrentScenario);  // none for the two general files

  ExtendedBytes = std::move(staged.extended);
  Source = staged.source;
  SourcePath = staged.path;
  if (Source == EditorSource::Memory) MemoryFingerprint = staged.fingerprint;
  StsBar.SetPanelText(2, EditorSourceText(Source));
  StsBar.SetPanelText(3, SourcePath);

  const records::ScenarioObject* scenario = Records.CurrentScenario.get();
  EdSceNo.SetText(scenario ? std::to_string(scenario->number) : "");
  EdSceName.SetText(scenario ? Utf8FromGbk(scenario->name) : "");
  EdSceDate.SetText(scenario ? Utf8FromGbk(scenario->DateText()) : "");
}

void TEditorForm::ListRecords() {
  for (int i = 0; i < kRecordLists; ++i) ListOf(static_cast<RecordList>(i)).ClearItems();
  PageCtrl.SetActivePageIndex(0);
  TSTabShow();
  EventPump pump(*this);
  for (int i = 0; i < kRecordLists; ++i) {
    const auto kind = static_cast<RecordList>(i);
    TListView& list = ListOf(kind);
    const RowRange range = RowsOf(kind, Source);
    for (int slot = range.first; slot <= range.last; ++slot) {
      if (range.presentOnly) {
        records::GeneralObject* general = SlotOf(Records.GeneralTable, slot);
        records::ArmyObject* army = SlotOf(Records.ArmyTable, slot);
        const bool present = kind == RecordList::General ? general && general->IsPresent() : army && army->IsPresent();
        if (!present) continue;
      }
      TListItem row = RowOf(kind, slot);
      if (row.Caption.empty()) continue;  // a slot without a record
      list.AddItem(std::move(row));
      if (PageCtrl.ActivePageIndex() == PageOfList(kind)) ShowRowCount(list);
      pump.Pump();
    }
  }
  if (PageCtrl.ActivePageIndex() != kExtendPage) TSTabShow();
}

bool TEditorForm::ReadMemoryTables() {
  if (platform::CheckOpenedGame(Main.GameProcess.get()) != platform::GameLink::Supported) {
    Tell(kNotConnected);
    return false;
  }
  Staged staged;
  staged.source = EditorSource::Memory;
  {
    records::MemorySource memory(*Main.GameProcess);
    records::PreloadedSource loaded(memory, records::GameMemory::kRecordRanges);
    bool whole = loaded.Read(kFingerprintAddress, staged.fingerprint) == kFingerprintSize;
    whole = staged.Read(loaded, Main.SpBtnSChn.Down()) && whole;
    if (!whole) {
      Tell(kMemoryReadFailed);
      return false;
    }
  }
  Commit(staged);
  return true;
}

void TEditorForm::SpBtnReadMemoryClick() {
  if (!CanStart()) return;
  EditorLock lock(*this);
  if (ReadMemoryTables()) ListRecords();
}

void TEditorForm::LoadFile(const EditorFileSource& source) {
  if (!CanStart() || !Main.ui) return;
  SettingsFile settings(Main.AppDir);
  FileDialogSpec dialog = OpenDlg;
  dialog.fileName.clear();
  dialog.initialDir = settings.Line(source.settingsLine);
  // Before a folder is remembered: the sample files, when there are any.
  if (dialog.initialDir.empty()) dialog.initialDir = SampleFolder(Main.AppDir);
  dialog.filterIndex = source.filterIndex;
  const std::optional<std::string> chosen = Main.ui->OpenFile(dialog);
  if (!chosen || !CanStart()) return;
  const std::string& path = *chosen;

  EditorLock lock(*this);
  // Another program writing the same file would overwrite the edits, or
  // they its: the game keeps these two open while it runs.
  if (source.gameRunning && platform::GameRunning(Main.Processes, Main.GameProcess.get())) {
    Tell(source.gameRunning);
    return;
  }
  Staged staged;
  staged.source = source.source;
  staged.path = path;
  try {
    records::GameFile file = records::GameFile::Load(path, source.kind);
    if (const std::string refusal = FileRefusal(source, path, file.Bytes()); !refusal.empty()) {
      Tell(refusal);
      return;
    }
    // A file that passed holds every record of its kind.
    staged.Read(file, Main.SpBtnSChn.Down());
    staged.ReadExtended(file);
  } catch (const records::GameFileError& error) {
    Tell(std::string(source.cannotOpen) + "\n" + error.what());
    return;
  }
  Commit(staged);
  ListRecords();
  // Only the dialog's next folder: a settings file that cannot be written
  // fails no load.
  try {
    settings.SetLine(source.settingsLine, FolderOf(path));
  } catch (const FileError&) {
  }
}

void TEditorForm::SpBtnReadSaveClick() { LoadFile(*FileSourceOf(EditorSource::Save)); }
void TEditorForm::SpBtnReadScenClick() { LoadFile(*FileSourceOf(EditorSource::Scenario)); }
void TEditorForm::SpBtnReadMakeClick() { LoadFile(*FileSourceOf(EditorSource::NewGeneral)); }
void TEditorForm::SpBtnReadGlobalClick() { LoadFile(*FileSourceOf(EditorSource::GeneralGlobal)); }

}  // namespace kelm
