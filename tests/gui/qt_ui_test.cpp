/*
 * Tests QtUi, the Ui that ProgramWindows puts into the form when MainFixture is made with recordUi
 * set to false, together with the file-filter and colour helpers it uses. Modal forms return a
 * ModalResult from the button or key that closed them, and keep the edits made in them. The notice
 * is laid out as a row inside the main window, message boxes get a fixed title and a sufficient
 * width, and file and colour dialogs are Qt's non-native ones. WhenModal arms a zero-delay timer
 * just before the call that opens a window, so its action runs inside that window's event loop.
 * Filters become case-insensitive Qt name filters, and window colour values keep red in the low
 * byte.
 */
#include "gui/qt_ui.h"

#include <memory>

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "gui/application.h"
#include "gui/colors.h"
#include "gui/file_filter.h"
#include "gui/main_fixture.h"

namespace kelm::gui {
namespace {

// Runs `act` on the modal window once it is up.
template <typename W>
void WhenModal(std::function<void(W*)> act) {
  // The call that shows the modal window comes right after WhenModal and blocks, so this timer
  // fires inside that window's own loop.
  QTimer::singleShot(0, [act] {
    auto* window = qobject_cast<W*>(QApplication::activeModalWidget());
    ASSERT_NE(window, nullptr);
    act(window);
  });
}

// The windows with the Qt Ui in the form, the main window shown.
struct UiFixture : MainFixture {
  // False keeps the Qt Ui in the form instead of the recording FakeUi.
  UiFixture() : MainFixture(false) { Main().show(); }
  QtUi& Ui() { return windows->Ui(); }
};

TEST(QtUi, TheWindowsGiveTheFormItsUi) {
  UiFixture f;
  EXPECT_EQ(f.form.ui, &f.Ui());
  // Destroying the windows takes the Ui back out of the form, leaving it null.
  f.windows.reset();
  EXPECT_EQ(f.form.ui, nullptr);
}

TEST(QtUi, LevelDialogClosesWithTheButtonsResultAndKeepsTheEdits) {
  UiFixture f;
  WhenModal<QDialog>([](QDialog* dialog) {
    auto* edit = dialog->findChild<QLineEdit*>("EdLv0");
    ASSERT_NE(edit, nullptr);
    edit->selectAll();
    TypeText(edit, "初级");
    QTest::mouseClick(dialog->findChild<QPushButton*>("BtnOK"), Qt::LeftButton);
  });
  // OK gives ModalResult::Ok, and the typed text stays in the model's EdLv(0) after the dialog has
  // closed.
  EXPECT_EQ(f.Ui().ShowModal(f.form.LevelForm), ModalResult::Ok);
  EXPECT_EQ(f.form.LevelForm.EdLv(0).Text(), "初级");

  WhenModal<QDialog>([](QDialog* dialog) {
    QTest::mouseClick(dialog->findChild<QPushButton*>("BtnCancel"), Qt::LeftButton);
  });
  EXPECT_EQ(f.Ui().ShowModal(f.form.LevelForm), ModalResult::Cancel);
  // Escape counts as Cancel, just as the Cancel button does.
  WhenModal<QDialog>([](QDialog* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
  EXPECT_EQ(f.Ui().ShowModal(f.form.LevelForm), ModalResult::Cancel);
}

TEST(QtUi, TwoCharacterEditsRefuseAThirdTypedCharacter) {
  UiFixture f;
  WhenModal<QDialog>([](QDialog* dialog) {
    auto* edit = dialog->findChild<QLineEdit*>("EdLv5");
    edit->selectAll();
    // Three characters are typed, but the edit keeps only the first two.
    TypeText(edit, "甲乙丙");
    QTest::keyClick(dialog, Qt::Key_Return);  // the default button
  });
  EXPECT_EQ(f.Ui().ShowModal(f.form.LevelForm), ModalResult::Ok);
  EXPECT_EQ(f.form.LevelForm.EdLv(5).Text(), "甲乙");
}

// The notice takes a row of its own just under the game button, its arrow
// pointing at it; the tabs make room for it while it shows, so it covers no
// control, and take the room back when a button closes it.
TEST(QtUi, NoticeTakesItsOwnRowUnderTheGameButton) {
  UiFixture f;
  auto* button = f.View<QToolButton>("SpBtnGame");
  auto* tabs = f.View<QTabWidget>("PageCtrl");
  auto* arrow = f.windows->Notify().findChild<QWidget*>("ImgArrow");
  ASSERT_NE(arrow, nullptr);
  QApplication::processEvents();
  // The tabs' top before any notice, used to check that the room is given back after each close.
  const int tabsTop = tabs->mapTo(&f.Main(), QPoint(0, 0)).y();
  // Either button closes the notice with Ok.
  for (const char* close : {"BtnOK", "BtnNeverRemind"}) {
    SCOPED_TRACE(close);
    QRect shown, tabsShown;
    QPoint tip;
    bool aWindow = true;
    // Runs inside the notice's modal loop: positions are taken in the main window's coordinates
    // before a close button is clicked.
    QTimer::singleShot(0, [&] {
      QApplication::processEvents();
      NoticeWindow& notice = f.windows->Notify();
      aWindow = notice.isWindow();
      shown = QRect(notice.mapTo(&f.Main(), QPoint(0, 0)), notice.size());
      tabsShown = QRect(tabs->mapTo(&f.Main(), QPoint(0, 0)), tabs->size());
      // The arrow's tip is the centre of its top edge, which must fall within the game button's
      // horizontal span.
      tip = arrow->mapTo(&f.Main(), QPoint(arrow->width() / 2, 0));
      QTest::mouseClick(notice.findChild<QPushButton*>(close), Qt::LeftButton);
    });
    EXPECT_EQ(f.Ui().ShowModal(f.form.NotifyForm), ModalResult::Ok);
    const QRect target(button->mapTo(&f.Main(), QPoint(0, 0)), button->size());
    EXPECT_FALSE(aWindow) << "a strip of the main window, not a window over it";
    EXPECT_GE(tip.x(), target.left());
    EXPECT_LE(tip.x(), target.right());
    EXPECT_GT(shown.top(), target.bottom());
    // The notice starts below the button, at most 6 pixels under its bottom edge.
    EXPECT_LE(shown.top(), target.bottom() + 6);
    EXPECT_GE(tabsShown.top(), shown.bottom()) << "the tabs below it, not under it";
    // The notice is 480 by 72 pixels.
    EXPECT_EQ(shown.size(), QSize(480, 72));
    QApplication::processEvents();
    EXPECT_FALSE(f.windows->Notify().isVisible());
    EXPECT_EQ(tabs->mapTo(&f.Main(), QPoint(0, 0)).y(), tabsTop) << "the room given back";
  }
}

// Qt's own texts (dialog buttons) in the program's language.
TEST(QtUi, QtsOwnButtonsAreInChinese) {
  // After ConfigureApplication, Qt's own texts are Chinese: message box buttons, the non-native
  // file dialog's buttons, the file model's first column header, and the default locale.
  ASSERT_TRUE(ConfigureApplication(TestApp()));
  QMessageBox box(QMessageBox::NoIcon, "t", "x", QMessageBox::Ok | QMessageBox::Cancel);
  EXPECT_EQ(box.button(QMessageBox::Ok)->text(), "确定");
  EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), "取消");
  QFileDialog dialog;
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  auto* buttons = dialog.findChild<QDialogButtonBox*>();
  ASSERT_NE(buttons, nullptr);
  EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), "取消");
  // The columns of the file list, whatever the system's language.
  QFileSystemModel files;
  EXPECT_EQ(files.headerData(0, Qt::Horizontal).toString(), "名称");
  EXPECT_EQ(QLocale().language(), QLocale::Chinese);
}

