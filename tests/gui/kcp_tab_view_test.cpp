// The windows of the packages: the parameter editor laid over a cell of the
// package items and within its row, the file box showing a long path's
// end, the Seal panel's guide picture from a bundle's bytes, the cipher
// tool shown modeless and the Seal maker's window.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "common/paths.h"
#include "gui/crypt_window.h"
#include "gui/main_fixture.h"
#include "gui/package_form_window.h"
#include "gui/seal_guide_view.h"
#include "packages/kcp/kcp_tab.h"

namespace kelm::gui {
namespace {

namespace fs = std::filesystem;

// Encodes a solid red picture of the given size as PNG into an in-memory buffer and returns the
// bytes, as valid picture input.
std::string PngOf(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::red);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes.toStdString();
}

// The package has one item with a Number parameter of 5 in 0 to 100. It is listed after Start, the
// only package is selected and opened, and column 1 of its row is double-clicked to lay the editor
// over the cell.
TEST(PackageViews, TheParameterEditorLiesOverTheCellAndKeepsARefusedValue) {
  MainFixture f;
  fs::create_directories(fs::path(f.form.AppDir) / "customize");
  std::ofstream(fs::path(f.form.AppDir) / "customize" / "p.kcp")
      << "<P><CustomModifyItems><CustomModifyItem><Caption>c</Caption><Enabled>true</Enabled><Params><Param>"
         "<Name>n</Name><Address>500000</Address><Length>4</Length><Type>Number</Type><Value>5</Value>"
         "<Min>0</Min><Max>100</Max></Param></Params></CustomModifyItem></CustomModifyItems></P>";
  f.Start();
  ListCustomPackages(f.form);
  f.form.LstVwCMPackage.Selected = 0;
  f.form.LstVwCMPackage.DblClick();
  auto* list = f.View<QTreeWidget>("LstVwCMItems");
  ASSERT_EQ(list->topLevelItemCount(), 1);
  emit list->itemDoubleClicked(list->topLevelItem(0), 1);
  auto* page = f.View<QScrollArea>("TSKCP")->widget();
  QLineEdit* editor = nullptr;
  // The editor is taken as a visible direct child line edit of the page; with several, the last
  // one found wins.
  for (QLineEdit* edit : page->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly))
    if (!edit->isHidden()) editor = edit;
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->text(), "5");
  EXPECT_EQ(editor->toolTip(), "设置参数：n, 范围：0~100");
  editor->setText("150");
  QTest::keyClick(editor, Qt::Key_Return);
  EXPECT_EQ(f.ui.messages, std::vector<std::string>{"请正确填写n【0～100】!"});
  EXPECT_FALSE(editor->isHidden());
  // A comma is refused with its message and leaves the rejected 150 in place.
  QTest::keyClicks(editor, ",");  // refused with its message
  EXPECT_EQ(f.ui.messages.back(), kCommaRefused);
  EXPECT_EQ(editor->text(), "150");
  editor->setText("15");
  QTest::keyClick(editor, Qt::Key_Return);
  EXPECT_TRUE(editor->isHidden());
  // Only an in-range value closes the editor, is stored in the parameter and is shown again in the
  // cell.
  EXPECT_EQ(f.form.OpenedCMPackage->package.Items[0].Params[0].IntValue, 15);
  EXPECT_EQ(list->topLevelItem(0)->text(1), "n = 15");
}

// A package of two items with the parameters given, its file named `name`
// in the program folder's customize/, opened on its tab.
void OpenPackage(MainFixture& f, const std::string& name, const std::vector<std::string>& params) {
  fs::create_directories(fs::path(f.form.AppDir) / "customize");
  std::ofstream file(fs::path(f.form.AppDir) / "customize" / name);
  file << "<P><CustomModifyItems>";
  for (const char* caption : {"c", "d"}) {
    file << "<CustomModifyItem><Caption>" << caption << "</Caption><Enabled>true</Enabled><Params>";
    for (const std::string& param : params) file << "<Param>" << param << "</Param>";
    file << "</Params></CustomModifyItem>";
  }
  file << "</CustomModifyItems></P>";
  file.close();
  f.Start();
  const auto& pages = f.form.PageCtrl.Pages();
  // The page index is the position of TSKCP in the page control's list.
  f.form.PageCtrl.SetActivePageIndex(
      static_cast<int>(std::find(pages.begin(), pages.end(), &f.form.TSKCP) - pages.begin()));
  ListCustomPackages(f.form);
  f.form.LstVwCMPackage.Selected = 0;
  f.form.LstVwCMPackage.DblClick();
  QApplication::processEvents();
}

