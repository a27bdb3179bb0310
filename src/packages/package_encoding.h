#pragma once
// The bytes a package puts into the game: pure functions from the model to
// address-and-bytes writes, in the order they are to be written.
//
// A code patch writes its EnableCode (switched on) or DisableCode bytes at
// each of its addresses; a parameter writes its value, always Length bytes,
// at each of its addresses:
//   Number / Float  CalcInt / CalcFloat of the value, little-endian; bytes
//                   past the fourth are zero
//   String          game text (GBK, the edition's codes while simplified),
//                   cut before a character that does not fit, zero-filled
//   ValueList       the chosen entry's hexadecimal bytes (at most 32),
//                   zero-filled; a position off the list, or an entry that
//                   gives no byte, writes nothing
//   MultiCheck      a bit field, option j at bit j % 8 of byte j / 8
//   Color           the six digits after "#" with red and blue exchanged,
//                   as a 32-bit integer (0 when they are no hexadecimal)
// A Length of 0 or less writes nothing; empty addresses (a trailing ";")
// are skipped.

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "packages/package_model.h"

namespace kelm {

inline constexpr std::int32_t kMaxParamLength = 64 * 1024;

// A package that may not be written at all: an address that is no
// hexadecimal number of at most eight digits ("Wrong Hex Format!"), or a
// parameter longer than kMaxParamLength.
struct PackageWriteError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// `size` bytes of PackageWrites::bytes from `offset` at `address`; the
// addresses of one patch or parameter share their bytes.
struct PackageWrite {
  std::uint32_t address;
  std::uint32_t offset;
  std::uint32_t size;
};

struct PackageWrites {
  std::vector<PackageWrite> writes;
  std::vector<std::uint8_t> bytes;
  // Parameters left out for a reason the log should tell.
  std::vector<std::string> notes;

  std::span<const std::uint8_t> BytesOf(const PackageWrite& write) const {
    return std::span<const std::uint8_t>(bytes).subspan(write.offset, write.size);
  }
};

// The non-empty address texts as numbers; PackageWriteError on a bad one.
std::vector<std::uint32_t> WriteAddresses(const std::vector<std::string>& addresses);

// The bytes of a code patch's byte text, at most half its length.
std::vector<std::uint8_t> CodeBytes(std::string_view hexText);

// A parameter's value bytes; empty when nothing is written (a note says why
// when the value is off its list).
std::vector<std::uint8_t> ParamBytes(const CustomModifyParam& param, bool simplified, std::string* note);

// Refuses (PackageWriteError) what may not be written, before anything is.
void CheckWritable(const std::vector<CustomModifyCode>& codes, const std::vector<CustomModifyParam>& params);

void AddCodeWrites(const CustomModifyCode& code, bool enabled, PackageWrites& out);
void AddParamWrites(const CustomModifyParam& param, bool simplified, PackageWrites& out);

// A switched-on item writes its EnableCode bytes and then its parameters; a
// switched-off one only its DisableCode bytes.
void AddItemWrites(const CustomModifyItem& item, bool simplified, PackageWrites& out);
// A skill effect: its codes switched on, then its parameters. What may not
// be written raises the error CheckWritable gives, with nothing of the
// effect added.
void AddEffectWrites(const SkillEffectItem& effect, bool simplified, PackageWrites& out);

// Every item in order; checks the whole package first.
PackageWrites PackageWritesOf(const CustomModifyPackage& package, bool simplified);

}  // namespace kelm
