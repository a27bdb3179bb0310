// The windows of the packages: the parameter editor laid over a cell of the
// package items, the Seal panel's guide picture from a bundle's bytes, the
// cipher tool shown modeless and the Seal maker's window.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTest>
#include <QTreeWidget>

#include <filesystem>
#include <fstream>

#include "gui/crypt_window.h"
#include "gui/main_fixture.h"
#include "gui/package_form_window.h"
#include "gui/seal_guide_view.h"
#include "packages/kcp/kcp_tab.h"

namespace kelm::gui {
namespace {

namespace fs = std::filesystem;

std::string PngOf(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::red);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes.toStdString();
}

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
  for (QLineEdit* edit : page->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly))
    if (!edit->isHidden()) editor = edit;
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->text(), "5");
  EXPECT_EQ(editor->toolTip(), "设置参数：n, 范围：0~100");
  editor->setText("150");
  QTest::keyClick(editor, Qt::Key_Return);
  EXPECT_EQ(f.ui.messages, std::vector<std::string>{"请正确填写n【0～100】!"});
  EXPECT_FALSE(editor->isHidden());
  QTest::keyClicks(editor, ",");  // refused with its message
  EXPECT_EQ(f.ui.messages.back(), kCommaRefused);
  EXPECT_EQ(editor->text(), "150");
  editor->setText("15");
  QTest::keyClick(editor, Qt::Key_Return);
  EXPECT_TRUE(editor->isHidden());
  EXPECT_EQ(f.form.OpenedCMPackage->package.Items[0].Params[0].IntValue, 15);
  EXPECT_EQ(list->topLevelItem(0)->text(1), "n = 15");
}

TEST(PackageViews, TheGuidePictureComesFromTheBundlesBytes) {
  MainFixture f;
  auto* label = f.View<QLabel>("ImgSealGuide");
  f.form.ImgSealGuide.ShowData(PngOf(40, 30));
  EXPECT_EQ(label->pixmap().size(), QSize(40, 30));
  f.form.ImgSealGuide.ShowData("not a picture");
  EXPECT_TRUE(label->pixmap().isNull());
}

TEST(PackageViews, TheCipherToolIsShownModelessAndItsEditsOpenOnDoubleClick) {
  MainFixture f;
  f.form.SpBtnCypherClick();  // the tool's messages go to the recording Ui
  f.windows->Ui().ShowForm(f.form.CryptForm);
  auto* source = f.Main().window()->findChild<QLineEdit*>("EdSrcFile");
  if (!source)
    for (QWidget* top : QApplication::topLevelWidgets())
      if (!source) source = top->findChild<QLineEdit*>("EdSrcFile");
  ASSERT_NE(source, nullptr);
  EXPECT_TRUE(source->window()->isVisible());
  EXPECT_EQ(source->echoMode(), QLineEdit::Normal);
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
  EXPECT_GE(hintBox.top(), resultBox.bottom());
  EXPECT_TRUE(window->rect().contains(hintBox)) << hintBox.x() << "," << hintBox.y() << " " << hintBox.width();
  EXPECT_LE(window->height(), 768);
  tool.BtnClose.Click();
}

TEST(PackageViews, TheSealMakersWindowDecodesPictures) {
  MainFixture f;
  TPackageForm maker(&f.ui, f.form.AppDir);
  {
    PackageFormWindow window(maker, f.Main().Builder(), &f.Main());
    ASSERT_TRUE(maker.DecodesPicture);
    EXPECT_TRUE(maker.DecodesPicture(PngOf(2, 2)));
    EXPECT_FALSE(maker.DecodesPicture(std::string("\x89PNG\r\n\x1a\n", 8) + "broken"));
    EXPECT_NE(window.findChild<QLineEdit*>("EdSealPwd"), nullptr);
  }
  EXPECT_FALSE(maker.DecodesPicture);
}

}  // namespace
}  // namespace kelm::gui
