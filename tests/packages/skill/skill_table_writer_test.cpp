// WriteSkillTable: the default table's byte image, rows that keep the
// game's own fields, effects packed to the front, texts cut to their fields
// in the game's codes, the progress positions, a table that changes
// while the step runs, and a write after the rows changed.
#include "packages/skill/skill_table_writer.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "common/edition.h"
#include "common/file_io.h"
#include "common/gbk.h"
#include "common/temp_dir.h"
#include "config/config_file.h"
#include "config/writer.h"
#include "packages/skill/config.h"
#include "packages/skill/skill_file.h"
#include "rules/support/game_window.h"
#include "skill_fixture.h"

namespace kelm::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Program text in the game's codes, as the simplified-Chinese edition gets
// it unless told otherwise.
Bytes GameCodes(const std::string& utf8, std::size_t length, bool simplified = true) {
  std::string text = GbkToBig5(GbkFromUtf8(utf8), simplified);
  text.resize(length, '\0');
  return {text.begin(), text.end()};
}

std::uint32_t TableGameRecord(int k) { return kGameSkillRecords + static_cast<std::uint32_t>(k) * 108; }
std::uint32_t AddedRecord(int k) { return kAddedSkillRecords + static_cast<std::uint32_t>(k - 100) * 108; }
std::uint32_t Combo(int k) { return kSkillComboRecords + static_cast<std::uint32_t>(k) * 30; }

// What a row leaves in the game, laid out as the game reads it.
void PutRow(ByteMap& m, int k, const std::vector<std::string>& f, bool simplified = true) {
  const bool own = k < 100;
  const std::uint32_t record = own ? TableGameRecord(k) : AddedRecord(k);
  Put(m, record + 4, GameCodes(f[0], 9, simplified));
  Put(m, record + 13, Bytes(15, 0));
  if (!own || !f[1].empty()) Put(m, record + 28, GameCodes(f[1], 68, simplified));
  if (!f[3].empty()) PutInt(m, record + 96, 4, static_cast<std::uint32_t>(std::stoi(f[3])));
  if (!own || !f[2].empty()) {
    const auto& names = SkillCategories();
    const auto at = std::find(names.begin(), names.end(), f[2]);
    PutInt(m, record + 100, 4, at == names.end() ? 0 : static_cast<std::uint32_t>(at - names.begin()));
  }
  std::uint32_t at = Combo(k);
  for (int i = 4; i < 16; ++i) {
    if (f[i].empty()) continue;
    PutInt(m, at, 2, static_cast<std::uint32_t>(std::stoul(f[i])));
    at += 2;
  }
  for (; at < Combo(k) + 24; at += 2) PutInt(m, at, 2, 0xFFFF);
  for (std::uint32_t t = 0; t < 6; ++t) Put(m, Combo(k) + 24 + t, {static_cast<std::uint8_t>(f[16][t] == 'O')});
  if (own) {
    PutInt(m, kSkillNameIndex + static_cast<std::uint32_t>(k) * 8, 4, static_cast<std::uint32_t>(k));
    Put(m, kSkillNameIndex + static_cast<std::uint32_t>(k) * 8 + 4, GameCodes(f[0], 4, simplified));
  }
}

// The tables as the reset leaves them.
ByteMap ResetTables() {
  ByteMap m;
  for (int k = 100; k < 1000; ++k) {
    Put(m, AddedRecord(k), {0x0C, 0xC9, 0x79, 0x00, 0xB7, 0x73, 0xBC, 0x57});
    Put(m, AddedRecord(k) + 8, Bytes(100, 0));
  }
  for (int k = 0; k < 1000; ++k) {
    Put(m, Combo(k), Bytes(24, 0xFF));
    Put(m, Combo(k) + 24, Bytes(6, 0));
  }
  return m;
}

// What a write of the table as it now stands gives: the reset tables, then
// for each number the first row captioned with it.
ByteMap ImageOf(const TMainForm& form) {
  ByteMap m = ResetTables();
  std::set<int> seen;
  for (const TListItem& row : form.LstVwSkill.Items())
    if (const auto k = SkillNumberOf(row); k && seen.insert(*k).second)
      PutRow(m, *k, row.SubItems, form.SpBtnSChn.Down());
  return m;
}

