#include "packages/kcp/package_values.h"

#include "common/gbk.h"
#include "common/settings_file.h"
#include "config/element_io.h"

namespace kelm {

std::vector<std::string_view> CommaEndedFields(std::string_view rest) {
  std::vector<std::string_view> fields;
  for (std::size_t comma; (comma = rest.find(',')) != std::string_view::npos; rest.remove_prefix(comma + 1))
    fields.push_back(rest.substr(0, comma));
  return fields;
}

bool HasValueField(const CustomModifyParam& param) { return param.Kind() != ParamType::Other; }

std::string ParamValueField(const CustomModifyParam& param) {
  switch (param.Kind()) {
    case ParamType::Number:
    case ParamType::ValueList:
      return std::to_string(param.IntValue);
    case ParamType::Float:
      return FormatParamFloat(param.FloatValue, 3);
    case ParamType::String:
    case ParamType::Color:
      return param.TextValue;
    case ParamType::MultiCheck: {
      std::string flags;
      for (const std::string& value : param.ItemValues) flags += value == "1" ? '1' : '0';
      return flags;
    }
    case ParamType::Other:
      break;
  }
  return {};
}

bool ReadParamValueField(std::string_view field, CustomModifyParam& param) {
  switch (param.Kind()) {
    case ParamType::Number:
    case ParamType::ValueList: {
      auto value = config::ParseInt32(field);
      if (!value) return false;
      param.IntValue = *value;
      return true;
    }
    case ParamType::Float: {
      auto value = config::ParseConfigFloat(field);
      if (!value) return false;
      param.FloatValue = *value;
      return true;
    }
    case ParamType::String:
    case ParamType::Color:
      param.TextValue = std::string(field);
      return true;
    case ParamType::MultiCheck:
      for (std::size_t j = 0; j < param.ItemValues.size(); ++j)
        param.ItemValues[j] = j < field.size() && field[j] == '1' ? "1" : "0";
      return true;
    case ParamType::Other:
      break;
  }
  return true;
}

std::string PackageValuesText(const std::vector<CustomModifyItem>& items) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    std::string line = "Item" + std::to_string(i) + ":" + (items[i].Enabled ? "T" : "F") + ",";
    for (const CustomModifyParam& param : items[i].Params)
      if (HasValueField(param)) line += ParamValueField(param) + ",";
    text += GbkFromUtf8(line) + "\r\n";
  }
  return text;
}

std::optional<std::vector<CustomModifyItem>> WithPackageValues(std::string_view gbkText,
                                                                std::vector<CustomModifyItem> items) {
  const std::vector<std::string> lines = SplitTextLines(gbkText);
  for (std::size_t i = 0; i < lines.size() && i < items.size(); ++i) {
    std::string_view line = lines[i];
    const std::size_t colon = line.find(':');
    if (colon != std::string_view::npos) line.remove_prefix(colon + 1);
    const std::vector<std::string_view> fields = CommaEndedFields(line);
    CustomModifyItem& item = items[i];
    item.Enabled = !fields.empty() && fields[0] == "T";
    std::size_t next = 1;
    for (CustomModifyParam& param : item.Params) {
      if (!HasValueField(param)) continue;
      if (next >= fields.size()) break;
      if (!ReadParamValueField(Utf8FromGbk(fields[next++]), param)) return std::nullopt;
    }
  }
  return items;
}

}  // namespace kelm
