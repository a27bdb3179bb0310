// Pictures of the windows as a person sees them, saved beside the test
// program for looking at; each test also checks that the picture was drawn.

#include <memory>

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTabWidget>
#include <QTimer>
#include <qpa/qplatformwindow.h>

#include "common/paths.h"
#include "gui/application.h"
#include "gui/main_fixture.h"
#include "gui/package_form_window.h"
#include "packages/seal/seal_panel.h"

namespace kelm::gui {
namespace {

QString ArtefactPath(const char* name) {
  return QStringLiteral(KELM_GUI_ARTEFACTS "/") + QString::fromLatin1(name);
}

// Saves the widget's picture and checks it is a picture of something: the
// size asked for, and more than one colour in it.
void SaveShot(QWidget& widget, const char* name) {
  QCoreApplication::processEvents();
  const QImage image = widget.grab().toImage();
  ASSERT_EQ(image.size(), widget.size());
  ASSERT_TRUE(image.save(ArtefactPath(name))) << name;
  const QRgb first = image.pixel(0, 0);
  bool varied = false;
  for (int y = 0; y < image.height() && !varied; y += 7)
    for (int x = 0; x < image.width() && !varied; x += 7) varied = image.pixel(x, y) != first;
  EXPECT_TRUE(varied) << name << " is blank";
}

// After the start panel, on the first tab, as a user first sees it.
TEST(Screenshot, MainWindow) {
  MainFixture s;
  s.Start();
  s.form.TimerScan.Tick();
  SaveShot(s.Main(), "main_window.png");
}

// The title as the window system puts it in the title bar: it adds the
// application's display name when the program has set one.
struct WindowSystem : QPlatformWindow {
  using QPlatformWindow::formatWindowTitle;
};

// The main window under its title bar, set up as the program sets itself up.
TEST(Screenshot, WindowTitle) {
  ConfigureApplication(TestApp());
  MainFixture s;
  s.Start();
  struct Case { std::string file, title; } cases[] = {
      {"", "Dorv8 KELM v2.08e"},
      {"/games/rules.kelm", "Dorv8 KELM v2.08e - [/games/rules.kelm]"},
  };
  for (const Case& c : cases) {
    s.form.CurrentConfigFile = c.file;
    s.form.UpdateCaption();
    const QString shown = WindowSystem::formatWindowTitle(s.Main().windowTitle(), " \u2014 ");
    EXPECT_EQ(shown.toStdString(), c.title);
  }

  QCoreApplication::processEvents();
  constexpr int kTitleBar = 28;
  const QPixmap window = s.Main().grab();
  QImage shot(window.width(), window.height() + kTitleBar, QImage::Format_RGB32);
  shot.fill(QColor(0x3c, 0x3f, 0x41));
  QPainter p(&shot);
  p.setPen(Qt::white);
  p.drawText(QRect(0, 0, shot.width(), kTitleBar), Qt::AlignCenter,
             WindowSystem::formatWindowTitle(s.Main().windowTitle(), " \u2014 "));
  p.drawPixmap(0, kTitleBar, window);
  p.end();
  ASSERT_TRUE(shot.save(ArtefactPath("main_window_title.png")));
}

TEST(Screenshot, DetailPanelOverItsTab) {
  MainFixture s;
  s.Start();
  s.form.SpBtnNobilityRankShow.Click();
  SaveShot(s.Main(), "detail_panel.png");
}

TEST(Screenshot, EveryTab) {
  MainFixture s;
  s.Start();
  const auto& pages = s.form.PageCtrl.Pages();
  for (int i = 0; i < static_cast<int>(pages.size()); ++i) {
    if (pages[i]->Children().empty()) continue;
    s.form.PageCtrl.SetActivePageIndex(i);
    const std::string file = "tab_" + pages[i]->Name() + ".png";
    SaveShot(s.Main(), file.c_str());
  }
}

// The first-run notice in its row under the toolbar, the tabs below it.
TEST(Screenshot, NoticeRow) {
  MainFixture s(false);
  s.Start();
  QTimer::singleShot(0, [&s] {
    SaveShot(s.Main(), "notice_row.png");
    s.windows->Notify().done(static_cast<int>(ModalResult::Ok));
  });
  s.windows->Ui().ShowModal(s.form.NotifyForm);
}

TEST(Screenshot, StartPanel) {
  MainFixture s;
  s.Main().OnFirstShow = [&s] { s.form.PnlStart.SetVisible(true); };
  s.Main().show();
  SaveShot(s.Main(), "start_panel.png");
}

TEST(Screenshot, SecondaryWindows) {
  MainFixture s;
  s.Main().show();
  struct Window { QWidget* widget; const char* file; } windows[] = {
      {&s.windows->About(), "about_window.png"},
      {&s.windows->Level(), "level_window.png"},
      {&s.windows->Notify(), "notify_window.png"},
      {&s.windows->Waiting(), "waiting_window.png"},
  };
  for (const auto& w : windows) {
    w.widget->show();
    SaveShot(*w.widget, w.file);
    w.widget->hide();
  }
}

// The package tools: the cipher tool, the Seal maker and the Seal panel
// unfolded over the tabs with the program's guide picture.
TEST(Screenshot, PackageTools) {
  MainFixture s;
  s.Start();
  s.form.SpBtnCypherClick();
  s.windows->Ui().ShowForm(s.form.CryptForm);
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->isVisible() && top->windowTitle() == "自定义包加解密工具") SaveShot(*top, "crypt_window.png");
  TPackageForm maker(&s.ui, s.form.AppDir);
  {
    PackageFormWindow window(maker, s.Main().Builder(), &s.Main());
    window.show();
    SaveShot(window, "package_form_window.png");
  }
  // At a size of the user's: the picture takes the tabs' place, folded the
  // tabs take the window down to the panel's bar.
  s.Main().resize(1000, 720);
  s.form.UiScale = 1.0f;
  s.form.ImgSealGuide.ShowFile(JoinAppPath(KELM_SOURCE_DIR, "\\appdir\\SealGuide.png"));
  s.form.CbBxSealSelect.SetItems({"配置一", "配置二"});
  s.form.CbBxSealSelect.SetItemIndex(0);
  UnfoldSealPanel(s.form);
  SaveShot(s.Main(), "seal_panel.png");
  FoldSealPanel(s.form);
  SaveShot(s.Main(), "seal_panel_folded.png");
}

}  // namespace
}  // namespace kelm::gui