// The window under test is the fixture's; its game is an in-memory one.
struct SkillWriter : ::testing::Test {
  GameWindow w{0x5c11};
  TMainForm& form = w.form;
  FakeUi& ui = w.ui;
  SkillWriter() { ClearPatchStores(); }
  ~SkillWriter() override { ClearPatchStores(); }

  int RowOf(int k) { return FindSkillRow(form.LstVwSkill, k); }
  void SetRow(int k, std::vector<std::string> fields) {
    fields.resize(17);
    const int at = RowOf(k);
    if (at < 0)
      form.LstVwSkill.AddItem(TListItem{std::to_string(k), fields, false});
    else
      form.LstVwSkill.SetItem(at, TListItem{std::to_string(k), fields, false});
  }
};

TEST_F(SkillWriter, TheDefaultTableGivesItsByteImage) {
  WriteSkillTable(form);
  EXPECT_TRUE(ui.messages.empty());
  ByteMap expected = ResetTables();
  for (const TListItem& row : form.LstVwSkill.Items()) PutRow(expected, std::stoi(row.Caption), row.SubItems);
  EXPECT_EQ(Diff(expected, w.Written()), "");

  // Of the 900 added records only 255's carries data.
  int changed = 0;
  for (int k = 100; k < 1000; ++k)
    changed += w.game->Peek(AddedRecord(k) + 4, 4) != Bytes{0xB7, 0x73, 0xBC, 0x57};
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(w.game->Peek(AddedRecord(255) + 4, 9), (Bytes{' ', ' ', ' ', ' ', 0, 0, 0, 0, 0}));
  // Skill 0: its effects, troop kinds and name index entry.
  EXPECT_EQ(w.game->Peek(Combo(0), 30),
            (Bytes{0, 0, 1, 0, 35, 0, 36, 0, 37, 0, 38, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                   0xFF, 0xFF, 0xFF, 0xFF, 1, 1, 1, 1, 0, 0}));
  EXPECT_EQ(w.game->PeekU32(kSkillNameIndex), 0u);
  EXPECT_EQ(w.game->Peek(kSkillNameIndex + 4, 4), GameCodes("飞将", 4));
  EXPECT_EQ(w.game->Peek(TableGameRecord(0) + 96, 8), (Bytes{4, 0, 0, 0, 0, 0, 0, 0}));
}

// A neutral row of the game's own skills rewrites its name (and the zeros
// after it) but not the game's description, category and level.
TEST_F(SkillWriter, EmptyFieldsOfTheGamesOwnSkillsKeepTheGamesValues) {
  WriteSkillTable(form);
  for (std::uint32_t offset : {0u, 1u, 2u, 3u, 28u, 60u, 95u, 96u, 99u, 100u, 103u, 104u, 107u})
    EXPECT_FALSE(w.WrittenAt(TableGameRecord(4) + offset)) << offset;
  for (std::uint32_t offset : {4u, 12u, 13u, 27u}) EXPECT_TRUE(w.WrittenAt(TableGameRecord(4) + offset)) << offset;
  EXPECT_EQ(w.game->Peek(Combo(4), 4), (Bytes{4, 0, 0xFF, 0xFF}));

  // The same empty fields of an added skill are written as empty.
  SetRow(400, {"新", "", "", ""});
  w.game->ClearWrites();
  WriteSkillTable(form);
  EXPECT_EQ(w.game->Peek(AddedRecord(400) + 28, 4), (Bytes{0, 0, 0, 0}));
  EXPECT_TRUE(w.WrittenAt(AddedRecord(400) + 100));
}

