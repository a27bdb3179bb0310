#include "packages/skill/skill_table_writer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/errors.h"
#include "common/numbers.h"
#include "form/main_form.h"
#include "packages/skill/skill_list.h"
#include "packages/skill/skill_row.h"
#include "patch/writer_context.h"

namespace kelm {
namespace {

constexpr const char* kWriter = "WriteSkillTable";
constexpr int kAddedSkills = kSkillNumbers - kFirstAddedSkill;

// Record fields, by offset.
constexpr std::uint32_t kRecordName = 4;
constexpr std::uint32_t kNameBytes = 9;
constexpr std::uint32_t kRecordDescription = 28;
constexpr std::uint32_t kDescriptionBytes = 68;
constexpr std::uint32_t kRecordLevel = 96;
constexpr std::uint32_t kRecordCategory = 100;
constexpr std::uint32_t kComboTroops = 2 * kSkillEffectSlots;
constexpr std::uint32_t kIndexNameBytes = 4;

// A reset record of an added skill: its kind word and the name "新增" in
// the game's codes.
constexpr std::array<std::uint8_t, 8> kResetRecordHead = {0x0C, 0xC9, 0x79, 0x00,
                                                          0xB7, 0x73, 0xBC, 0x57};
constexpr std::uint16_t kNoEffect = 0xFFFF;
constexpr std::int32_t kHighestEffect = 59999;

// Sets the bar only when it moves: each position once, each with one pass
// of the window's events.
class Progress {
 public:
  explicit Progress(TMainForm& form) : form_(form) {}
  void Set(int position) {
    if (position == last_) return;
    last_ = position;
    form_.ProgBar.SetPosition(position);
    if (form_.ui) form_.ui->ProcessMessages();
  }

