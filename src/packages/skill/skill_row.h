#pragma once
// The rows of the combined-skill list LstVwSkill: the caption is the skill
// number, the seventeen sub items are the fields below. The configuration
// files, the skill table files and the skill-table writer rely on this
// column order. Header only: the tab fills its list in its constructor.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/list_item.h"
#include "form/controls.h"

namespace kelm {

namespace skill_cell {
inline constexpr int kName = 0;
inline constexpr int kDescription = 1;
inline constexpr int kCategory = 2;  // one of SkillCategories(), or empty
inline constexpr int kLevel = 3;     // "1".."4"; "0" for skill 255
inline constexpr int kEffects = 4;   // 4..15: effect numbers, the chosen ones first
inline constexpr int kTroops = 16;   // six "O" / "X", in the order of SkillTroopKinds()
inline constexpr int kCount = 17;
}  // namespace skill_cell

inline constexpr int kSkillEffectSlots = 12;
inline constexpr int kSkillTroopKinds = 6;
inline constexpr int kSkillNumbers = 1000;  // 0..999
inline constexpr int kFirstAddedSkill = 100;  // below it the game's own skills
inline constexpr int kOldNoSkill = 255;
inline constexpr const char* kNoTroopKind = "XXXXXX";

inline const std::array<const char*, 9>& SkillCategories() {
  static const std::array<const char*, 9> names = {"行军", "攻击", "防御", "计略", "补助",
                                                   "内政", "收入", "灾害", "关系"};
  return names;
}

inline const std::array<const char*, kSkillTroopKinds>& SkillTroopKinds() {
  static const std::array<const char*, kSkillTroopKinds> names = {"枪兵", "戟兵", "弩兵",
                                                                  "骑兵", "兵器", "水军"};
  return names;
}

inline std::vector<TListColumn> SkillColumns() {
  std::vector<TListColumn> columns = {{"编号", 40}, {"名称", 72}, {"说明", 300}, {"类型", 40},
                                      {"等级", 40}};
  for (int i = 1; i <= kSkillEffectSlots; ++i) columns.push_back({"组合" + std::to_string(i), 45});
  columns.push_back({"适配兵科", 60});
  return columns;
}

// A line of the skill table file: the caption up to the first comma, then
// every comma-ended field; what follows the last comma is dropped. Nothing
// for a line without a comma or with more fields than a row has.
struct SkillLine {
  std::string caption;
  std::vector<std::string> fields;
};

inline std::optional<SkillLine> SplitSkillLine(std::string_view line) {
  std::size_t comma = line.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  SkillLine out{std::string(line.substr(0, comma)), {}};
  for (std::size_t from = comma + 1;; from = comma + 1) {
    comma = line.find(',', from);
    if (comma == std::string_view::npos) break;
    if (out.fields.size() == static_cast<std::size_t>(skill_cell::kCount)) return std::nullopt;
    out.fields.emplace_back(line.substr(from, comma - from));
  }
  return out;
}

// The row of a line, short lines padded to the seventeen fields.
inline TListItem SkillRowOf(SkillLine line) {
  if (line.fields.size() < static_cast<std::size_t>(skill_cell::kCount))
    line.fields.resize(skill_cell::kCount);
  return TListItem{std::move(line.caption), std::move(line.fields), false};
}

// The default table, skills 0 to 99 and then 255, one line each in the
// file's format: the lines of the tab's hidden list LstBxInitSkill. A skill
// whose data the table does not carry is neutral: its only effect is its
// own number, which the combined-skill base code answers as the game's own
// skill; its empty description, category and level leave the game's.
inline const std::vector<std::string>& InitSkillLines() {
  static const std::vector<std::string> lines = [] {
    static const char* const names[100] = {
        "飞将", "遁走", "强行", "长驱", "推进", "操舵", "踏破", "搬运", "解毒", "扫荡",
        "威风", "昂扬", "连击", "突袭", "强袭", "乱战", "待伏", "攻城", "掎角", "捕缚",
        "精妙", "掠夺", "攻心", "驱逐", "射程", "白马", "辅佐", "不屈", "金刚", "铁壁",
        "怒发", "藤甲", "天命", "血路", "枪将", "戟将", "弓将", "骑将", "水将", "勇将",
        "神将", "鬥神", "枪神", "戟神", "弓神", "骑神", "工神", "水神", "霸王", "疾驰",
        "射手", "猛者", "护卫", "火攻", "言毒", "機智", "诡计", "虚实", "妙计", "秘计",
        "看破", "洞察", "火神", "神算", "百出", "鬼谋", "连环", "深谋", "反计", "倾国",
        "妖术", "鬼门", "规律", "沉著", "明镜", "奏乐", "诗想", "築城", "屯田", "名声",
        "能吏", "繁殖", "发明", "造船", "指导", "眼力", "论客", "富豪", "米道", "徵税",
        "徵收", "亲乌", "亲羌", "亲越", "亲蛮", "威压", "仁政", "风水", "祈願", "内助"};
    const std::pair<int, const char*> full[] = {
        {0, "0,飞将,於陆上时不考虑ＺＯＣ、对武力低的敌部队施展战法成功时会心一击,行军,4,0,1,35,36,37,38,,,,,,,OOOOXX,"},
        {1, "1,遁走,於陆上时不考虑ＺＯＣ,行军,3,0,1,,,,,,,,,,,OOOOOX,"},
        {2, "2,强行,增加兵器、输送部队以外的陆上部队之移动力,行军,3,145,148,151,154,157,,,,,,,,OOOOOX,"},
        {3, "3,长驱,增加骑兵部队的移动力,行军,2,164,,,,,,,,,,,,XXXOXX,"},
        {99, "99,内助,若结婚，双方的能力全部＋１,关系,2,99,,,,,,,,,,,,XXXXXX,"},
    };
    std::vector<std::string> out;
    for (int n = 0; n < 100; ++n) {
      const std::string number = std::to_string(n);
      std::string line = number + "," + names[n] + ",,,," + number + "," +
                         std::string(kSkillEffectSlots - 1, ',') + kNoTroopKind + ",";
      for (const auto& [at, given] : full)
        if (at == n) line = given;
      out.push_back(std::move(line));
    }
    out.emplace_back("255,    ,(255)号特技对应老版本无特技，建议修改剧本设置为(-1)无特技,,0,,,,,,,,,,,,,XXXXXX,");
    return out;
  }();
  return lines;
}

// The rows the list starts with, in line order.
inline std::vector<TListItem> DefaultSkillRows() {
  std::vector<TListItem> rows;
  for (const std::string& line : InitSkillLines()) rows.push_back(SkillRowOf(*SplitSkillLine(line)));
  return rows;
}

}  // namespace kelm