// The program's file dialogs are Qt's own, whose texts that catalogue gives.
TEST(QtUi, FileAndColourDialogsAreQtsOwn) {
  UiFixture f;
  bool nativeFile = true, nativeColour = true;
  // Both flags start true, so a dialog that never came up fails the checks below.
  WhenModal<QFileDialog>([&](QFileDialog* dialog) {
    nativeFile = !dialog->testOption(QFileDialog::DontUseNativeDialog);
    dialog->reject();
  });
  f.Ui().OpenFile(f.form.OpenDlg);
  WhenModal<QColorDialog>([&](QColorDialog* dialog) {
    nativeColour = !dialog->testOption(QColorDialog::DontUseNativeDialog);
    dialog->reject();
  });
  // 0x808080 is the same grey in either byte order.
  f.Ui().PickColor(0x808080);
  EXPECT_FALSE(nativeFile);
  EXPECT_FALSE(nativeColour);
}

TEST(QtUi, WaitingWindowShowsModelessAndAnimates) {
  UiFixture f;
  f.Ui().ShowForm(f.form.WaitingForm);
  EXPECT_TRUE(f.windows->Waiting().isVisible());
  EXPECT_FALSE(f.windows->Waiting().isModal());
  EXPECT_TRUE(f.form.WaitingForm.ImgWaiting.Animated());
  EXPECT_EQ(f.windows->Waiting().size(), QSize(160, 160));
  f.Ui().CloseForm(f.form.WaitingForm);
  EXPECT_FALSE(f.windows->Waiting().isVisible());
}