// A path longer than the file box shows its end, the file name, and keeps
// the whole path as its text.
TEST(PackageViews, TheFileBoxShowsTheEndOfALongPath) {
  MainFixture f;
  // Sixty characters of name make the path wider than the box.
  const std::string name = std::string(60, 'p') + ".kcp";
  OpenPackage(f, name, {});
  auto* box = f.View<QLineEdit>("EdCMPFile");
  ASSERT_TRUE(box->isVisible());
  EXPECT_EQ(box->text().toStdString(), JoinAppPath(f.form.AppDir, "\\customize\\" + name));
  // This confirms the path does not fit; without it the checks below would prove nothing.
  ASSERT_GT(box->fontMetrics().horizontalAdvance(box->text()), box->width()) << "the path fits";
  // Repainting lets the box settle which part of its text it shows before positions are asked of
  // it.
  box->repaint();
  const int middle = box->height() / 2;
  // A point near the right edge maps to the end of the text, so the end is in view.
  EXPECT_EQ(box->cursorPositionAt(QPoint(box->width() - 6, middle)), box->text().size()) << "its end shows";
  // A position above 0 at the left edge means the first characters are scrolled out of view.
  EXPECT_GT(box->cursorPositionAt(QPoint(4, middle)), 0) << "it shows from its start";
  EXPECT_TRUE(box->selectedText().isEmpty());
}

// The in-place editors of a one-line value lie within their cell's row,
// clear of the rows above and below.
TEST(PackageViews, AParameterEditorFitsItsRow) {
  MainFixture f;
  // Three parameters, Number, String and ValueList, give columns 1 to 3 an editor each: line edits
  // for the first two and a combo for the list.
  OpenPackage(f, "p.kcp",
              {"<Name>n</Name><Address>500000</Address><Length>4</Length><Type>Number</Type><Value>5</Value>"
               "<Min>0</Min><Max>100</Max>",
               "<Name>s</Name><Address>500010</Address><Length>8</Length><Type>String</Type><Value>ab</Value>",
               "<Name>l</Name><Address>500020</Address><Length>1</Length><Type>ValueList</Type><Value>1</Value>"
               "<ValueList><Item name=\"x\">00</Item><Item name=\"y\">01</Item></ValueList>"});
  auto* list = f.View<QTreeWidget>("LstVwCMItems");
  ASSERT_EQ(list->topLevelItemCount(), 2);
  auto* page = f.View<QScrollArea>("TSKCP")->widget();
  for (int column : {1, 2, 3}) {  // each editor closes as the next opens
    SCOPED_TRACE(column);
    QTreeWidgetItem* item = list->topLevelItem(0);
    // The cell is scrolled into view before the double click, so its rectangle is on screen.
    list->scrollTo(list->model()->index(0, column));  // as the user brings the cell into view
    emit list->itemDoubleClicked(item, column);
    // The editor is the visible, unnamed direct child that is a line edit or a combo; named
    // children are the tab's own controls.
    QWidget* editor = nullptr;
    for (QWidget* w : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (!w->isHidden() && w->objectName().isEmpty() && (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w)))
        editor = w;
    ASSERT_NE(editor, nullptr);
    // The cell is row 0's rectangle cut to the column's header section, mapped from viewport to
    // page coordinates like the editor's geometry. Row 1's rectangle is the row below.
    QRect cell = list->visualItemRect(item);
    cell.setLeft(list->header()->sectionViewportPosition(column));
    cell.setWidth(list->header()->sectionSize(column));
    const QRect row(list->viewport()->mapTo(page, cell.topLeft()), cell.size());
    const QRect next(list->viewport()->mapTo(page, list->visualItemRect(list->topLevelItem(1)).topLeft()),
                     list->visualItemRect(list->topLevelItem(1)).size());
    EXPECT_GE(editor->geometry().top(), row.top());
    EXPECT_LE(editor->geometry().bottom(), row.bottom());
    EXPECT_FALSE(editor->geometry().intersects(next));
    EXPECT_GE(editor->geometry().left(), row.left());
    EXPECT_LE(editor->geometry().right(), row.right());
  }
}

