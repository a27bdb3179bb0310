#include "packages/package_encoding.h"

#include <algorithm>
#include <bit>

#include "common/errors.h"
#include "common/hex.h"
#include "common/numbers.h"
#include "patch/writer_context.h"

namespace kelm {
namespace {

constexpr std::size_t kMaxListEntryBytes = 32;

std::vector<std::uint8_t> LittleEndian(std::uint32_t value, std::int32_t length) {
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(length), 0);
  for (std::size_t i = 0; i < bytes.size() && i < 4; ++i) bytes[i] = static_cast<std::uint8_t>(value >> (8 * i));
  return bytes;
}

// The text after its first character (UTF-8).
std::string_view AfterFirstCharacter(std::string_view text) {
  if (text.empty()) return text;
  std::size_t i = 1;
  while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
  return text.substr(i);
}

std::uint32_t ColorValue(std::string_view text) {
  try {
    return RgbToBgr(HexTextToUint(AfterFirstCharacter(text).substr(0, 6)));
  } catch (const ConvertError&) {
    return 0;
  }
}

void CheckAddresses(const std::vector<std::string>& addresses) { WriteAddresses(addresses); }

void AddAt(const std::vector<std::string>& addresses, std::span<const std::uint8_t> bytes, PackageWrites& out) {
  if (bytes.empty()) return;
  const auto offset = static_cast<std::uint32_t>(out.bytes.size());
  bool stored = false;
  for (const std::string& text : addresses) {
    if (text.empty()) continue;
    std::uint32_t address = 0;
    try {
      address = HexTextToUint(text);
    } catch (const ConvertError&) {
      throw PackageWriteError(kWrongHexFormat);
    }
    if (!stored) out.bytes.insert(out.bytes.end(), bytes.begin(), bytes.end());
    stored = true;
    out.writes.push_back({address, offset, static_cast<std::uint32_t>(bytes.size())});
  }
}

}  // namespace

std::vector<std::uint32_t> WriteAddresses(const std::vector<std::string>& addresses) {
  std::vector<std::uint32_t> out;
  out.reserve(addresses.size());
  for (const std::string& text : addresses) {
    if (text.empty()) continue;
    try {
      out.push_back(HexTextToUint(text));
    } catch (const ConvertError&) {
      throw PackageWriteError(kWrongHexFormat);
    }
  }
  return out;
}

std::vector<std::uint8_t> CodeBytes(std::string_view hexText) { return HexTextToBytes(hexText, hexText.size() / 2); }

std::vector<std::uint8_t> ParamBytes(const CustomModifyParam& param, bool simplified, std::string* note) {
  if (param.Length <= 0) return {};
  const std::size_t length = static_cast<std::size_t>(param.Length);
  switch (param.Kind()) {
    case ParamType::Number:
      return LittleEndian(static_cast<std::uint32_t>(param.CalcInt(param.IntValue)), param.Length);
    case ParamType::Float:
      return LittleEndian(std::bit_cast<std::uint32_t>(param.CalcFloat(param.FloatValue)), param.Length);
    case ParamType::Color:
      return LittleEndian(ColorValue(param.TextValue), param.Length);
    case ParamType::String: {
      const std::string text = patch::WriterContext::GameText(param.TextValue, length, simplified);
      return std::vector<std::uint8_t>(text.begin(), text.end());
    }
    case ParamType::ValueList: {
      if (param.IntValue < 0 || static_cast<std::size_t>(param.IntValue) >= param.ItemValues.size()) {
        if (note)
          *note = "参数[" + param.Name + "]的选项" + std::to_string(param.IntValue) + "不在列表中，未写入";
        return {};
      }
      std::vector<std::uint8_t> bytes(length, 0);
      const std::size_t read = HexTextToBytes(param.ItemValues[static_cast<std::size_t>(param.IntValue)],
                                              std::span<std::uint8_t>(bytes.data(), std::min(length, kMaxListEntryBytes)));
      if (read == 0) return {};  // an entry that gives no byte writes nothing
      return bytes;
    }
    case ParamType::MultiCheck: {
      std::vector<std::uint8_t> bytes(length, 0);
      const std::size_t options = std::min(param.ItemValues.size(), length * 8);
      for (std::size_t j = 0; j < options; ++j)
        if (param.ItemValues[j] == "1") bytes[j / 8] |= static_cast<std::uint8_t>(1u << (j % 8));
      return bytes;
    }
    case ParamType::Other:
      break;
  }
  return {};
}

void CheckWritable(const std::vector<CustomModifyCode>& codes, const std::vector<CustomModifyParam>& params) {
  for (const CustomModifyCode& code : codes) CheckAddresses(code.Addresses);
  for (const CustomModifyParam& param : params) {
    CheckAddresses(param.Addresses);
    if (param.Length > kMaxParamLength)
      throw PackageWriteError("参数[" + param.Name + "]的长度" + std::to_string(param.Length) +
                              "超过65536字节，未写入任何修改！");
  }
}

void AddCodeWrites(const CustomModifyCode& code, bool enabled, PackageWrites& out) {
  AddAt(code.Addresses, CodeBytes(enabled ? code.EnableCode : code.DisableCode), out);
}

void AddParamWrites(const CustomModifyParam& param, bool simplified, PackageWrites& out) {
  std::string note;
  AddAt(param.Addresses, ParamBytes(param, simplified, &note), out);
  if (!note.empty()) out.notes.push_back(std::move(note));
}

void AddItemWrites(const CustomModifyItem& item, bool simplified, PackageWrites& out) {
  for (const CustomModifyCode& code : item.Codes) AddCodeWrites(code, item.Enabled, out);
  if (!item.Enabled) return;
  for (const CustomModifyParam& param : item.Params) AddParamWrites(param, simplified, out);
}

void AddEffectWrites(const SkillEffectItem& effect, bool simplified, PackageWrites& out) {
  CheckWritable(effect.Codes, effect.Params);
  for (const CustomModifyCode& code : effect.Codes) AddCodeWrites(code, true, out);
  for (const CustomModifyParam& param : effect.Params) AddParamWrites(param, simplified, out);
}

PackageWrites PackageWritesOf(const CustomModifyPackage& package, bool simplified) {
  for (const CustomModifyItem& item : package.Items) CheckWritable(item.Codes, item.Params);
  PackageWrites out;
  for (const CustomModifyItem& item : package.Items) AddItemWrites(item, simplified, out);
  return out;
}

}  // namespace kelm
