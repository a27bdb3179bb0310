// The record dialogs in their windows: a double click on a general, a city
// or the scenario button opens the dialog with the record's values; the
// filter list floats under the name edit it was opened for and takes a row
// by a click; the portrait shows in its panel; marks and the colour of a
// part that does not fit show on the inputs; and pictures of the dialogs.
#include "gui/dialog_window.h"

#include <filesystem>

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "common/file_io.h"
#include "common/gbk.h"
#include "common/settings_file.h"
#include "editor/dialogs/city_dialog.h"
#include "editor/dialogs/general_dialog.h"
#include "editor/dialogs/scenario_dialog.h"
#include "editor/editor_form.h"
#include "gui/editor_list_view.h"
#include "gui/main_fixture.h"

namespace kelm::gui {
namespace {

void PutU32(std::string& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<char>(value >> (8 * i));
}

struct DialogWindowFixture : MainFixture {
  test::TempDir gameDir;

  DialogWindowFixture() : MainFixture(false) {
    Start();
    TEditorForm& e = Editor();
    e.Source = EditorSource::Memory;
    e.Records.CurrentScenario = std::make_unique<records::ScenarioObject>(false);
    e.Records.CurrentScenario->year = -200;
    e.Records.CurrentScenario->name = GbkFromUtf8("群雄割据");
    for (int id : {3, 7, 13}) {
      e.Records.GeneralTable[static_cast<std::size_t>(id)] = std::make_unique<records::GeneralObject>(id, false);
    }
    Gen(3).surname = GbkFromUtf8("张");
    Gen(3).givenName = GbkFromUtf8("飞");
    Gen(13).surname = GbkFromUtf8("张");
    Gen(13).givenName = GbkFromUtf8("苞");
    records::GeneralObject& g = Gen(7);
    g.surname = GbkFromUtf8("关");
    g.givenName = GbkFromUtf8("羽");
    g.merit = 65000;
    g.portrait = 12;
    g.model3d[1] = 13;  // a head made for 1-娇小, on a 0-普通 figure
    e.Records.CityTable[0] = std::make_unique<records::CityObject>(0, false);
    e.Records.CityTable[0]->name = GbkFromUtf8("襄平");
    e.Records.CityTable[0]->citizens = 50;
    e.ListRecords();
    e.BtnModifySce.SetEnabled(true);
  }

  TEditorForm& Editor() { return static_cast<TEditorForm&>(*form.EditorForm); }
  records::GeneralObject& Gen(int id) { return *Editor().Records.GeneralTable[static_cast<std::size_t>(id)]; }

  // A portrait file holding portrait 12: pure blue pixels.
  void PortraitFile() {
    std::string fce(8820 + 3000 * 8, '\0');
    PutU32(fce, 8820 + 12 * 8, static_cast<std::uint32_t>(fce.size()));
    PutU32(fce, 8820 + 12 * 8 + 4, 172824);
    std::string pixels(172800, '\0');
    for (std::size_t i = 0; i < pixels.size(); i += 3) pixels[i] = static_cast<char>(0xFF);
    fce += std::string(24, '\0') + pixels;
    std::filesystem::create_directories(gameDir.path() / "media" / "face");
    WriteFileAtomically((gameDir.path() / "media" / "face" / "Dorv8Face00.fce").string(), fce);
    SettingsFile(form.AppDir).SetLine(0, (gameDir.path() / "DORV8QX.EXE").string());
  }

