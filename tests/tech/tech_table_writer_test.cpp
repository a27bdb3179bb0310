// WriteTechTables: the golden write map of the built-in tables, the
// screen's records and arrows with the expanded tree, every field of full
// tables read back from the game, the arrow records' limit, texts cut on a
// whole character and terminated, and tables it cannot take.
#include "tech/tech_table_writer.h"

#include <gtest/gtest.h>

#include "common/edition.h"
#include "common/gbk.h"
#include "tech/tech_arrows.h"
#include "tech/tech_fixture.h"
#include "tech/tech_writer_fixture.h"

namespace kelm::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Gbk(const std::string& utf8, std::size_t size) {
  const std::string g = GbkFromUtf8(utf8);
  Bytes out(g.begin(), g.end());
  out.resize(size, 0);
  return out;
}

std::uint32_t Record(int j) { return j < 36 ? 0x7285280 + j * 108 : 0x9a0000 + (j - 36) * 108; }
std::uint32_t Exclusive(int k) { return 0x9a1200 + k * 68; }

Bytes ExclusiveReset() {
  Bytes r(68, 0);
  for (int i = 0; i < 6; i += 2) r[i] = 0xA2, r[i + 1] = 0x77;
  r[57] = 8;
  for (int i = 58; i < 68; ++i) r[i] = 0xFF;
  return r;
}

struct TableWriter : TechWriterFixture {
  // A game whose tree step ran, so the series routine's table is there.
  std::unique_ptr<TechGame> ReadyGame(std::function<void(TMainForm&)> edit = {}) {
    auto g = NewGame();
    if (edit) edit(g->form);
    WriteExpandedTechTree(g->form);
    g->game->ClearWrites();
    return g;
  }
};

TEST_F(TableWriter, TheBuiltInTablesWithoutTheExpandedTree) {
  auto g = ReadyGame();
  WriteTechTables(g->form);
  ByteMap m;
  for (int i = 0; i < 28; ++i) Put(m, 0x9a0000 + i * 108, {0x44, 0xCB, 0x79, 0x00, 0xB7, 0x73, 0xBC, 0x57});
  const std::vector<TListItem> series = DefaultTechSeriesRows();
  for (int i = 0; i < 9; ++i) {
    Put(m, 0x9a1188 + 8 * i, Gbk(series[i].SubItems[0], 8));
    m[0x5d77b8 + i] = static_cast<std::uint8_t>(std::stoi(series[i].SubItems[3]));
  }
  const std::vector<TListItem> common = DefaultCommonTechRows();
  for (int j = 0; j < 36; ++j) {
    const auto& f = common[j].SubItems;
    const std::uint32_t b = Record(j);
    Put(m, b + 4, Gbk(f[0], 9));
    Put(m, b + 13, Bytes(33, 0));
    Put(m, b + 46, Gbk(f[7], 40));
    if (GbkFromUtf8(f[7]).size() == 40) m[b + 86] = 0;  // a full description is ended
    PutInt(m, b + 88, 4, std::stoi(f[9]));
    PutInt(m, b + 92, 2, std::stoi(f[2]) - 1);
    PutInt(m, b + 94, 2, std::stoi(f[3]));
    PutInt(m, b + 96, 2, std::stoi(f[4]));
    PutInt(m, b + 98, 2, std::stoi(f[5]));
    PutInt(m, b + 100, 4, static_cast<std::uint32_t>(std::stoi(f[6])));
  }
  for (int k = 0; k < 128; ++k) Put(m, Exclusive(k), ExclusiveReset());
  EXPECT_EQ(Diff(m, g->Written()), "");
  EXPECT_TRUE(g->form.WriterOutcomes.back().notes.empty());
}

