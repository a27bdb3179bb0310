// The pass/port, corps, army and treasure dialogs in their windows: a
// double click on a row opens the dialog with the record's values; the
// corps numbers carry their colours and follow the chosen force; the
// army's kind switches its slots as a person chooses it; and pictures of
// the dialogs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "common/gbk.h"
#include "editor/dialogs/army_dialog.h"
#include "editor/dialogs/group_dialog.h"
#include "editor/dialogs/outpost_dialog.h"
#include "editor/dialogs/treasure_dialog.h"
#include "editor/editor_form.h"
#include "gui/main_fixture.h"

namespace kelm::gui {
namespace {

// Builds a small scenario in the editor (generals 3, 7 and 8, forces 1 and 2 ruled by 7 and 8,
// four corps in force 1, one pass, one port, one treasure) and lists it, so each test can open a
// record's dialog the way a person does. EditRow selects a list row and double-clicks it inside
// RunOnModal, whose second callback acts on the modal window. After the dialog closes, the tests
// check what OK or Cancel left in the record tables.
struct RecordWindowsFixture : MainFixture {
  RecordWindowsFixture() : MainFixture(false) {
    Start();
    TEditorForm& e = Editor();
    // The pass test expects the name field to be disabled under a scenario source; the army test
    // switches to a save before it lists its army.
    e.Source = EditorSource::Scenario;
    General(3, "张", "飞");
    General(7, "刘", "备");
    General(8, "孙", "权");
    // The force combo shows a force by its ruler's name, so force 1 appears as "刘备" because
    // general 7 rules it.
    e.Records.CountryTable[1] = std::make_unique<records::CountryObject>(1, false);
    e.Records.CountryTable[1]->ruler = 7;
    e.Records.CountryTable[2] = std::make_unique<records::CountryObject>(2, false);
    e.Records.CountryTable[2]->ruler = 8;
    // Corps ids 0 to 3 take numbers 1 to 4 in force 1, so numbers 5 to 8 stay free there; only id
    // 2 (number 3) has a commander, general 3.
    for (int id = 0; id < 4; ++id) {
      auto& corps = e.Records.GroupTable[static_cast<std::size_t>(id)];
      corps = std::make_unique<records::GroupObject>(id, false);
      corps->force = 1;
      corps->number = id + 1;
      corps->commander = id == 2 ? 3 : -1;
    }
    auto& pass = e.Records.PassTable[0];
    pass = std::make_unique<records::PassObject>(0, false);
    pass->name = GbkFromUtf8("虎牢");
    // Corps 2's commander is general 3, so the pass dialog shows this corps as "张飞".
    pass->corps = 2;
    pass->citizens = 50;
    auto& port = e.Records.PortTable[0];
    port = std::make_unique<records::PortObject>(0, false);
    port->name = GbkFromUtf8("濡须");
    auto& treasure = e.Records.TreasureTable[0];
    treasure = std::make_unique<records::TreasureObject>(0, false);
    treasure->name = GbkFromUtf8("倚天剑");
    // Owner 3 is the general whose name the treasure dialog is expected to show.
    treasure->owner = 3;
    treasure->value = 90;
    // Runs after the tables are filled so the lists have rows to double-click; the army test calls
    // it again after adding its army.
    e.ListRecords();
  }

  TEditorForm& Editor() { return static_cast<TEditorForm&>(*form.EditorForm); }
  void General(int id, const char* surname, const char* given) {
    auto& g = Editor().Records.GeneralTable[static_cast<std::size_t>(id)];
    g = std::make_unique<records::GeneralObject>(id, false);
    g->surname = GbkFromUtf8(surname);
    g->givenName = GbkFromUtf8(given);
  }

  // Opens the dialog of the list's row `row` and runs `act` on its window.
  void EditRow(RecordList list, int row, std::function<void(QDialog*)> act) {
    RunOnModal(
        [&] {
          Editor().ListOf(list).Select(row);
          Editor().ListOf(list).DblClick();
        },
        std::move(act));
  }
};

// The colour of a combo box row's swatch, as a person sees it.
QColor Swatch(QComboBox* box, int row) {
  // A row with no icon yields an invalid QColor, which then fails the comparison instead of
  // reading a null pixmap.
  const QIcon icon = box->itemIcon(row);
  if (icon.isNull()) return {};
  // Reads the centre pixel at the box's own icon size, away from any border drawn around the
  // swatch.
  return icon.pixmap(box->iconSize()).toImage().pixelColor(box->iconSize().width() / 2, box->iconSize().height() / 2);
}

TEST(RecordWindows, CorpsNumbersInTheirColoursFollowTheChosenForce) {
  RecordWindowsFixture f;
  f.EditRow(RecordList::Group, 2, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "军团 - 张飞");
    EXPECT_NEAR(d->windowOpacity(), 240 / 255.0, 0.01);
    auto* force = Find<QComboBox>(d, "CbBxCountry");
    auto* numbers = Find<QComboBox>(d, "CbBxIndex");
    EXPECT_EQ(force->currentText(), "刘备");
    // Numbers 3 (its own) and 5-8 are free in force 1.
    ASSERT_EQ(numbers->count(), 5);
    EXPECT_EQ(numbers->currentText(), "3");
    // Row 0 is the corps's own number 3 and row 1 is the first free number, 5; each is drawn in
    // its own colour.
    EXPECT_EQ(Swatch(numbers, 0), QColor(174, 62, 56));
    EXPECT_EQ(Swatch(numbers, 1), QColor(212, 132, 86));
    EXPECT_TRUE(SaveDialogShot(d, "corps_dialog.png"));

    // Force 2 has all eight free: the rows and their colours are rebuilt.
    force->setCurrentIndex(2);
    // setCurrentIndex does not emit activated, which Qt sends only on a user choice, so the signal
    // is emitted by hand; processEvents then lets the rebuild of the number rows take effect.
    emit force->activated(2);
    QApplication::processEvents();
    ASSERT_EQ(numbers->count(), 8);
    EXPECT_EQ(numbers->currentText(), "1");
    // CorpsNumberColor keeps red in the low byte, then green, then blue; the 0xFFFFFF mask drops
    // alpha on both sides. Row r holds number r+1.
    for (int row = 0; row < 8; ++row)
      EXPECT_EQ(Swatch(numbers, row).rgb() & 0xFFFFFF,
                static_cast<QRgb>(
                    QColor(static_cast<int>(CorpsNumberColor(row + 1) & 0xFF),
                           static_cast<int>((CorpsNumberColor(row + 1) >> 8) & 0xFF),
                           static_cast<int>((CorpsNumberColor(row + 1) >> 16) & 0xFF))
                        .rgb() &
                    0xFFFFFF))
          << row;
    EXPECT_TRUE(Find<QPushButton>(d, "BtnOk")->isEnabled());
    QTest::mouseClick(Find<QPushButton>(d, "BtnOk"), Qt::LeftButton);
  });
  // OK stores the chosen force and the combo's first free number, 1, which was selected after the
  // rebuild.
  EXPECT_EQ(f.Editor().Records.GroupTable[2]->force, 2);
  EXPECT_EQ(f.Editor().Records.GroupTable[2]->number, 1);
}

