// The shipped sample package: one item of every parameter type, nothing
// written until an item is on, every address in a range of the stand-in
// game that no writer uses, and each type arriving in the stand-in.
#include <set>

#include "app/apply.h"
#include "app/apply_steps.h"
#include "common/gbk.h"
#include "common/temp_dir.h"
#include "packages/kcp/kcp_fixture.h"
#include "packages/package_encoding.h"
#include "packages/package_file.h"
#include "patch/block.h"
#include "patch/site.h"
#include "standin/standin_runner.h"

namespace kelm {
namespace {

namespace fs = std::filesystem;

// The sample's writes must stay in the half-open range from kSampleFirst to kSampleEnd, 0x1000
// bytes long.
constexpr std::uint32_t kSampleFirst = 0x09A00000;
constexpr std::uint32_t kSampleEnd = 0x09A01000;

// Reads the sample from the source tree, not from a copy.
std::string SampleBytes() {
  return ReadPackageFile((fs::path(KELM_SOURCE_DIR) / "appdir" / "customize" / "SamplePackage.kcp").string());
}

// Loads the sample and switches every item on, so PackageWritesOf returns every write it can make.
CustomModifyPackage AllOn() {
  CustomModifyPackage sample = CustomModifyPackageFromBytes(SampleBytes());
  for (CustomModifyItem& item : sample.Items) item.Enabled = true;
  return sample;
}

TEST(SamplePackage, OneItemOfEveryTypeAllOffWritingNothing) {
  const CustomModifyPackage sample = CustomModifyPackageFromBytes(SampleBytes());
  std::set<ParamType> types;
  for (const CustomModifyItem& item : sample.Items) {
    EXPECT_FALSE(item.Enabled) << item.Caption;
    for (const CustomModifyCode& code : item.Codes) EXPECT_EQ(code.DisableCode, "") << item.Caption;
    ASSERT_EQ(item.Params.size(), 1u) << item.Caption;
    // insert returns false for a type already seen, so two items of one type fail here.
    EXPECT_TRUE(types.insert(item.Params[0].Kind()).second) << item.Caption;
  }
  EXPECT_EQ(types, (std::set<ParamType>{ParamType::Number, ParamType::Float, ParamType::ValueList,
                                        ParamType::MultiCheck, ParamType::String, ParamType::Color}));
  // Every item is off and none has a disable code, so the package yields no writes.
  EXPECT_TRUE(PackageWritesOf(sample, true).writes.empty());
  EXPECT_NE(sample.PackageDiscription.find("tests/standin"), std::string::npos);
}

TEST(SamplePackage, ItsAddressesAreAStandInRangeNoWriterUses) {
  const PackageWrites writes = PackageWritesOf(AllOn(), true);
  ASSERT_FALSE(writes.writes.empty());
  // Two half-open ranges [a, a+n) and [b, b+m) share a byte only under this test. It is done in 64
  // bits, so the sums cannot wrap. Ranges that only touch, such as a=0x10, n=0x10 and b=0x20, do
  // not overlap.
  const auto overlaps = [](std::uint64_t a, std::uint64_t n, std::uint64_t b, std::uint64_t m) {
    return a < b + m && b < a + n;
  };
  for (const PackageWrite& w : writes.writes) {
    EXPECT_GE(w.address, kSampleFirst);
    EXPECT_LE(w.address + w.size, kSampleEnd);
  }
  EXPECT_GE(kSampleFirst, test::kStandInImageEnd);
  EXPECT_LE(kSampleEnd, test::kStandInMappedEnd);
  for (const patch::Block* block : patch::AllBlocks())
    EXPECT_FALSE(overlaps(kSampleFirst, kSampleEnd - kSampleFirst, block->address, block->length())) << block->name;
  // Only steps with a sites function have patches and sites to check.
  for (const ApplyStep& step : ApplySteps()) {
    if (!step.sites) continue;
    const patch::SiteTable& table = step.sites();
    for (const patch::Patch& p : table.patches)
      EXPECT_FALSE(overlaps(kSampleFirst, kSampleEnd - kSampleFirst, p.address, p.bytes.size())) << step.name;
    for (const patch::Site& s : table.sites)
      EXPECT_FALSE(overlaps(kSampleFirst, kSampleEnd - kSampleFirst, s.address, s.length)) << step.name;
  }
}

// Switched on and applied from the tab, through the hold, into the stand-in.
TEST(SamplePackage, EveryTypeArrivesInTheStandIn) {
  // Builds the window by hand on a temporary app directory holding a copy of the sample, with the
  // process list of test::StandIn.
  test::StandIn game;
  test::TempDir dir;
  fs::create_directories(dir.path() / "customize");
  fs::copy_file(fs::path(KELM_SOURCE_DIR) / "appdir" / "customize" / "SamplePackage.kcp",
                dir.path() / "customize" / "SamplePackage.kcp");
  TMainForm form;
  FakeUi ui;
  form.ui = &ui;
  form.AppDir = dir.str();
  form.Processes = &game.Processes();
  form.SpBtnTChn.SetDown(true);  // game text as GBK
  WirePackages(form, RunHeldWrites);
  ListCustomPackages(form);
  // Row 0 is the only package, and a double click opens it.
  form.LstVwCMPackage.Selected = 0;
  form.LstVwCMPackage.DblClick();
  ASSERT_EQ(form.LstVwCMItems.Count(), 6);
  form.PopMenuCMP.Choose(0);  // all on
  form.BtnCustomizeSave.Click();
  ui.messages.clear();
  // The true answer allows the sample when apply asks about it as a new package.
  ui.answers.push_back(true);
  form.TimerScanTimer();  // attaches
  ASSERT_TRUE(form.BtnApply.Enabled());
  form.BtnCustomizeApply.Click();
  ASSERT_EQ(ui.messages, std::vector<std::string>{kAppliedMessage});

  // Item k writes the flag byte k+1 at kSampleFirst + 0x10*k; for example, the fourth item puts 4
  // at 0x09A00030.
  for (std::uint32_t flag = 0; flag < 6; ++flag)
    EXPECT_EQ(game.WordAt(kSampleFirst + 0x10 * flag) & 0xFF, flag + 1);
  EXPECT_EQ(game.WordAt(0x09A00004), 200u);  // 100, times 2
  EXPECT_EQ(game.WordAt(0x09A00014), 0x3FC00000u);  // 1.5
  EXPECT_EQ(game.WordAt(0x09A00024) & 0xFFFF, 0x14u);  // the second entry
  EXPECT_EQ(game.WordAt(0x09A00034) & 0xFF, 0x05u);  // options 0 and 2
  const std::string text = GbkFromUtf8("示例文字");
  std::uint32_t first = 0;
  // Packs the first four GBK bytes low byte first into one word, the order in which WordAt reads
  // them back.
  for (int i = 0; i < 4; ++i) first |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(text[i])) << (8 * i);
  EXPECT_EQ(game.WordAt(0x09A00044), first);
  EXPECT_EQ(game.WordAt(0x09A00054), 0x00FF8000u);  // #0080FF with red and blue exchanged
}

}  // namespace
}  // namespace kelm