 private:
  TMainForm& form_;
  int last_ = -1;
};

const std::string& Field(const TListItem& row, int cell) {
  static const std::string kEmpty;
  return cell < static_cast<int>(row.SubItems.size()) ? row.SubItems[cell] : kEmpty;
}

// Most fields of a table are empty: they are no number without the cost
// of a conversion error.
std::optional<std::int32_t> Number(const std::string& text) {
  if (text.empty()) return std::nullopt;
  try {
    return StrToInt(text);
  } catch (const ConvertError&) {
    return std::nullopt;
  }
}

// The position of the category among the dialog's nine, 0 for any other text.
std::uint32_t CategoryIndex(const std::string& text) {
  const auto& names = SkillCategories();
  const auto it = std::find(names.begin(), names.end(), text);
  return it == names.end() ? 0 : static_cast<std::uint32_t>(it - names.begin());
}

void PutU32(std::uint8_t* at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

void PutText(std::uint8_t* at, const std::string& gameText) {
  std::copy(gameText.begin(), gameText.end(), at);
}

// The game reads a skill's effects up to the first empty slot: the numbers
// go first, whatever gaps the row has; a field that is no effect number
// is none.
void PutComboRecord(std::uint8_t* record, const TListItem& row) {
  std::uint8_t* effect = record;
  for (int i = 0; i < kSkillEffectSlots; ++i) {
    const auto number = Number(Field(row, skill_cell::kEffects + i));
    if (!number || *number < 0 || *number > kHighestEffect) continue;
    effect[0] = static_cast<std::uint8_t>(*number);
    effect[1] = static_cast<std::uint8_t>(*number >> 8);
    effect += 2;
  }
  std::fill(effect, record + kComboTroops, static_cast<std::uint8_t>(kNoEffect & 0xFF));
  const std::string& flags = Field(row, skill_cell::kTroops);
  for (int m = 0; m < kSkillTroopKinds; ++m)
    record[kComboTroops + m] = m < static_cast<int>(flags.size()) && flags[m] == 'O' ? 1 : 0;
}

void ResetAddedRecord(std::uint8_t* record) {
  std::copy(kResetRecordHead.begin(), kResetRecordHead.end(), record);
  std::fill(record + kResetRecordHead.size(), record + kSkillRecordSize, 0);
}

void ResetComboRecord(std::uint8_t* record) {
  std::fill(record, record + kComboTroops, 0xFF);
  std::fill(record + kComboTroops, record + kSkillComboRecordSize, 0);
}

// The fields of a game's own skill record the writer sets, by their place
// from the name on: the name (and the zeros after it) always, the others
// only when the row gives them; an empty one keeps the game's value.
constexpr std::uint32_t kOwnFrom = kRecordName;
constexpr std::uint32_t kOwnTo = kRecordCategory + 4;
constexpr std::array<std::uint32_t, 5> kOwnPartStarts = {kRecordName, kRecordDescription, kRecordLevel,
                                                         kRecordCategory, kOwnTo};

struct OwnRecord {
  std::array<std::uint8_t, kOwnTo - kOwnFrom> bytes{};
  std::array<bool, 4> given{};  // name, description, level, category
};

// The step's tables as the rows last made them, kept from one Apply to the
// next: the bytes of a skill are made anew only when its row differs from
// the one they were made from. The bytes are a function of the row's
// fields and the edition alone. The list's stamps tell which rows are as
// they were without a look at their fields: the whole list when its stamp
// is the one the tables were made at, else each row by its own stamp; a
// row with a new stamp is compared field by field, so a row set again to
// what it was is not made anew.
struct SkillTables {
  bool valid = false;  // false before the first use and after a failure
  bool simplified = false;
  std::uint64_t list = 0;  // the list's stamp when the tables were made
  std::vector<std::uint8_t> added = std::vector<std::uint8_t>(kAddedSkills * kSkillRecordSize);
  std::vector<std::uint8_t> combos = std::vector<std::uint8_t>(kSkillNumbers * kSkillComboRecordSize);
  std::vector<std::uint8_t> index = std::vector<std::uint8_t>(kFirstAddedSkill * kSkillNameIndexSize);
  std::vector<OwnRecord> own = std::vector<OwnRecord>(kFirstAddedSkill);
  // The fields skill k's bytes were made from; none while k is reset.
  std::vector<std::optional<std::vector<std::string>>> madeFrom =
      std::vector<std::optional<std::vector<std::string>>>(kSkillNumbers);
  // The stamp of the row they were made from; 0 while k is reset.
  std::vector<std::uint64_t> rowStamp = std::vector<std::uint64_t>(kSkillNumbers, 0);

  void ResetAll(bool edition) {
    for (int k = 0; k < kSkillNumbers; ++k) Reset(k);
    simplified = edition;
  }
  void Reset(int k) {
    ResetComboRecord(combos.data() + k * kSkillComboRecordSize);
    if (k >= kFirstAddedSkill) ResetAddedRecord(added.data() + (k - kFirstAddedSkill) * kSkillRecordSize);
    madeFrom[k].reset();
    rowStamp[k] = 0;
  }
  void Make(int k, const TListItem& row);
};

void SkillTables::Make(int k, const TListItem& row) {
  using namespace skill_cell;
  const std::string& description = Field(row, kDescription);
  const std::string& category = Field(row, kCategory);
  const auto level = Number(Field(row, kLevel));
  PutComboRecord(combos.data() + k * kSkillComboRecordSize, row);
  const std::string name = patch::WriterContext::GameText(Field(row, kName), kNameBytes, simplified);
  if (k < kFirstAddedSkill) {
    OwnRecord& o = own[k];
    o.bytes.fill(0);
    const auto at = [&](std::uint32_t offset) { return o.bytes.data() + (offset - kOwnFrom); };
    PutText(at(kRecordName), name);
    o.given = {true, !description.empty(), level.has_value(), !category.empty()};
    if (o.given[1])
      PutText(at(kRecordDescription), patch::WriterContext::GameText(description, kDescriptionBytes, simplified));
    if (level) PutU32(at(kRecordLevel), static_cast<std::uint32_t>(*level));
    if (o.given[3]) PutU32(at(kRecordCategory), CategoryIndex(category));
    std::uint8_t* entry = index.data() + k * kSkillNameIndexSize;
    PutU32(entry, static_cast<std::uint32_t>(k));
    PutText(entry + 4, patch::WriterContext::GameText(Field(row, kName), kIndexNameBytes, simplified));
  } else {
    std::uint8_t* record = added.data() + (k - kFirstAddedSkill) * kSkillRecordSize;
    ResetAddedRecord(record);
    std::fill(record + kRecordName, record + kRecordDescription, 0);
    PutText(record + kRecordName, name);
    PutText(record + kRecordDescription, patch::WriterContext::GameText(description, kDescriptionBytes, simplified));
    if (level) PutU32(record + kRecordLevel, static_cast<std::uint32_t>(*level));
    PutU32(record + kRecordCategory, CategoryIndex(category));
  }
  madeFrom[k] = row.SubItems;
}

// Most fields are a few bytes: compared in place, without a call each.
bool SameText(const std::string& a, const std::string& b) {
  const std::size_t n = a.size();
  if (n != b.size()) return false;
  if (n > 16) return std::memcmp(a.data(), b.data(), n) == 0;
  for (std::size_t i = 0; i < n; ++i)
    if (a[i] != b[i]) return false;
  return true;
}

bool SameFields(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!SameText(a[i], b[i])) return false;
  return true;
}

// What the step writes, taken from the table before any of the window's
// events runs: what they change reaches the game with the next Apply.
const SkillTables& ReadTables(const TListView& list, bool simplified) {
  thread_local SkillTables t;
  if (t.valid && t.simplified == simplified && t.list == list.Revision()) return t;
  if (!t.valid || t.simplified != simplified) t.ResetAll(simplified);
  t.valid = false;

  // Skill k is the first row captioned k.
  std::vector<int> byNumber(kSkillNumbers, -1);
  const std::vector<TListItem>& rows = list.Items();
  for (int i = 0; i < static_cast<int>(rows.size()); ++i)
    if (const auto number = SkillNumberOf(rows[i]); number && byNumber[*number] < 0) byNumber[*number] = i;

  for (int k = 0; k < kSkillNumbers; ++k) {
    const int at = byNumber[k];
    const auto& made = t.madeFrom[k];
    if (at < 0) {
      if (made) t.Reset(k);
      continue;
    }
    const std::uint64_t stamp = list.RowRevision(at);
    if (made && t.rowStamp[k] == stamp) continue;
    if (!made || !SameFields(*made, rows[at].SubItems)) t.Make(k, rows[at]);
    t.rowStamp[k] = stamp;
  }
  t.list = list.Revision();
  t.valid = true;
  return t;
}

// A game's own skill: its given fields, as few writes as they allow (the
// fields lie side by side), and its name index entry.
void WriteOwnSkills(patch::WriterContext& w, const SkillTables& t) {
  for (int k = 0; k < kFirstAddedSkill;) {
    if (!t.madeFrom[k]) {
      ++k;
      continue;
    }
    int end = k;
    while (end < kFirstAddedSkill && t.madeFrom[end]) ++end;
    w.Bytes(kSkillNameIndex + k * kSkillNameIndexSize,
            std::span(t.index).subspan(k * kSkillNameIndexSize, (end - k) * kSkillNameIndexSize));
    k = end;
  }
  for (int k = 0; k < kFirstAddedSkill; ++k) {
    if (!t.madeFrom[k]) continue;
    const OwnRecord& o = t.own[k];
    const std::uint32_t record = kGameSkillRecords + static_cast<std::uint32_t>(k) * kSkillRecordSize;
    for (std::size_t part = 0; part < o.given.size();) {
      if (!o.given[part]) {
        ++part;
        continue;
      }
      std::size_t end = part;
      while (end < o.given.size() && o.given[end]) ++end;
      const std::uint32_t from = kOwnPartStarts[part], to = kOwnPartStarts[end];
      w.Bytes(record + from, std::span(o.bytes).subspan(from - kOwnFrom, to - from));
      part = end;
    }
  }
}

}  // namespace

void WriteSkillTableWith(patch::WriterContext& w) {
  const SkillTables& tables = ReadTables(w.form.LstVwSkill, w.form.SpBtnSChn.Down());
  // Staged in address order, before the window's events run.
  w.Bytes(kAddedSkillRecords, tables.added);
  w.Bytes(kSkillComboRecords, tables.combos);
  WriteOwnSkills(w, tables);
  // The bar moves as the tables' parts go in; each position is set once.
  Progress progress(w.form);
  for (int i = 0; i < kAddedSkills; ++i) progress.Set(5 + i / 45);
  for (int j = 0; j < kSkillNumbers; ++j) progress.Set(25 + j / 200);
  for (int k = 0; k < kSkillNumbers; ++k) progress.Set(30 + k / 20);
}

void WriteSkillTable(TMainForm& form) { patch::RunWriter(form, kWriter, WriteSkillTableWith); }

const patch::SiteTable& SkillTableSites() {
  static const patch::SiteTable table{
      kWriter,
      {},
      {{kGameSkillRecords, kFirstAddedSkill * kSkillRecordSize},
       {kAddedSkillRecords, kAddedSkills * kSkillRecordSize},
       {kSkillComboRecords, kSkillNumbers * kSkillComboRecordSize},
       {kSkillNameIndex, kFirstAddedSkill * kSkillNameIndexSize}}};
  return table;
}

}  // namespace kelm
