#pragma once
// The technology tables the window starts with: the list columns, the nine
// series, the 36 built-in common technologies, the series colour table and
// the abilities. Header only: the main window's constructor fills the lists
// with them.

#include <array>
#include <string>
#include <vector>

#include "common/list_item.h"
#include "form/controls.h"
#include "tech/tech_columns.h"

namespace kelm {

// The colour table of the series: its name and its item, six hexadecimal
// digits blue first (the window colour value with red in the low byte).
struct TechSeriesColour {
  const char* name;
  const char* item;
};

inline std::vector<TListColumn> TechSeriesColumns() {
  return {{"编号", 48}, {"类型名称", 80}, {"相关属性", 80}, {"系列颜色", 80}};
}

inline std::vector<TListColumn> CommonTechColumns() {
  return {{"编号", 40}, {"名称", 80}, {"类型"}, {"等级"}, {"费用", 60}, {"技巧点", 60}};
}

inline std::vector<TListColumn> ExclusiveTechColumns() {
  return {{"编号", 40}, {"名称", 80}, {"类型"}, {"说明", 160}};
}

inline const std::array<TechSeriesColour, kTechSeriesCount>& TechSeriesColours() {
  static const std::array<TechSeriesColour, kTechSeriesCount> colours = {{
      {"粉", "F0C0F0"}, {"紫", "F0A0C0"}, {"蓝", "F0C090"}, {"青", "F0F0B0"}, {"绿", "C0F0A0"},
      {"翠", "80F0D0"}, {"橙", "90C0F0"}, {"红", "B0B0F0"}, {"黄", "A0F0F0"},
  }};
  return colours;
}

inline const std::array<const char*, 5>& TechAbilityNames() {
  static const std::array<const char*, 5> names = {"统率", "武力", "智力", "政治", "魅力"};
  return names;
}

inline std::vector<TListItem> DefaultTechSeriesRows() {
  struct Series {
    const char* name;
    int ability;
  };
  static const Series series[kTechSeriesCount] = {
      {"枪兵", 0}, {"戟兵", 0}, {"弩兵", 0}, {"骑兵", 0}, {"练兵", 1},
      {"发明", 2}, {"防卫", 3}, {"火攻", 2}, {"内政", 3},
  };
  std::vector<TListItem> rows;
  for (int i = 0; i < kTechSeriesCount; ++i) {
    const Series& s = series[i];
    // The built-in series take the colours in table order.
    rows.push_back({std::to_string(i),
                    {s.name, TechAbilityNames()[s.ability], TechSeriesColours()[i].name,
                     std::to_string(s.ability), std::to_string(i)}});
  }
  return rows;
}

namespace detail {

// Two upper-case hexadecimal digits.
inline std::string HexByte(int v) {
  static const char digits[] = "0123456789ABCDEF";
  return {digits[(v >> 4) & 0xF], digits[v & 0xF]};
}

}  // namespace detail

inline std::vector<TListItem> DefaultCommonTechRows() {
  struct Tech {
    const char* name;
    const char* description;
  };
  static const Tech techs[kBuiltInCommonTechs] = {
      {"锻炼枪兵", "增加枪兵战法的威力"},
      {"袭击兵粮", "以枪兵攻击时，夺取敌方部队的兵粮"},
      {"奇袭", "枪兵於森林中攻击时，不会遭到反击"},
      {"精锐枪兵", "强化枪兵的攻击力、防禦力、移动力"},
      {"锻炼戟兵", "增加戟兵战法的威力"},
      {"矢盾", "以30％的機率来防禦弓箭攻击"},
      {"大盾", "以30％的機率来防禦一般攻击"},
      {"精锐戟兵", "强化戟兵的攻击力、防禦力、移动力"},
      {"锻炼弩兵", "增加弩兵战法的威力"},
      {"还射", "弩兵遭受弓箭攻击时会自动反击"},
      {"强弩", "弩兵的射程增加１区格"},
      {"精锐弩兵", "强化弩兵的攻击力、防禦力、移动力"},
      {"锻炼骑兵", "增加骑兵战法的威力"},
      {"产出良马", "增加骑兵的移动力"},
      {"骑射", "骑兵可执行弓箭攻击"},
      {"精锐骑兵", "强化骑兵的攻击力、防禦力、移动力"},
      {"熟练兵", "士兵的气力上限增加20"},
      {"难所行军", "可通行间道与浅滩，通行栈道时不会受到损伤"},
      {"军制改革", "部队士兵上限增加3000"},
      {"云梯", "增加部队的据点攻击力"},
      {"强化车轴", "增加兵器的移动力"},
      {"石造建筑", "可使用障害物「石墙」、设施「石兵八阵」"},
      {"开发投石", "可使用兵装「投石、鬥舰」、设施「投石台」"},
      {"霹雳", "执行投石攻击时，同时攻击周围１区格"},
      {"培训工兵", "增加每回合的耐久回復量"},
      {"强化设施", "可使用设施「砦、连弩楼」"},
      {"强化城墙", "可使用设施「城塞」、增加据点的耐久"},
      {"强化防卫", "强化据点的反击力"},
      {"开发木兽", "可使用兵装「木兽」"},
      {"神火计", "可於３区格範围内执行火计"},
      {"炼成火药", "可使用陷阱「火焰種、火焰球」"},
      {"炼成炸药", "可使用陷阱「业火種、业火球」，增强火势"},
      {"木牛流马", "提昇输送队的移动力"},
      {"扩展港关", "提昇关所、港的最大资金、兵粮、士兵、兵装"},
      {"整备政令", "治安变得不容易下降"},
      {"掌握人心", "麾下武将的忠诚变得不容易下降"},
  };
  // Fund, technique points and period by level.
  static const int costs[4][3] = {{1000, 1000, 3}, {2000, 2000, 4}, {5000, 3000, 6}, {10000, 5000, 9}};
  const std::vector<TListItem> series = DefaultTechSeriesRows();
  std::vector<TListItem> rows;
  for (int n = 0; n < kBuiltInCommonTechs; ++n) {
    const int s = n / 4;
    const int level = n % 4 + 1;
    const int* cost = costs[level - 1];
    rows.push_back({std::to_string(n),
                    {techs[n].name, series[s].SubItems[series_col::kName], std::to_string(level),
                     std::to_string(cost[0]), std::to_string(cost[1]), std::to_string(cost[2]),
                     level == 1 ? "-1" : std::to_string(n - 1), techs[n].description,
                     detail::HexByte(s + 1) + detail::HexByte(level), std::to_string(s)}});
  }
  return rows;
}

}  // namespace kelm
