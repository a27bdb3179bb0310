#pragma once
// The values of the skill effects' parameters as text, for the effect values
// file (.keft) and the configuration element SkillEffect.
//
// The values file is 8-bit (GBK) text, lines ended by CR LF, one line per
// row of the list whose number has an effect, in list order:
//
//   <number>:<value>,<value>,...,
//
// one value per parameter of one of the six types (other types have none):
// a "Number" or "ValueList" in decimal, a "Float" as the shortest text with
// "." that reads back as the same float, a "String" or "Color" as its text,
// a "MultiCheck" as one "1" or "0" per option.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "packages/effect/effect_table.h"
#include "packages/package_model.h"

namespace kelm {

inline constexpr std::size_t kEffectValuesFileLimit = 16u << 20;

// The value text of one parameter (UTF-8), and its reading: false, with the
// parameter unchanged, for a "Number", "ValueList" or "Float" text that is
// no number.
std::string EffectValueField(const CustomModifyParam& param);
bool ReadEffectValueField(std::string_view field, CustomModifyParam& param);

// The file's text for the effects, in the order given.
std::string EffectValuesText(const std::vector<const SkillEffectItem*>& effects);

struct EffectValuesRead {
  int badLines = 0;          // lines not applied for their form
  std::vector<int> changed;  // numbers of the effects set, each once, in file order
};

// Applies each line whole or not at all. A line is bad when it has no ":",
// no integer before it, a field that its parameter cannot read, or more
// fields than the effect has parameters with a value; a good line sets the
// parameters it has fields for. A line for a number without an effect, or
// one that `listed` says has no row, is skipped. Blank lines are no lines.
EffectValuesRead ApplyEffectValuesText(std::string_view gbk, EffectTable& table,
                                       const std::function<bool(int number)>& listed);

}  // namespace kelm
