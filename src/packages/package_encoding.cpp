/*
 * Turns a package's items into PackageWrites: one shared byte buffer, a list of writes giving an
 * address with an offset and length into it, and notes for values that were skipped.
 * PackageWritesOf first checks every item with CheckWritable, which parses each address and each
 * parameter's length. It then encodes each item's codes, with enable or disable bytes by the
 * item's switch, and its parameters only when the item is on. AddAt keeps each freshly appended
 * byte range once, points every non-empty address at it, and drops bytes that no address uses.
 * AddEffectWrites checks as it goes and rolls the buffers back on any error.
 */
#include "packages/package_encoding.h"

#include <algorithm>
#include <bit>

#include "common/errors.h"
#include "common/hex.h"
#include "common/numbers.h"
#include "patch/writer_context.h"

namespace kelm {
namespace {

// The most bytes a list entry's hex may fill, whatever the parameter's length.
constexpr std::size_t kMaxListEntryBytes = 32;

// `length` zero bytes at the end of `out`; their start.
std::uint8_t* AppendZeros(std::vector<std::uint8_t>& out, std::size_t length) {
  // resize fills the new bytes with zeros; the pointer returned stays valid only until `out` grows
  // again.
  const std::size_t from = out.size();
  out.resize(from + length, 0);
  return out.data() + from;
}

// Low byte first, at most four bytes of the value, then zeros; e.g. 0x11223344 with length 6 gives
// 44 33 22 11 00 00, and with length 2 gives 44 33.
void AppendLittleEndian(std::uint32_t value, std::size_t length, std::vector<std::uint8_t>& out) {
  const std::uint8_t low[4] = {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
                               static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
  const std::size_t given = std::min<std::size_t>(length, 4);
  out.insert(out.end(), low, low + given);
  if (length > given) AppendZeros(out, length - given);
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
    // Up to six hex digits after the first character, passed through RgbToBgr; text that is not
    // hex gives 0.
    return RgbToBgr(HexTextToUint(AfterFirstCharacter(text).substr(0, 6)));
  } catch (const ConvertError&) {
    return 0;
  }
}

std::uint32_t WriteAddress(const std::string& text) {
  try {
    return HexTextToUint(text);
  } catch (const ConvertError&) {
    // A bad address becomes a PackageWriteError with the shared message.
    throw PackageWriteError(kWrongHexFormat);
  }
}

void CheckAddresses(const std::vector<std::string>& addresses) {
  for (const std::string& text : addresses)
    if (!text.empty()) WriteAddress(text);
}

// The bytes from `offset` to the end of out.bytes, just made, at each
// address: kept once for all of them, dropped when there is no address
// (or the first one is bad). Without bytes the addresses are read only
// when `checkWithoutBytes`.
void AddAt(const std::vector<std::string>& addresses, std::size_t offset, PackageWrites& out,
           bool checkWithoutBytes) {
  const std::size_t size = out.bytes.size() - offset;
  // An empty range writes nothing; in the checking path its addresses are still parsed, so a bad
  // one is still reported.
  if (size == 0) {
    if (checkWithoutBytes) CheckAddresses(addresses);
    return;
  }
  bool stored = false;
  try {
    for (const std::string& text : addresses) {
      if (text.empty()) continue;
      // Every address shares the same offset and size; e.g. four bytes with two addresses add four
      // bytes and two writes.
      out.writes.push_back({WriteAddress(text), static_cast<std::uint32_t>(offset), static_cast<std::uint32_t>(size)});
      stored = true;
    }
  } catch (const PackageWriteError&) {
    // The bytes are kept when an earlier write already points at them, and dropped when none does.
    if (!stored) out.bytes.resize(offset);
    throw;
  }
  // With no non-empty address, bytes that nothing uses are removed.
  if (!stored) out.bytes.resize(offset);
}

// A parameter's value bytes at the end of `out` (see ParamBytes).
void AppendParamBytes(const CustomModifyParam& param, bool simplified, std::string* note,
                      std::vector<std::uint8_t>& out) {
  if (param.Length <= 0) return;
  const std::size_t length = static_cast<std::size_t>(param.Length);
  switch (param.Kind()) {
    case ParamType::Number:
      // The CalcInt result is cut to 32 bits and written in `length` bytes, low byte first.
      return AppendLittleEndian(static_cast<std::uint32_t>(param.CalcInt(param.IntValue)), length, out);
    case ParamType::Float:
      // The float's bit pattern as a 32-bit integer; a length above 4 is padded with zeros.
      return AppendLittleEndian(std::bit_cast<std::uint32_t>(param.CalcFloat(param.FloatValue)), length, out);
    case ParamType::Color:
      return AppendLittleEndian(ColorValue(param.TextValue), length, out);
    case ParamType::String: {
      // The text that WriterContext::GameText gives for this length and script choice is appended
      // as it comes.
      const std::string text = patch::WriterContext::GameText(param.TextValue, length, simplified);
      out.insert(out.end(), text.begin(), text.end());
      return;
    }
    case ParamType::ValueList: {
      // An index outside the list adds a note and no bytes, so AddAt drops the parameter's writes.
      if (param.IntValue < 0 || static_cast<std::size_t>(param.IntValue) >= param.ItemValues.size()) {
        if (note)
          *note = "参数[" + param.Name + "]的选项" + std::to_string(param.IntValue) + "不在列表中，未写入";
        return;
      }
      const std::size_t from = out.size();
      std::uint8_t* bytes = AppendZeros(out, length);
      // The chosen entry's hex fills the zeroed bytes from the start, at most 32 of them, and the
      // rest stay zero; e.g. length 4 with entry "0102" gives 01 02 00 00.
      const std::size_t read = HexTextToBytes(param.ItemValues[static_cast<std::size_t>(param.IntValue)],
                                              std::span<std::uint8_t>(bytes, std::min(length, kMaxListEntryBytes)));
      if (read == 0) out.resize(from);  // an entry that gives no byte writes nothing
      return;
    }
    case ParamType::MultiCheck: {
      std::uint8_t* bytes = AppendZeros(out, length);
      // One bit per option, low bit first in each byte, and options past length*8 bits are
      // ignored; e.g. options "1","0","1" with length 1 give 0x05.
      const std::size_t options = std::min(param.ItemValues.size(), length * 8);
      for (std::size_t j = 0; j < options; ++j)
        if (param.ItemValues[j] == "1") bytes[j / 8] |= static_cast<std::uint8_t>(1u << (j % 8));
      return;
    }
    case ParamType::Other:
      break;
  }
}

// A parameter too long to write, with the error its addresses give first.
void CheckLength(const CustomModifyParam& param) {
  // The addresses are checked first, so a bad address gives its own error before the length one.
  if (param.Length <= kMaxParamLength) return;
  CheckAddresses(param.Addresses);
  throw PackageWriteError("参数[" + param.Name + "]的长度" + std::to_string(param.Length) +
                          "超过65536字节，未写入任何修改！");
}

void AddCode(const CustomModifyCode& code, bool enabled, PackageWrites& out, bool checkWithoutBytes) {
  const std::string_view hex = enabled ? code.EnableCode : code.DisableCode;
  // Half the hex text's length is the most bytes it can give; the buffer is then cut to what
  // HexTextToBytes actually read.
  const std::size_t offset = out.bytes.size(), limit = hex.size() / 2;  // as CodeBytes
  std::uint8_t* bytes = AppendZeros(out.bytes, limit);
  out.bytes.resize(offset + HexTextToBytes(hex, std::span<std::uint8_t>(bytes, limit)));
  AddAt(code.Addresses, offset, out, checkWithoutBytes);
}

void AddParam(const CustomModifyParam& param, bool simplified, PackageWrites& out, bool checkWithoutBytes) {
  std::string note;
  const std::size_t offset = out.bytes.size();
  AppendParamBytes(param, simplified, &note, out.bytes);
  AddAt(param.Addresses, offset, out, checkWithoutBytes);
  // The note is kept even when no bytes were written, so the reason still reaches the log.
  if (!note.empty()) out.notes.push_back(std::move(note));
}

}  // namespace

std::vector<std::uint32_t> WriteAddresses(const std::vector<std::string>& addresses) {
  std::vector<std::uint32_t> out;
  out.reserve(addresses.size());
  for (const std::string& text : addresses)
    if (!text.empty()) out.push_back(WriteAddress(text));
  return out;
}

// At most half the text's length in bytes.
std::vector<std::uint8_t> CodeBytes(std::string_view hexText) { return HexTextToBytes(hexText, hexText.size() / 2); }

std::vector<std::uint8_t> ParamBytes(const CustomModifyParam& param, bool simplified, std::string* note) {
  std::vector<std::uint8_t> bytes;
  AppendParamBytes(param, simplified, note, bytes);
  return bytes;
}

void CheckWritable(const std::vector<CustomModifyCode>& codes, const std::vector<CustomModifyParam>& params) {
  for (const CustomModifyCode& code : codes) CheckAddresses(code.Addresses);
  for (const CustomModifyParam& param : params) {
    CheckAddresses(param.Addresses);
    CheckLength(param);
  }
}

void AddCodeWrites(const CustomModifyCode& code, bool enabled, PackageWrites& out) { AddCode(code, enabled, out, false); }

void AddParamWrites(const CustomModifyParam& param, bool simplified, PackageWrites& out) {
  AddParam(param, simplified, out, false);
}

void AddItemWrites(const CustomModifyItem& item, bool simplified, PackageWrites& out) {
  // Codes are written in both switch states, with enable or disable bytes; parameters only while
  // the item is on.
  for (const CustomModifyCode& code : item.Codes) AddCodeWrites(code, item.Enabled, out);
  if (!item.Enabled) return;
  for (const CustomModifyParam& param : item.Params) AddParamWrites(param, simplified, out);
}

// One pass that checks as it goes, in CheckWritable's order (every address,
// with bytes or without, and each parameter's length before its bytes); an
// error takes back what the effect added, as if it had been refused first.
void AddEffectWrites(const SkillEffectItem& effect, bool simplified, PackageWrites& out) {
  // The three sizes are remembered so that an error can take back everything this effect added.
  const std::size_t writes = out.writes.size(), bytes = out.bytes.size(), notes = out.notes.size();
  try {
    for (const CustomModifyCode& code : effect.Codes) AddCode(code, true, out, true);
    for (const CustomModifyParam& param : effect.Params) {
      CheckLength(param);
      AddParam(param, simplified, out, true);
    }
  } catch (...) {
    out.writes.resize(writes);
    out.bytes.resize(bytes);
    out.notes.resize(notes);
    throw;
  }
}

PackageWrites PackageWritesOf(const CustomModifyPackage& package, bool simplified) {
  // Checking every item before encoding any means the result holds all of the package's writes or
  // none of them.
  for (const CustomModifyItem& item : package.Items) CheckWritable(item.Codes, item.Params);
  PackageWrites out;
  for (const CustomModifyItem& item : package.Items) AddItemWrites(item, simplified, out);
  return out;
}

}  // namespace kelm