TEST(QtUi, QuestionIsTitledAttentionAndAnswersOkOrCancel) {
  UiFixture f;
  // Ok answers true and Cancel false; the box is titled "注意" either way.
  for (auto [button, answer] : {std::pair{QMessageBox::Ok, true}, {QMessageBox::Cancel, false}}) {
    QString title;
    WhenModal<QMessageBox>([&title, button](QMessageBox* box) {
      title = box->windowTitle();
      box->button(button)->click();
    });
    EXPECT_EQ(f.Ui().AskOkCancel("确定要恢复默认配置么？"), answer);
    EXPECT_EQ(title, "注意");
  }
}

// A title bar cuts a title it has no room for ("Dor…08e"): a small box is
// as wide as its title in a title bar's bold font and the bar's buttons.
TEST(QtUi, SmallBoxesAreWideEnoughForTheirTitle) {
  UiFixture f;
  // 120 pixels is the least room this test allows for a title bar's icon and buttons.
  constexpr int kButtons = 120;  // a title bar's icon and three buttons, at the least
  const auto check = [](QMessageBox* box) {
    QApplication::processEvents();
    QFont bold = box->font();
    bold.setBold(true);
    // The box must be at least as wide as its title in bold plus those 120 pixels.
    EXPECT_GE(box->width(), QFontMetrics(bold).horizontalAdvance(box->windowTitle()) + kButtons)
        << box->windowTitle().toStdString();
    box->done(QMessageBox::Ok);
  };
  WhenModal<QMessageBox>(check);
  f.Ui().ShowMessage("保存成功！");
  WhenModal<QMessageBox>(check);
  f.Ui().AskOkCancel("确定？");
}

