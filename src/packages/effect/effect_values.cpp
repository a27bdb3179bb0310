#include "packages/effect/effect_values.h"

#include "common/gbk.h"
#include "common/settings_file.h"
#include "config/element_io.h"
#include "packages/kcp/package_values.h"

namespace kelm {

std::string EffectValueField(const CustomModifyParam& param) {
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

EffectValuesRead ApplyEffectValuesText(std::string_view gbk, EffectTable& table,
                                       const std::function<bool(int number)>& listed) {
  EffectValuesRead read;
  for (const std::string& raw : SplitTextLines(gbk)) {
    if (raw.empty()) continue;
    const std::string line = Utf8FromGbk(raw);
    const std::size_t colon = line.find(':');
    const auto number = colon == std::string::npos
                            ? std::nullopt
                            : config::ParseInt32(std::string_view(line).substr(0, colon));
    if (!number) {
      ++read.badLines;
      continue;
    }
    SkillEffectItem* effect = table.Find(*number);
    if (!effect || !listed(*number)) continue;
    const std::vector<std::string_view> fields = CommaEndedFields(std::string_view(line).substr(colon + 1));
    std::vector<CustomModifyParam> params = effect->Params;
    std::size_t next = 0;
    bool good = true;
    for (CustomModifyParam& param : params) {
      if (!HasValueField(param)) continue;
      if (next >= fields.size()) break;
      good = good && ReadEffectValueField(fields[next++], param);
    }
    if (!good || next < fields.size()) {
      ++read.badLines;
      continue;
    }
    effect->Params = std::move(params);
    read.changed.push_back(*number);
  }
  return read;
}

}  // namespace kelm
