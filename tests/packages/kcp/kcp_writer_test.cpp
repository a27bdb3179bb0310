/*
 * Tests writing custom packages into game memory: through the fixture's fake game, and through the
 * application's hold steps. Apply from the tab first asks about packages it has not seen,
 * remembering each allowed file by its SHA-256 in KnownPackages.txt. Enabled items then write
 * their codes and parameters and disabled items their disable codes, with an optional GBK log
 * under log. ApplyAutoPackages does this for the ordered folder rows, and RunApply wraps it
 * between the HoldPatch writes.
 */
#include <algorithm>

#include "app/apply.h"
#include "common/paths.h"
#include "app/attach.h"
#include "common/gbk.h"
#include "packages/kcp/kcp_fixture.h"
#include "packages/kcp/known_packages.h"
#include "packages/kcp/package_writer.h"
#include "packages/sha256.h"

namespace kelm {
namespace {

namespace fs = std::filesystem;

using test::Code;
using test::Item;
using test::NumberParam;
using test::Package;
using test::Param;
using Bytes = std::vector<std::uint8_t>;

// Addresses are hex text. "on" has codes at two addresses and a two-byte Number of 300; "off" has
// one code and one Number, five addresses in all.
std::string TwoItems() {
  return Package("W", {Item("on", true, {Code("500000;510010;", "EB 01", "75 01")},
                            {Param("Number", "n", "500004", 2, "<Value>300</Value>")}),
                       Item("off", false, {Code("500020", "90", "75 05 90")},
                            {Param("Number", "m", "500024", 2, "<Value>1</Value>")})});
}

// Adds the file, relists, and opens the row named by the file name up to its first dot, so "w.kcp"
// opens w.
struct KcpWriter : test::KcpFixture {
  void OpenPackage(const std::string& file, const std::string& document) {
    AddPackage(file, document);
    ListCustomPackages(form);
    Open(file.substr(0, file.find('.')));
  }
};

TEST_F(KcpWriter, ApplyWithoutAGameOnlySaysSo) {
  // With BtnApply disabled, Apply only shows kNoGameMemory, whether or not a package is open, and
  // writes nothing.
  form.BtnApply.SetEnabled(false);
  form.BtnCustomizeApply.Click();
  EXPECT_EQ(ui.messages, std::vector<std::string>{kNoGameMemory});
  OpenPackage("w.kcp", TwoItems());
  ui.messages.clear();
  form.BtnCustomizeApply.Click();
  EXPECT_EQ(ui.messages, std::vector<std::string>{kNoGameMemory});
  EXPECT_TRUE(game->Writes().empty());
  EXPECT_EQ(heldRuns, 0);
}

TEST_F(KcpWriter, AppliesTheOpenedPackageAndLogsIt) {
  OpenPackage("w.kcp", TwoItems());
  form.SpBtnLog.SetDown(true);
  AllowNewPackages();
  form.BtnCustomizeApply.Click();
  EXPECT_EQ(ui.questions.size(), 1u);
  EXPECT_EQ(ui.messages, std::vector<std::string>{kAppliedMessage});
  EXPECT_EQ(heldRuns, 1);
  // The enabled item's bytes go to both 0x500000 and 0x510010. Its Number 300, which is 0x012C, is
  // written low byte first as 2C 01. The off item writes its disable bytes 75 05 90.
  EXPECT_EQ(game->Peek(0x500000, 2), (Bytes{0xEB, 0x01}));
  EXPECT_EQ(game->Peek(0x510010, 2), (Bytes{0xEB, 0x01}));
  EXPECT_EQ(game->Peek(0x500004, 2), (Bytes{0x2C, 0x01}));
  EXPECT_EQ(game->Peek(0x500020, 3), (Bytes{0x75, 0x05, 0x90}));
  EXPECT_EQ(game->Peek(0x500024, 2), (Bytes{0, 0}));  // a switched-off item writes no parameter

  std::vector<fs::path> logs;
  // Exactly one log file is made, its name starting with ApplyCMP, holding GBK text in CRLF lines
  // that name the loaded file and each item written, off items included.
  for (const auto& entry : fs::directory_iterator(dir.path() / "log")) logs.push_back(entry.path());
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_TRUE(logs[0].filename().string().starts_with("ApplyCMP"));
  const std::string log = Utf8FromGbk(Read(logs[0]));
  EXPECT_EQ(log, "加载自定义包: " + JoinAppPath(form.AppDir, "\\customize\\w.kcp") + "\r\n开始写入自定义修改...\r\n"
                 "写入修改项[on]\r\n写入修改项[off]\r\n写入自定义修改成功！\r\n");
}

// A false answer leaves the game untouched and names w as skipped. The question gives author,
// source and address count: 5 here, two codes and one parameter on the first item and one of each
// on the second.
TEST_F(KcpWriter, NewPackagesAreAskedAboutOnceAndAgainAfterAChange) {
  OpenPackage("w.kcp", TwoItems());
  ui.answers.push_back(false);
  form.BtnCustomizeApply.Click();
  EXPECT_TRUE(game->Writes().empty());  // Cancel writes nothing, and says so
  EXPECT_EQ(ui.messages, std::vector<std::string>{"以下自定义包未经确认，未写入游戏：w"});
  EXPECT_EQ(heldRuns, 0);
  ASSERT_EQ(ui.questions.size(), 1u);
  for (const char* part : {"w（作者：作者；来源：自定义目录；写入地址：5处）"})
    EXPECT_NE(ui.questions[0].find(part), std::string::npos) << ui.questions[0];

  AllowNewPackages();
  form.BtnCustomizeApply.Click();
  form.BtnCustomizeApply.Click();
  // After w is allowed, its file's SHA-256 stays in KnownPackages.txt, so the two applies add only
  // one question. Changing EB 01 to EB 02 changes the hash, and the question returns.
  EXPECT_EQ(ui.questions.size(), 2u);  // known now
  EXPECT_NE(Read(dir.path() / "KnownPackages.txt").find(Sha256Hex(Read(Customize("w.kcp")))), std::string::npos);

  std::string changed = TwoItems();
  changed.replace(changed.find("EB 01"), 5, "EB 02");
  OpenPackage("w.kcp", changed);
  ui.answers.push_back(false);
  form.BtnCustomizeApply.Click();
  EXPECT_EQ(ui.questions.size(), 3u);
}

// Each document pairs a good item with one that may not be written: an address with a 0x prefix, a
// parameter size of 70000, or a nine-digit address. The whole package is refused with one message
// other than kAppliedMessage, and even the good item is not written.
TEST_F(KcpWriter, APackageThatMayNotBeWrittenWritesNothing) {
  const std::string cases[] = {
      Package("B", {Item("good", true, {Code("500000", "EB 01", "")}), Item("bad", true, {Code("0x500010", "90", "")})}),
      Package("B", {Item("good", true, {Code("500000", "EB 01", "")}),
                    Item("long", true, {}, {Param("Number", "n", "500004", 70000, "<Value>1</Value>")})}),
      Package("B", {Item("good", true, {Code("500000", "EB 01", "")}), Item("wraps", true, {Code("100500010", "90", "")})}),
  };
  for (const std::string& document : cases) {
    OpenPackage("b.kcp", document);
    ui.messages.clear();
    AllowNewPackages();
    form.BtnCustomizeApply.Click();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0], kAppliedMessage);
    EXPECT_TRUE(game->Writes().empty());
  }
}