TEST_F(TableWriter, WithTheExpandedTreeEachTechnologyHasItsButtonAndArrows) {
  auto g = ReadyGame([](TMainForm& f) { f.CkBxExpandTech.SetChecked(true); });
  WriteTechTables(g->form);
  for (int j = 0; j < 36; ++j) {
    SCOPED_TRACE(j);
    const ScreenPoint at{(j % 4) * 106 + 30, (j / 4) * 34 + 45};
    const std::uint32_t colour = j / 4;  // the built-in series take the colours in order
    const std::uint16_t pictureA[] = {1097, 1106, 1115, 1124, 1151, 1160, 1133, 1142, 1550};
    const std::uint16_t pictureC[] = {1033, 1041, 1049, 1057, 1081, 1089, 1065, 1073, 1518};
    const std::uint32_t screen = 4096 + j, r = 3064 + 3 * j;
    EXPECT_EQ(g->UiU16(screen, 6), 5);
    EXPECT_EQ(g->UiU16(screen, 10), pictureC[colour]);
    EXPECT_EQ(g->UiU16(screen, 12), 8);
    EXPECT_EQ(g->UiU16(screen, 14), at.x);
    EXPECT_EQ(g->UiU16(screen, 16), at.y);
    EXPECT_EQ(g->UiU16(screen, 18), 80);
    EXPECT_EQ(g->UiU16(screen, 20), 32);
    EXPECT_EQ(g->UiU16(r, 10), 1031);
    EXPECT_EQ(g->UiU16(r, 14), at.x);
    EXPECT_EQ(g->UiU16(r + 1, 8), r);
    EXPECT_EQ(g->UiU16(r + 1, 10), pictureA[colour]);
    EXPECT_EQ(g->UiU16(r + 2, 8), r);
    EXPECT_EQ(g->UiU16(r + 2, 22), 80);
  }
  EXPECT_FALSE(g->UiWritten(4132));
  EXPECT_FALSE(g->UiWritten(3064 + 3 * 36));
  // Each later level sits one cell right of its prerequisite: one segment.
  for (std::uint32_t first : {3932u, 2956u}) {
    for (std::uint32_t r = first; r < first + 27; ++r) {
      EXPECT_EQ(g->UiU16(r, 6), 9) << r;
      EXPECT_EQ(g->UiU16(r, 10), 427) << r;
      EXPECT_EQ(g->UiU16(r, 18), 106) << r;
      EXPECT_EQ(g->U32(kUiRecords + r * 24 + 20), 16u) << r;
    }
    EXPECT_FALSE(g->UiWritten(first + 27));
  }
  EXPECT_EQ(g->UiU16(3932, 14), 30 + 40);  // technology 1: from technology 0's point
  EXPECT_EQ(g->UiU16(3932, 16), 45 + 7);
  // The series colours at their five places.
  EXPECT_EQ(g->U16(0x610378 + 11 * 8), 1550);
  EXPECT_EQ(g->UiU16(4220 + 16, 10), 1550);
  EXPECT_EQ(g->U16(0x62a768 + 64), 1550);
  EXPECT_EQ(g->U16(0x62a7b0 + 64), 1559);
  EXPECT_EQ(g->UiU16(3275 + 16, 10), 1550);
}

TEST_F(TableWriter, FullTablesOfDistinctValuesReachTheirRecords) {
  auto g = ReadyGame([](TMainForm& f) {
    f.LstVwTechC.ClearItems();
    for (int n = 0; n < 64; ++n) {
      TListItem row = TechFixture::CommonRow(n, n % 9, n % 6 + 1, n == 0 ? -1 : n - 1,
                                             CellCode({n / 6 + 1, n % 6 + 1}), "技" + std::to_string(n));
      row.SubItems[common_col::kFund] = std::to_string(100 + n);
      row.SubItems[common_col::kPoints] = std::to_string(200 + n);
      row.SubItems[common_col::kPeriod] = std::to_string(1 + n);
      row.SubItems[common_col::kDescription] = "说明" + std::to_string(n);
      f.LstVwTechC.AddItem(row);
    }
    for (int k = 0; k < 128; ++k) {
      TListItem row = TechFixture::ExclusiveRow(k, k % 64, (k + 7) % 64);
      row.SubItems[exclusive_col::kSeries] = std::to_string(k % 9);
      for (int e = 0; e < 4; ++e) row.SubItems[exclusive_col::kEffect1 + e] = std::to_string(1000 + 4 * k + e);
      f.LstVwTechE.AddItem(row);
    }
  });
  WriteTechTables(g->form);
  EXPECT_TRUE(g->ui.messages.empty());
  for (int n = 0; n < 64; ++n) {
    SCOPED_TRACE(n);
    const std::uint32_t b = Record(n);
    EXPECT_EQ(g->game->Peek(b + 4, 9), Gbk("技" + std::to_string(n), 9));
    EXPECT_EQ(g->game->Peek(b + 46, 40), Gbk("说明" + std::to_string(n), 40));
    EXPECT_EQ(g->U32(b + 88), static_cast<std::uint32_t>(n % 9));
    EXPECT_EQ(g->U16(b + 92), n % 6);
    EXPECT_EQ(g->U16(b + 94), 100 + n);
    EXPECT_EQ(g->U16(b + 96), 200 + n);
    EXPECT_EQ(g->U16(b + 98), 1 + n);
    EXPECT_EQ(g->U32(b + 100), n == 0 ? 0xFFFFFFFFu : static_cast<std::uint32_t>(n - 1));
  }
  for (int k = 0; k < 128; ++k) {
    SCOPED_TRACE(k);
    const std::uint32_t b = Exclusive(k);
    EXPECT_EQ(g->game->Peek(b, 10), Gbk("专属" + std::to_string(k), 10));
    EXPECT_EQ(g->game->Peek(b + 10, 47), Gbk("说明", 47));
    EXPECT_EQ(g->U8(b + 57), k % 9);
    EXPECT_EQ(g->U8(b + 58), k % 64);
    EXPECT_EQ(g->U8(b + 59), (k + 7) % 64);
    for (int e = 0; e < 4; ++e) EXPECT_EQ(g->U16(b + 60 + 2 * e), 1000 + 4 * k + e);
  }
}

