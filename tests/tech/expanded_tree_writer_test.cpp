// WriteExpandedTechTree: the golden write maps with the tree off and on,
// the research lists built from the common technologies, the writes into
// the combined-skill and treasure code only where that code is in the game,
// and the tables or layout files that leave the game as it was.
#include "tech/expanded_tree_writer.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "patch/blocks.h"
#include "rules/base/combo_skill_base.h"
#include "rules/general/treasure_rules.h"
#include "tech/tech_fixture.h"
#include "tech/tech_writer_fixture.h"

namespace kelm::test {
namespace {

using Lists = std::vector<std::vector<std::uint32_t>>;

// Each series' list: 1, then 271 + n for the technologies of the series.
Lists ListsOf(const std::vector<std::vector<int>>& techs) {
  // For the technologies 0 to 3 the list is 1, 271, 272, 273, 274. A list always has one more
  // entry than its series has technologies, and an empty series gives just {1}.
  Lists lists;
  for (const auto& series : techs) {
    std::vector<std::uint32_t> list{1};
    for (int n : series) list.push_back(271 + n);
    lists.push_back(list);
  }
  return lists;
}

Lists BuiltInLists() {
  std::vector<std::vector<int>> techs(9);
  // Technologies 0 to 35 go four to a series by n / 4, so series 2 holds 8 to 11.
  for (int n = 0; n < 36; ++n) techs[n / 4].push_back(n);
  return ListsOf(techs);
}

// A four-byte write through PutInt, with whatever byte order PutInt uses.
void PutU32(ByteMap& m, std::uint32_t a, std::uint32_t v) { PutInt(m, a, 4, v); }

// Everything the writer leaves in the game, from the step's own numbers.
ByteMap TreeMap(bool on, bool shown, const Lists& lists) {
  // on picks one of two values at most places, and shown changes only the three places written
  // near the end. lists is read only when on is true; when it is false, every series gets a fixed
  // address and a length of 5 instead.
  ByteMap m;
  // These blocks are expected whatever on and shown are.
  for (const patch::Block* b :
       {&blocks::series_ability, &blocks::prerequisite_research, &blocks::prerequisite_info,
        &blocks::prerequisite_test, &blocks::disabled_tech_test, &blocks::research_screen_stubs,
        &blocks::info_screen_stubs, &blocks::ai_research_filter, &blocks::tech_info_entry,
        &blocks::disabled_unresearched, &blocks::extended_tech_record, &blocks::extended_tech_number,
        &blocks::research_labels, &blocks::info_labels, &blocks::exclusive_tech_support,
        &blocks::exclusive_info_panel, &blocks::exclusive_research_panel,
        &blocks::exclusive_unlock_notice, &blocks::exclusive_research_goal})
    PutBlock(m, *b);
  Put(m, 0x6111aa, {0xA3, 0x44, 0x41, 0x91, 0x00, 0x90});  // the screen's force into its stubs
  Put(m, 0x6111e8, {0xE9, 0x2B, 0x2F, 0x30, 0x00});
  Put(m, 0x6107be, {0xE9, 0x85, 0x39, 0x30, 0x00});
  Put(m, 0x62a81e, {0xE9, 0x45, 0x99, 0x2E, 0x00});
  Put(m, 0x62a894, {0xE9, 0xE7, 0x98, 0x2E, 0x00});
  Put(m, 0x5e9fb1, {0xE9, 0xF2, 0xA1, 0x32, 0x00});
  Put(m, 0x5ea281, {0xE9, 0x42, 0x9F, 0x32, 0x00});
  Put(m, 0x481452, {0x8D, 0x24, 0x24});
  Put(m, 0x4811ff, {0x83, 0x7C, 0x24, 0x04, 0x40, 0x75, 0x01, 0x40, 0xC2, 0x04, 0x00});
  // Nine entries per table, one per series. For s = 2, the entry at 0x8af378 and the one at
  // 0x8bc7f4 both hold 0x9a1198.
  for (std::uint32_t s = 0; s < 9; ++s) {
    PutU32(m, 0x8af370 + 4 * s, 0x9a1188 + 8 * s);
    PutU32(m, 0x8bc7dc + 12 * s, 0x9a1188 + 8 * s);
  }
  // Each address in this set gets the same one of two single-byte values, chosen by on alone.
  for (std::uint32_t a : {0x61123e, 0x611251, 0x6112a9, 0x61138c, 0x611c20, 0x611563, 0x6108cf,
                          0x5d8984, 0x5ea006, 0x5ea2de, 0x4b8ebc})
    m[a] = on ? 0x40 : 0x24;
  // A second set of single bytes, also chosen by on alone, with its own pair of values.
  for (std::uint32_t a : {0x610160, 0x6115de, 0x61183d, 0x6119ae, 0x62a61a, 0x62ad98, 0x47b0aa, 0x4811ea,
                          0x4815cf, 0x48161a, 0x5d7916, 0x5d7942, 0x5d8cb1, 0x5e9e5b, 0x5e9eae,
                          0x5e9fe3, 0x5ea2af})
    m[a] = on ? 0x3F : 0x23;
  if (on) {
    Put(m, 0x490c8a, {0xE9, 0x71, 0x33, 0x48, 0x00});
    Put(m, 0x49163a, {0xE9, 0xD9, 0x29, 0x48, 0x00, 0x90});
  } else {
    Put(m, 0x490c8a, {0x33, 0xC0, 0xC2, 0x04, 0x00});
    Put(m, 0x49163a, {0x8D, 0xB9, 0x28, 0x39, 0x08, 0x00});
  }
  // Per-series values from two bases with a step of 2: series 3 gets 4227 at 0x9a0d34 and 3282 at
  // 0x9a0e64.
  for (std::uint32_t s = 0; s < 9; ++s) {
    PutU32(m, 0x9a0d28 + 4 * s, 4221 + 2 * s);
    PutU32(m, 0x9a0e58 + 4 * s, 3276 + 2 * s);
  }
  // These are the slots just after the ninth series of each table: 0x9a0d28 + 4 * 9 = 0x9a0d4c and
  // 0x9a0e58 + 4 * 9 = 0x9a0e7c.
  PutU32(m, 0x9a0d4c, 0xFFFFFFFF);
  PutU32(m, 0x9a0e7c, 0xFFFFFFFF);
  // One entry per technology number 0 to 63, in a 4-byte table from 0x9a0d50 and a 12-byte table
  // from 0x9a0e80. For n = 1 these are 4097 at 0x9a0d54 and 3069, 3067 and 3068 at 0x9a0e8c,
  // 0x9a0e90 and 0x9a0e94.
  for (std::uint32_t n = 0; n < 64; ++n) {
    PutU32(m, 0x9a0d50 + 4 * n, 4096 + n);
    PutU32(m, 0x9a0e80 + 12 * n, 3066 + 3 * n);
    PutU32(m, 0x9a0e84 + 12 * n, 3064 + 3 * n);
    PutU32(m, 0x9a0e88 + 12 * n, 3065 + 3 * n);
  }
  // The words right after each 64-entry table: 0x9a0d50 + 4 * 64 = 0x9a0e50 and 0x9a0e80 + 12 * 64
  // = 0x9a1180. The next word after 0x9a1184 is 0x9a1188, where the per-series values at the top
  // begin.
  for (std::uint32_t a : {0x9a0e50, 0x9a0e54, 0x9a1180, 0x9a1184}) PutU32(m, a, 0xFFFFFFFF);

  // Each of these places holds the 4-byte table's start when on is true and 0x8bac80 otherwise.
  for (std::uint32_t a : {0x6111d9, 0x6111f0, 0x61122d, 0x611253, 0x611296, 0x6112b1, 0x611383,
                          0x611be3, 0x611547, 0x610825, 0x610896, 0x6108a9, 0x6108bd, 0x611843})
    PutU32(m, a, on ? 0x9a0d50 : 0x8bac80);
  // Rewrites the 24-byte records first to last inclusive, at offsets 6 to 23 and leaving offsets 0
  // to 5 alone. The owner is stored low byte first, so 0x0F53 puts 0x53 at offset 8 and 0x0F at
  // offset 9.
  const auto reset = [&m](std::uint32_t first, std::uint32_t last, std::uint16_t owner) {
    for (std::uint32_t r = first; r <= last; ++r) {
      Put(m, kUiRecords + r * 24 + 6, {0x00, 0x00, static_cast<std::uint8_t>(owner),
                                       static_cast<std::uint8_t>(owner >> 8), 0xFF, 0xFF, 0x01, 0x00});
      Put(m, kUiRecords + r * 24 + 14, std::vector<std::uint8_t>(10, 0));
    }
  };
  // With on, records 3932 to 4159 (228 of them) are reset.
  if (on) reset(3932, 4159, 0x0F53);
  // Written after the reset, so with on the byte at offset 6 of record 4000 is 0xE1 rather than
  // the reset's zero.
  Put(m, kUiRecords + 4000 * 24, {0, 0, 0, 0, 0, 0, on ? std::uint8_t{0xE1} : std::uint8_t{0xD1}});
  if (on) {
    Put(m, 0x610f27, {0xEB, 0x31});
    PutU32(m, 0x611031, 0x9a0d28);
    Put(m, 0x61104e, {0xE9, 0x05, 0x30, 0x30, 0x00});
  } else {
    Put(m, 0x610f27, {0x8B, 0xCE});
    PutU32(m, 0x611031, 0x8bad88);
    Put(m, 0x61104e, {0xBF, 0x4C, 0xAD, 0x8B, 0x00});
  }

  for (std::uint32_t a : {0x62a953, 0x62b243}) PutU32(m, a, on ? 0x9a0e80 : 0x8bb6b0);
  for (std::uint32_t a : {0x62a80d, 0x62a84b, 0x62a8c3, 0x62adb0, 0x62ae45, 0x62afd4, 0x62a910})
    PutU32(m, a, on ? 0x9a0e84 : 0x8bb6b4);
  for (std::uint32_t a : {0x62a96c, 0x62b25d}) PutU32(m, a, on ? 768 : 432);
  for (std::uint32_t a : {0x62ae77, 0x62b091}) PutU32(m, a, on ? 0x9a1184 : 0x8bb864);
  PutU32(m, 0x62ac87, on ? 3268 : 3255);
  PutU32(m, 0x62aca9, on ? 3264 : 3251);
  PutU32(m, 0x62b269, on ? 3266 : 3253);
  PutU32(m, 0x62b28b, on ? 3262 : 3249);
  if (on) {
    // For n = 0, record 3065 gets 2 at offset 6 and 9 at offset 12, and record 3066 gets 6 and
    // 0xFFFF. For n = 63 the second record is 3064 + 189 + 2 = 3255, the last one reset here, so
    // every overwrite falls inside the reset range.
    reset(2956, 3255, 0x0B63);
    for (std::uint32_t n = 0; n < 64; ++n) {
      const std::uint32_t r = 3064 + 3 * n;
      PutInt(m, kUiRecords + (r + 1) * 24 + 6, 2, 2);
      PutInt(m, kUiRecords + (r + 1) * 24 + 12, 2, 9);
      PutInt(m, kUiRecords + (r + 2) * 24 + 6, 2, 6);
      PutInt(m, kUiRecords + (r + 2) * 24 + 12, 2, 0xFFFF);
    }
  }
  // Like record 4000 above, this is written after the reset, with its own pair of values for the
  // byte at offset 6.
  Put(m, kUiRecords + 3000 * 24, {0, 0, 0, 0, 0, 0, on ? std::uint8_t{0xE2} : std::uint8_t{0xD2}});
  if (on) {
    Put(m, 0x62b0ac, {0xE9, 0x2E, 0x00, 0x00, 0x00});
    PutU32(m, 0x62b121, 0x9a0e58);
    Put(m, 0x62b13b, {0xE9, 0x40, 0x8F, 0x2E, 0x00});
  } else {
    Put(m, 0x62b0ac, {0x68, 0xB0, 0x9B, 0x7E, 0x00});
    PutU32(m, 0x62b121, 0x8bb8b8);
    Put(m, 0x62b13b, {0xBF, 0x7C, 0xB8, 0x8B, 0x00});
  }

  if (on) {
    // The lists are packed one after another from 0x9a0c00, and each series' 12-byte entry gets
    // the list's start at +4 and its length at +8. With the built-in lists of five words each,
    // series s starts at 0x9a0c00 + 20 * s.
    std::uint32_t cursor = 0x9a0c00;
    for (std::uint32_t s = 0; s < lists.size(); ++s) {
      PutU32(m, 0x8bc7e0 + 12 * s, cursor);
      for (std::uint32_t v : lists[s]) {
        PutU32(m, cursor, v);
        cursor += 4;
      }
      PutU32(m, 0x8bc7e4 + 12 * s, static_cast<std::uint32_t>(lists[s].size()));
    }
    // 0x9a0c00 + 4 * 73 = 0x9a0d24, just past room for all 64 technologies plus nine leading 1s.
    // The lists built from all 64 end exactly here.
    PutU32(m, 0x9a0d24, 0xFFFFFFFF);
  } else {
    // With on false, every series points at a 20-byte step from 0x8bc690 and has length 5,
    // whatever lists holds.
    for (std::uint32_t s = 0; s < 9; ++s) {
      PutU32(m, 0x8bc7e0 + 12 * s, 0x8bc690 + 20 * s);
      PutU32(m, 0x8bc7e4 + 12 * s, 5);
    }
  }
  for (std::uint32_t a : {0x4c4095, 0x4c4320, 0x4c4ed1}) PutU32(m, a, on ? 334 : 306);

  // Expected in both modes.
  Put(m, 0x9140a8, {0xB8, 0x57, 0x00, 0x00, 0x00, 0x68, 0xC4, 0x09, 0x00, 0x00, 0xE9, 0x5D, 0x3B, 0xCC, 0xFF, 0xCC});
  Put(m, 0x5d7c0f, on ? std::vector<std::uint8_t>{0xE9, 0x94, 0xC4, 0x33, 0x00}
                      : std::vector<std::uint8_t>{0x68, 0xC4, 0x09, 0x00, 0x00});
  // These three places follow shown rather than on.
  Put(m, 0x62a97d, shown ? std::vector<std::uint8_t>{0xE9, 0xD6, 0x99, 0x2E, 0x00}
                         : std::vector<std::uint8_t>{0xE8, 0x98, 0xD1, 0x0D, 0x00});
  Put(m, 0x6112ea, shown ? std::vector<std::uint8_t>{0xE9, 0xA1, 0x32, 0x30, 0x00}
                         : std::vector<std::uint8_t>{0xE8, 0x01, 0xEE, 0xFF, 0xFF});
  Put(m, 0x5d7c1a, shown ? std::vector<std::uint8_t>{0xE9, 0x09, 0xCC, 0x33, 0x00}
                         : std::vector<std::uint8_t>{0xE8, 0x61, 0x1B, 0xFB, 0xFF});
  Put(m, 0x5d78bf, on ? std::vector<std::uint8_t>{0xE9, 0x5C, 0xD0, 0x33, 0x00}
                      : std::vector<std::uint8_t>{0x8B, 0x0E, 0x8B, 0x51, 0x04});
  Put(m, 0x5bd298, on ? std::vector<std::uint8_t>{0xB8, 0x17, 0x00} : std::vector<std::uint8_t>{0x05, 0x33, 0x01});
  return m;
}

using ExpandedTree = TechWriterFixture;

TEST_F(ExpandedTree, OffWritesTheGamesTablesAndTheAlwaysPart) {
  auto g = NewGame();
  g->form.CkBxShowExclusiveTech.SetChecked(true);  // nothing without the tree
  WriteExpandedTechTree(g->form);
  // shown is passed as false although the box is checked, so with the tree off the three shown
  // places must keep their unshown values.
  EXPECT_EQ(Diff(TreeMap(false, false, {}), g->Written()), "");
  // The off write leaves no message.
  EXPECT_TRUE(g->ui.messages.empty());
}

TEST_F(ExpandedTree, OnWithTheBuiltInTechnologiesListsFourPerSeries) {
  struct Case {
    const char* name;
    bool show;
  };
  // Both settings of the shown box must give the same map apart from the three places TreeMap ties
  // to shown.
  for (const Case c : {Case{"shown", true}, Case{"not shown", false}}) {
    SCOPED_TRACE(c.name);
    auto g = NewGame();
    g->form.CkBxExpandTech.SetChecked(true);
    g->form.CkBxShowExclusiveTech.SetChecked(c.show);
    WriteExpandedTechTree(g->form);
    EXPECT_EQ(Diff(TreeMap(true, c.show, BuiltInLists()), g->Written()), "");
    // Series 2: 1, then 279 to 282.
    EXPECT_EQ(g->U32(0x8bc7e0 + 24), 0x9a0c00 + 2 * 20u);
    // The word at 0x9a0c00 + 40 is series 2's leading 1, so the word 4 bytes on is technology 8
    // (279) and the one 16 bytes on is technology 11 (282).
    EXPECT_EQ(g->U32(0x9a0c00 + 40 + 4), 279u);
    EXPECT_EQ(g->U32(0x9a0c00 + 40 + 16), 282u);
  }
}

TEST_F(ExpandedTree, TheListsSkipDeletedNumbersAndEndAtTheirLimit) {
  struct Case {
    const char* name;
    std::function<void(TMainForm&)> edit;
    std::vector<std::vector<int>> techs;
  };
  std::vector<std::vector<int>> builtIn(9);
  for (int n = 0; n < 36; ++n) builtIn[n / 4].push_back(n);
  std::vector<std::vector<int>> deleted = builtIn;
  // Numbers 36 to 45, except 42, join series n % 9, so 36 and 45 join series 0. Because 42 % 9 =
  // 6, series 6 keeps only its four built-in technologies.
  for (int n = 36; n <= 45; ++n)
    if (n != 42) deleted[n % 9].push_back(n);
  std::vector<std::vector<int>> full = builtIn;
  // Since 5 and 9 share no factor, each run of nine numbers puts one technology in every series.
  // For example, 36 goes to series 0 and 37 to series 5.
  for (int n = 36; n < 64; ++n) full[(n * 5) % 9].push_back(n);
  const Case cases[] = {
      {"0 to 45 without 42",
       [](TMainForm& f) {
         for (int n = 36; n <= 45; ++n)
           if (n != 42) f.LstVwTechC.AddItem(TechFixture::CommonRow(n, n % 9, 5, -1, ""));
       },
       deleted},
      {"all 64",
       [](TMainForm& f) {
         for (int n = 36; n < 64; ++n) f.LstVwTechC.AddItem(TechFixture::CommonRow(n, (n * 5) % 9, 5, -1, ""));
       },
       full},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto g = NewGame();
    g->form.CkBxExpandTech.SetChecked(true);
    c.edit(g->form);
    WriteExpandedTechTree(g->form);
    // The expected lists hold exactly the numbers added, so a missing number leaves no entry and
    // no gap in the packed words.
    EXPECT_EQ(Diff(TreeMap(true, false, ListsOf(c.techs)), g->Written()), "");
  }
}

TEST_F(ExpandedTree, TheJumpsIntoEarlierCodeGoOnlyWhereThatCodeIsInTheGame) {
  for (const bool hosts : {false, true}) {
    SCOPED_TRACE(hosts ? "with the earlier steps" : "alone");
    // Called on each pass before the game is made.
    ClearPatchStores();
    auto g = NewGame();
    if (hosts) {
      WriteComboSkillBaseCode(g->form);
      WriteTreasureRules(g->form);
    }
    // The host steps' writes are cleared, so Written holds only this writer's bytes.
    g->game->ClearWrites();
    g->form.CkBxExpandTech.SetChecked(true);
    WriteExpandedTechTree(g->form);
    ByteMap expected = TreeMap(true, false, BuiltInLists());
    // The two extra places are expected only when the host code is in the game.
    if (hosts) {
      Put(expected, 0x4890f4, {0xE9, 0xFF, 0xB1, 0x48, 0x00});
      Put(expected, 0x8ea330, {0xE9, 0xE3, 0x9F, 0x02, 0x00, 0xCC, 0xCC});
    }
    EXPECT_EQ(Diff(expected, g->Written()), "");
    const auto& outcome = g->form.WriterOutcomes.back();
    // A note is recorded exactly when the host code is absent.
    EXPECT_EQ(outcome.notes.empty(), hosts);
  }
}

TEST_F(ExpandedTree, TablesItCannotTakeOrAMissingLayoutLeaveTheGameAsItWas) {
  {
    auto g = NewGame();
    g->form.CkBxExpandTech.SetChecked(true);
    // A series cell that is not an integer makes the writer write nothing and give exactly one
    // message, containing the text checked below.
    g->form.LstVwTechC.SetSubItem(3, common_col::kSeries, "一");
    WriteExpandedTechTree(g->form);
    EXPECT_TRUE(g->Written().empty());
    ASSERT_EQ(g->ui.messages.size(), 1u);
    EXPECT_NE(g->ui.messages[0].find("扩展科技树未写入游戏"), std::string::npos);
  }
  {
    auto g = NewGame();
    // Deleting series row 8 leaves eight series. The write is then refused with one message even
    // though the expand box is never checked here.
    g->form.LstVwTechS.DeleteItem(8);
    WriteExpandedTechTree(g->form);
    EXPECT_TRUE(g->Written().empty());
    EXPECT_EQ(g->ui.messages.size(), 1u);
  }
  {
    // Without this layout file the writer throws, and Written is still empty afterwards.
    std::filesystem::remove(dir.path() / "ui-data" / "NewTechResearch-Enable.kui");
    auto g = NewGame();
    g->form.CkBxExpandTech.SetChecked(true);
    EXPECT_ANY_THROW(WriteExpandedTechTree(g->form));
    EXPECT_TRUE(g->Written().empty());
  }
}

}  // namespace
}  // namespace kelm::test
