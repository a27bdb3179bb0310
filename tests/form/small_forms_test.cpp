/*
 * Tests the small dialogs: a notice whose arrow moves on a timer and whose never-remind button
 * writes to the settings file, a waiting window centred over the main window that starts its
 * animation when shown, and an about box whose links open relative to the program folder. Each
 * form is built directly and driven through its timer, buttons and handlers.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/paths.h"
#include "common/settings_file.h"
#include "common/temp_dir.h"
#include "form/about_form.h"
#include "form/notify_form.h"
#include "form/waiting_form.h"

namespace kelm {
namespace {

TEST(NotifyForm, ArrowMovesBetweenItsTwoPositions) {
  std::string appDir = "/nowhere";
  TNotifyForm notice(appDir);
  EXPECT_EQ(notice.ClientWidth, 480);
  EXPECT_EQ(notice.ClientHeight, 72);
  EXPECT_EQ(notice.Timer.Interval(), 160);
  EXPECT_TRUE(notice.Timer.Enabled());
  // The arrow's Top starts at 2 and alternates with 6 on each of the four ticks.
  std::vector<int> tops{notice.ImgArrow.Top()};
  for (int i = 0; i < 4; ++i) {
    notice.Timer.Tick();
    tops.push_back(notice.ImgArrow.Top());
  }
  EXPECT_EQ(tops, (std::vector<int>{2, 6, 2, 6, 2}));
  EXPECT_EQ(notice.BtnOK.Caption(), "我知道了");
  EXPECT_EQ(notice.BtnOK.Result, ModalResult::Ok);
  // Both buttons close the notice with Ok; the settings write is what sets never-remind apart.
  EXPECT_EQ(notice.BtnNeverRemind.Result, ModalResult::Ok);
}

// Settings lines count from 0, so index 7 is the eighth line.
TEST(NotifyForm, NeverRemindWritesLineSeven) {
  struct Case { std::vector<std::string> before; } cases[] = {
      {{}},                                                  // no settings file
      {{"C:\\game\\dorv8qx.exe", "a.kelm", "TCHN"}},          // three lines
      {{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}},  // lines past the eighth stay
  };
  for (const auto& c : cases) {
    test::TempDir dir;
    const std::string appDir = dir.str();
    SettingsFile settings(appDir);
    if (!c.before.empty()) settings.Save(c.before);
    TNotifyForm notice(appDir);
    notice.BtnNeverRemind.Click();

    auto after = settings.TryLoad();
    ASSERT_TRUE(after);
    std::vector<std::string> expected = c.before;
    // Three lines become eight: the three given, four empty lines, then "NeverRemind" at index 7;
    // a longer file keeps its later lines.
    if (expected.size() < 8) expected.resize(8);
    expected[7] = "NeverRemind";
    EXPECT_EQ(*after, expected);
  }
}

// A folder under /proc cannot be created, so saving fails, and the click must not throw.
TEST(NotifyForm, UnwritableSettingsAreNotAnError) {
  std::string appDir = "/proc/kelm-no-such-folder";
  TNotifyForm notice(appDir);
  EXPECT_NO_THROW(notice.BtnNeverRemindClick());
}

TEST(WaitingForm, CentredOverTheMainWindow) {
  // The waiting window is 160 by 160 and placed at main.Left + (width - 160) / 2 and main.Top +
  // (height - 160) / 2, truncated: (850 - 160) / 2 + 100 = 445 and (600 - 160) / 2 + 50 = 270; a
  // smaller main window gives negative offsets, as (100 - 160) / 2 + 10 = -20.
  struct Case { int left, top, width, height, wantLeft, wantTop; } cases[] = {
      {100, 50, 850, 600, 445, 270},
      {0, 0, 851, 601, 345, 220},     // halves truncated
      {10, 10, 100, 100, -20, -20},   // a main window smaller than the waiting window
      {-500, 0, 161, 160, -500, 0},  // (161 - 160) / 2 = 0
  };
  for (const auto& c : cases) {
    TForm main("MainForm");
    main.Left = c.left;
    main.Top = c.top;
    main.ClientWidth = c.width;
    main.ClientHeight = c.height;
    TWaitingForm waiting;
    waiting.PlaceOver(main);
    EXPECT_EQ(waiting.Left, c.wantLeft) << c.width;
    EXPECT_EQ(waiting.Top, c.wantTop) << c.height;
  }
}

TEST(WaitingForm, ShowingStartsTheAnimation) {
  TWaitingForm waiting;
  EXPECT_EQ(waiting.ClientWidth, 160);
  EXPECT_TRUE(waiting.Borderless);
  EXPECT_FALSE(waiting.ImgWaiting.Animated());
  waiting.FormShow();
  EXPECT_TRUE(waiting.ImgWaiting.Animated());
  EXPECT_EQ(waiting.ImgWaiting.AnimationSpeed, 100);
}

TEST(AboutForm, LinksOpenFromTheProgramFolder) {
  std::string appDir;
  // The version label takes the text after "v" in the title, here "2.08e".
  TAboutForm about("Dorv8 KELM v2.08e", appDir);
  EXPECT_EQ(about.Caption(), "关于");
  EXPECT_EQ(about.BtnClose.Caption(), "关闭");
  EXPECT_EQ(about.LblVersion.Caption(), "程序版本：2.08e");
  std::vector<std::string> opened;
  about.OpenLink = [&](const std::string& target) { opened.push_back(target); };
  // The clicks below use the folder set after the about box was built.
  appDir = "/opt/kelm";  // set when the main window is first shown
  about.Label8.Click();
  about.Label14.Click();
  // Label8 opens the FAQ joined to the program folder, and Label14 opens the folder itself in
  // native form.
  EXPECT_EQ(opened, (std::vector<std::string>{JoinAppPath("/opt/kelm", "\\KELM2.0 FAQ.pdf"),
                                              NativePath("/opt/kelm")}));
}

}  // namespace
}  // namespace kelm
