// WriteAuraRules: golden byte maps with every aura off and every aura on,
// the extra auras with the base aura off, the first bad value, the colours,
// the combos without a selection, and the free slots in the other writers'
// code with those hosts absent and installed.
#include "rules/shelter/aura_rules.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/apply_steps.h"
#include "common/temp_dir.h"
#include "patch/blocks.h"
#include "rules/army/army_rules.h"
#include "rules/shelter/shelter_fixture.h"
#include "rules/stratagem/stratagem_rules.h"
#include "rules/support/writer_cases.h"
#include "rules/tactics/tactics_rules.h"
#include "support/program_folder.h"

namespace kelm::test {
namespace {

// The free slots of other writers' code, the on form each takes and its host.
struct HostSlot {
  // Address of the slot's first byte; every slot is five bytes wide, the width the tests check,
  // erase and compare.
  std::uint32_t site;
  // The five bytes WriteAuraRules writes at the slot when the aura using it is on; AllOnMap puts
  // every one of them.
  std::vector<std::uint8_t> on;
  // Name of the writer whose code holds the slot, used only in the skip message of the fixture
  // that runs the host writers.
  const char* host;
};
// Order matters: the all-off test expects one note per slot in exactly this order, each naming its
// own site.
const HostSlot kHostSlots[] = {
    {0x496a16, {0xE9, 0xE5, 0xBB, 0x47, 0x00}, "WriteArmyRules"},
    {0x5ae8b5, {0xE8, 0xA6, 0x3D, 0x36, 0x00}, "WriteTacticsRules"},
    {0x8ea195, {0xE8, 0xEE, 0x84, 0x02, 0x00}, "WriteTacticsRules"},
    {0x8ea1c1, {0xE8, 0xC2, 0x84, 0x02, 0x00}, "WriteTacticsRules"},
    {0x5af4a4, {0xE9, 0x0F, 0x32, 0x36, 0x00}, "WriteStratagemRules"},
    {0x5af4a9, {0xE9, 0x42, 0x32, 0x36, 0x00}, "WriteStratagemRules"},
    {0x911e05, {0xE8, 0x66, 0x09, 0x00, 0x00}, "WriteArmyRules"},
};
// What WriteAuraRules writes at an installed host's slot while the auras using it are off.
const std::vector<std::uint8_t> kEmptySlot = {0xE9, 0x00, 0x00, 0x00, 0x00};

// Each of these blocks is written whole on every run, even with every aura off, so AllOffMap
// starts from all of them.
const patch::Block* const kAuraBlocks[] = {
    &blocks::aura_range,           &blocks::aura_value,           &blocks::aura_helpers,
    &blocks::aura_compare,         &blocks::aura_search,          &blocks::aura_base,
    &blocks::aura_crit_rate,       &blocks::aura_crit_damage,     &blocks::aura_stratagem_rate,
    &blocks::aura_stratagem_resist, &blocks::aura_assist,         &blocks::aura_energy,
    &blocks::aura_display,         &blocks::aura_draw};

// AuraTable as it stands before any aura is read.
std::vector<std::uint8_t> DefaultTable() {
  // Five rows of eight bytes, one row per value (attribute, threshold, coefficient, minimum,
  // maximum), column 0 the base aura and columns 1 to 6 the extra auras; attribute 0xFF is the off
  // form. AllOnMap indexes t[8 + k], t[16 + k] and so on by this layout.
  std::vector<std::uint8_t> t = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00,
                                 90,   90,   90,   90,   90,   90,   90,   0,
                                 50,   50,   50,   50,   50,   50,   50,   0,
                                 5,    5,    5,    5,    5,    5,    5,    0,
                                 50,   50,   30,   50,   50,   50,   50,   0};
  // Pads to 72 bytes so eight four-byte colours fit at offsets 40 to 71 (40 + 4 × 8 = 72), all
  // zero before any aura is read.
  t.resize(72, 0);
  return t;
}

// What every run writes with every aura off, the slots of the hosts aside.
ByteMap AllOffMap() {
  ByteMap m;
  // No host slots here: the tests that install the hosts add kEmptySlot at each, the others leave
  // those bytes unwritten.
  for (const patch::Block* b : kAuraBlocks) PutBlock(m, *b);
  Put(m, 0x912340, DefaultTable());
  // Written on every run; the all-on map replaces the first two with other bytes, while the two
  // four-byte values stay as they are.
  Put(m, 0x58721a, {0xE8, 0xF1, 0xE2, 0xFF, 0xFF});
  Put(m, 0x5a17de, {0xE8, 0x3D, 0x23, 0xEE, 0xFF});
  Put(m, 0x5a1772, {0xC8, 0x1E, 0x00, 0x00});
  Put(m, 0x5a19e0, {0xC8, 0x1E, 0x00, 0x00});
  return m;
}

struct AuraRules : ShelterFixture {
  // As if each host's writer had committed its code into this game.
  void InstallHosts() {
    // Installs are recorded against this game process, which is what WriteAuraRules looks up
    // before writing a host's slot.
    const platform::ProcessKey id = form.GameProcess->Key();
    for (const HostSlot& h : kHostSlots) {
      // A slot inside a declared code block installs that whole block; a slot no block holds is
      // recorded as five written bytes. Either way the host counts as present, so WriteAuraRules
      // writes the slot instead of noting a skip.
      if (const patch::Block* host = patch::BlockHolding(h.site, 5))
        patch::Installed().InstallBlock(id, *host);
      else
        patch::Installed().Written(id, std::vector<std::pair<std::uint32_t, std::uint32_t>>{{h.site, 5}});
    }
  }
};

// If the first expectation holds, the block starts 0x35 before 0x9123bd, at 0x912388, so each
// bytes[] index below is one named offset: threshold1 at 0x3d (0x9123c5 − 0x912388), range at
// 0x41, threshold2 at 0x47, threshold3 at 0x4d, skill_range at 0x68.
TEST_F(AuraRules, TheBlockValuesAsAssembledAreTheOffValues) {
  const auto& r = blocks::aura_range;
  EXPECT_EQ(r.address + r.value("base_attribute").offset, 0x9123bdu);
  EXPECT_EQ(r.address + r.value("threshold1").offset, 0x9123c5u);
  EXPECT_EQ(r.address + r.value("range").offset, 0x9123c9u);
  EXPECT_EQ(r.address + r.value("threshold2").offset, 0x9123cfu);
  EXPECT_EQ(r.address + r.value("threshold3").offset, 0x9123d5u);
  EXPECT_EQ(r.address + r.value("skill_range").offset, 0x9123f0u);
  EXPECT_EQ(r.bytes[0x35], 0xFF);
  EXPECT_EQ(r.bytes[0x3d], 90);
  EXPECT_EQ(r.bytes[0x41], 1);
  EXPECT_EQ(r.bytes[0x47], 96);
  EXPECT_EQ(r.bytes[0x4d], 100);
  EXPECT_EQ(r.bytes[0x68], 1);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(r.bytes[i], 20) << "class percentage " << i;
  // In the same way, kind at offset 0x2f puts this block at 0x91279f − 0x2f = 0x912770; its
  // assembled kind 2 is also what a run with morale down writes.
  const auto& e = blocks::aura_energy;
  EXPECT_EQ(e.at("morale_call"), 0x912796u);
  EXPECT_EQ(e.address + e.value("kind").offset, 0x91279fu);
  EXPECT_EQ(e.bytes[0x2f], 2);
  EXPECT_EQ(blocks::aura_display.at("draw_tail"), 0x9127b0u + 0xD0);
}

TEST_F(AuraRules, AllOffWithTheHostsAbsentSkipsAndNamesEverySlot) {
  WriteAuraRules(form);
  // With no hosts installed every slot is skipped and nothing is written there, so the plain off
  // map must match exactly; skips show only as notes, never as messages.
  EXPECT_EQ(Diff(AllOffMap(), Written()), "");
  EXPECT_TRUE(ui.messages.empty());
  const std::vector<std::string> notes = Notes();
  // One note per slot, matched to kHostSlots by index.
  ASSERT_EQ(notes.size(), std::size(kHostSlots));
  for (std::size_t i = 0; i < notes.size(); ++i) {
    char site[16];
    // Upper-case hex, eight digits after 0x: the first slot must appear as 0x00496A16.
    std::snprintf(site, sizeof site, "0x%08X", kHostSlots[i].site);
    EXPECT_NE(notes[i].find(site), std::string::npos) << notes[i];
  }
}

TEST_F(AuraRules, AllOffWithTheHostsInstalledEmptiesEverySlot) {
  InstallHosts();
  WriteAuraRules(form);
  ByteMap expected = AllOffMap();
  // Installed hosts turn each skip into an off write, so no note remains.
  for (const HostSlot& h : kHostSlots) Put(expected, h.site, kEmptySlot);
  EXPECT_EQ(Diff(expected, Written()), "");
  EXPECT_TRUE(Notes().empty());
}

// Every aura on with values that differ from the off values and each other.
void SwitchEverythingOn(TMainForm& f) {
  // Item index 3 lands in table[0] and in the byte at 0x9123bd; range 2 lands in both four-byte
  // range values.
  f.CkBxGHBase.SetChecked(true);
  f.CbBxGHBaseProp.SetItemIndex(3);
  f.EdGHRange.SetText("2");
  f.EdGHThreshold1.SetText("101");
  f.EdGHThreshold2.SetText("110");
  f.EdGHThreshold3.SetText("120");
  f.EdGHBaseMul.SetText("150");
  f.EdGHBaseMin.SetText("7");
  f.EdGHBaseMax.SetText("88");
  f.PnlGHBaseColor.SetCaption("#123456");
  // k runs 1 to 6 over the extra auras so each gets its own values; attribute (k + 2) % 5 gives 3,
  // 4, 0, 1, 2, 3.
  int k = 1;
  for (const ShelterTab::ExtraAura& a : f.ExtraAuras()) {
    a.check.SetChecked(true);
    a.attribute.SetItemIndex((k + 2) % 5);
    a.threshold.SetText(std::to_string(60 + k));
    a.mul.SetText(std::to_string(190 + k));
    a.min.SetText(std::to_string(10 + k));
    a.max.SetText(std::to_string(90 + k));
    a.color.SetCaption("#0000" + std::to_string(10 * k + k));  // #000011 .. #000066
    ++k;
  }
  // With the sixth aura on and command power down, the energy block's call and kind take their
  // command form in AllOnMap.
  f.SpBtnCommand.SetDown(true);
}

ByteMap AllOnMap() {
  // Starts from the off map, so the blocks themselves stay as assembled and only values, colours
  // and hooks change.
  ByteMap m = AllOffMap();
  std::vector<std::uint8_t> t = DefaultTable();
  // t[0], t[8], t[16], t[24] and t[32] are the base aura's column of each row.
  t[0] = 3;
  t[8] = 101;
  t[16] = 150;
  t[24] = 7;
  t[32] = 88;
  for (int k = 1; k <= 6; ++k) {
    t[k] = static_cast<std::uint8_t>((k + 2) % 5);
    t[8 + k] = static_cast<std::uint8_t>(60 + k);
    t[16 + k] = static_cast<std::uint8_t>(190 + k);
    t[24 + k] = static_cast<std::uint8_t>(10 + k);
    t[32 + k] = static_cast<std::uint8_t>(90 + k);
    // "#0000kk": red kk, written with red and blue swapped.
    const std::uint32_t bgr = static_cast<std::uint32_t>(0x11 * k) << 16;
    for (int i = 0; i < 4; ++i) t[40 + 4 * k + i] = static_cast<std::uint8_t>(bgr >> (8 * i));
  }
  // The base colour "#123456" becomes 0x563412, stored as 12 34 56 00 at t[40..43].
  for (int i = 0; i < 4; ++i) t[40 + i] = static_cast<std::uint8_t>(0x563412u >> (8 * i));
  Put(m, 0x912340, t);
  // Range and skill range both take the base range 2 as four-byte values; the base attribute and
  // three thresholds also go into the range block's own bytes.
  PutInt(m, 0x9123c9, 4, 2);
  PutInt(m, 0x9123f0, 4, 2);
  Put(m, 0x9123bd, {3});
  Put(m, 0x9123c5, {101});
  Put(m, 0x9123cf, {110});
  Put(m, 0x9123d5, {120});
  // Every aura is on, so every host slot takes its on form.
  for (const HostSlot& h : kHostSlots) Put(m, h.site, h.on);
  Put(m, 0x58721a, {0xE9, 0x19, 0xB5, 0x38, 0x00});
  Put(m, 0x5a17de, {0xE9, 0xCD, 0x0F, 0x37, 0x00});
  Put(m, 0x912796, {0xE8, 0xD5, 0xF3, 0xFF, 0xFF});  // the command-power add routine 0x911b70
  Put(m, 0x91279f, {0x07});
  return m;
}

TEST_F(AuraRules, AllOnWithTheHostsInstalledWritesEveryValueAndHook) {
  InstallHosts();
  SwitchEverythingOn(form);
  WriteAuraRules(form);
  EXPECT_EQ(Diff(AllOnMap(), Written()), "");
  // The streamed front() is evaluated only when the expectation fails, and then the list is not
  // empty.
  EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();
  EXPECT_TRUE(Notes().empty());
}

TEST_F(AuraRules, AllOnWithTheHostsAbsentWritesEverythingButTheirSlots) {
  SwitchEverythingOn(form);
  WriteAuraRules(form);
  ByteMap expected = AllOnMap();
  for (const HostSlot& h : kHostSlots)
    for (std::uint32_t i = 0; i < 5; ++i) expected.erase(h.site + i);
  EXPECT_EQ(Diff(expected, Written()), "");
  EXPECT_EQ(Notes().size(), std::size(kHostSlots));
}

// Only the switches are set, so every value comes from the form's starting controls.
TEST_F(AuraRules, TheTabsStartValuesWithEveryAuraOn) {
  InstallHosts();
  form.CkBxGHBase.SetChecked(true);
  for (const ShelterTab::ExtraAura& a : form.ExtraAuras()) a.check.SetChecked(true);
  WriteAuraRules(form);
  EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();
  // Attributes 统 武 武 智 智 政 魅; the form's thresholds, coefficients and limits.
  const std::vector<std::uint8_t> table = {
      0, 1, 1, 2, 2, 3, 4, 0x00, 90, 90, 90, 90, 90, 90, 90, 0, 50, 80, 80, 50, 50, 100, 40, 0,
      5, 4, 4, 5, 5, 10, 2, 0,   50, 50, 50, 50, 50, 100, 20, 0};
  // The 40 value bytes only; the colours follow at 0x912340 + 40 and are read as four-byte values.
  EXPECT_EQ(game->Peek(0x912340, 40), table);
  // The swatches' window colours with red and blue swapped: #80FFFF, #8080FF ...
  const std::uint32_t colors[] = {0xFFFF80, 0xFF8080, 0xFFAA55, 0x80FFFF, 0x8080FF, 0xFF80FF, 0x80FF80, 0};
  for (std::uint32_t k = 0; k < 8; ++k) EXPECT_EQ(game->PeekU32(0x912368 + 4 * k), colors[k]) << k;
  // Morale, not command power, is down by default, so the call differs from AllOnMap's and the
  // kind is 2, the block's assembled value.
  EXPECT_EQ(game->Peek(0x912796, 5), (platform::Bytes{0xE8, 0x55, 0x3D, 0xB8, 0xFF})) << "the morale routine";
  EXPECT_EQ(game->Peek(0x91279f, 1), platform::Bytes{0x02});
}

TEST_F(AuraRules, ExtraAurasWithTheBaseAuraOffUseRangeOneAndTheOffThresholds) {
  InstallHosts();
  form.CkBxGH1.SetChecked(true);
  form.EdGH1Threshold.SetText("77");
  form.EdGHRange.SetText("2");         // not read: the base aura is off
  form.EdGHThreshold1.SetText("999");  // not read either
  WriteAuraRules(form);
  EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();
  // Range 1 is the assembled value checked in the first test, not the edit's 2.
  EXPECT_EQ(game->PeekU32(0x9123c9), 1u);
  EXPECT_EQ(game->PeekU32(0x9123f0), 1u);
  EXPECT_EQ(game->Peek(0x9123bd, 1), platform::Bytes{0xFF});
  EXPECT_EQ(game->Peek(0x9123c5, 1), platform::Bytes{90});
  EXPECT_EQ(game->Peek(0x9123cf, 1), platform::Bytes{96});
  EXPECT_EQ(game->Peek(0x9123d5, 1), platform::Bytes{100});
  EXPECT_EQ(game->Peek(0x912340, 2), (platform::Bytes{0xFF, 1}));  // base none, aura 1 武力
  // 0x912349 = 0x912340 + 8 + 1, aura 1's threshold in the threshold row.
  EXPECT_EQ(game->Peek(0x912349, 1), platform::Bytes{77});
  // Each slot follows its own auras: this one takes its on form while 0x496a16 is emptied.
  EXPECT_EQ(game->Peek(0x5ae8b5, 5), (platform::Bytes{0xE8, 0xA6, 0x3D, 0x36, 0x00}));
  EXPECT_EQ(game->Peek(0x496a16, 5), kEmptySlot);
  // This site keeps the bytes AllOffMap gives it.
  EXPECT_EQ(game->Peek(0x5a17de, 5), (platform::Bytes{0xE8, 0x3D, 0x23, 0xEE, 0xFF})) << "no display";
}

TEST_F(AuraRules, ABadCoefficientOfTheThirdAuraStopsTheWriterWithNothingWritten) {
  InstallHosts();
  form.CkBxGHBase.SetChecked(true);
  form.CkBxGH3.SetChecked(true);
  form.EdGH3Mul.SetText("201");
  WriteAuraRules(form);
  // 201 is one above the coefficient's range of 0 to 200.
  EXPECT_EQ(ui.messages, std::vector<std::string>{"请正确填写计策成功率比例系数【0～200】!"});
  // No write at all, so every value is checked before the first byte goes to the game.
  EXPECT_TRUE(game->Writes().empty());
  EXPECT_EQ(form.WriterOutcomes.back().state, WriterOutcome::State::Stopped);
}

TEST_F(AuraRules, EveryValueHasItsMessageJoinedFromTheCurrentCaption) {
  // Each case is a label, a change to a window whose base aura is on, and the one message
  // expected; changes to extra auras switch their aura on first.
  const BadValue cases[] = {
      {"range 3", [](TMainForm& f) { f.EdGHRange.SetText("3"); }, "请正确填写基本光环范围【0～2】!"},
      {"threshold 1 121", [](TMainForm& f) { f.EdGHThreshold1.SetText("121"); }, "请正确填写一级光环阈值【0～120】!"},
      {"threshold 2 -1", [](TMainForm& f) { f.EdGHThreshold2.SetText("-1"); }, "请正确填写二级光环阈值【0～120】!"},
      {"threshold 3 empty", [](TMainForm& f) { f.EdGHThreshold3.SetText(""); }, "请正确填写三级光环阈值【0～120】!"},
      {"base coefficient 201", [](TMainForm& f) { f.EdGHBaseMul.SetText("201"); },
       "请正确填写基础光环增加攻防比例系数【0～200】!"},
      {"base minimum 101", [](TMainForm& f) { f.EdGHBaseMin.SetText("101"); }, "请正确填写基础光环增加攻防最小值【0～100】!"},
      {"base maximum x", [](TMainForm& f) { f.EdGHBaseMax.SetText("x"); }, "请正确填写基础光环增加攻防最大值【0～100】!"},
      {"base colour with a G", [](TMainForm& f) { f.PnlGHBaseColor.SetCaption("#80FFFG"); },
       "基础光环颜色值不正确，请重新设置颜色!"},
      {"aura 1 threshold 121", [](TMainForm& f) { f.CkBxGH1.SetChecked(true); f.EdGH1Threshold.SetText("121"); },
       "请正确填写战法暴击率属性阈值【0～120】!"},
      {"aura 2 minimum 101", [](TMainForm& f) { f.CkBxGH2.SetChecked(true); f.EdGH2Min.SetText("101"); },
       "请正确填写暴击伤害最小值【0～100】!"},
      {"aura 5 maximum 101", [](TMainForm& f) { f.CkBxGH5.SetChecked(true); f.EdGH5Max.SetText("101"); },
       "请正确填写辅助攻击最大值【0～100】!"},
      {"aura 6 colour", [](TMainForm& f) { f.CkBxGH6.SetChecked(true); f.PnlGH6Color.SetCaption("#8O8080"); },
       "气力回复颜色值不正确，请重新设置颜色!"},
      {"aura 4 under a caption of its own", [](TMainForm& f) {
         // The message takes its name from the checkbox's caption at the time of writing, not from
         // a fixed text.
         f.CkBxGH4.SetCaption("识破");
         f.CkBxGH4.SetChecked(true);
         f.EdGH4Threshold.SetText("500");
       }, "请正确填写识破属性阈值【0～120】!"},
  };
  // Every case starts from a window with the base aura switched on, so the base values are read
  // and checked.
  ExpectBadValuesStopTheWriter(cases, WriteAuraRules, WindowsOnGame(64),
                               [](GameWindow& w) { w.form.CkBxGHBase.SetChecked(true); });
}

TEST_F(AuraRules, AnAurasControlsAreNotReadWhileItIsOff) {
  form.EdGH2Threshold.SetText("500");
  form.PnlGH4Color.SetCaption("none");
  // The base aura is off, so none of these three bad values is read.
  form.EdGHRange.SetText("9");
  WriteAuraRules(form);
  EXPECT_TRUE(ui.messages.empty());
  // No host is installed, so no slot is written and the plain off map matches.
  EXPECT_EQ(Diff(AllOffMap(), Written()), "");
}

TEST_F(AuraRules, ColoursInEitherCaseAndCombosWithoutASelection) {
  InstallHosts();
  form.CkBxGHBase.SetChecked(true);
  // Index -1 means no selection.
  form.CbBxGHBaseProp.SetItemIndex(-1);
  form.PnlGHBaseColor.SetCaption("#a0b0c0");
  form.CkBxGH2.SetChecked(true);
  form.CbBxGH2Prop.SetItemIndex(-1);
  form.EdGH2Threshold.SetText("120");
  form.EdGH2Mul.SetText("200");
  WriteAuraRules(form);
  EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();
  // No attribute chosen: the off form 0xFF; the other values as usual.
  EXPECT_EQ(game->Peek(0x912340, 3), (platform::Bytes{0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(game->Peek(0x9123bd, 1), platform::Bytes{0xFF});
  // 0x91234a and 0x912352 are aura 2's threshold and coefficient; 120 and 200 are the upper bounds
  // and are accepted.
  EXPECT_EQ(game->Peek(0x91234a, 1), platform::Bytes{120});
  EXPECT_EQ(game->Peek(0x912352, 1), platform::Bytes{200});
  // Lower-case "#a0b0c0" parses as 0xA0B0C0 and is written with red and blue swapped as 0xC0B0A0.
  EXPECT_EQ(game->PeekU32(0x912368), 0xC0B0A0u);
  EXPECT_EQ(game->Peek(0x8ea195, 5), (platform::Bytes{0xE8, 0xEE, 0x84, 0x02, 0x00}));
}

// A caption is read as every swatch is: its characters after the first, up
// to six, as hexadecimal digits; red and blue swapped for the game.
TEST_F(AuraRules, ColourCaptionsOfAnyLengthReadTheirDigitsAfterTheFirstCharacter) {
  // "#80FFF" reads 80FFF as 0x080FFF, written 0xFF0F08; "80FFFF" drops its 8 and reads 0x00FFFF,
  // written 0xFFFF00; "#FF" reads 0x0000FF, written 0xFF0000.
  const struct {
    const char* caption;
    std::uint32_t written;
  } cases[] = {
      {"#80FFF", 0xFF0F08}, {"80FFFF", 0xFFFF00}, {"#80FFFF0", 0xFFFF80}, {"#", 0x000000}, {"#FF", 0xFF0000},
  };
  InstallHosts();
  form.CkBxGHBase.SetChecked(true);
  // One form written repeatedly; each run overwrites the colour at 0x912368.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    form.PnlGHBaseColor.SetCaption(c.caption);
    WriteAuraRules(form);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(game->PeekU32(0x912368), c.written);
  }
}

TEST_F(AuraRules, CommandPowerIsTheSixthAurasOnlyWhileItIsOn) {
  InstallHosts();
  form.SpBtnCommand.SetDown(true);
  WriteAuraRules(form);
  // The sixth aura is off, so the morale call and kind 2 are written although command power is
  // down, and its slot stays empty.
  EXPECT_EQ(game->Peek(0x912796, 5), (platform::Bytes{0xE8, 0x55, 0x3D, 0xB8, 0xFF}));
  EXPECT_EQ(game->Peek(0x91279f, 1), platform::Bytes{0x02});
  EXPECT_EQ(game->Peek(0x911e05, 5), kEmptySlot);
}

// ---- The hosts' own writers ----------------------------------------------

// Whether the host's code at a slot is declared: a code block that holds it,
// or given bytes of another writer's site table that cover it.
bool HostCodeDeclared(std::uint32_t site) {
  if (patch::BlockHolding(site, 5)) return true;
  for (const ApplyStep& step : ApplySteps()) {
    // Steps without a site table have nothing to cover the slot; the aura writer's own table is
    // skipped, since it would always cover its own slots.
    if (!step.sites || std::string(step.name) == "WriteAuraRules") continue;
    for (const patch::Patch& p : step.sites().patches)
      if (site >= p.address && site + 5 <= p.address + p.bytes.size()) return true;
  }
  return false;
}

struct AuraRulesWithHostWriters : AuraRules {
  TempDir dir;
  void SetUp() override {
    // The whole fixture is skipped while any host's code at its slot is undeclared, since these
    // tests rely on the host writers writing there.
    for (const HostSlot& h : kHostSlots)
      if (!HostCodeDeclared(h.site))
        GTEST_SKIP() << h.host << " does not install its code at " << std::hex << h.site << " yet";
    // The host writers run against a temporary AppDir holding the shipped layouts, each before
    // WriteAuraRules, so their code is installed when the aura writer runs.
    form.AppDir = dir.str();
    AddShippedLayouts(dir.path());
    WriteArmyRules(form);
    WriteTacticsRules(form);
    WriteStratagemRules(form);
    ASSERT_TRUE(ui.messages.empty()) << ui.messages.front();
  }
  platform::Bytes AuraBytesAt(std::uint32_t site) {
    ByteMap m;
    // Only the aura step's writes count, so the hosts' own bytes at the same sites cannot satisfy
    // the comparison.
    for (const auto& w : game->WritesOfStep("WriteAuraRules")) Put(m, w.address, w.bytes);
    platform::Bytes out;
    for (std::uint32_t i = 0; i < 5; ++i)
      if (m.count(site + i)) out.push_back(m.at(site + i));
    return out;
  }
};

TEST_F(AuraRulesWithHostWriters, EverySlotTakesItsHookAfterTheHostsRan) {
  SwitchEverythingOn(form);
  WriteAuraRules(form);
  EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();
  EXPECT_TRUE(Notes().empty());
  for (const HostSlot& h : kHostSlots) EXPECT_EQ(AuraBytesAt(h.site), h.on) << std::hex << h.site;
}

TEST_F(AuraRulesWithHostWriters, EverySlotIsEmptiedWithTheAurasOff) {
  WriteAuraRules(form);
  EXPECT_TRUE(Notes().empty());
  for (const HostSlot& h : kHostSlots) EXPECT_EQ(AuraBytesAt(h.site), kEmptySlot) << std::hex << h.site;
}

}  // namespace
}  // namespace kelm::test
