#pragma once
// SealObject: one Seal bundle in memory, and its file (".seal").
//
// A bundle carries whole configuration files, custom packages (as
// imported: plain or enciphered), an optional guide picture, a version text
// and the flags that say what the player may change. Those flags hold only
// in this program's windows: the file is enciphered with the package cipher,
// which hides it and nothing more (packages/cipher.h).
//
// The file is a package-cipher file whose plain body is laid out as
//   u32 directory offset | version (20 bytes, NUL-padded) | filler
//   [picture bytes | filler]
//   per configuration: data, name, NUL   | filler
//   per package: data, name, NUL         | filler
//   directory (41 + 17 n + 18 m bytes)
// with every number little-endian and every filler 4 random bytes no reader
// looks at. Texts are UTF-8 here and GBK in the file.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelm {

struct SealConfigEntry {
  std::string Data;  // a whole configuration file
  std::string Name;
  bool Modifiable = false;
  bool SaveAs = false;
  const std::string& GetStream() const { return Data; }
};

struct SealPackageEntry {
  std::string Data;  // a whole package file as imported
  std::string Name;  // its file name without folder and extension
  bool Configurable = false;
  const std::string& GetStream() const { return Data; }
};

inline constexpr std::size_t kSealVersionBytes = 19;
inline constexpr std::size_t kSealDirectoryFixedBytes = 41;
inline constexpr std::size_t kSealPackageRowBytes = 17;
inline constexpr std::size_t kSealConfigRowBytes = 18;
// Bundles are read whole; a larger file is refused.
inline constexpr std::size_t kMaxSealFileBytes = 64u << 20;

// The fillers' numbers, 0 to 32767.
using SealRandom = std::function<std::uint32_t()>;

class SealObject {
 public:
  std::optional<std::string> GuidePictureData;  // a PNG file
  std::vector<SealConfigEntry> Configs;
  std::vector<SealPackageEntry> Packages;
  std::string Version;  // at most 19 bytes of GBK
  std::uint16_t PictureWidth = 0;
  std::uint16_t PictureHeight = 0;
  std::uint8_t DefaultConfig = 0;
  bool UseDefaultPicture = false;
  bool AllowExternalConfig = false;
  bool UseCustomPackages = false;
  // The file it was last read from (kept by the reader, not in the file).
  std::string FilePath;

  int ConfigCount() const { return static_cast<int>(Configs.size()); }
  int PackageCount() const { return static_cast<int>(Packages.size()); }
  // Nothing outside 0 .. count - 1.
  const SealConfigEntry* ConfigAt(int index) const;
  SealConfigEntry* ConfigAt(int index);
  const SealPackageEntry* PackageAt(int index) const;
  SealPackageEntry* PackageAt(int index);
  int AddConfig(std::string data, std::string name);
  int AddPackage(std::string data, std::string name);
  // An index outside the list is ignored. DeleteConfig keeps DefaultConfig
  // on the same entry: a row before it moves it down, and deleting the
  // default entry itself makes the first one the default.
  void DeleteConfig(int index);
  void DeletePackage(int index);
  // The first entry of exactly that name (case-sensitive).
  const SealPackageEntry* FindPackage(std::string_view name) const;
  void SetGuidePicture(std::string png) { GuidePictureData = std::move(png); }
  const std::optional<std::string>& GuidePicture() const { return GuidePictureData; }
  bool HasGuidePicture() const { return GuidePictureData.has_value(); }
  void ClearGuidePicture() { GuidePictureData.reset(); }

  // Replaces this bundle with the file's; false, with nothing changed, when
  // the file cannot be read (or not held in memory), the stored key differs
  // with `check` on, or the body is no usable bundle (ParseSealBody). Throws
  // nothing.
  bool ReadSealFile(const std::string& path, std::uint32_t innerKey, bool check);
  // Writes the bundle (atomically); false, with the old file kept, when it
  // is no usable bundle (SealWriteProblem) or the file cannot be written.
  bool WriteSealFile(const std::string& path, std::uint32_t innerKey, const SealRandom& random) const;
};

// Why a bundle may not be written: no configuration, DefaultConfig not below
// their number, a package name that is no safe name (IsSafePackageName), a
// version longer than 19 bytes, or more than the file can address. Nothing
// when it may.
std::optional<std::string> SealWriteProblem(const SealObject& seal);

// The plain body of a bundle.
std::string SealBody(const SealObject& seal, const SealRandom& random);
// The bundle of a plain body; nothing when the directory or any offset and
// size lies outside the body, a count cannot fit it, the rows and the
// picture together name more bytes than the body holds, there is no
// configuration, DefaultConfig is not below their number, or a package name
// is no safe name.
std::optional<SealObject> ParseSealBody(std::string_view body);

}  // namespace kelm
