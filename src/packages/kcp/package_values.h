#pragma once
// A package's values file: the switch and the parameter values of every
// item, one line per item in order, so that the package's own file stays
// as its author made it. 8-bit text (GBK), lines ended by CR LF:
//
//   Item<i>:<T|F>,<value>,<value>,...,
//
// Values by type: a "Number" or "ValueList" in decimal, a "Float" as
// "#0.###" with ".", a "String" or "Color" as its text, a "MultiCheck" as
// one "1" or "0" per option; other types have no field. Lines apply by
// position (the number after "Item" is not read); a line's switch is on
// only for exactly "T" followed by a comma.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "packages/package_model.h"

namespace kelm {

inline constexpr std::size_t kMaxValuesFileBytes = 16u << 20;

// The file's text for the items as they stand.
std::string PackageValuesText(const std::vector<CustomModifyItem>& items);

// The items with the file's switches and values; nothing, with the items
// unchanged, when a "Number", "Float" or "ValueList" field is no number.
std::optional<std::vector<CustomModifyItem>> WithPackageValues(std::string_view gbkText,
                                                                std::vector<CustomModifyItem> items);

// The text of one value as the file holds it (UTF-8), and its reading.
std::string ParamValueField(const CustomModifyParam& param);
bool ReadParamValueField(std::string_view field, CustomModifyParam& param);
// Whether ReadParamValueField takes the field, the parameter left as it is.
bool ParamValueFieldReads(std::string_view field, const CustomModifyParam& param);
// Whether a parameter has a field (it is of one of the six types).
bool HasValueField(const CustomModifyParam& param);

// The fields of a line after its ":", each ended by a comma, one at a time:
// a reader takes only the fields it has parameters for, however many the
// line holds. Text after the last comma is no field.
class CommaEndedFields {
 public:
  explicit CommaEndedFields(std::string_view rest) : rest_(rest) {}
  // The next field; nothing when no comma is left.
  std::optional<std::string_view> Next();

 private:
  std::string_view rest_;
};

}  // namespace kelm
