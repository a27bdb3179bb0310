#pragma once
// The data editor over a fresh main window: a program folder of its own, a
// recording Ui, an in-memory process system for the game, and the game's
// files from the record fixtures. The edition's text conversion is off, so
// record texts are the GBK bytes the tests poke.
//
//   Attach({U8(GameMemory::kGenerals.At(3) + 172, 90)});
//   editor.SpBtnReadMemory.Click();
//   ChooseFile(PutFile("save001.dr8", SaveFileBytes()));
//   editor.SpBtnReadSave.Click();

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/attach.h"
#include "common/file_io.h"
#include "common/gbk.h"
#include "common/temp_dir.h"
#include "editor/editor_form.h"
#include "form/main_form.h"
#include "platform/memory/memory_process.h"
#include "records/layouts.h"
#include "records/record_fixtures.h"
#include "support/fake_ui.h"

namespace kelm::test {

using namespace records::fixtures;
namespace GameMemory = records::GameMemory;
namespace GameSaveFile = records::GameSaveFile;
namespace GameScenarioFile = records::GameScenarioFile;
namespace GeneralGlobalFile = records::GeneralGlobalFile;
namespace NewGeneralFile = records::NewGeneralFile;

inline std::vector<std::string> Captions(const TListView& list) {
  std::vector<std::string> out;
  for (const TListItem& row : list.Items()) out.push_back(row.Caption);
  return out;
}

inline std::vector<int> RowCounts(const TEditorForm& editor) {
  std::vector<int> counts;
  for (int i = 0; i < kRecordLists; ++i) counts.push_back(editor.ListOf(static_cast<RecordList>(i)).Count());
  return counts;
}

// GBK bytes of UTF-8 text, as a record holds them.
inline std::string G(const std::string& utf8) { return GbkFromUtf8(utf8); }

struct EditorTest : ::testing::Test {
  TempDir appDir;
  TempDir files;
  TMainForm main;
  FakeUi ui;
  platform::MemoryProcessSystem system;
  std::unique_ptr<TEditorForm> owned = std::make_unique<TEditorForm>(main);
  TEditorForm& editor = *owned;

  EditorTest() {
    main.ui = &ui;
    main.AppDir = appDir.str();
    main.Processes = &system;
    main.SpBtnTChn.SetDown(true);  // no conversion of the poked texts
  }

  // A running game of the supported build holding the pattern and the
  // pokes, opened as the attach opens it.
  platform::MemoryProcess& Attach(const Pokes& pokes = {}, std::uint32_t marker = kSupportedVersionMarker) {
    platform::MemoryProcess& game = system.Add("DORV8QX.EXE");
    PresetPattern(game);
    Preset(game, pokes);
    game.PresetU32(kVersionMarkerAddress, marker);
    main.GameProcess = system.Open(game.Id());
    return game;
  }

  std::string PutFile(const std::string& name, const Bytes& bytes) {
    const std::string path = files.file(name);
    WriteFileAtomically(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    return path;
  }
  Bytes FileAt(const std::string& path) {
    const std::optional<std::string> bytes = ReadFileBytes(path, 64u << 20);
    return bytes ? Bytes(bytes->begin(), bytes->end()) : Bytes();
  }
  void ChooseFile(const std::string& path) { ui.openAnswers.push_back(path); }

  // Loads a file through its button.
  void Load(TSpeedButton& button, const std::string& path) {
    ChooseFile(path);
    button.Click();
  }

  // A record in its slot, as a load would have built it (conversion off).
  template <class Obj, std::size_t N>
  Obj& Put(RecordSlots<Obj, N>& table, int id) {
    table[static_cast<std::size_t>(id)] = std::make_unique<Obj>(id, false);
    return *table[static_cast<std::size_t>(id)];
  }
  records::GeneralObject& General(int id, const std::string& surname = "", const std::string& given = "") {
    records::GeneralObject& g = Put(editor.Records.GeneralTable, id);
    g.surname = G(surname);
    g.givenName = G(given);
    return g;
  }

  // No force or corps present and nothing in a corps, so the checks pass
  // whatever the pattern put in the references (the objects are not marked
  // modified: nothing of this is written).
  void MakeConsistent() {
    RecordTables& t = editor.Records;
    for (auto& f : t.CountryTable)
      if (f) f->ruler = -1;
    for (auto& c : t.GroupTable)
      if (c) c->force = -1;
    for (auto& g : t.GeneralTable)
      if (g) g->corps = -1;
    for (auto& c : t.CityTable)
      if (c) c->corps = -1;
    for (auto& p : t.PassTable)
      if (p) p->corps = -1;
    for (auto& p : t.PortTable)
      if (p) p->corps = -1;
  }

  // A clock that moves on by more than the event period at every look, so
  // that the loops let events run at every record.
  void EventsEveryRecord() {
    auto now = std::make_shared<std::chrono::steady_clock::time_point>();
    editor.Clock = [now] { return *now += std::chrono::milliseconds(60); };
  }

  std::string Panel(int i) const { return editor.StsBar.PanelText(i); }
};

}  // namespace kelm::test