TEST(PackageViews, TheGuidePictureComesFromTheBundlesBytes) {
  MainFixture f;
  auto* label = f.View<QLabel>("ImgSealGuide");
  // PNG bytes set a pixmap of their own size; bytes that are not a picture leave the pixmap null.
  f.form.ImgSealGuide.ShowData(PngOf(40, 30));
  EXPECT_EQ(label->pixmap().size(), QSize(40, 30));
  f.form.ImgSealGuide.ShowData("not a picture");
  EXPECT_TRUE(label->pixmap().isNull());
}

TEST(PackageViews, TheCipherToolIsShownModelessAndItsEditsOpenOnDoubleClick) {
  MainFixture f;
  f.form.SpBtnCypherClick();  // the tool's messages go to the recording Ui
  f.windows->Ui().ShowForm(f.form.CryptForm);
  // The tool is shown modeless in its own window, so its source box is also sought among the
  // top-level widgets.
  auto* source = f.Main().window()->findChild<QLineEdit*>("EdSrcFile");
  if (!source)
    for (QWidget* top : QApplication::topLevelWidgets())
      if (!source) source = top->findChild<QLineEdit*>("EdSrcFile");
  ASSERT_NE(source, nullptr);
  EXPECT_TRUE(source->window()->isVisible());
  EXPECT_EQ(source->echoMode(), QLineEdit::Normal);
  // A double click on the source box opens one file dialog, recorded by the fake Ui.
  QTest::mouseDClick(source, Qt::LeftButton);
  EXPECT_EQ(f.ui.openDialogs.size(), 1u);
  f.form.CryptForm.BtnClose.Click();
}

// The hint how to use a result lies under the result, inside the window.
TEST(PackageViews, TheCipherToolsHintLiesUnderItsResult) {
  MainFixture f;
  f.form.SpBtnCypherClick();
  f.windows->Ui().ShowForm(f.form.CryptForm);
  TCryptForm& tool = f.form.CryptForm;
  std::ofstream(fs::path(f.form.AppDir) / "SamplePackage.kcp") << "<P/>";
  // The queued answer serves the open dialog raised by the double click, so Execute has a file to
  // work on.
  f.ui.openAnswers.push_back((fs::path(f.form.AppDir) / "SamplePackage.kcp").string());
  tool.EdSrcFile.DblClick();
  tool.BtnExecute.Click();
  QLineEdit* result = nullptr;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (!result) result = top->findChild<QLineEdit*>("EdDstFile");
  ASSERT_NE(result, nullptr);
  QWidget* window = result->window();
  auto* hint = window->findChild<QLabel*>("LbDstUse");
  ASSERT_NE(hint, nullptr);
  QCoreApplication::processEvents();
  EXPECT_TRUE(hint->isVisible());
  EXPECT_EQ(hint->text().toStdString(), kCipherResultUse);
  const QRect resultBox(result->mapTo(window, QPoint(0, 0)), result->size());
  const QRect hintBox(hint->mapTo(window, QPoint(0, 0)), hint->size());
  // The hint's top lies at or below the result's bottom, inside the window, and the window is at
  // most 768 px high.
  EXPECT_GE(hintBox.top(), resultBox.bottom());
  EXPECT_TRUE(window->rect().contains(hintBox)) << hintBox.x() << "," << hintBox.y() << " " << hintBox.width();
  EXPECT_LE(window->height(), 768);
  tool.BtnClose.Click();
}

TEST(PackageViews, TheSealMakersWindowDecodesPictures) {
  MainFixture f;
  TPackageForm maker(&f.ui, f.form.AppDir);
  {
    // The window exists only in this block: while it lives the maker can decode pictures, and once
    // it is destroyed DecodesPicture is empty again.
    PackageFormWindow window(maker, f.Main().Builder(), &f.Main());
    ASSERT_TRUE(maker.DecodesPicture);
    EXPECT_TRUE(maker.DecodesPicture(PngOf(2, 2)));
    // A PNG signature followed by junk bytes is refused.
    EXPECT_FALSE(maker.DecodesPicture(std::string("\x89PNG\r\n\x1a\n", 8) + "broken"));
    EXPECT_NE(window.findChild<QLineEdit*>("EdSealPwd"), nullptr);
  }
  EXPECT_FALSE(maker.DecodesPicture);
}

}  // namespace
}  // namespace kelm::gui
