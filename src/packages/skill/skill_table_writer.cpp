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
// The run of zeros after the name's first five bytes; for the game's own
// skills without a description it stops where the description begins.
constexpr std::uint32_t kZeroRun = 9;
constexpr std::uint32_t kZeroRunBytes = 24;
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

std::string Field(const TListItem& row, int cell) {
  return cell < static_cast<int>(row.SubItems.size()) ? row.SubItems[cell] : std::string();
}

std::optional<std::int32_t> Number(const std::string& text) {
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

// The game reads a skill's effects up to the first empty slot: the numbers
// go first, whatever gaps the row has; a field that is no effect number
// is none.
std::vector<std::uint8_t> ComboRecord(const TListItem& row) {
  std::vector<std::uint8_t> record;
  for (int i = 0; i < kSkillEffectSlots; ++i) {
    const auto effect = Number(Field(row, skill_cell::kEffects + i));
    if (!effect || *effect < 0 || *effect > kHighestEffect) continue;
    record.push_back(static_cast<std::uint8_t>(*effect));
    record.push_back(static_cast<std::uint8_t>(*effect >> 8));
  }
  while (record.size() < kComboTroops) {
    record.push_back(kNoEffect & 0xFF);
    record.push_back(kNoEffect >> 8);
  }
  const std::string flags = Field(row, skill_cell::kTroops);
  for (int m = 0; m < kSkillTroopKinds; ++m)
    record.push_back(m < static_cast<int>(flags.size()) && flags[m] == 'O' ? 1 : 0);
  return record;
}

void WriteRecord(patch::WriterContext& w, int number, const TListItem& row) {
  const bool gameSkill = number < kFirstAddedSkill;
  const std::uint32_t record =
      gameSkill ? kGameSkillRecords + static_cast<std::uint32_t>(number) * kSkillRecordSize
                : kAddedSkillRecords + static_cast<std::uint32_t>(number - kFirstAddedSkill) * kSkillRecordSize;
  const std::string description = Field(row, skill_cell::kDescription);
  const std::string category = Field(row, skill_cell::kCategory);
  // An empty field of one of the game's own skills keeps the game's text or value.
  const bool keepDescription = gameSkill && description.empty();
  const std::vector<std::uint8_t> zeros(
      keepDescription ? kRecordDescription - kZeroRun : kZeroRunBytes, 0);
  w.Bytes(record + kZeroRun, zeros);
  w.Text(record + kRecordName, Field(row, skill_cell::kName), kNameBytes);
  if (!keepDescription) w.Text(record + kRecordDescription, description, kDescriptionBytes);
  if (const auto level = Number(Field(row, skill_cell::kLevel)))
    w.U32(record + kRecordLevel, static_cast<std::uint32_t>(*level));
  if (!(gameSkill && category.empty())) w.U32(record + kRecordCategory, CategoryIndex(category));
  w.Bytes(kSkillComboRecords + static_cast<std::uint32_t>(number) * kSkillComboRecordSize, ComboRecord(row));
}

}  // namespace

void WriteSkillTableWith(patch::WriterContext& w) {
  // The rows as the step found them: the window's events run during it.
  const std::vector<TListItem> rows = w.form.LstVwSkill.Items();
  Progress progress(w.form);

  std::vector<std::uint8_t> records(kAddedSkills * kSkillRecordSize, 0);
  for (int i = 0; i < kAddedSkills; ++i) {
    progress.Set(5 + i / 45);
    std::copy(kResetRecordHead.begin(), kResetRecordHead.end(), records.begin() + i * kSkillRecordSize);
  }
  w.Bytes(kAddedSkillRecords, records);

  std::vector<std::uint8_t> combos(kSkillNumbers * kSkillComboRecordSize, 0);
  for (int j = 0; j < kSkillNumbers; ++j) {
    progress.Set(25 + j / 200);
    std::fill_n(combos.begin() + j * kSkillComboRecordSize, kComboTroops, 0xFF);
  }
  w.Bytes(kSkillComboRecords, combos);

  // Skill k is the first row captioned k.
  std::vector<const TListItem*> byNumber(kSkillNumbers, nullptr);
  for (const TListItem& row : rows)
    if (const auto number = SkillNumberOf(row); number && !byNumber[*number]) byNumber[*number] = &row;

  for (int k = 0; k < kSkillNumbers; ++k) {
    progress.Set(30 + k / 20);
    if (byNumber[k]) WriteRecord(w, k, *byNumber[k]);
  }
  for (int k = 0; k < kFirstAddedSkill; ++k) {
    if (!byNumber[k]) continue;
    const std::uint32_t entry = kSkillNameIndex + static_cast<std::uint32_t>(k) * kSkillNameIndexSize;
    w.U32(entry, static_cast<std::uint32_t>(k));
    w.Text(entry + 4, Field(*byNumber[k], skill_cell::kName), kIndexNameBytes);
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