TEST_F(KcpWriter, FailedWritesAreCounted) {
  OpenPackage("w.kcp", TwoItems());
  // The two bytes at 0x510010 cannot be written, so one write fails; the others still go through,
  // and the message counts that one failure.
  game->SetWritable(0x510010, 2, false);
  AllowNewPackages();
  form.BtnCustomizeApply.Click();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0], "有1处写入游戏内存失败，修改可能不完整！");
}

// The tab's apply through the application's hold: the game is held,
// waited for and released around the package's writes.
TEST_F(KcpWriter, TheTabsApplyHoldsTheGameAsApplyDoes) {
  // AttachingGame gives the process the application writes through, and WirePackages routes the
  // tab's apply through RunHeldWrites.
  platform::MemoryProcess& real = AttachingGame();
  WirePackages(form, RunHeldWrites);
  OpenPackage("w.kcp", TwoItems());
  AllowNewPackages();
  form.BtnCustomizeApply.Click();
  EXPECT_EQ(ui.messages, std::vector<std::string>{kAppliedMessage});
  const auto holds = real.WritesOfStep("HoldPatch");
  ASSERT_EQ(holds.size(), 2u);
  EXPECT_EQ(holds[0].bytes, (Bytes(std::begin(kHoldPatchHeld), std::end(kHoldPatchHeld))));
  EXPECT_EQ(holds[1].bytes, (Bytes(std::begin(kHoldPatchReleased), std::end(kHoldPatchReleased))));
  const auto& writes = real.Writes();
  // Gives the index of the first write to an address, or the write count when there is none. The
  // check therefore shows the hold patch written before the package's first byte.
  const auto at = [&](std::uint32_t address) {
    return std::find_if(writes.begin(), writes.end(), [address](const auto& w) { return w.address == address; }) -
           writes.begin();
  };
  EXPECT_LT(at(kHoldPatchAddress), at(0x500000));
  EXPECT_EQ(real.Peek(0x500000, 2), (Bytes{0xEB, 0x01}));
  // After the release, the window is no longer busy and scanning runs again.
  EXPECT_FALSE(form.Busy);
  EXPECT_TRUE(form.TimerScan.Enabled());
}

