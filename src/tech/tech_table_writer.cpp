/*
 * Writes the technology tables into the game through a patch::WriterContext inside RunWriter,
 * after CheckTechTables with TechCheck::Fields; a problem's text goes to w.Stop. It resets the
 * extended common records, writes the nine series and then each existing common technology. With
 * CkBxExpandTech checked it also writes colour pictures, screen and research records and
 * prerequisite arrows at each technology's cell. Every exclusive record is reset before a row
 * fills it, so unused numbers carry no old data. TechTablesSites lists the fixed byte ranges under
 * the same writer name.
 */
#include "tech/tech_table_writer.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "form/main_form.h"
#include "patch/ui_data.h"
#include "patch/writer_context.h"
#include "tech/tech_arrows.h"
#include "tech/tech_table_rules.h"

namespace kelm {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint32_t kGameTechRecords = 0x7285280;  // technologies 0..35
constexpr std::uint32_t kExtTechRecords = 0x9a0000;    // technologies 36..63
constexpr std::uint32_t kTechRecordSize = 108;
constexpr std::uint32_t kTableSeriesNames = 0x9a1188;
constexpr std::uint32_t kSeriesAbilities = 0x5d77b8;   // the table of the series-ability routine
constexpr std::uint32_t kExclusiveRecords = 0x9a1200;
constexpr std::uint32_t kExclusiveRecordSize = 68;

constexpr const char* kTableNotWritten = "科技数据表未写入游戏：";

// The first eight bytes of an unused extended record: 0x0079cb44 and
// "新增" in the game's code positions.
const Bytes kExtendedReset = {0x44, 0xCB, 0x79, 0x00, 0xB7, 0x73, 0xBC, 0x57};

// An unused exclusive record: "───" as its name, series 8, no unlocking
// technologies, no effects.
const Bytes& ExclusiveReset() {
  // Built once, on first use, and shared by every call.
  static const Bytes reset = [] {
    Bytes r(kExclusiveRecordSize, 0x00);
    const Bytes name = {0xA2, 0x77, 0xA2, 0x77, 0xA2, 0x77};
    std::copy(name.begin(), name.end(), r.begin());
    // Byte 57 is the series and bytes 58 onward the unlocking numbers and effects, at the offsets
    // step 5 writes; 0xFF there is -1, none, in one byte.
    r[57] = 8;
    for (std::size_t i = 58; i < kExclusiveRecordSize; ++i) r[i] = 0xFF;
    return r;
  }();
  return reset;
}

// The pictures of a series' colour: A (button face, series records), B, C
// (a technology's research record).
struct ColourPictures {
  // Picture numbers of one colour; kPictures is indexed by a series' colour index, not its number.
  std::uint16_t a, b, c;
};
constexpr std::array<ColourPictures, kTechSeriesCount> kPictures = {{
    {1097, 959, 1033}, {1106, 968, 1041}, {1115, 977, 1049}, {1124, 986, 1057}, {1151, 1013, 1081},
    {1160, 1022, 1089}, {1133, 995, 1065}, {1142, 1004, 1073}, {1550, 1559, 1518},
}};

constexpr std::uint32_t kColourSitesA = 0x610378;  // 11 bytes per series
constexpr std::uint32_t kColourSitesInfoA = 0x62a768;
constexpr std::uint32_t kColourSitesInfoB = 0x62a7b0;

// Numbers below kBuiltInCommonTechs index the game's table, the rest the extended one from its
// start: technology 40 is at kExtTechRecords + 4 * 108.
std::uint32_t TechRecord(int j) {
  return j < kBuiltInCommonTechs ? kGameTechRecords + j * kTechRecordSize
                                 : kExtTechRecords + (j - kBuiltInCommonTechs) * kTechRecordSize;
}

std::uint32_t UiField(std::uint32_t record, std::uint32_t offset) {
  return patch::kUiRecordTable + record * patch::kUiRecordSize + offset;
}

// A missing or non-numeric field is written as 0; the Fields check keeps the checked columns
// numeric.
std::int32_t Field(const TListItem& row, int col) { return TechCellNumber(row, col).value_or(0); }

// Requires a row with that number; the series check guarantees rows 0..8, so lookups by series
// numbers in range find one.
const TListItem& Row(const std::vector<TListItem>& rows, std::int32_t number) {
  return rows[FindTechRow(rows, number)];
}

// One set of arrow records: the next free record and the first it may not use.
struct ArrowSet {
  std::uint32_t next;
  std::uint32_t limit;
};

// An arrow's segments go in all together or not at all.
void WriteArrow(patch::WriterContext& w, ArrowSet& set, ScreenPoint from, ScreenPoint to, int tech) {
  const std::vector<ArrowSegment> segments = TechArrowSegments(from, to);
  // When the arrow would pass the limit it is noted and skipped with set.next unchanged, so a
  // later, shorter arrow may still fit.
  if (set.next + segments.size() > set.limit) {
    w.Note("科技" + std::to_string(tech) + "的前置箭头超出界面记录，未写入");
    return;
  }
  for (const ArrowSegment& s : segments) {
    // Each segment takes the next record of its set.
    const std::uint32_t r = set.next++;
    w.U16(UiField(r, 6), 9);
    w.U16(UiField(r, 10), s.picture);
    w.U16(UiField(r, 14), static_cast<std::uint32_t>(s.x));
    w.U16(UiField(r, 16), static_cast<std::uint32_t>(s.y));
    w.U16(UiField(r, 18), static_cast<std::uint32_t>(s.width));
    w.U32(UiField(r, 20), static_cast<std::uint32_t>(s.height));
  }
}

}  // namespace