TEST_F(TableWriter, UnusedRecordsAreReset) {
  auto g = ReadyGame([](TMainForm& f) {
    f.LstVwTechC.AddItem(TechFixture::CommonRow(40, 1, 5, 4, ""));
    f.LstVwTechE.AddItem(TechFixture::ExclusiveRow(5, 3, 40));
  });
  g->game->Preset(Record(37), Bytes(108, 0x5A));
  g->game->Preset(Exclusive(6), Bytes(68, 0x5A));
  WriteTechTables(g->form);
  EXPECT_EQ(g->game->Peek(Record(37), 10), (Bytes{0x44, 0xCB, 0x79, 0x00, 0xB7, 0x73, 0xBC, 0x57, 0x5A, 0x5A}));
  EXPECT_EQ(g->game->Peek(Record(40), 4), (Bytes{0x44, 0xCB, 0x79, 0x00}));
  EXPECT_EQ(g->U32(Record(40) + 100), 4u);
  EXPECT_EQ(g->game->Peek(Exclusive(6), 68), ExclusiveReset());
  EXPECT_EQ(g->U8(Exclusive(5) + 59), 40);
}

// Every technology after 0 has 0 as its prerequisite: two segments from
// below-right cells, one from the row or the column of 0.
TEST_F(TableWriter, AnArrowGoesInOnlyWhenAllItsSegmentsFitBeforeTheExclusiveRecords) {
  std::vector<GridCell> two, one;
  for (int r = 2; r <= 16; ++r)
    for (int c = 2; c <= 6; ++c) two.push_back({r, c});
  for (int c = 2; c <= 6; ++c) one.push_back({1, c});
  std::vector<GridCell> cells = {{1, 1}};
  for (int j = 1; j <= 49; ++j) cells.push_back(two[j - 1]);  // 98 records: 2956..3053
  cells.push_back(one[0]);                                    // 3054
  cells.push_back(two[49]);                                   // needs 3055 and 3056: left out
  cells.push_back(one[1]);                                    // 3055
  for (int j = 53; j < 64; ++j) cells.push_back(two[j - 3]);  // no room left
  auto g = ReadyGame([&cells](TMainForm& f) {
    f.CkBxExpandTech.SetChecked(true);
    f.LstVwTechC.ClearItems();
    for (int n = 0; n < 64; ++n)
      f.LstVwTechC.AddItem(TechFixture::CommonRow(n, 0, 1, n == 0 ? -1 : 0, CellCode(cells[n])));
  });
  WriteTechTables(g->form);
  EXPECT_TRUE(g->UiWritten(3055));
  EXPECT_EQ(g->UiU16(3055, 10), 427);  // technology 52's one segment
  EXPECT_EQ(g->UiU16(3055, 14), 30 + 40);
  EXPECT_FALSE(g->UiWritten(3056));
  // The first set has room for all: 49 + 12 arrows of two, two of one.
  EXPECT_TRUE(g->UiWritten(3932 + 2 * 61 + 2 - 1));
  EXPECT_FALSE(g->UiWritten(3932 + 2 * 61 + 2));
  const auto& notes = g->form.WriterOutcomes.back().notes;
  EXPECT_EQ(notes.size(), 12u);  // 51 and 53..63 in the second set
  EXPECT_NE(notes.front().find("科技51"), std::string::npos);
}

