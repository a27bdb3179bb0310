/*
 * Writes and reads a package's values file. PackageValuesText builds one GBK line per item from
 * its switch and from each parameter that has a field. WithPackageValues walks lines and items
 * together, taking fields with CommaEndedFields and converting each from GBK before
 * ReadParamValueField parses it. ParamValueFieldReads runs that reader on a blank parameter of the
 * same type, to test a field without changing the real one.
 */
#include "packages/kcp/package_values.h"

#include "common/gbk.h"
#include "common/settings_file.h"
#include "config/element_io.h"

namespace kelm {

// A field runs up to the next comma and is dropped together with it. With no comma left the rest
// is discarded, so later calls also give nothing; e.g. "T,5,x" gives "T", then "5", then nothing.
std::optional<std::string_view> CommaEndedFields::Next() {
  const std::size_t comma = rest_.find(',');
  if (comma == std::string_view::npos) {
    rest_ = {};
    return std::nullopt;
  }
  const std::string_view field = rest_.substr(0, comma);
  rest_.remove_prefix(comma + 1);
  return field;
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
      // One character per option: '1' only for a value that is exactly "1", '0' for anything else.
      for (const std::string& value : param.ItemValues) flags += value == "1" ? '1' : '0';
      return flags;
    }
    case ParamType::Other:
      break;
  }
  return {};
}

bool ParamValueFieldReads(std::string_view field, const CustomModifyParam& param) {
  // A parameter of the same type and no values: the same read, nothing kept.
  CustomModifyParam probe;
  // Only the type is copied, because the reader chooses its case by Kind(). A MultiCheck probe has
  // no ItemValues, so its loop sets nothing and the read succeeds.
  probe.Type = param.Type;
  return ReadParamValueField(field, probe);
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
      // An option past the field's end, or whose character is not '1', is set off, and extra
      // characters are ignored. E.g. field "10" with three options gives "1", "0", "0".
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
    // The index i is written but not read back; lines apply by position.
    std::string line = "Item" + std::to_string(i) + ":" + (items[i].Enabled ? "T" : "F") + ",";
    for (const CustomModifyParam& param : items[i].Params)
      if (HasValueField(param)) line += ParamValueField(param) + ",";
    text += GbkFromUtf8(line) + "\r\n";
  }
  return text;
}

std::optional<std::vector<CustomModifyItem>> WithPackageValues(std::string_view gbkText,
                                                                std::vector<CustomModifyItem> items) {
  // `items` is a copy, so returning nothing leaves the caller's items as they were.
  TextLines lines(gbkText);
  for (CustomModifyItem& item : items) {
    std::optional<std::string_view> line = lines.Next();
    // When the file has fewer lines than there are items, the remaining items keep their switches
    // and values; extra lines are ignored.
    if (!line) break;
    const std::size_t colon = line->find(':');
    // Everything up to the first colon is dropped; a line without a colon is read from its start.
    if (colon != std::string_view::npos) line->remove_prefix(colon + 1);
    CommaEndedFields fields(*line);
    const std::optional<std::string_view> flag = fields.Next();
    // A missing first field (no comma on the line) or any text other than "T" turns the item off.
    item.Enabled = flag == "T";
    for (CustomModifyParam& param : item.Params) {
      if (!HasValueField(param)) continue;
      const std::optional<std::string_view> field = fields.Next();
      // On a short line, this item's later parameters keep their current values.
      if (!field) break;
      // One unreadable number rejects the whole file, not just this item.
      if (!ReadParamValueField(Utf8FromGbk(*field), param)) return std::nullopt;
    }
  }
  return items;
}

}  // namespace kelm
