#pragma once
// The package model: custom modification packages and skill-effect
// packages, their switchable items, code patches and typed parameters.
// Plain structs that own their lists; texts are UTF-8. A package is built
// whole from its document (package_reader.h) and afterwards only the
// switches and the values change.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kelm {

// A package document that does not give the model; the text names the
// outermost object that failed ("Create CustomModifyPackage Error").
struct PackageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// One code patch: bytes for every address while switched on, others while off.
struct CustomModifyCode {
  std::string Description;
  std::vector<std::string> Addresses;  // hexadecimal, no prefix; may hold empty texts
  std::string EnableCode;              // hexadecimal byte text
  std::string DisableCode;
};

// The parameter types by their "Type" text (compared with case).
enum class ParamType { Number, Float, ValueList, MultiCheck, String, Color, Other };

// One typed parameter; which fields matter depends on Type.
struct CustomModifyParam {
  std::string Unit;
  std::string Calc;
  float CalcC = 0.0f;
  float CalcK = 1.0f;
  float CalcI = 1.0f;
  std::string Name;
  std::vector<std::string> Addresses;
  std::int32_t Length = 0;
  std::string Type;
  std::string PreList;
  std::int32_t IntValue = 0;
  std::int32_t IntMin = 0;
  std::int32_t IntMax = 65535;
  float FloatValue = 0.0f;
  float FloatMin = 0.0f;
  float FloatMax = 65535.0f;
  std::string TextValue;
  std::vector<std::string> ItemNames;
  std::vector<std::string> ItemValues;  // parallel to ItemNames

  ParamType Kind() const;

  // The value written for a "Number" / "Float": the first three letters of
  // Calc applied in order, 'c' adds CalcC, 'k' multiplies by CalcK, 'i'
  // gives CalcI divided by the value (0 for a value of 0); other letters
  // take a place and do nothing. CalcInt truncates toward zero after every
  // step, CalcFloat rounds to float; both saturate at their type's limits.
  std::int32_t CalcInt(std::int32_t value) const;
  float CalcFloat(float value) const;
};

// One switchable modification.
struct CustomModifyItem {
  std::string Caption;
  bool Enabled = false;
  std::vector<CustomModifyCode> Codes;
  std::vector<CustomModifyParam> Params;
};

struct CustomModifyPackage {
  std::string PackageName;
  std::string PackageAuthor;
  std::string PackageDiscription;  // spelled as the file format spells it
  std::vector<CustomModifyItem> Items;
};

// One skill effect: always written switched on.
struct SkillEffectItem {
  std::int32_t SkillEffectIndex = 0;
  std::int32_t SkillEffectGroup = 0;
  std::string SkillEffectName;
  std::string SkillEffectDescription;
  std::vector<CustomModifyCode> Codes;
  std::vector<CustomModifyParam> Params;
};

struct SkillEffectPackage {
  std::string PackageName;
  std::string PackageAuthor;
  std::string PackageDiscription;
  std::vector<SkillEffectItem> Items;
};

// The display text of the parameter's value: a "Number" in decimal and a
// "Float" as "#0.####", both followed by Unit; a "ValueList" entry's name
// (its position in decimal when it is no entry); the names of the
// "MultiCheck" options that are "1", joined by "|"; a "String" or "Color"
// text; empty for any other type.
std::string ParamValueText(const CustomModifyParam& param);
// Name + " = " + ParamValueText: a parameter's cell in the lists.
std::string ParamCellText(const CustomModifyParam& param);

// A decimal number with "." (an exponent allowed) rounded once to the
// nearest float; nothing when the text is none or the number is too large
// for a float.
std::optional<float> ParseParamFloat(std::string_view text);

// "#0.####" / "#0.###": at least one integer digit, at most that many
// decimals, no trailing zeros; "." whatever the locale.
std::string FormatParamFloat(float value, int decimals);
// The shortest decimal text (no exponent, ".") that reads back as the same
// float: what a file keeps of a value so that reading it loses nothing.
std::string FormatExactFloat(float value);

}  // namespace kelm