void WriteTechTables(TMainForm& form) {
  patch::RunWriter(form, "WriteTechTables", [&](patch::WriterContext& w) {
    const TechTables tables = CurrentTechTables(form);
    if (const auto problem = CheckTechTables(tables, TechCheck::Fields))
      w.Stop(kTableNotWritten + problem->Text());
    // on decides whether the tree's colours, screen records and arrows are written; names, fields
    // and exclusive records are written either way.
    const bool on = form.CkBxExpandTech.Checked();

    // 1. The extended records, unused until a row fills them.
    for (int i = 0; i < kCommonTechLimit - kBuiltInCommonTechs; ++i)
      w.Bytes(kExtTechRecords + i * kTechRecordSize, kExtendedReset);

    // 2. The series.
    for (int i = 0; i < kTechSeriesCount; ++i) {
      // Found by number, so series are written in number order whatever the list order.
      const TListItem& row = Row(tables.series, i);
      w.Text(kTableSeriesNames + 8 * i, TechCell(row, series_col::kName), kSeriesNameBytes);
      // Bytes 4..7 of each 8-byte slot are zeroed after the name is written.
      w.Bytes(kTableSeriesNames + 8 * i + 4, {0, 0, 0, 0});
      w.HostInt(kSeriesAbilities + i, 1, Field(row, series_col::kAbilityIndex));
      if (!on) continue;
      // Colour pictures follow the series' colour index, which the Fields check keeps in 0..8.
      const ColourPictures& p = kPictures[Field(row, series_col::kColorIndex)];
      w.U16(kColourSitesA + 11 * i, p.a);
      w.U16(UiField(4220 + 2 * i, 10), p.a);
      w.U16(kColourSitesInfoA + 8 * i, p.a);
      w.U16(kColourSitesInfoB + 8 * i, p.b);
      w.U16(UiField(3275 + 2 * i, 10), p.a);
    }

    // 3, 4. The common technologies and, with the expanded tree, their
    // research records, buttons and arrows.
    ArrowSet first{kFirstArrowRecord, kFirstArrowLimit};
    ArrowSet second{kSecondArrowRecord, kSecondArrowLimit};
    // Numbers without a row leave their record as is, which for extended numbers is the reset of
    // step 1.
    for (int j = 0; j < kCommonTechLimit; ++j) {
      const int at = FindTechRow(tables.common, j);
      if (at < 0) continue;
      const TListItem& row = tables.common[at];
      const std::uint32_t b = TechRecord(j);
      // Bytes 13..48 are zeroed before the name and description are written over parts of them.
      w.Bytes(b + 13, Bytes(36, 0));
      w.Text(b + 4, TechCell(row, common_col::kName), 9);
      // A description that fills its 40 bytes ends with the byte after it.
      const std::string description = patch::WriterContext::GameText(
          TechCell(row, common_col::kDescription), kTechDescriptionBytes, form.SpBtnSChn.Down());
      w.Bytes(b + 46, std::span(reinterpret_cast<const std::uint8_t*>(description.data()), description.size()));
      if (description.back() != '\0') w.U8(b + 46 + kTechDescriptionBytes, 0);
      w.U32(b + 88, Field(row, common_col::kSeries));
      // Levels are stored from 0: a row's level 1 is written as 0.
      w.U16(b + 92, Field(row, common_col::kLevel) - 1);
      w.U16(b + 94, Field(row, common_col::kFund));
      w.U16(b + 96, Field(row, common_col::kPoints));
      w.U16(b + 98, Field(row, common_col::kPeriod));
      // -1 for none is written as 0xFFFFFFFF.
      w.U32(b + 100, static_cast<std::uint32_t>(Field(row, common_col::kPrerequisite)));
      if (!on) continue;

      // Without a cell the technology's record is still written, but its button, research record
      // and arrows are left out.
      const auto point = CellPoint(TechCell(row, common_col::kCell));
      if (!point) {
        w.Note("公共科技" + std::to_string(j) + "没有布局位置，未写入科技树界面");
        continue;
      }
      // The button picture follows the colour of the technology's own series.
      const ColourPictures& p =
          kPictures[Field(Row(tables.series, Field(row, common_col::kSeries)), series_col::kColorIndex)];
      const std::uint32_t screen = 4096 + j;
      w.U16(UiField(screen, 6), 5);
      w.U16(UiField(screen, 12), 8);
      w.U16(UiField(screen, 10), p.c);
      w.U16(UiField(screen, 14), point->x);
      w.U16(UiField(screen, 16), point->y);
      w.U16(UiField(screen, 18), 80);
      w.U16(UiField(screen, 20), 32);

      // A prerequisite without a cell has no point to start an arrow from.
      std::optional<ScreenPoint> from;
      const int pre = FindTechRow(tables.common, Field(row, common_col::kPrerequisite));
      if (pre >= 0) from = CellPoint(TechCell(tables.common[pre], common_col::kCell));
      // First arrow set, from the prerequisite's cell to this one.
      if (from) WriteArrow(w, first, *from, *point, j);

      // Three consecutive records per technology, the first at 3064 + 3j; the second and third
      // carry r in field 8.
      const std::uint32_t r = 3064 + 3 * j;
      w.U16(UiField(r, 10), 1031);
      w.U16(UiField(r, 14), point->x);
      w.U16(UiField(r, 16), point->y);
      w.U16(UiField(r, 18), 80);
      w.U16(UiField(r, 20), 32);
      w.U16(UiField(r + 1, 8), r);
      w.U16(UiField(r + 1, 10), p.a);
      w.U16(UiField(r + 1, 14), 3);
      w.U16(UiField(r + 1, 16), 1);
      w.U16(UiField(r + 1, 18), 74);
      w.U16(UiField(r + 1, 20), 26);
      w.U16(UiField(r + 2, 8), r);
      w.U16(UiField(r + 2, 14), 8);
      w.U16(UiField(r + 2, 16), 6);
      w.U16(UiField(r + 2, 18), 64);
      w.U16(UiField(r + 2, 20), 16);
      w.U16(UiField(r + 2, 22), 80);
      // The same arrow goes into the second set, which has its own limit and may skip it
      // independently.
      if (from) WriteArrow(w, second, *from, *point, j);
    }

    // 5. The exclusive technologies: every record reset, then the rows.
    for (int k = 0; k < kExclusiveTechLimit; ++k) {
      // Every record is reset first, so numbers without a row end as unused records.
      const std::uint32_t base = kExclusiveRecords + k * kExclusiveRecordSize;
      w.Bytes(base, ExclusiveReset());
      const int at = FindTechRow(tables.exclusive, k);
      if (at < 0) continue;
      const TListItem& row = tables.exclusive[at];
      // The reset's zero bytes after both fields end the texts.
      w.Text(base, TechCell(row, exclusive_col::kName), 8);
      w.Text(base + 10, TechCell(row, exclusive_col::kDescription), 46);
      w.U8(base + 57, Field(row, exclusive_col::kSeries));
      w.U8(base + 58, static_cast<std::uint32_t>(Field(row, exclusive_col::kUnlock1)));
      w.U8(base + 59, static_cast<std::uint32_t>(Field(row, exclusive_col::kUnlock2)));
      for (int e = 0; e < exclusive_col::kEffects; ++e)
        w.U16(base + 60 + 2 * e, static_cast<std::uint32_t>(Field(row, exclusive_col::kEffect1 + e)));
    }
  });
}

// Fixed byte ranges this writer covers: the record tables, the series names and abilities, and two
// bytes at each series' three colour sites; built once.
const patch::SiteTable& TechTablesSites() {
  static const patch::SiteTable table = [] {
    patch::SiteTable t{"WriteTechTables", {}, {}};
    t.sites.push_back({kExtTechRecords, (kCommonTechLimit - kBuiltInCommonTechs) * kTechRecordSize});
    t.sites.push_back({kGameTechRecords, kBuiltInCommonTechs * kTechRecordSize});
    t.sites.push_back({kTableSeriesNames, 8 * kTechSeriesCount});
    t.sites.push_back({kSeriesAbilities, kTechSeriesCount});
    t.sites.push_back({kExclusiveRecords, kExclusiveTechLimit * kExclusiveRecordSize});
    for (int i = 0; i < kTechSeriesCount; ++i) {
      t.sites.push_back({kColourSitesA + 11u * i, 2});
      t.sites.push_back({kColourSitesInfoA + 8u * i, 2});
      t.sites.push_back({kColourSitesInfoB + 8u * i, 2});
    }
    return t;
  }();
  return table;
}

}  // namespace kelm
