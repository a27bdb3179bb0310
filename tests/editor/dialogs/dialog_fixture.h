#pragma once
// The record dialogs over the editor: loads of each source from the record
// fixtures, a row's double click or the multi-record edit that runs a
// test's hands on the dialog, and saves whose bytes the tests compare.
//
//   LoadSource(kSave, pokes);
//   Open<TEditorCityForm>(RecordList::City, 4, [](TEditorCityForm& d) {
//     d.EdMoney.SetValue(10);
//     return ModalResult::Ok;
//   });
//   EXPECT_EQ(SavedChanges(), ...);
//   EditMany<TEditorCityForm>(RecordList::City, {0, 2}, ...);  // "多项修改"

#include <functional>

#include "editor/editor_fixture.h"

namespace kelm::test {

enum class Kind { Memory, Save, Scenario, NewGeneral, GeneralGlobal };

inline const char* KindName(Kind kind) {
  switch (kind) {
    case Kind::Memory: return "memory";
    case Kind::Save: return "save";
    case Kind::Scenario: return "scenario";
    case Kind::NewGeneral: return "new-general file";
    case Kind::GeneralGlobal: return "general global data file";
  }
  return "";
}

// The bytes at which two images differ (and past the shorter one's end).
inline std::vector<std::size_t> Differences(const Bytes& a, const Bytes& b) {
  std::vector<std::size_t> at;
  for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i)
    if (i >= a.size() || i >= b.size() || a[i] != b[i]) at.push_back(i);
  return at;
}

struct DialogTest : EditorTest {
  platform::MemoryProcess* game = nullptr;
  std::string path;  // the loaded file

  // Loads the source from the fixture with the pokes (file offsets, or
  // game addresses for memory); no message is expected.
  void LoadSource(Kind kind, const Pokes& pokes = {}) {
    ui.messages.clear();
    switch (kind) {
      case Kind::Memory:
        game = &Attach(pokes);
        editor.SpBtnReadMemory.Click();
        game->ClearWrites();
        break;
      case Kind::Save:
        Load(editor.SpBtnReadSave, path = PutFile("save001.dr8", Applied(SaveFileBytes(), pokes)));
        break;
      case Kind::Scenario:
        Load(editor.SpBtnReadScen, path = PutFile("scen001.dr8", Applied(ScenarioFileBytes(), pokes)));
        break;
      case Kind::NewGeneral:
        Load(editor.SpBtnReadMake, path = PutFile("makedata.dr8", Applied(NewGeneralFileBytes(), pokes)));
        break;
      case Kind::GeneralGlobal:
        Load(editor.SpBtnReadGlobal, path = PutFile("EditPrsn.dr8", Applied(GeneralGlobalFileBytes(), pokes)));
        break;
    }
    EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();
  }

  // A double click on the row of record `id`; `act` works the dialog and
  // says how it closes. False when no dialog opened.
  template <class Form>
  bool Open(RecordList kind, int id, std::function<ModalResult(Form&)> act) {
    TListView& list = editor.ListOf(kind);
    const std::string caption = std::to_string(id);
    int row = -1;
    for (int i = 0; i < list.Count(); ++i)
      if (list.Item(i).Caption == caption) row = i;
    if (row < 0) return false;
    list.Select(row);
    bool opened = false;
    ui.onShowModal = [&](TForm& form) {
      opened = true;
      auto* dialog = dynamic_cast<Form*>(&form);
      EXPECT_NE(dialog, nullptr) << form.Name();
      return dialog ? act(*dialog) : ModalResult::Cancel;
    };
    list.DblClick();
    ui.onShowModal = nullptr;
    return opened;
  }

  // The rows of these records selected alone, on the list's page.
  void SelectRecords(RecordList kind, const std::vector<int>& ids) {
    editor.PageCtrl.SetActivePageIndex(PageOfList(kind));
    TListView& list = editor.ListOf(kind);
    list.ClearSelection();
    for (int row = 0; row < list.Count(); ++row)
      for (int id : ids)
        if (list.Item(row).Caption == std::to_string(id)) list.SetSelected(row, true);
    ASSERT_EQ(list.SelCount(), static_cast<int>(ids.size()));
  }

  // "多项修改" from the popup on the current page; `act` works the dialog
  // and says how it closes. Whether a dialog opened.
  template <class Form>
  bool ChooseMultiEdit(std::function<ModalResult(Form&)> act) {
    bool opened = false;
    ui.onShowModal = [&](TForm& form) {
      opened = true;
      auto* dialog = dynamic_cast<Form*>(&form);
      EXPECT_NE(dialog, nullptr) << form.Name();
      return dialog ? act(*dialog) : ModalResult::Cancel;
    };
    editor.PopMenuList.Popup();
    editor.PopMenuList.Choose(0);
    ui.onShowModal = nullptr;
    return opened;
  }
  // Both: the multi-record edit of these records.
  template <class Form>
  bool EditMany(RecordList kind, const std::vector<int>& ids, std::function<ModalResult(Form&)> act) {
    SelectRecords(kind, ids);
    return ChooseMultiEdit<Form>(std::move(act));
  }

  // Saves; the message it showed.
  std::string Save() {
    ui.messages.clear();
    editor.SpBtnSave.Click();
    return ui.messages.empty() ? std::string() : ui.messages.back();
  }

  // What a save now writes: the file's bytes, or the game's written runs.
  Bytes Saved() {
    EXPECT_EQ(Save(), "保存成功！");
    if (game) {
      Bytes runs;
      for (const auto& [at, bytes] : game->WrittenRuns()) {
        for (int i = 0; i < 4; ++i) runs.push_back(static_cast<std::uint8_t>(at >> (8 * i)));
        runs.insert(runs.end(), bytes.begin(), bytes.end());
      }
      game->ClearWrites();
      return runs;
    }
    return FileAt(path);
  }
};

}  // namespace kelm::test
