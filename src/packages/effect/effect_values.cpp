/*
 * Converts skill effects' parameter values to GBK text lines, and applies such text back to an
 * effect table. Writing builds each line in UTF-8 from the effect number and one comma-ended field
 * per parameter that has a value field, then converts the line to GBK. Reading converts each line
 * back to UTF-8 and finds the effect by number. It checks the whole line with LineReads, and only
 * then sets the parameters, walking them in the same order. A per-number flag puts each changed
 * number into the result once.
 */
#include "packages/effect/effect_values.h"

#include "common/gbk.h"
#include "common/settings_file.h"
#include "config/element_io.h"
#include "packages/kcp/package_values.h"

namespace kelm {

std::string EffectValueField(const CustomModifyParam& param) {
  // Float values go through FormatExactFloat so that the text reads back as the same float. Every
  // other kind uses the shared package value formatting.
  return param.Kind() == ParamType::Float ? FormatExactFloat(param.FloatValue) : ParamValueField(param);
}

bool ReadEffectValueField(std::string_view field, CustomModifyParam& param) {
  return ReadParamValueField(field, param);
}

std::string EffectValuesText(const std::vector<const SkillEffectItem*>& effects) {
  std::string text;
  for (const SkillEffectItem* effect : effects) {
    std::string line = std::to_string(effect->SkillEffectIndex) + ":";
    for (const CustomModifyParam& param : effect->Params)
      if (HasValueField(param)) line += EffectValueField(param) + ",";
    text += GbkFromUtf8(line) + "\r\n";
  }
  return text;
}

namespace {

// Whether every field of the line reads into its parameter, and no field is
// left over.
bool LineReads(std::string_view values, const std::vector<CustomModifyParam>& params) {
  CommaEndedFields fields(values);
  for (const CustomModifyParam& param : params) {
    if (!HasValueField(param)) continue;
    const std::optional<std::string_view> field = fields.Next();
    // Running out of fields early still counts as a good line; the remaining parameters keep their
    // current values.
    if (!field) return true;
    if (!ParamValueFieldReads(*field, param)) return false;
  }
  // Any field left over after the last parameter with a value makes the line bad.
  return !fields.Next();
}

}  // namespace

EffectValuesRead ApplyEffectValuesText(std::string_view gbk, EffectTable& table,
                                       const std::function<bool(int number)>& listed) {
  EffectValuesRead read;
  // Indexed by effect number, so a number that appears on two lines is pushed to read.changed only
  // once.
  std::vector<bool> changed(EffectTable::kSlots, false);
  TextLines lines(gbk);
  while (const std::optional<std::string_view> raw = lines.Next()) {
    if (raw->empty()) continue;
    const std::string line = Utf8FromGbk(*raw);
    const std::size_t colon = line.find(':');
    const auto number = colon == std::string::npos
                            ? std::nullopt
                            : config::ParseInt32(std::string_view(line).substr(0, colon));
    if (!number) {
      ++read.badLines;
      continue;
    }
    SkillEffectItem* effect = table.Find(*number);
    // Lines for an unknown number, or for one that listed rejects, are skipped without counting as
    // bad.
    if (!effect || !listed(*number)) continue;
    // Checked whole before anything is set: a line is applied whole or not at all.
    const std::string_view values = std::string_view(line).substr(colon + 1);
    if (!LineReads(values, effect->Params)) {
      ++read.badLines;
      continue;
    }
    CommaEndedFields fields(values);
    for (CustomModifyParam& param : effect->Params) {
      if (!HasValueField(param)) continue;
      const std::optional<std::string_view> field = fields.Next();
      // Stops at the first missing field, which matches LineReads accepting short lines.
      if (!field) break;
      // The result is not checked here because LineReads has already run ParamValueFieldReads on
      // every field.
      ReadEffectValueField(*field, param);
    }
    if (!changed[static_cast<std::size_t>(*number)]) read.changed.push_back(*number);
    changed[static_cast<std::size_t>(*number)] = true;
  }
  return read;
}

}  // namespace kelm
