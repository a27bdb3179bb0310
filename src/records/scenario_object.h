#pragma once
// The scenario information of the loaded source: number, name, description,
// start date, emperor, three flags and, in memory and save files, the game
// options. One per source, no id; written on every save.

#include <cstdint>
#include <string>

#include "records/byte_source.h"
#include "records/record_io.h"

namespace kelm::records {

struct ScenarioFields {
  std::int32_t number = 0;
  std::string name;
  std::string description;
  std::int32_t year = 184;  // negative: before the common era
  std::int32_t month = 1;
  std::int32_t day = 1;     // the ten-day: 1, 11 or 21
  std::int32_t emperor = -1;
  bool ageIgnored = false;      // first flag
  bool randomScenario = false;  // second flag
  bool extended = false;        // third flag: extended bytes follow the file's base part
  // Memory and save files only.
  std::int32_t tenDays = 0;
  std::int32_t difficulty = 0;      // 0 初级, 1 上级, 2 超级
  std::int32_t battleDeaths = 0;    // 0 无战死, 1 标准, 2 高战死
  std::int32_t abilityChange = 0;   // 0 有效, 1 无效
  std::int32_t portraitChange = 0;  // 0 有效, 1 无效
  std::int32_t lifetime = 0;        // 0 史实, 1 长寿, 2 假想, 3 无
  std::int32_t events = 0;          // 0 全部, 1 泛用, 2 无
  std::int32_t femaleGenerals = 0;  // 0 史实, 1 事件
  std::int32_t magic = 0;           // sorcery and lightning: 0 有效, 1 无效

  bool operator==(const ScenarioFields&) const = default;
};

class ScenarioObject : public ScenarioFields {
 public:
  explicit ScenarioObject(bool convert) : convert_(convert) {}

  bool TextConversion() const { return convert_; }

  // Reads return true when every field could be read; writes return the
  // number of writes that failed.
  bool ReadFromMemory(ByteSource& memory);
  int WriteToMemory(ByteSource& memory);
  bool ReadFromSave(ByteSource& save);
  int WriteToSave(ByteSource& save);
  bool ReadFromScenario(ByteSource& scenario);
  int WriteToScenario(ByteSource& scenario);

  // "184年1月1日"; a negative year as "前5年3月21日" (GBK).
  std::string DateText() const;

 private:
  bool Read(ByteSource& source, const Layout<ScenarioFields>& layout);
  int Write(ByteSource& source, const Layout<ScenarioFields>& layout);

  bool convert_;
  Snapshot<ScenarioFields> read_;
};

}  // namespace kelm::records