TEST_F(TableWriter, TextsAreCutOnAWholeCharacterAndTerminated) {
  for (const bool simplified : {false, true}) {
    SCOPED_TRACE(simplified ? "simplified edition" : "traditional edition");
    auto g = ReadyGame([](TMainForm& f) {
      f.LstVwTechC.SetSubItem(0, common_col::kName, "锻炼枪兵锻炼枪兵");  // 16 bytes
      f.LstVwTechC.SetSubItem(1, common_col::kName, "a锻炼枪兵锻");        // 11 bytes
      f.LstVwTechC.SetSubItem(2, common_col::kDescription, std::string(18, 'x') + "锻炼枪兵锻炼枪兵锻炼枪兵");
      f.LstVwTechS.SetSubItem(0, series_col::kName, "a长枪兵");
      f.LstVwTechE.AddItem(TechFixture::ExclusiveRow(0));
      f.LstVwTechE.SetSubItem(0, exclusive_col::kName, "一二三四五");
    });
    if (simplified) g->form.SpBtnSChn.SetDown(true);
    WriteTechTables(g->form);
    EXPECT_TRUE(g->ui.messages.empty()) << g->ui.messages.at(0);
    const auto game = [simplified](const std::string& text, std::size_t size) {
      const std::string converted = GbkToBig5(GbkFromUtf8(text), simplified);
      Bytes out(converted.begin(), converted.end());
      out.resize(size, 0);
      return out;
    };
    EXPECT_EQ(g->game->Peek(Record(0) + 4, 10), game("锻炼枪兵", 10));
    EXPECT_EQ(g->game->Peek(Record(1) + 4, 10), game("a锻炼枪兵", 10));
    // Cut to 40 bytes, which the byte after the field ends.
    EXPECT_EQ(g->game->Peek(Record(2) + 46, 41), game(std::string(18, 'x') + "锻炼枪兵锻炼枪兵锻炼枪", 41));
    EXPECT_TRUE(g->WrittenAt(Record(2) + 86));
    EXPECT_FALSE(g->WrittenAt(Record(3) + 86));
    EXPECT_EQ(g->game->Peek(0x9a1188, 8), game("a长", 8));
    EXPECT_EQ(g->game->Peek(Exclusive(0), 10), game("一二三四", 10));
  }
}

TEST_F(TableWriter, TablesItCannotTakeLeaveTheGameAsItWas) {
  const std::pair<const char*, std::function<void(TMainForm&)>> cases[] = {
      {"a series index that is no number",
       [](TMainForm& f) { f.LstVwTechC.SetSubItem(5, common_col::kSeries, "x"); }},
      {"eight series", [](TMainForm& f) { f.LstVwTechS.DeleteItem(3); }},
      {"a level out of range", [](TMainForm& f) { f.LstVwTechC.SetSubItem(5, common_col::kLevel, "9"); }},
      {"an effect that is no number",
       [](TMainForm& f) {
         f.LstVwTechE.AddItem(TechFixture::ExclusiveRow(0));
         f.LstVwTechE.SetSubItem(0, exclusive_col::kEffect1, "");
       }},
  };
  for (const auto& [name, edit] : cases) {
    SCOPED_TRACE(name);
    auto g = ReadyGame();
    edit(g->form);
    WriteTechTables(g->form);
    EXPECT_TRUE(g->Written().empty());
    ASSERT_EQ(g->ui.messages.size(), 1u);
    EXPECT_EQ(g->ui.messages[0].rfind("科技数据表未写入游戏：", 0), 0u);
  }
}

TEST(TechArrows, SegmentsForEachCase) {
  const ScreenPoint t{242, 147};
  struct Case {
    ScreenPoint p;
    std::vector<ArrowSegment> segments;
  };
  const Case cases[] = {
      {{242, 147}, {}},
      {{30, 147}, {{427, 70, 154, 212, 16}}},
      {{454, 147}, {{427, 282, 154, 212, 16}}},
      {{242, 45}, {{434, 274, 60, 16, 102}}},
      {{30, 45}, {{434, 62, 60, 16, 102}, {427, 70, 154, 212, 16}}},
      {{454, 45}, {{434, 486, 60, 16, 102}, {427, 282, 154, 212, 16}}},
      {{242, 249}, {{434, 274, 162, 16, 102}}},
      {{30, 249}, {{434, 62, 162, 16, 102}, {427, 70, 154, 212, 16}}},
      {{454, 249}, {{434, 486, 162, 16, 102}, {427, 282, 154, 212, 16}}},
  };
  for (const Case& c : cases) EXPECT_EQ(TechArrowSegments(c.p, t), c.segments) << c.p.x << "," << c.p.y;
  EXPECT_EQ(CellPoint("0A03"), (ScreenPoint{242, 351}));
  EXPECT_EQ(CellPoint(""), std::nullopt);
}

}  // namespace
}  // namespace kelm::test
