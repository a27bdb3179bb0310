// Every window the program can show fits a 1366 x 768 screen: what Qt
// measures is the content without the window system's frame, so the
// content has to leave room for the side borders, a title bar and a
// taskbar (kScreenRoom). The windows made once are taken from the Ui's
// registry as they are; each dialog made per use is opened the way the
// program opens it, and a dialog the registry knows that this test cannot
// open fails it. Inside the main window each tab's page shows whole, but
// for the rule tabs that are longer than any window on the screen.

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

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

// A page of a tab widget never scrolls across, and it scrolls down only
// when its controls are taller than any window on the screen could show
// (the long rule tabs).
void ExpectShowsWhole(QWidget* page, const QString& tab) {
  SCOPED_TRACE(tab.toStdString());
  auto* scroll = qobject_cast<QScrollArea*>(page);
  if (!scroll) return;
  EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0) << "scrolls across";
  if (scroll->widget()->height() <= kWindowRoom.height()) {
    EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0) << "scrolls down";
  }
}

void ShowTab(QTabWidget* tabs, int index) {
  tabs->setCurrentIndex(index);
  QApplication::processEvents();
}

// At the main window's own size each tab's page shows whole, and so does
// each page of a tab's own page control, but for the long rule tabs, which
// scroll down; the skill-effect tab's buttons are where they show, and a
// click there reaches them.
TEST(WindowFit, EveryTabsPageShowsWholeInTheMainWindowAtItsOwnSize) {
  MainFixture f(false);
  f.Start();
  QApplication::processEvents();
  EXPECT_LE(f.Main().width(), kWindowRoom.width());
  EXPECT_LE(f.Main().height(), kWindowRoom.height());
  auto* tabs = f.View<QTabWidget>("PageCtrl");
  ASSERT_EQ(tabs->count(), static_cast<int>(f.form.PageCtrl.Pages().size()));
  for (int i = 0; i < tabs->count(); ++i) {
    if (!tabs->isTabVisible(i)) continue;
    ShowTab(tabs, i);
    ExpectShowsWhole(tabs->widget(i), tabs->tabText(i));
    for (QTabWidget* inner : tabs->widget(i)->findChildren<QTabWidget*>()) {
      for (int k = 0; k < inner->count(); ++k) {
        ShowTab(inner, k);
        ExpectShowsWhole(inner->widget(k), tabs->tabText(i) + " / " + inner->tabText(k));
      }
    }
  }

  const auto& pages = f.form.PageCtrl.Pages();
  ShowTab(tabs, static_cast<int>(std::find(pages.begin(), pages.end(), &f.form.TSEffect) - pages.begin()));
  auto* page = qobject_cast<QScrollArea*>(tabs->currentWidget());
  ASSERT_EQ(page, f.View<QScrollArea>("TSEffect"));
  page->verticalScrollBar()->setValue(page->verticalScrollBar()->maximum());  // as far as a wheel goes
  QApplication::processEvents();
  const QRect shown(page->viewport()->mapTo(&f.Main(), QPoint()), page->viewport()->size());
  std::vector<std::string> clicked;
  for (TSpeedButton* button : {&f.form.SpBtnEffectRefresh, &f.form.SpBtnEffectExport, &f.form.SpBtnEffectImport,
                               &f.form.SpBtnItemUpW, &f.form.SpBtnItemDownW}) {
    SCOPED_TRACE(button->Name());
    button->OnClick = [&clicked, button] { clicked.push_back(button->Name()); };
    auto* view = f.View<QWidget>(button->Name().c_str());
    ASSERT_TRUE(view->isVisible());
    const QPoint center = view->mapTo(&f.Main(), view->rect().center());
    EXPECT_TRUE(shown.contains(QRect(view->mapTo(&f.Main(), QPoint()), view->size())));
    QWidget* under = f.Main().childAt(center);
    ASSERT_TRUE(under == view || view->isAncestorOf(under)) << (under ? under->objectName().toStdString() : "none");
    QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(&f.Main(), center));
    ASSERT_FALSE(clicked.empty());
    EXPECT_EQ(clicked.back(), button->Name());
  }
  auto* number = f.View<QWidget>("EdItemNumber");
  EXPECT_TRUE(shown.contains(QRect(number->mapTo(&f.Main(), QPoint()), number->size())));
  EXPECT_EQ(f.Main().childAt(number->mapTo(&f.Main(), number->rect().center())), number);
}

}  // namespace
}  // namespace kelm::gui
