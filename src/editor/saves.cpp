// The save: the cross-record checks, then the scenario information and
// every modified record written back to the source they came from. The
// record layer writes only the fields that changed since they were read.

#include "common/file_io.h"
#include "editor/editor_lock.h"
#include "editor/file_sources.h"
#include "form/main_form.h"
#include "platform/game_check.h"
#include "records/byte_source.h"
#include "records/city_force.h"
#include "records/game_file.h"
#include "records/layouts.h"

namespace kelm {

using records::RecordSource;

namespace {

// The texts passed to Tell. kMemoryChanged is shown when the fingerprint no longer matches, and
// kFingerprintUnread when it cannot be read at all.
constexpr const char* kNotConnected = "未连接到DORV8内存区！";
constexpr const char* kMemoryChanged = "内存数据已在外部发生变动，请重新刷新内存数据后再进行修改！";
constexpr const char* kFingerprintUnread = "读取DORV8内存失败，未写入任何数据！";
constexpr const char* kSaved = "保存成功！";

std::string Dec(std::int64_t value) { return std::to_string(value); }

// Calls the record's write method for the source's kind, chosen at compile time by whether the
// type has one. A type without a method for that kind writes nothing and adds 0. The result is
// added to the run's failure count.
template <class Obj>
int WriteRecord(Obj& record, records::ByteSource& source) {
  switch (source.Kind()) {
    case RecordSource::Memory:
      if constexpr (requires { record.WriteToMemory(source); }) return record.WriteToMemory(source);
      break;
    case RecordSource::Save:
      if constexpr (requires { record.WriteToSave(source); }) return record.WriteToSave(source);
      break;
    case RecordSource::Scenario:
      if constexpr (requires { record.WriteToScenario(source); }) return record.WriteToScenario(source);
      break;
    case RecordSource::NewGeneral:
      if constexpr (requires { record.WriteToMake(source); }) return record.WriteToMake(source);
      break;
    case RecordSource::GeneralGlobal:
      if constexpr (requires { record.WriteToGlobal(source); }) return record.WriteToGlobal(source);
      break;
  }
  return 0;
}

// Both ends are inclusive. The default {0, -1} is empty, so a loop over it runs zero times.
struct SlotRange {
  int first = 0;
  int last = -1;
};

// The writes of one save, in the order of the kinds. To memory they go
// straight in; to a file they go to copies of the records, which replace
// the records only once the file was written.
class SaveRun {
 public:
  // The target and the pump are held by reference and must outlive the run.
  SaveRun(records::ByteSource& target, bool onCopies, EventPump& pump)
      : target_(target), onCopies_(onCopies), pump_(pump) {}

  // On copies, the write goes to a shared copy. The commit lambda holds that copy and a reference
  // to the table's record, so the record must still exist when Commit runs.
  template <class Obj>
  void Write(Obj& record) {
    if (!onCopies_) {
      failed_ += WriteRecord(record, target_);
      return;
    }
    auto copy = std::make_shared<Obj>(record);
    failed_ += WriteRecord(*copy, target_);
    commits_.push_back([&record, copy] { record = *copy; });
  }

  // Only slots that hold a modified record are written. `after` runs for every id in the range,
  // written or not. The pump runs once per id between writes.
  template <class Obj, std::size_t N>
  void WriteModified(RecordSlots<Obj, N>& table, SlotRange range, const std::function<void(int)>& after = {}) {
    for (int id = range.first; id <= range.last; ++id) {
      if (Obj* record = SlotOf(table, id); record && record->modified) Write(*record);
      if (after) after(id);
      pump_.Pump();
    }
  }

  void Fail(int count) { failed_ += count; }
  int Failed() const { return failed_; }
  // Each record is replaced by its written copy, in write order. Whatever the write changed in the
  // copy reaches the tables only here.
  void Commit() {
    for (const auto& commit : commits_) commit();
  }

