#include "packages/skill/skill_table_writer.h"

#include <algorithm>
#include <array>
#include <optional>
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
// Zeros from here to the description, over the name's tail.
constexpr std::uint32_t kZeroRun = 9;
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

// One of the game's own skills: a field left empty keeps the game's
// description, category or level.
struct OwnSkill {
  std::uint32_t number;
  std::string name;
  std::optional<std::string> description;
  std::optional<std::int32_t> level;
  std::optional<std::uint32_t> category;
};

// What the step writes, taken from the table before any of the window's
// events runs: what they change reaches the game with the next Apply.
struct SkillTables {
  std::vector<std::uint8_t> added = std::vector<std::uint8_t>(kAddedSkills * kSkillRecordSize, 0);
  std::vector<std::uint8_t> combos = std::vector<std::uint8_t>(kSkillNumbers * kSkillComboRecordSize, 0);
  std::vector<OwnSkill> own;
};

SkillTables ReadTables(const TListView& list, bool simplified) {
  SkillTables t;
  for (int i = 0; i < kAddedSkills; ++i)
    std::copy(kResetRecordHead.begin(), kResetRecordHead.end(), t.added.begin() + i * kSkillRecordSize);
  for (int j = 0; j < kSkillNumbers; ++j)
    std::fill_n(t.combos.begin() + j * kSkillComboRecordSize, kComboTroops, 0xFF);

  // Skill k is the first row captioned k.
  std::vector<const TListItem*> byNumber(kSkillNumbers, nullptr);
  for (const TListItem& row : list.Items())
    if (const auto number = SkillNumberOf(row); number && !byNumber[*number]) byNumber[*number] = &row;

  for (int k = 0; k < kSkillNumbers; ++k) {
    const TListItem* row = byNumber[k];
    if (!row) continue;
    using namespace skill_cell;
    const std::string& description = Field(*row, kDescription);
    const std::string& category = Field(*row, kCategory);
    const auto level = Number(Field(*row, kLevel));
    PutComboRecord(t.combos.data() + k * kSkillComboRecordSize, *row);
    if (k < kFirstAddedSkill) {
      OwnSkill own{static_cast<std::uint32_t>(k), Field(*row, kName), std::nullopt, level, std::nullopt};
      if (!description.empty()) own.description = description;
      if (!category.empty()) own.category = CategoryIndex(category);
      t.own.push_back(std::move(own));
      continue;
    }
    std::uint8_t* record = t.added.data() + (k - kFirstAddedSkill) * kSkillRecordSize;
    std::fill(record + kRecordName, record + kRecordDescription, 0);
    PutText(record + kRecordName, patch::WriterContext::GameText(Field(*row, kName), kNameBytes, simplified));
    PutText(record + kRecordDescription,
            patch::WriterContext::GameText(description, kDescriptionBytes, simplified));
    if (level) PutU32(record + kRecordLevel, static_cast<std::uint32_t>(*level));
    PutU32(record + kRecordCategory, CategoryIndex(category));
  }
  return t;
}

void WriteOwnSkill(patch::WriterContext& w, const OwnSkill& skill) {
  const std::uint32_t record = kGameSkillRecords + skill.number * kSkillRecordSize;
  w.Bytes(record + kZeroRun, std::vector<std::uint8_t>(kRecordDescription - kZeroRun, 0));
  w.Text(record + kRecordName, skill.name, kNameBytes);
  if (skill.description) w.Text(record + kRecordDescription, *skill.description, kDescriptionBytes);
  if (skill.level) w.U32(record + kRecordLevel, static_cast<std::uint32_t>(*skill.level));
  if (skill.category) w.U32(record + kRecordCategory, *skill.category);
  const std::uint32_t entry = kSkillNameIndex + skill.number * kSkillNameIndexSize;
  w.U32(entry, skill.number);
  w.Text(entry + 4, skill.name, kIndexNameBytes);
}

}  // namespace

void WriteSkillTableWith(patch::WriterContext& w) {
  const SkillTables tables = ReadTables(w.form.LstVwSkill, w.form.SpBtnSChn.Down());
  // The bar moves as the tables' parts go in; each position is set once.
  Progress progress(w.form);
  for (int i = 0; i < kAddedSkills; ++i) progress.Set(5 + i / 45);
  w.Bytes(kAddedSkillRecords, tables.added);
  for (int j = 0; j < kSkillNumbers; ++j) progress.Set(25 + j / 200);
  w.Bytes(kSkillComboRecords, tables.combos);
  auto own = tables.own.begin();
  for (int k = 0; k < kSkillNumbers; ++k) {
    progress.Set(30 + k / 20);
    if (own != tables.own.end() && own->number == static_cast<std::uint32_t>(k)) WriteOwnSkill(w, *own++);
  }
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
