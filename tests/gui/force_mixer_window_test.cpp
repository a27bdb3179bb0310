// The force and state-title dialogs in their windows: opened by a double
// click on their lists, the technology boxes at their places on the tree
// (hidden without a technology row), the colours beside their numbers, a
// click on a diplomacy row that shows it and marks nothing, and pictures of
// the dialogs.
#include <tuple>

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "common/gbk.h"
#include "editor/dialogs/force_dialog.h"
#include "editor/dialogs/mixer_dialog.h"
#include "editor/editor_form.h"
#include "gui/main_fixture.h"

namespace kelm::gui {
namespace {

// Builds the record set every test here edits. It starts the window, sets the editor's source to
// Save, gives generals 3 and 4 their names converted from UTF-8 to GBK, and makes forces 0 and 1
// with colour 2. Force 0 gets 120 intimacy toward force 1 and technology 9, and state title 5 gets
// technology 4 disabled. ListRecords runs last so the lists are filled from records that are
// already complete.
struct Fixture : MainFixture {
  Fixture() : MainFixture(false) {
    Start();
    TEditorForm& e = Editor();
    e.Source = EditorSource::Save;
    for (const auto& [id, surname, given] : {std::tuple{3, "张", "飞"}, std::tuple{4, "刘", "备"}}) {
      auto& g = e.Records.GeneralTable[static_cast<std::size_t>(id)];
      g = std::make_unique<records::GeneralObject>(id, false);
      g->surname = GbkFromUtf8(surname);
      g->givenName = GbkFromUtf8(given);
    }
    for (int id : {0, 1}) {
      auto& force = e.Records.CountryTable[static_cast<std::size_t>(id)];
      force = std::make_unique<records::CountryObject>(id, false);
      // Force 0's ruler is general 3 and force 1's is general 4, which is why the dialog for row 0
      // is titled with 张飞.
      force->ruler = 3 + id;
      force->colour = 2;
    }
    Force(0).intimacy[1] = 120;
    Force(0).SetTech(9, true);
    e.Records.MixerTable[5] = std::make_unique<records::MixerObject>(5, false);
    e.Records.MixerTable[5]->name = GbkFromUtf8("汉");
    e.Records.MixerTable[5]->SetTechDisabled(4, true);
    e.ListRecords();
  }

  // The cast takes form.EditorForm to be a TEditorForm.
  TEditorForm& Editor() { return static_cast<TEditorForm&>(*form.EditorForm); }
  records::CountryObject& Force(int id) { return *Editor().Records.CountryTable[static_cast<std::size_t>(id)]; }

  // The double click opens a modal dialog and runs its own event loop, so the checks are queued
  // with a zero-delay timer that fires inside that loop, once the dialog is the active modal
  // widget. `seen` proves the checks ran. A failed ASSERT_NE returns only from the lambda and
  // leaves `seen` false, so the EXPECT_TRUE below still reports it. Each `act` ends by clicking
  // BtnOk to close the dialog.
  void EditRow(RecordList list, int row, std::function<void(QDialog*)> act) {
    bool seen = false;
    QTimer::singleShot(0, [&seen, act] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      seen = true;
      act(dialog);
    });
    // The row is selected first because the double click opens the selected row.
    Editor().ListOf(list).Select(row);
    Editor().ListOf(list).DblClick();
    EXPECT_TRUE(seen);
  }
};

// Events are processed so the newly shown page is laid out before its picture is taken.
void ShowMixerPage(QDialog* d, int page) {
  Find<QTabWidget>(d, "PageCtrl")->setCurrentIndex(page);
  QApplication::processEvents();
}

// The built-in technology 9 stands at row 3, column 2 of the tree.
TEST(ForceMixerWindow, ForceDialogPlacesItsBoxesAndShowsARowOnAClick) {
  Fixture f;
  f.EditRow(RecordList::Country, 0, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "势力 - 张飞");
    auto* box = Find<QCheckBox>(d, "CkBxTech09");
    // The exact rectangle pins the box to its place on the technology tree.
    EXPECT_EQ(box->geometry(), QRect(104, 68, 80, 20));
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(Find<QWidget>(d, "CkBxTech28")->isHidden());  // no technology 40
    EXPECT_EQ(Find<QWidget>(d, "PnlTechTree")->size(), QSize(kTechTreeWidth, kTechTreeHeight));
    auto* colours = Find<QComboBox>(d, "CbBxColor");
    EXPECT_EQ(colours->currentText(), "2");
    // Item 2's icon, sampled at one pixel, must carry the colour that belongs to colour number 2,
    // the force's colour.
    EXPECT_EQ(colours->itemIcon(2).pixmap(24, 12).toImage().pixelColor(4, 4), QColor(208, 0, 40));
    EXPECT_EQ(Find<QSpinBox>(d, "EdTechPoint")->singleStep(), 1000);
    EXPECT_TRUE(SaveDialogShot(d, "force_dialog_0.png"));

    ShowMixerPage(d, 1);
    auto* rows = Find<QTreeWidget>(d, "LstVwDiplomacy");
    ASSERT_EQ(rows->topLevelItemCount(), 2);
    // The click goes to the viewport, where an item view takes its mouse events, at the centre of
    // row 1's rectangle.
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualItemRect(rows->topLevelItem(1)).center());
    QApplication::processEvents();
    EXPECT_EQ(Find<QSpinBox>(d, "EdIntimacy")->value(), 120);
    EXPECT_EQ(rows->topLevelItem(1)->text(2), "120");
    EXPECT_TRUE(SaveDialogShot(d, "force_dialog_1.png"));
    ShowMixerPage(d, 2);
    EXPECT_TRUE(SaveDialogShot(d, "force_dialog_2.png"));
    QTest::mouseClick(Find<QPushButton>(d, "BtnOk"), Qt::LeftButton);
  });
  // After OK the intimacy is still 120 and force 1 is not marked modified, so selecting the row
  // only showed it.
  EXPECT_EQ(f.Force(0).intimacy[1], 120);
  EXPECT_FALSE(f.Force(1).modified);
}

TEST(ForceMixerWindow, StateTitleDialogTicksTheDisabledTechnologies) {
  Fixture f;
  // Row 0 of the state-title list is record 5, the only one made, hence the title with 5.
  f.EditRow(RecordList::Mixer, 0, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "杂项 - 5");
    auto* box = Find<QCheckBox>(d, "CkBxTech04");
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(box->geometry().topLeft(), QPoint(20, 44));
    // The click unticks technology 4, and after OK the record no longer has it disabled.
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_TRUE(SaveDialogShot(d, "state_title_dialog_0.png"));
    ShowMixerPage(d, 1);
    EXPECT_TRUE(SaveDialogShot(d, "state_title_dialog_1.png"));
    QTest::mouseClick(Find<QPushButton>(d, "BtnOk"), Qt::LeftButton);
  });
  EXPECT_FALSE(f.Editor().Records.MixerTable[5]->IsTechDisabled(4));
}

}  // namespace
}  // namespace kelm::gui
