// Every window the program can show fits a 1366 x 768 screen: what Qt
// measures is the content without the window system's frame, so the
// content has to leave room for the side borders, a title bar and a
// taskbar (kScreenRoom). The windows made once are taken from the Ui's
// registry as they are; each dialog made per use is opened the way the
// program opens it, and a dialog the registry knows that this test cannot
// open fails it.

#include <functional>
#include <map>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>

#include "common/gbk.h"
#include "editor/editor_form.h"
#include "gui/main_fixture.h"
#include "packages/skill/skill_list.h"
#include "rules/army/status_list.h"
#include "tech/tech_tables.h"

namespace kelm::gui {
namespace {

// 1366 x 768 less 6 px of side borders, a title bar of 32 px and a taskbar
// of 40 px.
constexpr QSize kScreenRoom(1360, 696);

struct Measured {
  QString title;
  QSize shown, minimumHint, minimum;
};

Measured Measure(QWidget& window) {
  QApplication::processEvents();
  return {window.windowTitle(), window.size(), window.minimumSizeHint(), window.minimumSize()};
}

void ExpectFits(const Measured& m, const std::string& name) {
  SCOPED_TRACE(name + " \"" + m.title.toStdString() + "\"");
  const QSize sizes[] = {m.shown, m.minimumHint, m.minimum};
  const char* what[] = {"shown", "minimumSizeHint", "minimumSize"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_LE(sizes[i].width(), kScreenRoom.width()) << what[i];
    EXPECT_LE(sizes[i].height(), kScreenRoom.height()) << what[i];
  }
}

// Runs `open` and measures the dialog it shows modally, then cancels it; a
// message box that comes up first is answered. Nothing when no dialog came.
std::optional<Measured> MeasureModal(const std::function<void()>& open) {
  std::optional<Measured> measured;
  OnEveryModal(open, [&measured](QWidget* modal) {
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      box->done(QMessageBox::Cancel);
    } else if (auto* window = qobject_cast<FormWindow*>(modal)) {
      measured = Measure(*window);
      window->reject();
    }
  });
  return measured;
}

// The main window with the Qt Ui, and one loaded record of every kind, so
// that each record dialog opens on a row as the user opens it.
struct EveryWindowFixture : MainFixture {
  EveryWindowFixture() : MainFixture(false) {
    Start();
    TEditorForm& e = Editor();
    e.Source = EditorSource::Memory;
    auto& general = e.Records.GeneralTable[0];
    general = std::make_unique<records::GeneralObject>(0, false);
    general->surname = GbkFromUtf8("诸葛");
    general->givenName = GbkFromUtf8("孔明");
    e.Records.CountryTable[0] = std::make_unique<records::CountryObject>(0, false);
    e.Records.CountryTable[0]->ruler = 0;
    e.Records.GroupTable[0] = std::make_unique<records::GroupObject>(0, false);
    e.Records.GroupTable[0]->force = 0;
    e.Records.GroupTable[0]->commander = 0;
    e.Records.CityTable[0] = std::make_unique<records::CityObject>(0, false);
    e.Records.PassTable[0] = std::make_unique<records::PassObject>(0, false);
    e.Records.PortTable[0] = std::make_unique<records::PortObject>(0, false);
    e.Records.ArmyTable[0] = std::make_unique<records::ArmyObject>(0, false);
    e.Records.ArmyTable[0]->leader = 0;
    e.Records.TreasureTable[0] = std::make_unique<records::TreasureObject>(0, false);
    e.Records.MixerTable[0] = std::make_unique<records::MixerObject>(0, false);
    e.Records.CurrentScenario = std::make_unique<records::ScenarioObject>(false);
    e.ListRecords();
  }

  TEditorForm& Editor() { return static_cast<TEditorForm&>(*form.EditorForm); }

  std::function<void()> EditRow(RecordList list) {
    return [this, list] {
      Editor().ListOf(list).Select(0);
      Editor().ListOf(list).DblClick();
    };
  }
};

TEST(WindowFit, EveryWindowFitsA1366By768Screen) {
  EveryWindowFixture f;
  TMainForm& m = f.form;
  ExpectFits(Measure(f.Main()), "MainWindow");
  for (FormWindow* window : f.windows->Ui().Windows()) {
    if (!window->isWindow()) continue;  // a strip inside the main window
    window->show();
    ExpectFits(Measure(*window), window->Form().Name());
    window->hide();
  }

  const std::map<std::string, std::function<void()>> openers = {
      {"StatusForm",
       [&m] {
         m.LstVwStatus.Select(2);
         LstVwStatusDblClick(m);
       }},
      {"SkillForm", [&m] { NSkillCreateClick(m); }},
      {"TechCForm", [&m] { NTechCCreateClick(m); }},
      {"TechEForm", [&m] { NTechECreateClick(m); }},
      {"TechSForm",
       [&m] {
         m.LstVwTechS.Select(0);
         LstVwTechSDblClick(m);
       }},
      {"PackageForm", [&m] { m.SpBtnSealClick(); }},
      {"EditorGeneralForm", f.EditRow(RecordList::General)},
      {"EditorCountryForm", f.EditRow(RecordList::Country)},
      {"EditorGroupForm", f.EditRow(RecordList::Group)},
      {"EditorCityForm", f.EditRow(RecordList::City)},
      {"EditorPassPortForm", f.EditRow(RecordList::Pass)},
      {"EditorArmyForm", f.EditRow(RecordList::Army)},
      {"EditorTreasureForm", f.EditRow(RecordList::Treasure)},
      {"EditorMixerForm", f.EditRow(RecordList::Mixer)},
      {"EditorScenarioForm", [&f] { f.Editor().BtnModifySceClick(); }},
  };
  for (const std::string& name : f.windows->Ui().DialogNames()) {
    const auto opener = openers.find(name);
    if (opener == openers.end()) {
      ADD_FAILURE() << name << ": a dialog this test does not know how to open";
      continue;
    }
    const std::optional<Measured> measured = MeasureModal(opener->second);
    if (!measured) {
      ADD_FAILURE() << name << " did not open";
      continue;
    }
    ExpectFits(*measured, name);
  }
}

}  // namespace
}  // namespace kelm::gui
