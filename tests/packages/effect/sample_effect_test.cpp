// The shipped sample effect package: high-numbered effects of every
// parameter type, a special effect (group 1) and the three dynamic lists,
// every address in a range of the stand-in game that no writer uses, kept
// out of the effect folder, and written whole into the stand-in.
#include <set>

#include "app/apply_steps.h"
#include "app/attach.h"
#include "common/gbk.h"
#include "packages/cipher.h"
#include "packages/effect/effect_fixture.h"
#include "packages/effect/effect_writer.h"
#include "packages/package_encoding.h"
#include "patch/block.h"
#include "patch/site.h"
#include "standin/standin_runner.h"

namespace kelm {
namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t kSampleFirst = 0x09A80000;
constexpr std::uint32_t kSampleEnd = 0x09A81000;

fs::path AppDirSource() { return fs::path(KELM_SOURCE_DIR) / "appdir"; }
fs::path SamplePath() { return AppDirSource() / "samples" / "SampleEffect.kcp"; }

// Reads and parses the sample from the source tree on every call, so each test works on its own
// copy.
SkillEffectPackage Sample() { return SkillEffectPackageFromBytes(ReadPackageFile(SamplePath().string())); }

// Returns true when the half-open ranges [a, a+n) and [b, b+m) share a byte; ranges that only
// touch do not count. For example, a=0x10, n=0x10, b=0x20 makes b < a+n read 0x20 < 0x20, which is
// false. Using 64 bits keeps address plus length from wrapping.
bool Overlaps(std::uint64_t a, std::uint64_t n, std::uint64_t b, std::uint64_t m) { return a < b + m && b < a + n; }

TEST(SampleEffect, HighNumbersEveryTypeASpecialEffectAndTheDynamicLists) {
  // The sample must be readable as plain bytes, not only through the cipher.
  EXPECT_FALSE(IsEncryptedData(ReadPackageFile(SamplePath().string())));
  const SkillEffectPackage sample = Sample();
  std::set<ParamType> types;
  std::set<std::string> keys;
  std::set<int> numbers;
  int special = 0;
  for (const SkillEffectItem& effect : sample.Items) {
    EXPECT_GE(effect.SkillEffectIndex, 59900) << effect.SkillEffectName;
    EXPECT_LE(effect.SkillEffectIndex, 59999) << effect.SkillEffectName;
    // set::insert reports false for a repeat, so a second effect with the same index fails here.
    EXPECT_TRUE(numbers.insert(effect.SkillEffectIndex).second) << effect.SkillEffectIndex;
    if (effect.SkillEffectGroup == 1) ++special;
    for (const CustomModifyParam& param : effect.Params) {
      types.insert(param.Kind());
      if (!param.PreList.empty()) keys.insert(param.PreList);
    }
  }
  // Between them the params must cover exactly these six kinds. A missing kind or an extra one
  // fails.
  EXPECT_EQ(types, (std::set<ParamType>{ParamType::Number, ParamType::Float, ParamType::ValueList,
                                        ParamType::MultiCheck, ParamType::String, ParamType::Color}));
  EXPECT_EQ(keys, (std::set<std::string>{"#StatusWiNormal#", "#StatusWoNormal#", "#SFSpecifics#"}));
  EXPECT_EQ(special, 1);
  for (const char* part : {"tests/standin", "effect-conf\\CustomizeEffect.kcp"})
    EXPECT_NE(sample.PackageDiscription.find(part), std::string::npos) << part;
}

// Apply writes every loaded effect: the sample is never loaded unless the
// user copies it in.
TEST(SampleEffect, ItIsKeptOutOfTheEffectFolder) {
  const std::string sample = ReadPackageFile(SamplePath().string());
  const fs::path folder = AppDirSource() / "effect-conf";
  // Without an effect-conf folder there is nothing to compare, and the test passes.
  if (!fs::exists(folder)) return;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    // A byte-for-byte copy of the sample at any depth under the folder fails.
    EXPECT_NE(ReadPackageFile(entry.path().string()), sample) << entry.path();
  }
}