// Apply's package step: the rows up to the first without an order count.
TEST_F(KcpWriter, AutoPackagesInOrderWithTheirProgress) {
  // a's code goes to 500000 and each other package's code to 500010.
  for (const char* name : {"a", "b", "c", "d", "e"})
    AddPackage(std::string(name) + ".kcp", test::OneCodePackage(name, std::string("5000") + (name[0] == 'a' ? "00" : "10")));
  struct Case {
    std::vector<std::pair<const char*, const char*>> orders;
    std::vector<int> progress;
  };
  // Progress positions are recorded at each ProcessMessages call: with a and b ordered they are
  // 93, 96 and 99; with all five ordered, 92 to 100 in steps of 2. In the first case, the orders
  // are given out of sequence, yet a is still logged first.
  const Case cases[] = {
      {{{"b", "2"}, {"a", "1"}}, {93, 96, 99}},
      {{{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}, {"e", "5"}}, {92, 94, 96, 98, 100}},
  };
  for (const Case& c : cases) {
    ListCustomPackages(form);
    for (const auto& [name, order] : c.orders) SetOrder(name, order);
    std::vector<int> progress;
    ui.onProcessMessages = [&] { progress.push_back(form.ProgBar.Position()); };
    AllowNewPackages();
    PackageLog log;
    ApplyAutoPackages(form, log);
    ui.onProcessMessages = nullptr;
    EXPECT_EQ(progress, c.progress);
    // One success line per ordered package; c, d and e, left without an order in the first case,
    // are not written.
    EXPECT_EQ(std::count(log.begin(), log.end(), "写入自定义修改成功！"), static_cast<long>(c.orders.size()));
    EXPECT_EQ(log.at(0), "加载自定义包: " + JoinAppPath(form.AppDir, "\\customize\\a.kcp"));
  }
  EXPECT_EQ(game->Peek(0x500000, 2), (Bytes{0xEB, 0x01}));
}