 private:
  records::ByteSource& target_;
  bool onCopies_;
  EventPump& pump_;
  int failed_ = 0;
  std::vector<std::function<void()>> commits_;
};

// All(1000) gives {0, 999}. Zero slots gives {0, -1}, which is empty.
constexpr SlotRange All(std::size_t slots) { return {0, static_cast<int>(slots) - 1}; }

// Every line, the last one included, ends with a newline.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

std::string SaveFailed(const std::string& path, const std::string& why) {
  return "保存失败，文件未改动：" + path + "\n" + why;
}

}  // namespace

// --- Checks -----------------------------------------------------------------

bool TEditorForm::ValidateRecords(std::vector<std::string>& messages) {
  // `messages` may already hold lines. Only lines added here make the check fail.
  const std::size_t before = messages.size();
  RecordTables& t = Records;
  const auto presentCorps = [&t](std::int32_t id) {
    records::GroupObject* corps = SlotOf(t.GroupTable, id);
    return corps && corps->IsPresent() ? corps : nullptr;
  };

  // Every present country needs some corps whose force is it, counting corps records whether
  // present or not.
  for (std::int32_t n = 0; n < static_cast<std::int32_t>(kCountrySlots); ++n) {
    records::CountryObject* force = t.CountryTable[static_cast<std::size_t>(n)].get();
    if (!force || !force->IsPresent()) continue;
    const std::string name = "势力[" + Dec(n) + "] ";
    bool hasCorps = false;
    for (const auto& corps : t.GroupTable) hasCorps = hasCorps || (corps && corps->force == n);
    if (!hasCorps) messages.push_back(name + "没有归属的军团（至少1个）！");
    // Countries past 41 are checked only for a corps. For 0–41 the ruler checks run in order, and
    // the first one that fails gives the single message.
    if (n > 41) continue;
    const records::GeneralObject* ruler = SlotOf(t.GeneralTable, force->ruler);
    if (!ruler) {
      messages.push_back(name + "君主武将不存在！");
    } else if (ruler->status != 0) {
      messages.push_back(name + "君主武将身份不是君主！");
    } else if (ruler->corps == -1) {
      messages.push_back(name + "君主武将没有归属！");
    } else if (const records::GroupObject* corps = presentCorps(ruler->corps); !corps) {
      messages.push_back(name + "君主武将没有归属！");
    } else if (corps->force != n) {
      messages.push_back(name + "君主武将不归属于本势力！");
    } else if (corps->number != 1) {
      messages.push_back(name + "君主武将不归属于第一军团！");
    }
  }

  // Only corps 0–41 are checked. A place counts for a corps when any city, pass or port record
  // names it, present or not.
  for (std::int32_t n = 0; n <= 41; ++n) {
    records::GroupObject* corps = t.GroupTable[static_cast<std::size_t>(n)].get();
    if (!corps || !corps->IsPresent()) continue;
    const std::string name = "军团[" + Dec(n) + "] ";
    records::CountryObject* force = SlotOf(t.CountryTable, corps->force);
    if (!force || !force->IsPresent()) messages.push_back(name + "所属势力不存在！");
    bool hasPlace = false;
    for (const auto& city : t.CityTable) hasPlace = hasPlace || (city && city->corps == n);
    for (const auto& pass : t.PassTable) hasPlace = hasPlace || (pass && pass->corps == n);
    for (const auto& port : t.PortTable) hasPlace = hasPlace || (port && port->corps == n);
    if (!hasPlace) messages.push_back(name + "没有归属的据点（至少1个）！");
    const records::GeneralObject* commander = SlotOf(t.GeneralTable, corps->commander);
    if (!commander)
      messages.push_back(name + "军团长不存在！");
    else if (commander->corps != n)
      messages.push_back(name + "军团长不归属于本军团！");
  }

  // A record's corps must be a present one.
  const auto checkCorps = [&](const char* kind, std::int32_t n, std::int32_t corps) {
    // -1 means no corps and passes. Any other value must name a present corps.
    if (corps != -1 && !presentCorps(corps)) messages.push_back(kind + ("[" + Dec(n) + "] 所属军团不存在！"));
  };
  // Generals and cities are checked when present. Passes and ports are checked only when modified.
  for (std::int32_t n = 0; n < static_cast<std::int32_t>(kGeneralSlots); ++n)
    if (auto& g = t.GeneralTable[static_cast<std::size_t>(n)]; g && g->IsPresent()) checkCorps("武将", n, g->corps);
  for (std::int32_t n = 0; n < static_cast<std::int32_t>(kCitySlots); ++n)
    if (auto& c = t.CityTable[static_cast<std::size_t>(n)]; c && c->IsPresent()) checkCorps("城市", n, c->corps);
  for (std::int32_t n = 0; n < static_cast<std::int32_t>(kPassSlots); ++n)
    if (auto& p = t.PassTable[static_cast<std::size_t>(n)]; p && p->modified) checkCorps("关隘", n, p->corps);
  for (std::int32_t n = 0; n < static_cast<std::int32_t>(kPortSlots); ++n)
    if (auto& p = t.PortTable[static_cast<std::size_t>(n)]; p && p->modified) checkCorps("港口", n, p->corps);
  return messages.size() == before;
}

// The colour comes from records::CityForceColour, given the city's slot and lookups into the corps
// and country tables. Any of them may yield null for an empty slot.
std::int32_t TEditorForm::CityForceByte(std::int32_t city) const {
  return records::CityForceColour(
      SlotOf(Records.CityTable, city), [this](std::int32_t id) { return SlotOf(Records.GroupTable, id); },
      [this](std::int32_t id) { return SlotOf(Records.CountryTable, id); });
}

// --- Saves --------------------------------------------------------------------

void TEditorForm::SpBtnSaveClick() {
  // Memory goes to SaveToMemory. A source with a file description goes to SaveToFile. Anything
  // else does nothing.
  if (!CanStart()) return;
  if (Source == EditorSource::Memory) {
    SaveToMemory();
  } else if (const EditorFileSource* file = FileSourceOf(Source)) {
    SaveToFile(*file);
  }
}

void TEditorForm::SaveToMemory() {
  // Without a supported game link, the list and the source are cleared and the status bar panels
  // are reset, so the editor shows no data.
  if (platform::CheckOpenedGame(Main.GameProcess.get()) != platform::GameLink::Supported) {
    Tell(kNotConnected);
    LstVwGeneral.ClearItems();
    StsBar.SetPanelText(0, "共0个对象");
    Source = EditorSource::None;
    SourcePath.clear();
    StsBar.SetPanelText(2, EditorSourceText(Source));
    StsBar.SetPanelText(3, "");
    return;
  }
  // The lock is held for the whole save, including the early returns.
  EditorLock lock(*this);
  records::MemorySource memory(*Main.GameProcess);
  std::array<std::uint8_t, kFingerprintSize> now{};
  // A short read writes nothing. A fingerprint that differs from MemoryFingerprint refuses the
  // whole save before any record is touched.
  if (memory.Read(kFingerprintAddress, now) != kFingerprintSize) {
    Tell(kFingerprintUnread);
    return;
  }
  if (now != MemoryFingerprint) {
    Tell(kMemoryChanged);
    return;
  }
  std::vector<std::string> messages;
  // The cross-record checks come after the fingerprint check. Any message stops the save with
  // nothing written.
  if (!ValidateRecords(messages)) {
    Tell(Joined(messages));
    return;
  }

  EventPump pump(*this);
  // Memory is written in place, so writes that succeed stay even when others fail.
  SaveRun run(memory, false, pump);
  RecordTables& t = Records;
  // The order is scenario information first, then each table in a fixed order.
  if (t.CurrentScenario) run.Write(*t.CurrentScenario);
  run.WriteModified(t.GeneralTable, All(kGeneralSlots));
  run.WriteModified(t.CityTable, All(kCitySlots));
  run.WriteModified(t.PassTable, All(kPassSlots));
  run.WriteModified(t.PortTable, All(kPortSlots));
  run.WriteModified(t.CountryTable, All(kCountrySlots));
  run.WriteModified(t.GroupTable, All(kGroupSlots));
  run.WriteModified(t.ArmyTable, All(kArmySlots));
  run.WriteModified(t.TreasureTable, All(kTreasureSlots));
  run.WriteModified(t.MixerTable, All(kMixerSlots));

  // Our own writes changed what the next save compares with.
  if (memory.Read(kFingerprintAddress, now) == kFingerprintSize) MemoryFingerprint = now;
  // The fingerprint has already been renewed at this point, even when some writes failed.
  if (run.Failed() > 0) {
    Tell("有" + Dec(run.Failed()) + "处写入游戏内存失败，未写入的数据仍标记为已修改，可再次保存！");
    return;
  }
  Tell(kSaved);
}

void TEditorForm::SaveToFile(const EditorFileSource& source) {
  EditorLock lock(*this);
  const std::string path = SourcePath;
  // The file as it is now: it may have been replaced since the load.
  std::optional<records::GameFile> loaded;
  try {
    // The file is reread now. A load error is shown and nothing is written.
    loaded.emplace(records::GameFile::Load(path, source.kind));
  } catch (const records::GameFileError& error) {
    Tell(SaveFailed(path, error.what()));
    return;
  }
  records::GameFile& file = *loaded;
  // A non-empty refusal text from FileRefusal stops the save.
  if (const std::string refusal = FileRefusal(source, path, file.Bytes()); !refusal.empty()) {
    Tell(refusal);
    return;
  }
  // Only save and scenario files are checked. New-general and global general files are written
  // unchecked.
  const bool game = source.kind == RecordSource::Save || source.kind == RecordSource::Scenario;
  if (game) {
    std::vector<std::string> messages;
    if (!ValidateRecords(messages)) {
      Tell(Joined(messages));
      return;
    }
  }

  EventPump pump(*this);
  // Writes go to copies and to the loaded file in memory. The tables change only through Commit
  // after Save succeeds.
  SaveRun run(file, true, pump);
  RecordTables& t = Records;
  switch (source.kind) {
    case RecordSource::Save:
    case RecordSource::Scenario: {
      const bool scenario = source.kind == RecordSource::Scenario;
      if (t.CurrentScenario) run.Write(*t.CurrentScenario);
      // A scenario takes generals 0–849 only, while a save takes every slot.
      run.WriteModified(t.GeneralTable, scenario ? SlotRange{0, 849} : All(kGeneralSlots));
      // A scenario keeps each city's force colour beside the records.
      run.WriteModified(t.CityTable, All(kCitySlots), [&](int city) {
        if (!scenario) return;
        const auto colour = static_cast<std::uint8_t>(CityForceByte(city));
        const records::SourceRun byte{records::GameScenarioFile::kCityForceBytes + static_cast<std::uint32_t>(city),
                                      {&colour, 1}};
        run.Fail(file.Write({&byte, 1}));
      });
      run.WriteModified(t.PassTable, All(kPassSlots));
      run.WriteModified(t.PortTable, All(kPortSlots));
      run.WriteModified(t.CountryTable, All(kCountrySlots));
      run.WriteModified(t.GroupTable, All(kGroupSlots));
      // Armies are written only to a save, not to a scenario.
      if (!scenario) run.WriteModified(t.ArmyTable, All(kArmySlots));
      run.WriteModified(t.TreasureTable, All(kTreasureSlots));
      run.WriteModified(t.MixerTable, All(kMixerSlots));

      // The extended block: written whole when the flag is set (whatever
      // the file holds beyond it stays), else the file ends at its base.
      namespace Scen = records::GameScenarioFile;
      namespace Save = records::GameSaveFile;
      // These are the block's offset and length for this kind of file.
      const std::size_t base = scenario ? Scen::kBaseSize : Save::kBaseSize;
      const std::size_t block = scenario ? Scen::kExtendedSize : Save::kExtendedSize;
      if (t.CurrentScenario && t.CurrentScenario->extended) {
        // A shorter file is grown to hold the block. A longer one keeps its tail.
        if (file.Size() < base + block) file.Resize(base + block);
        // The block is always written at its full length: ExtendedBytes is zero-padded when
        // shorter and cut when longer.
        std::vector<std::uint8_t> bytes(block, 0);
        std::copy_n(ExtendedBytes.begin(), std::min(ExtendedBytes.size(), block), bytes.begin());
        const records::SourceRun extended{base, bytes};
        run.Fail(file.Write({&extended, 1}));
      } else {
        // Without the flag, anything from the base onward is dropped.
        file.Resize(base);
      }
      break;
    }
    case RecordSource::NewGeneral:
      // A new-general file holds general slots 850–999 and treasure slots 50–99.
      run.WriteModified(t.GeneralTable, {850, 999});
      run.WriteModified(t.TreasureTable, {50, 99});
      break;
    case RecordSource::GeneralGlobal: run.WriteModified(t.GeneralTable, {0, 849}); break;
    // There is no file to save here, so this returns with no message.
    case RecordSource::Memory: return;
  }

  // Any failure returns before Save, so no records are committed.
  if (run.Failed() > 0) {
    Tell(SaveFailed(path, "有" + Dec(run.Failed()) + "处数据超出文件范围"));
    return;
  }
  try {
    // Save can throw either FileError or GameFileError. Both are shown, and then nothing is
    // committed.
    file.Save();
  } catch (const FileError& error) {
    Tell(SaveFailed(path, error.what()));
    return;
  } catch (const records::GameFileError& error) {  // the file went or changed kind meanwhile
    Tell(SaveFailed(path, error.what()));
    return;
  }
  // Commit runs only after the file was saved.
  run.Commit();
  Tell(kSaved);
}

}  // namespace kelm