TEST(RecordWindows, ArmyKindSwitchesItsSlots) {
  RecordWindowsFixture f;
  TEditorForm& e = f.Editor();
  e.Source = EditorSource::Save;
  auto& army = e.Records.ArmyTable[5];
  army = std::make_unique<records::ArmyObject>(5, false);
  army->leader = 3;
  army->equipmentKinds[0] = 1;
  army->equipmentAmounts[0] = 3000;
  e.ListRecords();
  // The army with id 5 is the only one in the table, so it sits in row 0 of the list.
  f.EditRow(RecordList::Army, 0, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "部队 - 张飞队");
    EXPECT_EQ(Find<QComboBox>(d, "CbBxEQ01")->currentText(), "枪");
    EXPECT_EQ(Find<QSpinBox>(d, "EdEQ01")->value(), 3000);
    EXPECT_FALSE(Find<QComboBox>(d, "CbBxEQ03")->isEnabled());
    EXPECT_FALSE(Find<QSpinBox>(d, "EdTS")->isEnabled());  // a save holds no ability maxima
    EXPECT_TRUE(SaveDialogShot(d, "army_dialog.png"));
    auto* kind = Find<QComboBox>(d, "CbBxType");
    // Choosing kind 1 enables the later equipment slots and disables the command field. Cancel
    // must then leave the record's kind at 0.
    kind->setCurrentIndex(1);
    emit kind->activated(1);
    QApplication::processEvents();
    EXPECT_TRUE(Find<QComboBox>(d, "CbBxEQ03")->isEnabled());
    EXPECT_TRUE(Find<QSpinBox>(d, "EdEQ12")->isEnabled());
    EXPECT_FALSE(Find<QSpinBox>(d, "EdCommand")->isEnabled());
    QTest::mouseClick(Find<QPushButton>(d, "BtnCancel"), Qt::LeftButton);
  });
  EXPECT_EQ(army->kind, 0);
}

TEST(RecordWindows, PassPortAndTreasureDialogs) {
  RecordWindowsFixture f;
  f.EditRow(RecordList::Pass, 0, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "关隘 - 虎牢");
    EXPECT_EQ(Find<QLineEdit>(d, "EdName")->text(), "虎牢");
    EXPECT_FALSE(Find<QLineEdit>(d, "EdName")->isEnabled());  // a scenario holds no pass names
    EXPECT_EQ(Find<QComboBox>(d, "CbBxGroup")->currentText(), "张飞");
    EXPECT_EQ(Find<QSpinBox>(d, "EdCitizen")->value(), 50);
    EXPECT_TRUE(SaveDialogShot(d, "pass_port_dialog.png"));
    QTest::mouseClick(Find<QPushButton>(d, "BtnCancel"), Qt::LeftButton);
  });
  f.EditRow(RecordList::Port, 0, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "港口 - 濡须");
    QTest::mouseClick(Find<QPushButton>(d, "BtnCancel"), Qt::LeftButton);
  });
  f.EditRow(RecordList::Treasure, 0, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "宝物 - 倚天剑");
    EXPECT_EQ(Find<QLineEdit>(d, "EdOwnerName")->text(), "张飞");
    EXPECT_EQ(Find<QSpinBox>(d, "EdValue")->value(), 90);
    EXPECT_EQ(Find<QTabWidget>(d, "PageCtrl")->count(), 2);
    EXPECT_TRUE(SaveDialogShot(d, "treasure_dialog.png"));
    Find<QTabWidget>(d, "PageCtrl")->setCurrentIndex(1);
    EXPECT_TRUE(SaveDialogShot(d, "treasure_dialog_1.png"));
    QTest::mouseClick(Find<QPushButton>(d, "BtnOk"), Qt::LeftButton);
  });
  // OK with nothing changed keeps the value but still marks the record modified.
  EXPECT_EQ(f.Editor().Records.TreasureTable[0]->value, 90);
  EXPECT_TRUE(f.Editor().Records.TreasureTable[0]->modified);
}

}  // namespace
}  // namespace kelm::gui