  // Opens the dialog of the list's row `row` and runs `act` on its window.
  void EditRow(RecordList list, int row, std::function<void(QDialog*)> act) {
    Run([&] {
      Editor().ListOf(list).Select(row);
      Editor().ListOf(list).DblClick();
    }, std::move(act));
  }
  void Run(const std::function<void()>& open, std::function<void(QDialog*)> act) {
    RunOnModal(open, std::move(act));
  }
};

void ShowPage(QDialog* d, int page) {
  Find<QTabWidget>(d, "PageCtrl")->setCurrentIndex(page);
  QApplication::processEvents();
}

TEST(DialogWindow, GeneralDialogShowsTheRecordAndTakesAPickedGeneral) {
  DialogWindowFixture f;
  f.PortraitFile();
  f.EditRow(RecordList::General, 1, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "武将 - 关羽");
    EXPECT_EQ(Find<QLineEdit>(d, "EdLastName")->text(), "关");
    EXPECT_EQ(Find<QSpinBox>(d, "EdContribution")->value(), 65000);
    EXPECT_EQ(Find<QSpinBox>(d, "EdTSExp")->singleStep(), 100);
    EXPECT_EQ(Find<QTabWidget>(d, "PageCtrl")->count(), 5);

    // Nine bytes pasted: eight are kept, whole characters.
    auto* surname = Find<QLineEdit>(d, "EdLastName");
    surname->selectAll();
    QApplication::clipboard()->setText("a诸葛孔明");
    QTest::keyClick(surname, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(surname->text(), "a诸葛孔");
    surname->selectAll();
    TypeText(surname, "关");

    // The portrait, its blue as a person sees it.
    ShowPage(d, 2);
    auto* photo = Find<QLabel>(d, "PnlPhoto1");
    ASSERT_FALSE(photo->pixmap().isNull());
    EXPECT_EQ(photo->pixmap().toImage().pixelColor(60, 60), QColor(0, 0, 255));
    EXPECT_EQ(Find<QLabel>(d, "PnlPhoto2")->text(), "没有头像");
    EXPECT_TRUE(Find<QSpinBox>(d, "Ed3DHead")->styleSheet().contains("rgb(255, 0, 0)"));

    // The relations' list under the father's name edit.
    ShowPage(d, 3);
    auto* name = Find<QLineEdit>(d, "EdFatherName");
    auto* list = Find<QListWidget>(d, "LstBxRelateFilter");
    EXPECT_FALSE(list->isVisible());
    QTest::mouseDClick(name, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(list->isVisible());
    EXPECT_FALSE(name->isReadOnly());
    EXPECT_GT(list->mapTo(d, QPoint(0, 0)).y(), name->mapTo(d, QPoint(0, 0)).y());
    TypeText(name, "张");
    QApplication::processEvents();
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(1)->text(), "13: 张苞");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    QApplication::processEvents();
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(Find<QSpinBox>(d, "EdFatherID")->value(), 13);
    EXPECT_EQ(name->text(), "张苞");
    EXPECT_TRUE(name->isReadOnly());

    // Open again, then a click on the window's free surface closes it.
    QTest::mouseDClick(name, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(list->isVisible());
    QTest::mouseClick(d, Qt::LeftButton, {}, QPoint(4, d->height() - 4));
    QApplication::processEvents();
    EXPECT_FALSE(list->isVisible());
    QTest::mouseClick(Find<QPushButton>(d, "BtnOk"), Qt::LeftButton);
  });
  EXPECT_EQ(f.Gen(7).father, 13);
  EXPECT_EQ(f.Gen(7).merit, 65000);
}

TEST(DialogWindow, MarksShowOnEveryKindOfInput) {
  DialogWindowFixture f;
  TEditorGeneralForm dialog(f.Editor());
  dialog.LoadChoices();
  dialog.Loaded = true;
  f.Run([&] { dialog.ShowModal(); }, [&](QDialog* d) {
    QTest::keyClick(Find<QSpinBox>(d, "EdLoyalty"), Qt::Key_Up);
    QTest::keyClick(Find<QComboBox>(d, "CbBxStatus"), Qt::Key_Down);
    QTest::mouseClick(Find<QCheckBox>(d, "CkBxFinished"), Qt::LeftButton);
    QApplication::processEvents();
    for (const char* name : {"EdLoyalty", "CbBxStatus", "CkBxFinished"}) {
      EXPECT_TRUE(d->findChild<QWidget*>(name)->styleSheet().contains("rgb(255, 204, 153)")) << name;
      EXPECT_TRUE(dialog.Marked(*FindControl(dialog, name))) << name;
    }
    EXPECT_TRUE(d->findChild<QWidget*>("EdCompatibility")->styleSheet().isEmpty());
    QTest::mouseClick(Find<QPushButton>(d, "BtnCancel"), Qt::LeftButton);
  });
}

// Pictures of the dialogs for a person to look at, beside the test program.
TEST(DialogWindow, Screenshots) {
  DialogWindowFixture f;
  f.PortraitFile();
  f.EditRow(RecordList::General, 1, [&](QDialog* d) {
    for (int page = 0; page < 4; ++page) {
      ShowPage(d, page);
      EXPECT_TRUE(SaveDialogShot(d, QStringLiteral("general_dialog_%1.png").arg(page)));
    }
    QTest::mouseClick(Find<QPushButton>(d, "BtnCancel"), Qt::LeftButton);
  });
  f.EditRow(RecordList::City, 0, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "城市 - 襄平");
    EXPECT_EQ(Find<QSpinBox>(d, "EdCitizen")->value(), 50);
    EXPECT_EQ(Find<QSpinBox>(d, "EdPrice")->singleStep(), 10);
    EXPECT_FALSE(Find<QSpinBox>(d, "EdLP7E")->isEnabled());
    // The raw words in a player's words, with where they are in the record.
    EXPECT_EQ(Find<QCheckBox>(d, "CkBxLP7E")->text(), "商业农业原始值(+7E)");
    EXPECT_EQ(Find<QCheckBox>(d, "CkBxLP80")->text(), "原始值(+80)");
    EXPECT_TRUE(Find<QCheckBox>(d, "CkBxLP7E")->toolTip().contains("低字节为商业，高字节为农业"));
    QTest::mouseClick(Find<QCheckBox>(d, "CkBxLP7E"), Qt::LeftButton);
    EXPECT_TRUE(Find<QSpinBox>(d, "EdLP7E")->isEnabled());
    EXPECT_FALSE(Find<QSpinBox>(d, "EdCommerce")->isEnabled());
    EXPECT_TRUE(SaveDialogShot(d, "city_dialog.png"));
    QTest::mouseClick(Find<QPushButton>(d, "BtnCancel"), Qt::LeftButton);
  });
  f.Run([&] { f.Editor().BtnModifySce.Click(); }, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "剧本属性");
    EXPECT_EQ(Find<QSpinBox>(d, "EdScenarioYear")->value(), 200);
    EXPECT_EQ(d->findChild<QWidget*>("SpBtnADBC")->property("text").toString(), "BC");
    EXPECT_EQ(Find<QSpinBox>(d, "EdScenarioDate")->singleStep(), 10);
    EXPECT_NEAR(d->windowOpacity(), 240 / 255.0, 0.01);
    EXPECT_TRUE(SaveDialogShot(d, "scenario_dialog.png"));
    QTest::mouseClick(Find<QPushButton>(d, "BtnCancel"), Qt::LeftButton);
  });
}