// PrepareAutoPackages asks about a and b together before any write. The later ApplyAutoPackages
// does not show the skipped message again; it puts that message in the log and marks the prepared
// set written.
TEST_F(KcpWriter, AutoPackagesLeaveOutWhatIsDeclinedAndKeepTheTabsPackage) {
  AddPackage("a.kcp", test::OneCodePackage("A", "500000"));
  AddPackage("b.kcp", Package("B", {Item("i", true, {}, {NumberParam("n", "500010", 5)})}));
  Write(Customize("b.kcpv"), "Item0:T,6,\r\n");
  ListCustomPackages(form);
  SetOrder("a", "1");
  SetOrder("b", "2");
  Open("b");
  form.LstVwCMItems.SetChecked(0, false);  // an edit not saved
  PrepareAutoPackages(form);
  EXPECT_EQ(ui.questions.size(), 1u);  // asked, and declined (no answer)
  EXPECT_EQ(ui.messages, std::vector<std::string>{"以下自定义包未经确认，未写入游戏：a、b"});
  ASSERT_TRUE(form.PreparedAutoPackages);
  PackageLog log;
  ApplyAutoPackages(form, log);
  EXPECT_TRUE(game->Writes().empty());
  EXPECT_EQ(ui.messages.size(), 1u);  // said once
  EXPECT_EQ(log.back(), "以下自定义包未经确认，未写入游戏：a、b");
  EXPECT_TRUE(form.PreparedAutoPackages->written);

  AllowNewPackages();
  ApplyAutoPackages(form, log);
  EXPECT_EQ(game->PeekU32(0x500010), 6u);  // from its file and its values file
  EXPECT_FALSE(form.OpenedCMPackage->package.Items[0].Enabled);  // the tab's edit stays
  EXPECT_EQ(form.EdCMPName.Text(), "B");
}

// Apply asks about new packages before it holds the game, so no question
// waits while the game stands still; Cancel says so at once, and only once.
struct AutoPackageApply {
  std::vector<std::size_t> holdsAtUi;  // hold writes seen by each question and message
  std::vector<std::string> messages;
  // HoldPatch writes after the run: one to hold and one to release.
  std::size_t holds;
  // The two bytes at 0x500000 after the run.
  Bytes written;
};

// Lists a.kcp with order 1 and runs one ApplyAutoPackages step through RunApply. The UI records,
// at each question or message, how many HoldPatch writes came before it. allow answers the
// question about the new package, and the fixture's ui is put back afterwards.
AutoPackageApply RunAutoPackageApply(KcpWriter& t, bool allow) {
  platform::MemoryProcess& real = t.AttachingGame();
  t.AddPackage("a.kcp", test::OneCodePackage("A", "500000"));
  ListCustomPackages(t.form);
  t.SetOrder("a", "1");
  AutoPackageApply out;
  struct AskingUi : FakeUi {
    std::function<void()> onUi;
    bool AskOkCancel(const std::string& text) override {
      onUi();
      return FakeUi::AskOkCancel(text);
    }
    void ShowMessage(const std::string& text) override {
      onUi();
      FakeUi::ShowMessage(text);
    }
  } asking;
  // A count of 0 at a question or message means the game was not yet held when it was shown.
  asking.onUi = [&] { out.holdsAtUi.push_back(real.WritesOfStep("HoldPatch").size()); };
  asking.answers.push_back(allow);
  t.form.ui = &asking;
  const ApplyStep steps[] = {{"ApplyAutoPackages", "自定义包", nullptr, ApplyAutoPackages, nullptr, 100, nullptr}};
  RunApply(t.form, steps);
  t.form.ui = &t.ui;
  out.messages = asking.messages;
  out.holds = real.WritesOfStep("HoldPatch").size();
  out.written = real.Peek(0x500000, 2);
  return out;
}

TEST_F(KcpWriter, ApplyAsksBeforeItHoldsTheGame) {
  const AutoPackageApply run = RunAutoPackageApply(*this, true);
  EXPECT_EQ(run.holdsAtUi, std::vector<std::size_t>{0});
  EXPECT_TRUE(run.messages.empty());
  EXPECT_EQ(run.holds, 2u);
  EXPECT_EQ(run.written, (Bytes{0xEB, 0x01}));
}