TEST(SampleEffect, ItsAddressesAreAStandInRangeNoWriterUses) {
  const SkillEffectPackage sample = Sample();
  PackageWrites writes;
  // Collects every effect's writes into one list. Any note raised while building them fails the
  // check below.
  for (const SkillEffectItem& effect : sample.Items) AddEffectWrites(effect, true, writes);
  ASSERT_FALSE(writes.writes.empty());
  EXPECT_TRUE(writes.notes.empty());
  for (const PackageWrite& w : writes.writes) {
    EXPECT_GE(w.address, kSampleFirst);
    EXPECT_LE(w.address + w.size, kSampleEnd);
  }
  EXPECT_GE(kSampleFirst, test::kStandInImageEnd);
  EXPECT_LE(kSampleEnd, test::kStandInMappedEnd);
  const std::uint32_t size = kSampleEnd - kSampleFirst;
  for (const patch::Block* block : patch::AllBlocks())
    EXPECT_FALSE(Overlaps(kSampleFirst, size, block->address, block->length())) << block->name;
  // Steps without a site table are skipped. For the rest, both the raw patches and the sites are
  // checked against the range.
  for (const ApplyStep& step : ApplySteps()) {
    if (!step.sites) continue;
    const patch::SiteTable& table = step.sites();
    for (const patch::Patch& p : table.patches)
      EXPECT_FALSE(Overlaps(kSampleFirst, size, p.address, p.bytes.size())) << step.name;
    for (const patch::Site& s : table.sites)
      EXPECT_FALSE(Overlaps(kSampleFirst, size, s.address, s.length)) << step.name;
  }
  // Nor the sample custom package, every item switched on.
  CustomModifyPackage package =
      CustomModifyPackageFromBytes(ReadPackageFile((AppDirSource() / "customize" / "SamplePackage.kcp").string()));
  // Switching every item on makes the custom package produce its fullest set of writes.
  for (CustomModifyItem& item : package.Items) item.Enabled = true;
  for (const PackageWrite& w : PackageWritesOf(package, true).writes)
    EXPECT_FALSE(Overlaps(kSampleFirst, size, w.address, w.size)) << std::hex << w.address;
}

TEST(SampleEffect, EveryEffectArrivesInTheStandIn) {
  test::StandIn game;
  TMainForm form;
  FakeUi ui;
  form.ui = &ui;
  form.Processes = &game.Processes();
  form.SpBtnTChn.SetDown(true);  // game text as GBK
  ASSERT_EQ(AttachToGame(form, true), kAttached);
  const SkillEffectPackage sample = Sample();
  std::vector<std::string> log;
  WriteEffects(form, test::Pointers(sample.Items), log);
  // The log holds one line per effect plus two more, and the last line must be
  // kEffectsWrittenLine.
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(), kEffectsWrittenLine);
  EXPECT_EQ(log.size(), sample.Items.size() + 2);

  // Each effect's entry starts on a 0x10-byte boundary. The low byte of the first word of entries
  // 0 to 6 holds 1 to 7, and the values checked below sit 4 bytes into the same entries.
  for (std::uint32_t flag = 0; flag < 7; ++flag)
    EXPECT_EQ(game.WordAt(kSampleFirst + 0x10 * flag) & 0xFF, flag + 1) << flag;
  EXPECT_EQ(game.WordAt(0x09A80004), 200u);            // 100, times 2
  EXPECT_EQ(game.WordAt(0x09A80014), 0x3FC00000u);     // 1.5
  EXPECT_EQ(game.WordAt(0x09A80024) & 0xFFFF, 0x14u);  // the second entry
  EXPECT_EQ(game.WordAt(0x09A80034) & 0xFF, 0x05u);    // options 0 and 2
  const std::string text = GbkFromUtf8("示例文字");
  std::uint32_t first = 0;
  // Packs the first four GBK bytes little-endian, as the word reads them back. 示例 fills those four
  // bytes at two per character, so only the text's first two characters are compared.
  for (int i = 0; i < 4; ++i) first |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(text[i])) << (8 * i);
  EXPECT_EQ(game.WordAt(0x09A80044), first);
  EXPECT_EQ(game.WordAt(0x09A80054), 0x00FF8000u);  // #0080FF with red and blue exchanged
  // The dynamic lists as the package gives them: status 1, status 2 and
  // the special effect 59901.
  EXPECT_EQ(game.WordAt(0x09A80064), 0xE9FD0201u);
}

}  // namespace
}  // namespace kelm
