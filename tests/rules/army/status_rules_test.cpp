// WriteArmyStatusTable: the default table byte for byte, the golden write map
// of a fresh window with and without WriteArmyRules's code in the game, rows
// with distinct values, every first bad value writing nothing, the names cut
// to four bytes, and Apply's step into the stand-in game.
#include "rules/army/status_rules.h"

#include <gtest/gtest.h>

#include <cstring>

#include "app/apply.h"
#include "app/apply_steps.h"
#include "common/gbk.h"
#include "patch/blocks.h"
#include "patch/writer_context.h"
#include "rules/army/status_fixture.h"
#include "rules/support/writer_cases.h"
#include "rules/support/stand_in_test.h"

namespace kelm::test {
namespace {

constexpr std::uint32_t kNames = 0x9128a8;
constexpr std::uint32_t kMasks = 0x9128e8;
constexpr std::uint32_t kChanges = 0x912908;
constexpr std::uint32_t kAnims = 0x912928;
constexpr std::uint32_t kAttack = 0x8e82ac;
constexpr std::uint32_t kDefence = 0x8e82cc;

std::vector<std::uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

// The name slot as the game gets it: the bytes, zeros up to 8.
std::vector<std::uint8_t> Slot(std::vector<std::uint8_t> bytes) {
  bytes.resize(8, 0);
  return bytes;
}

std::vector<std::uint8_t> Gbk(const char* utf8) { return Bytes(GbkFromUtf8(utf8)); }

// One status as the writer should leave it.
struct Expected {
  std::vector<std::uint8_t> name;  // game text, at most 4 bytes
  float attack = 1.0f, defence = 1.0f;
  std::uint32_t mask = 0;
  std::vector<std::uint8_t> changes = {0, 0, 0, 0};
  std::uint8_t animation = 0;
};

void PutStatus(ByteMap& m, std::uint32_t k, const Expected& e, bool factors) {
  Put(m, kNames + 8 * k, Slot(e.name));
  PutInt(m, kMasks + 4 * k, 4, e.mask);
  Put(m, kChanges + 4 * k, e.changes);
  Put(m, kAnims + k, {e.animation});
  if (factors) {
    PutF32(m, kAttack + 4 * k, e.attack);
    PutF32(m, kDefence + 4 * k, e.defence);
  }
}

// The status code: every block and given patch of the writer, the count
// sites, and the supply-search hook when its host is in the game.
void PutCode(ByteMap& m, bool supplyHost) {
  for (const patch::Block* b : patch::AllBlocks())
    if (b->owner == "WriteArmyStatusTable") PutBlock(m, *b);
  for (const patch::Patch& p : ArmyStatusTableSites().patches)
    if (p.address != 0x911f2d || supplyHost) Put(m, p.address, p.bytes);
  for (std::uint32_t site : {0x5647b7u, 0x568e55u, 0x568eaau, 0x48f306u, 0x4aeaa8u}) Put(m, site, {7});
}

// The window's rows: the first two enabled, the others neutral.
ByteMap FreshWindowMap(bool hosts) {
  ByteMap m;
  PutCode(m, hosts);
  PutStatus(m, 1, {Gbk("混乱"), 0.8f, 0.8f, 4089, {0, 0, 0, 0}, 0x1F}, hosts);
  PutStatus(m, 2, {Gbk("伪报"), 1.0f, 1.0f, 3451, {0, 0, 0, 0}, 0x20}, hosts);
  for (std::uint32_t k = 3; k <= 7; ++k) PutStatus(m, k, {}, hosts);
  return m;
}

using StatusRules = StatusFixture;

// WriteArmyRules's parameter block and supply search, as a committed writer
// leaves them in the game.
void InstallArmyHosts(TMainForm& form) {
  patch::RunWriter(form, "WriteArmyRules", [](patch::WriterContext& w) {
    for (auto [address, length] : {std::pair{0x8e82a8u, 84u}, {0x911ef0u, 144u}}) {
      if (const patch::Block* block = patch::BlockHolding(address, length))
        w.Block(*block);
      else
        w.Bytes(address, std::vector<std::uint8_t>(length, 0));
    }
  });
}

TEST_F(StatusRules, TheDefaultTableIsTheGamesStatusesByteForByte) {
  // Slot 0 and the traditional names the simplified ones convert to.
  const char* const names[] = {"普通", "混乱", "伪报", "禁锢", "沉默", "激怒", "破甲", "中毒"};
  const std::uint32_t masks[] = {0, 0xFF9, 0xD7B, 0x80, 0x878, 0xD85, 0, 0x800};
  const std::int8_t changes[8][4] = {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, -5, 0, 0},
                                     {0, -5, 0, 0}, {0, 5, 0, 0}, {0, 0, 0, 0}, {-2, 0, 0, 0}};
  const std::uint8_t anims[] = {0x00, 0x1F, 0x20, 0x6D, 0x68, 0x69, 0x18, 0x05};
  std::vector<std::uint8_t> expected;
  for (const char* name : names) {
    auto slot = Slot(Bytes(patch::WriterContext::GameText(name, 4, true)));
    expected.insert(expected.end(), slot.begin(), slot.end());
  }
  for (std::uint32_t mask : masks)
    for (int i = 0; i < 4; ++i) expected.push_back(static_cast<std::uint8_t>(mask >> (8 * i)));
  for (const auto& row : changes)
    for (std::int8_t c : row) expected.push_back(static_cast<std::uint8_t>(c));
  expected.insert(expected.end(), std::begin(anims), std::end(anims));
  expected.resize(144, 0xCC);
  const patch::Block& table = blocks::status_table;
  EXPECT_EQ(table.address, 0x9128a8u);
  EXPECT_EQ(std::vector<std::uint8_t>(table.bytes.begin(), table.bytes.end()), expected);
  // 普通 and 混亂 as the game's codes.
  EXPECT_EQ(Slot({0xB4, 0xB6, 0xB3, 0x71}), std::vector<std::uint8_t>(expected.begin(), expected.begin() + 8));
  EXPECT_EQ(Slot({0xB2, 0x56, 0xB6, 0xC3}),
            std::vector<std::uint8_t>(expected.begin() + 8, expected.begin() + 16));
}

TEST_F(StatusRules, AFreshWindowWritesTheTableRowsAndCodeAndSkipsTheAbsentArmyCode) {
  WriteArmyStatusTable(form);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(Diff(FreshWindowMap(false), Written()), "");
  ASSERT_FALSE(form.WriterOutcomes.empty());
  const WriterOutcome& outcome = form.WriterOutcomes.back();
  EXPECT_EQ(outcome.state, WriterOutcome::State::Committed);
  // The two runs of factors and the supply-search hook, each named in the log.
  EXPECT_EQ(outcome.notes.size(), 3u);
}

TEST_F(StatusRules, WithTheArmyCodeInTheGameTheFactorsAndTheSupplyHookGoIn) {
  InstallArmyHosts(form);
  game->ClearWrites();
  WriteArmyStatusTable(form);
  EXPECT_EQ(Diff(FreshWindowMap(true), Written()), "");
  EXPECT_TRUE(form.WriterOutcomes.back().notes.empty());
}

TEST_F(StatusRules, EveryRowGoesToItsSlotWithItsOwnValues) {
  InstallArmyHosts(form);
  game->ClearWrites();
  const char* const names[] = {"甲", "乙乙", "a丙", "ab", "戊", "己", "庚"};
  for (int row = 0; row < 7; ++row) {
    List().SetChecked(row, true);
    List().SetCaption(row, names[row]);
    const int n = row + 1;
    SetValues(row, {std::to_string(10 * n), std::to_string(20 * n), std::to_string(n + 8),
                    std::to_string(1 << n), std::to_string(-n), std::to_string(n + 10),
                    std::to_string(-(n + 20)), std::to_string(n + 30)});
  }
  WriteArmyStatusTable(form);
  ASSERT_TRUE(ui.messages.empty()) << ui.messages.front();
  ByteMap m;
  PutCode(m, true);
  const std::uint8_t anims[] = {0x00, 0x1F, 0x20, 0x05, 0x06, 0x07, 0x18, 0x60,
                                0x64, 0x68, 0x69, 0x6B, 0x6A, 0x6D, 0x67, 0x66};
  for (int row = 0; row < 7; ++row) {
    const int n = row + 1;
    PutStatus(m, static_cast<std::uint32_t>(n),
              {Gbk(names[row]), 0.1f * static_cast<float>(n), 0.2f * static_cast<float>(n),
               1u << n,
               {static_cast<std::uint8_t>(-n), static_cast<std::uint8_t>(n + 10),
                static_cast<std::uint8_t>(-(n + 20)), static_cast<std::uint8_t>(n + 30)},
               anims[n + 8]},
              true);
  }
  EXPECT_EQ(Diff(m, Written()), "");
}

TEST_F(StatusRules, AnUncheckedRowWritesTheNeutralStatusWhateverItHolds) {
  InstallArmyHosts(form);
  List().SetChecked(3, false);
  SetValues(3, {"x", "y", "99", "z", "500", "500", "500", "500"});  // never read
  WriteArmyStatusTable(form);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(game->PeekU32(kNames + 8 * 4), 0u);
  EXPECT_EQ(game->PeekU32(kMasks + 4 * 4), 0u);
  EXPECT_EQ(game->PeekU32(kChanges + 4 * 4), 0u);
  EXPECT_EQ(game->Peek(kAnims + 4, 1)[0], 0u);
  float f = 0;
  const std::uint32_t bits = game->PeekU32(kAttack + 4 * 4);
  std::memcpy(&f, &bits, 4);
  EXPECT_EQ(f, 1.0f);
}

// A name reaches the game as at most four bytes, cut before a character
// that does not fit whole, in the codes of the edition chosen.
TEST_F(StatusRules, NamesAreCutToFourBytesAtACharacterBoundary) {
  struct Case {
    const char* name;
    bool simplified;
    std::vector<std::uint8_t> slot;
  } cases[] = {
      {"a混乱", false, {'a', 0xBB, 0xEC, 0}},
      {"混乱", true, {0xB2, 0x56, 0xB6, 0xC3}},
      {"混乱", false, {0xBB, 0xEC, 0xC2, 0xD2}},
      {"混", false, {0xBB, 0xEC, 0, 0}},
      {"中毒状态", false, {0xD6, 0xD0, 0xB6, 0xBE}},
      {"", false, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    (c.simplified ? form.SpBtnSChn : form.SpBtnTChn).SetDown(true);
    List().SetCaption(0, c.name);
    game->ClearWrites();
    WriteArmyStatusTable(form);
    ByteMap expected;
    Put(expected, kNames + 8, Slot(c.slot));
    ByteMap got;
    for (std::uint32_t a = kNames + 8; a < kNames + 16; ++a) got[a] = game->Peek(a, 1)[0];
    EXPECT_EQ(Diff(expected, got), "");
  }
}

// The first bad value of any row ends the writer with its message and
// nothing of the step in the game: not the default table, not the rows
// before, not the status code.
TEST_F(StatusRules, TheFirstBadValueWritesNothingOfTheStep) {
  struct Case {
    int row;
    int cell;
    const char* text;
    const char* message;
  } cases[] = {
      {2, 1, "501", "请正确填写禁锢状态的攻击系数【0～500】!"},
      {0, 1, "-1", "请正确填写混乱状态的攻击系数【0～500】!"},
      {1, 2, "", "请正确填写伪报状态的防守系数【0～500】!"},
      {3, 3, "16", "请正确选择沉默状态的动画效果!"},
      {4, 4, "0x10", "请正确选择激怒状态的主要效果!"},
      {5, 5, "-101", "请正确填写破甲状态的附加效果：士兵变动【-100～100】!"},
      {6, 6, "101", "请正确填写中毒状态的附加效果：士气变动【-100～100】!"},
      {2, 7, "五", "请正确填写禁锢状态的附加效果：金钱变动【-100～100】!"},
      {2, 8, "1.5", "请正确填写禁锢状态的附加效果：兵粮变动【-100～100】!"},
  };
  std::vector<BadValue> bad;
  for (const Case& c : cases)
    bad.push_back({c.message, [c](TMainForm& f) { f.LstVwStatus.SetSubItem(c.row, c.cell, c.text); }, c.message});
  ExpectBadValuesStopTheWriter(bad, WriteArmyStatusTable, WindowsOnGame(58), [](GameWindow& w) {
    for (int row = 0; row < 7; ++row) w.form.LstVwStatus.SetChecked(row, true);
  });
}

TEST_F(StatusRules, EdgeValuesAreAcceptedAsTheyStand) {
  InstallArmyHosts(form);
  List().SetChecked(2, true);
  SetValues(2, {"0", "500", "15", "-1", "-100", "100", "+5", "-0"});
  WriteArmyStatusTable(form);
  ASSERT_TRUE(ui.messages.empty()) << ui.messages.front();
  EXPECT_EQ(game->Peek(kAnims + 3, 1)[0], 0x66);
  EXPECT_EQ(game->PeekU32(kMasks + 4 * 3), 0xFFFFFFFFu);
  EXPECT_EQ(game->PeekU32(kChanges + 4 * 3), 0x0005649Cu);  // -100, 100, 5, 0
  float atk = 1, def = 0;
  std::uint32_t bits = game->PeekU32(kAttack + 12);
  std::memcpy(&atk, &bits, 4);
  bits = game->PeekU32(kDefence + 12);
  std::memcpy(&def, &bits, 4);
  EXPECT_EQ(atk, 0.0f);
  EXPECT_EQ(def, 5.0f);
}

using StatusRulesInStandIn = StandInTest<>;

// Apply's step 7 through the native backend into the stand-in game.
TEST_F(StatusRulesInStandIn, ApplyWritesTheStatusTableIntoTheGame) {
  WireArmyStatus(form);
  std::vector<ApplyStep> steps;
  for (const ApplyStep& s : ApplySteps())
    if (std::string_view(s.name) == "WriteArmyStatusTable") steps.push_back(s);
  ASSERT_EQ(steps.size(), 1u);

  form.LstVwStatus.SetCaption(1, "假报");
  form.LstVwStatus.SetSubItem(1, 4, "2");
  RunApply(form, steps);
  // Without the army step its hooks into the army's code are skipped.
  EXPECT_EQ(ui.messages, (std::vector<std::string>{"应用修改未完成：部队·部队状态未完整写入游戏。"}));
  // 假报 in the game's codes: 假 B0 B2, 報 B3 F8.
  EXPECT_EQ(game.WordAt(kNames + 16), 0xF8B3B2B0u);
  EXPECT_EQ(game.WordAt(kMasks + 8), 2u);
  EXPECT_EQ(game.WordAt(kMasks + 4), 4089u);
  EXPECT_EQ(game.WordAt(kAnims) & 0xFFFFFF, 0x201F00u);
  EXPECT_EQ(game.WordAt(0x599b9e), 0x37903DE9u);
  EXPECT_EQ(game.WordAt(0x912be0) & 0xFF, 0x60u);  // pushad: the per-turn step is in
}

}  // namespace
}  // namespace kelm::test
