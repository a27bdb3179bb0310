/*
 * Implements the package cipher as byte substitution tables. EncryptByte applies four xor-and-add
 * steps, one for each key byte starting with the lowest, and DecryptByte undoes them in reverse
 * order. Whole files go through 256-entry tables built from these functions. The data table
 * composes the inner-key and outer-key tables, while the stored key bytes pass through the outer
 * table alone. The password helpers turn eight decimal digits into an inner key and read the
 * default password from settings.
 */
#include "packages/cipher.h"

#include <array>

#include "common/settings_file.h"

namespace kelm {
namespace {

using Table = std::array<std::uint8_t, 256>;

Table EncryptTable(std::uint32_t key) {
  Table table;
  for (int b = 0; b < 256; ++b) table[b] = EncryptByte(static_cast<std::uint8_t>(b), key);
  return table;
}

Table DecryptTable(std::uint32_t key) {
  Table table;
  for (int b = 0; b < 256; ++b) table[b] = DecryptByte(static_cast<std::uint8_t>(b), key);
  return table;
}

// The two layers of a data byte as one table: first `inner`, then `outer`.
Table Composed(const Table& first, const Table& second) {
  Table table;
  // Each byte goes through `first`, then through `second`. Composing in the other order gives a
  // different table in general.
  for (int b = 0; b < 256; ++b) table[b] = second[first[b]];
  return table;
}

std::uint32_t LittleEndian(const std::uint8_t b[4]) {
  // For example, the bytes {0x01, 0x02, 0x03, 0x04} give 0x04030201. Only b[3] needs a cast,
  // because the smaller shifts fit in the int that the bytes are promoted to.
  return b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
}

}  // namespace

std::uint8_t EncryptByte(std::uint8_t byte, std::uint32_t key) {
  for (int i = 0; i < 4; ++i)
    byte = static_cast<std::uint8_t>((byte ^ static_cast<std::uint8_t>(key >> (8 * i))) + kByteStepAddend);
  return byte;
}

// This reverses EncryptByte step by step: it takes the key bytes from the highest down,
// subtracting the addend and then applying the xor.
std::uint8_t DecryptByte(std::uint8_t byte, std::uint32_t key) {
  for (int i = 3; i >= 0; --i)
    byte = static_cast<std::uint8_t>(static_cast<std::uint8_t>(byte - kByteStepAddend) ^
                                     static_cast<std::uint8_t>(key >> (8 * i)));
  return byte;
}

std::string EncryptPackage(std::string_view plain, std::uint32_t outerKey, std::uint32_t innerKey) {
  const Table outer = EncryptTable(outerKey);
  const Table data = Composed(EncryptTable(innerKey), outer);
  std::string out;
  out.reserve(kEncryptedOverhead + plain.size());
  out.append(kEncryptedHeader);
  // The four key bytes are written lowest first and go through the outer table only. That lets
  // StoredInnerKey recover them without knowing the inner key.
  for (int i = 0; i < 4; ++i) out += static_cast<char>(outer[static_cast<std::uint8_t>(innerKey >> (8 * i))]);
  for (char c : plain) out += static_cast<char>(data[static_cast<std::uint8_t>(c)]);
  return out;
}

std::optional<std::uint32_t> StoredInnerKey(std::string_view file, std::uint32_t outerKey) {
  if (file.size() < kEncryptedOverhead) return std::nullopt;
  const Table outer = DecryptTable(outerKey);
  std::uint8_t key[4];
  for (int i = 0; i < 4; ++i) key[i] = outer[static_cast<std::uint8_t>(file[kEncryptedHeaderSize + i])];
  return LittleEndian(key);
}

std::optional<std::string> DecryptPackage(std::string_view file, std::uint32_t outerKey, bool check,
                                          std::uint32_t expected) {
  const std::optional<std::uint32_t> stored = StoredInnerKey(file, outerKey);
  if (!stored) {
    if (check) return std::nullopt;
    return std::string();
  }
  if (check && *stored != expected) return std::nullopt;
  // This undoes the outer layer first and then the inner one, the reverse of the order in
  // EncryptPackage.
  const Table data = Composed(DecryptTable(outerKey), DecryptTable(*stored));
  std::string plain;
  // The file is at least the overhead long here, so the subtraction cannot wrap.
  plain.resize(file.size() - kEncryptedOverhead);
  for (std::size_t i = 0; i < plain.size(); ++i)
    plain[i] = static_cast<char>(data[static_cast<std::uint8_t>(file[kEncryptedOverhead + i])]);
  return plain;
}

bool IsEncryptedData(std::string_view data) {
  std::string_view head = data.substr(0, kEncryptedHeaderSize);
  // When there is no NUL, find returns npos and the whole head is kept. The header constant's
  // trailing space is removed by the trimming below.
  head = head.substr(0, head.find('\0'));
  const auto blank = [](char c) { return static_cast<unsigned char>(c) <= 0x20; };
  while (!head.empty() && blank(head.front())) head.remove_prefix(1);
  while (!head.empty() && blank(head.back())) head.remove_suffix(1);
  return head == "#KELM2.0 Encrypted#";
}

bool IsPackagePassword(std::string_view password) {
  if (password.size() != kPasswordDigits) return false;
  for (char c : password)
    if (c < '0' || c > '9') return false;
  return true;
}

std::optional<std::uint32_t> PackageInnerKey(std::string_view password) {
  if (!IsPackagePassword(password)) return std::nullopt;
  std::uint32_t number = 0;
  // At most 99,999,999 fits in 32 bits. The multiplication then wraps modulo 2^32 because the
  // operands are unsigned.
  for (char c : password) number = number * 10 + static_cast<std::uint32_t>(c - '0');
  return number * kPasswordMultiplier;
}

std::string PackagePasswordSetting(const std::string& appDir) {
  const std::string line = SettingsFile(appDir).Line(kPasswordSettingsLine);
  if (IsPackagePassword(line)) return line;
  return std::string(kDefaultPackagePassword);
}

}  // namespace kelm