TEST(QtUi, OpenDialogUsesTheSpecAndGivesTheChosenPath) {
  UiFixture f;
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QFile file(dir.filePath("A.Kelm"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  // Works on a copy of the form's spec, pointed at a temporary folder that holds one file.
  FileDialogSpec spec = f.form.OpenDlg;
  spec.initialDir = dir.path().toStdString();
  spec.filterIndex = 2;
  QStringList filters;
  QString selected;
  WhenModal<QFileDialog>([&](QFileDialog* dialog) {
    filters = dialog->nameFilters();
    selected = dialog->selectedNameFilter();
    EXPECT_EQ(QDir(dialog->directory()).canonicalPath(), QDir(dir.path()).canonicalPath());
    dialog->selectFile(dir.filePath("A.Kelm"));
    QMetaObject::invokeMethod(dialog, "accept");
  });
  const auto chosen = f.Ui().OpenFile(spec);
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(QDir(QString::fromStdString(*chosen)).canonicalPath(),
            QDir(dir.filePath("A.Kelm")).canonicalPath());
  // The dialog's filters are exactly those QtNameFilters makes from the spec's filter string.
  EXPECT_EQ(filters, QtNameFilters(spec.filter));
  EXPECT_EQ(selected, "Dorv8 KELM 配置文件(*.kelm)");  // the caption, as the user reads it

  WhenModal<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
  // A rejected dialog gives no path.
  EXPECT_FALSE(f.Ui().OpenFile(spec).has_value());
}

TEST(QtUi, ColourDialogOpensOnAndGivesWindowColourValues) {
  UiFixture f;
  QColor opened;
  WhenModal<QColorDialog>([&opened](QColorDialog* dialog) {
    opened = dialog->currentColor();
    dialog->setCurrentColor(QColor(0x12, 0x34, 0x56));
    dialog->accept();
  });
  // 0x8080FF keeps red in its low byte, so the dialog opens on QColor(0xFF, 0x80, 0x80). The
  // chosen QColor(0x12, 0x34, 0x56) comes back as 0x563412.
  EXPECT_EQ(f.Ui().PickColor(0x8080FF), std::optional<std::uint32_t>(0x563412));
  EXPECT_EQ(opened, QColor(0xFF, 0x80, 0x80));
  WhenModal<QColorDialog>([](QColorDialog* dialog) { dialog->reject(); });
  // A rejected dialog gives no value.
  EXPECT_FALSE(f.Ui().PickColor(0).has_value());
}

// The raw view's copy and paste go through the system's clipboard.
TEST(QtUi, ClipboardTextIsTheSystemsBothWays) {
  UiFixture f;
  // Text set through the Ui reaches the system clipboard, and text put there is read back through
  // the Ui.
  f.Ui().SetClipboardText("00 AB 10");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "00 AB 10");
  QGuiApplication::clipboard()->setText(QStringLiteral("粘贴 12"));
  EXPECT_EQ(f.Ui().ClipboardText(), "粘贴 12");
}

// Each "caption|patterns" pair becomes one Qt filter, its caption followed by its patterns. Each
// letter becomes a [lower/upper] class, while digits and dots stay as they are, and ";" between
// patterns becomes a space. An empty string, or a caption without patterns, gives an empty list.
TEST(FileFilter, ModelFiltersBecomeQtFiltersMatchingAnyCase) {
  struct Case {
    const char* filter;
    QStringList expected;
  } cases[] = {
      {"Dorv8 KELM 配置文件(*.kelm)|*.kelm|所有文件(*.*)|*.*",
       {"Dorv8 KELM 配置文件(*.kelm) (*.[kK][eE][lL][mM])", "所有文件(*.*) (*.*)"}},
      {"全部(*.kelm;*.seal)|*.kelm;*.seal",
       {"全部(*.kelm;*.seal) (*.[kK][eE][lL][mM] *.[sS][eE][aA][lL])"}},
      {"DORV8QX执行文件(dorv8qx.exe)|dorv8qx.exe",
       {"DORV8QX执行文件(dorv8qx.exe) ([dD][oO][rR][vV]8[qQ][xX].[eE][xX][eE])"}},
      {"", {}},
      {"落单的标题", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(QtNameFilters(c.filter), c.expected) << c.filter;
  // The pattern taken from after the last "(", with its ")" cut off, matches "a.KeLm" in mixed
  // case.
  EXPECT_TRUE(QDir::match(QtNameFilters("x|*.kelm").front().section('(', -1).chopped(1),
                          QStringLiteral("a.KeLm")));
}

// A leading "*." or "." is dropped; an empty pattern stays empty.
TEST(FileFilter, DefaultSuffixDropsTheWildcard) {
  EXPECT_EQ(DefaultSuffix("*.kelm"), "kelm");
  EXPECT_EQ(DefaultSuffix(".exe"), "exe");
  EXPECT_EQ(DefaultSuffix(""), "");
}

// Each case converts both ways, with red in the low byte and blue in the high one: 0x55AAFF is red
// 0xFF, green 0xAA, blue 0x55.
TEST(Colors, WindowColourValuesKeepRedInTheLowByte) {
  struct Case {
    std::int64_t value;
    QColor colour;
  } cases[] = {{0x000000, QColor(0, 0, 0)},
               {0x0000FF, QColor(255, 0, 0)},
               {0xFF0000, QColor(0, 0, 255)},
               {0x55AAFF, QColor(0xFF, 0xAA, 0x55)}};
  for (const auto& c : cases) {
    EXPECT_EQ(ToQColor(c.value), c.colour) << std::hex << c.value;
    EXPECT_EQ(ToWindowColor(c.colour), c.value);
  }
  // The application is made before the next value is checked against its palette.
  TestApp();
  // -1 gives no colour, 0x80000018 gives the palette's tooltip background, and 0x800000FE gives no
  // colour.
  EXPECT_FALSE(ToQColor(-1).has_value());
  EXPECT_EQ(ToQColor(0x80000018), QApplication::palette().color(QPalette::ToolTipBase));
  EXPECT_FALSE(ToQColor(0x800000FE).has_value());
}

}  // namespace
}  // namespace kelm::gui
