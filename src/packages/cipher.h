#pragma once
// The package cipher: the format of enciphered package and Seal files.
//
// It hides a file's content from a casual look and nothing more. Every
// byte goes through a fixed substitution (one per key, whatever its place
// in the file); the outer key is built into the program, the inner key is
// stored in the file itself and gives back the password, and nothing
// checks integrity. Anyone with the program, or with these constants, can
// read every enciphered file.
//
// An enciphered file of n plain bytes is n + 24 bytes: the 20-byte header
// text, the inner key (4 bytes, little-endian) under the outer key, then
// each plain byte under the inner key and then the outer key.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kelm {

inline constexpr std::string_view kEncryptedHeader = "#KELM2.0 Encrypted# ";
inline constexpr std::size_t kEncryptedHeaderSize = 20;
inline constexpr std::size_t kEncryptedOverhead = 24;  // header and stored key

// The program-wide constants. Files made with other values cannot be read
// back, so they never change (the README lists them; a test pins them).
inline constexpr std::uint32_t kPackageOuterKey = 0x3C6E4A1D;
inline constexpr std::uint8_t kByteStepAddend = 0x6D;
inline constexpr std::uint32_t kPasswordMultiplier = 16777619;
// The password the tool and the Seal maker start with unless settings line
// 8 names another one (PackagePasswordSetting). It is public.
inline constexpr std::string_view kDefaultPackagePassword = "31415926";
inline constexpr int kPasswordSettingsLine = 8;
inline constexpr std::size_t kPasswordDigits = 8;

// Files read for enciphering or deciphering are refused above this size.
inline constexpr std::size_t kMaxCipherFileBytes = 64u << 20;

// One byte step with the key's four bytes, lowest first: b = (b ^ k) + A.
std::uint8_t EncryptByte(std::uint8_t byte, std::uint32_t key);
std::uint8_t DecryptByte(std::uint8_t byte, std::uint32_t key);

// The whole enciphered file of `plain`.
std::string EncryptPackage(std::string_view plain, std::uint32_t outerKey, std::uint32_t innerKey);

// The stored inner key of an enciphered file; nothing when the file is
// shorter than header and key. The header is not looked at.
std::optional<std::uint32_t> StoredInnerKey(std::string_view file, std::uint32_t outerKey);

// The plain bytes of an enciphered file, deciphered with the key it stores
// (the header is skipped, not compared). With `check`, a file whose stored
// key differs from `expected`, or that holds no whole key, gives nothing;
// without, a file too short for a key gives empty plain data.
std::optional<std::string> DecryptPackage(std::string_view file, std::uint32_t outerKey, bool check,
                                          std::uint32_t expected);

// Whether data begins with the header text: its first 20 bytes up to a NUL,
// trimmed of bytes up to 0x20, equal "#KELM2.0 Encrypted#".
bool IsEncryptedData(std::string_view data);

// Eight decimal digits, nothing else.
bool IsPackagePassword(std::string_view password);
// The inner key of a password: its number times the multiplier, modulo
// 2^32; nothing unless it is eight decimal digits.
std::optional<std::uint32_t> PackageInnerKey(std::string_view password);

// The initial password of the password edits: settings line 8 when it is
// eight digits, else kDefaultPackagePassword.
std::string PackagePasswordSetting(const std::string& appDir);

}  // namespace kelm