TEST_F(SkillWriter, EffectsArePackedToTheFrontAndOnlyEffectNumbersCount) {
  struct Case {
    std::vector<std::string> effects;
    Bytes expected;  // the first effect words, then FFFF
  } cases[] = {
      {{"5", "", "7"}, {5, 0, 7, 0}},
      {{"", "", "", "", "", "", "", "", "", "", "", "300"}, {0x2C, 0x01}},
      {{"x", "-1", "60000", "59999", "0", "+3"}, {0x5F, 0xEA, 0, 0, 3, 0}},
      {{}, {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> fields = {"甲", "", "", "1"};
    fields.insert(fields.end(), c.effects.begin(), c.effects.end());
    fields.resize(16);
    fields.push_back("OXXXXO");
    SetRow(150, fields);
    WriteSkillTable(form);
    Bytes expected = c.expected;
    expected.resize(24, 0xFF);
    for (std::uint8_t flag : {1, 0, 0, 0, 0, 1}) expected.push_back(flag);
    EXPECT_EQ(w.game->Peek(Combo(150), 30), expected) << c.effects.size();
  }
}

// A level that is no number leaves the record's level; a category that is
// none of the nine is 0; short flags count as "X".
TEST_F(SkillWriter, UndefinedFieldsOfARow) {
  SetRow(5, {"操", "说明", "不明", "高", "", "", "", "", "", "", "", "", "", "", "", "", "OO"});
  form.LstVwSkill.SetItem(RowOf(6), TListItem{"6", {"短"}, false});
  WriteSkillTable(form);
  EXPECT_FALSE(w.WrittenAt(TableGameRecord(5) + 96));
  EXPECT_EQ(w.game->PeekU32(TableGameRecord(5) + 100), 0u);
  EXPECT_TRUE(w.WrittenAt(TableGameRecord(5) + 100));
  EXPECT_EQ(w.game->Peek(Combo(5) + 24, 6), (Bytes{1, 1, 0, 0, 0, 0}));
  EXPECT_EQ(w.game->Peek(Combo(6), 2), (Bytes{0xFF, 0xFF}));
  EXPECT_EQ(w.game->Peek(TableGameRecord(6) + 4, 2), GameCodes("短", 2));
}

// Texts from files may be longer than the dialog allows: they are cut
// before a character that does not fit whole.
TEST_F(SkillWriter, TextsAreCutToTheirFieldsInTheGamesCodes) {
  struct Case {
    bool simplified;
    std::string name;
    Bytes record;  // the 9 name bytes of the record
    Bytes index;   // the 4 bytes of the name index entry
  } cases[] = {
      {true, "神", {0xAF, 0xAB, 0, 0, 0, 0, 0, 0, 0}, {0xAF, 0xAB, 0, 0}},
      {false, "神", {0xC9, 0xF1, 0, 0, 0, 0, 0, 0, 0}, {0xC9, 0xF1, 0, 0}},
      {false, "五个全角字", {0xCE, 0xE5, 0xB8, 0xF6, 0xC8, 0xAB, 0xBD, 0xC7, 0}, {0xCE, 0xE5, 0xB8, 0xF6}},
      {false, "a五个全角字", {'a', 0xCE, 0xE5, 0xB8, 0xF6, 0xC8, 0xAB, 0xBD, 0xC7}, {'a', 0xCE, 0xE5, 0}},
  };
  for (const Case& c : cases) {
    if (c.simplified) form.SpBtnSChn.SetDown(true);
    else form.SpBtnTChn.SetDown(true);
    SetRow(8, {c.name});
    WriteSkillTable(form);
    EXPECT_EQ(w.game->Peek(TableGameRecord(8) + 4, 9), c.record) << c.name;
    EXPECT_EQ(w.game->Peek(kSkillNameIndex + 8 * 8 + 4, 4), c.index) << c.name;
  }
  // 61 + 8 bytes: the last character does not fit the 68 bytes whole.
  SetRow(9, {"九", std::string(61, 'd') + "说明说明"});
  WriteSkillTable(form);
  const Bytes description = w.game->Peek(TableGameRecord(9) + 28, 68);
  EXPECT_EQ(Bytes(description.begin() + 61, description.end()), (Bytes{0xCB, 0xB5, 0xC3, 0xF7, 0xCB, 0xB5, 0}));
}

// A write after rows were changed, emptied or removed writes what a first
// write of the table as it now stands would.
TEST_F(SkillWriter, ASecondWriteFollowsTheRowsAsTheyNowStand) {
  SetRow(5, {"操", "说明", "攻击", "2", "7", "8", "", "", "", "", "", "", "", "", "", "", "OOOOOO"});
  SetRow(400, {"新", "说明", "防御", "1", "9", "", "", "", "", "", "", "", "", "", "", "", "XOXOXO"});
  SetRow(401, {"另", "另说明", "计略", "4", "11", "12", "13", "", "", "", "", "", "", "", "", "", "OXXXXX"});
  WriteSkillTable(form);

  SetRow(5, {"操作", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "XXXXXX"});
  SetRow(400, {"新新", "说", "防御", "3", "", "10", "", "", "", "", "", "", "", "", "", "", "OOXXOO"});
  form.LstVwSkill.DeleteItem(RowOf(401));
  form.LstVwSkill.DeleteItem(RowOf(7));
  w.game->ClearWrites();
  WriteSkillTable(form);
  ByteMap expected = ResetTables();
  for (const TListItem& row : form.LstVwSkill.Items()) PutRow(expected, std::stoi(row.Caption), row.SubItems);
  EXPECT_EQ(Diff(expected, w.Written()), "");
}

// The writer keeps each skill's bytes while its row stays as it was: a
// change through any of the ways the rows change reaches the next write,
// whatever the write before kept. Each case starts from a table with added
// skills, written once.
TEST_F(SkillWriter, EveryWayTheRowsChangeReachesTheNextWrite) {
  const auto added = [](const std::string& name, const std::string& effect) {
    return Fields({name, "说明" + name, "防御", "2", effect, "", "", "", "", "", "", "", "", "", "", "", "OXOXOX"});
  };
  const auto select = [](TMainForm& f, int k) { f.LstVwSkill.Select(FindSkillRow(f.LstVwSkill, k)); };
  TempDir dir;
  // The configuration of another window whose rows differ from the fixture's.
  const std::string otherConfig = [&] {
    TMainForm other;
    other.LstVwSkill.SetItem(FindSkillRow(other.LstVwSkill, 3), TListItem{"3", added("三", "40"), false});
    other.LstVwSkill.AddItem(TListItem{"402", added("载", "41"), false});
    const config::ElementGroup* const groups[] = {&config::SkillTableElements()};
    return config::ConfigDocumentText(other, groups);
  }();

  struct Case {
    const char* what;
    std::function<void(TMainForm&, FakeUi&)> change;
  } cases[] = {
      {"the dialog modifies a row",
       [&](TMainForm& f, FakeUi& u) {
         select(f, 400);
         u.onShowModal = [](TForm& shown) {
           auto& d = dynamic_cast<TSkillForm&>(shown);
           d.EdName.SetText("改");
           d.CbBxLevel.SetItemIndex(3);
           d.CkBxSkillMatchQA.SetChecked(false);
           return ModalResult::Ok;
         };
         NSkillModifyClick(f);
       }},
      {"the dialog creates a row",
       [](TMainForm& f, FakeUi& u) {
         u.onShowModal = [](TForm& shown) {
           dynamic_cast<TSkillForm&>(shown).EdName.SetText("创");
           return ModalResult::Ok;
         };
         NSkillCreateClick(f);
       }},
      {"a row is deleted",
       [&](TMainForm& f, FakeUi& u) {
         select(f, 401);
         u.answers.push_back(true);
         NSkillDeleteClick(f);
       }},
      {"a row gets its defaults back",
       [&](TMainForm& f, FakeUi& u) {
         select(f, 5);
         u.answers.push_back(true);
         SpBtnSkillDefaultClick(f);
       }},
      {"a field is set in place",
       [](TMainForm& f, FakeUi&) { f.LstVwSkill.SetSubItem(FindSkillRow(f.LstVwSkill, 400), skill_cell::kTroops, "OOOOOO"); }},
      {"a field is set in place on a game's own skill",
       [](TMainForm& f, FakeUi&) { f.LstVwSkill.SetSubItem(FindSkillRow(f.LstVwSkill, 9), skill_cell::kDescription, "新说明"); }},
      {"a caption moves a row to another number",
       [](TMainForm& f, FakeUi&) { f.LstVwSkill.SetCaption(FindSkillRow(f.LstVwSkill, 401), "777"); }},
      {"a sort puts another row of the same number first",
       [](TMainForm& f, FakeUi&) {
         f.LstVwSkill.CustomSort([](const TListItem& a, const TListItem& b) {
           return (b.SubItems[0] == "重") - (a.SubItems[0] == "重");
         });
       }},
      {"the table is cleared", [](TMainForm& f, FakeUi&) { f.LstVwSkill.ClearItems(); }},
      {"every row is set at once",
       [&](TMainForm& f, FakeUi&) {
         std::vector<TListItem> rows = f.LstVwSkill.Items();
         rows[0].SubItems = added("零", "42");
         f.LstVwSkill.SetItems(std::move(rows));
       }},
      {"a table file is imported",
       [&](TMainForm& f, FakeUi& u) {
         const std::string path = dir.file("in.kskl");
         WriteFileAtomically(path, GbkFromUtf8("0,入,入说明,攻击,3,43,,,,,,,,,,,,OOOOOO,\r\n"
                                               "500,五百,说明,行军,1,44,45,,,,,,,,,,,XXXXXO,\r\n"));
         u.openAnswers.push_back(path);
         f.AppDir = dir.str();
         SpBtnSkillImportClick(f);
       }},
      {"a configuration is loaded",
       [&](TMainForm& f, FakeUi&) {
         const config::ElementGroup* const groups[] = {&config::SkillTableElements()};
         config::LoadConfigBytes(f, otherConfig, groups);
       }},
      {"the edition changes", [](TMainForm& f, FakeUi&) { f.SpBtnTChn.SetDown(true); }},
  };
  for (const Case& c : cases) {
    GameWindow window(0x5c12);
    TMainForm& f = window.form;
    TListView& list = f.LstVwSkill;
    list.AddItem(TListItem{"400", added("甲", "30"), false});
    list.AddItem(TListItem{"401", added("乙", "31"), false});
    list.SetItem(FindSkillRow(list, 5), TListItem{"5", added("五", "32"), false});
    list.AddItem(TListItem{"5", added("重", "33"), false});  // a second row of 5: the first one counts
    WriteSkillTable(f);
    ASSERT_TRUE(window.ui.messages.empty()) << c.what;

    const std::vector<TListItem> before = list.Items();
    const ByteMap first = ImageOf(f);
    c.change(f, window.ui);
    ASSERT_TRUE(window.ui.messages.empty()) << c.what << ": " << window.ui.messages.front();
    ASSERT_TRUE(ImageOf(f) != first) << c.what << ": the change should change what reaches the game";
    window.game->ClearWrites();
    WriteSkillTable(f);
    EXPECT_EQ(Diff(ImageOf(f), window.Written()), "") << c.what;
  }
}

// The kept bytes are the ones of the last write, whichever window made
// them: windows written in turn each get their own rows, and a row set
// back to what it was before gives the bytes it gave then.
TEST_F(SkillWriter, WindowsWrittenInTurnEachGetTheirOwnRows) {
  GameWindow other(0x5c13);
  other.form.LstVwSkill.SetSubItem(FindSkillRow(other.form.LstVwSkill, 2), skill_cell::kName, "其他");
  SetRow(2, Fields({"本", "本说明", "补助", "1", "50", "", "", "", "", "", "", "", "", "", "", "", "OXXXXX"}));
  for (int turn = 0; turn < 3; ++turn) {
    for (GameWindow* window : {&w, &other}) {
      window->game->ClearWrites();
      WriteSkillTable(window->form);
      EXPECT_EQ(Diff(ImageOf(window->form), window->Written()), "") << turn;
    }
    // A change and its undoing between the turns.
    const int row = FindSkillRow(other.form.LstVwSkill, 2);
    const std::string name = other.form.LstVwSkill.Item(row).SubItems[skill_cell::kName];
    other.form.LstVwSkill.SetSubItem(row, skill_cell::kName, turn % 2 ? "其他" : "又一");
    SetRow(2 + turn, Fields({"本" + std::to_string(turn), "", "", "", "51", "", "", "", "", "", "", "", "", "", "", "", "XXOXXX"}));
    EXPECT_NE(other.form.LstVwSkill.Item(row).SubItems[skill_cell::kName], name);
  }
}

TEST_F(SkillWriter, EachProgressPositionIsSetOnceFrom5To79) {
  std::vector<int> seen;
  ui.onProcessMessages = [&] { seen.push_back(form.ProgBar.Position()); };
  WriteSkillTable(form);
  std::vector<int> expected;
  for (int p = 5; p <= 79; ++p) expected.push_back(p);
  EXPECT_EQ(seen, expected);
}

// The window's events run during the step; what it writes is the table as
// the step found it.
TEST_F(SkillWriter, ATableChangedDuringTheStepIsWrittenAsItWasFound) {
  ui.onProcessMessages = [&] {
    if (form.LstVwSkill.Count() > 0) form.LstVwSkill.ClearItems();
  };
  WriteSkillTable(form);
  EXPECT_EQ(w.game->Peek(AddedRecord(255) + 4, 4), (Bytes{' ', ' ', ' ', ' '}));
  EXPECT_EQ(w.game->Peek(Combo(99), 2), (Bytes{99, 0}));
}

}  // namespace
}  // namespace kelm::test