// "多项修改" from the general list's popup: the dialog opens unfilled under
// its own caption, and a step of the command spin edit reaches every
// selected general.
TEST(DialogWindow, MultiEditOpensFromTheListsPopup) {
  DialogWindowFixture f;
  f.form.SpBtnEditor.Click();
  auto* view = f.Main().findChild<EditorListView*>("LstVwGeneral");
  ASSERT_NE(view, nullptr);
  f.Editor().LstVwGeneral.SelectAll();
  bool chosen = false, edited = false;
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    auto* action = menu->findChild<QAction*>("NMultiEdit");
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text(), "多项修改");
    EXPECT_TRUE(action->isEnabled());
    chosen = true;
    QTimer::singleShot(0, [&] {
      auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(d, nullptr);
      edited = true;
      EXPECT_EQ(d->windowTitle(), "武将多项修改");
      EXPECT_EQ(Find<QLineEdit>(d, "EdNumber")->text(), "");
      EXPECT_FALSE(Find<QLineEdit>(d, "EdLastName")->isEnabled());
      QTest::keyClick(Find<QSpinBox>(d, "EdTS"), Qt::Key_Up);
      QApplication::processEvents();
      EXPECT_TRUE(SaveDialogShot(d, "general_multi_edit.png"));
      QTest::mouseClick(Find<QPushButton>(d, "BtnOk"), Qt::LeftButton);
    });
    menu->setActiveAction(action);
    QTest::keyClick(menu, Qt::Key_Return);
  });
  emit view->customContextMenuRequested(QPoint(8, 8));
  EXPECT_TRUE(chosen);
  EXPECT_TRUE(edited);
  for (int id : {3, 7, 13}) {
    EXPECT_EQ(f.Gen(id).abilities[0], 2) << id;
    EXPECT_TRUE(f.Gen(id).modified) << id;
  }
  EXPECT_EQ(f.Gen(7).merit, 65000);
}

}  // namespace
}  // namespace kelm::gui