TEST_F(KcpWriter, ApplySaysAtOnceWhatCancelLeftOut) {
  const AutoPackageApply run = RunAutoPackageApply(*this, false);
  // With Cancel, both the question and the skipped message come before any hold, the hold and
  // release still happen, and 0x500000 stays zero.
  EXPECT_EQ(run.holdsAtUi, (std::vector<std::size_t>{0, 0}));
  EXPECT_EQ(run.messages, std::vector<std::string>{"以下自定义包未经确认，未写入游戏：a"});
  EXPECT_EQ(run.holds, 2u);
  EXPECT_EQ(run.written, (Bytes{0, 0}));
}

// Apply's log names each package's writer by the step and the package, and
// one that may not be written says why once.
TEST_F(KcpWriter, ApplysLogNamesEachPackageByTheStepAndItsName) {
  // a can be written; b's item has an address with a 0x prefix.
  AttachingGame();
  AddPackage("a.kcp", test::OneCodePackage("A", "500000"));
  AddPackage("b.kcp", Package("B", {Item("bad", true, {Code("0x500010", "90", "")})}));
  ListCustomPackages(form);
  SetOrder("a", "1");
  SetOrder("b", "2");
  AllowNewPackages();
  form.SpBtnLog.SetDown(true);
  const ApplyStep steps[] = {{"ApplyAutoPackages", "自定义包", nullptr, ApplyAutoPackages, nullptr, 100, nullptr}};
  RunApply(form, steps);
  std::vector<std::string> lines;
  for (const auto& entry : fs::directory_iterator(dir.path() / "log")) {
    const std::string text = Utf8FromGbk(Read(entry.path()));
    for (std::size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
      lines.push_back(text.substr(at, end - at));
  }
  ASSERT_EQ(ui.messages.size(), 2u);  // b's, and the step not complete
  // The reason is the first message with its fixed prefix removed, and the log must carry the same
  // reason.
  const std::string why = ui.messages[0].substr(std::string("自定义包b未写入：").size());
  // The packages' own lines, then how each package's writer ended.
  ASSERT_GE(lines.size(), 3u);
  // The first two lines and the last come from apply itself. Between them are a's lines, then b's
  // stop with its reason, then one summary per package: a with one process write, b with nothing
  // written.
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.end() - 1),
            (std::vector<std::string>{"加载自定义包: " + JoinAppPath(form.AppDir, "\\customize\\a.kcp"),
                                      "开始写入自定义修改...", "写入修改项[i]", "写入自定义修改成功！",
                                      "加载自定义包: " + JoinAppPath(form.AppDir, "\\customize\\b.kcp"),
                                      "开始写入自定义修改...", "自定义包[b]未写入：" + why,
                                      "自定义包[a]：已提交（1次进程写入）", "自定义包[b]：出错，未写入任何内容"}));
}

// The ValueList value 4 is not in its list, which holds only "01". So 0x500000 stays 0 while the
// Number 9 beside it is written, the log names the skipped parameter, and apply still reports
// success.
TEST_F(KcpWriter, AValueListOffItsListIsLoggedNotWritten) {
  OpenPackage("v.kcp", Package("V", {Item("i", true, {},
                                          {Param("ValueList", "选", "500000", 1,
                                                 "<Value>4</Value><ValueList><Item name=\"a\">01</Item></ValueList>"),
                                           NumberParam("n", "500004", 9)})}));
  AllowNewPackages();
  form.SpBtnLog.SetDown(true);
  form.BtnCustomizeApply.Click();
  EXPECT_EQ(ui.messages, std::vector<std::string>{kAppliedMessage});
  EXPECT_EQ(game->Peek(0x500000, 1), (Bytes{0}));
  EXPECT_EQ(game->PeekU32(0x500004), 9u);
  std::string log;
  for (const auto& entry : fs::directory_iterator(dir.path() / "log")) log = Utf8FromGbk(Read(entry.path()));
  EXPECT_NE(log.find("参数[选]的选项4不在列表中，未写入"), std::string::npos) << log;
}

}  // namespace
}  // namespace kelm
