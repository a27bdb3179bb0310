/*
 * Converts a SealObject to and from the plain body of a bundle file, and reads or writes that file
 * through the package cipher. SealBody appends the picture, configuration and package bytes with
 * their names, then the directory, and patches the directory's offset into the first four bytes.
 * ParseSealBody walks that directory with a bounds-checked Cursor and copies each named slice.
 * WriteSealFile runs SealWriteProblem first, so the body's 32-bit offsets and sizes hold.
 * ReadSealFile accepts a parsed body only whole, so a failed read leaves the object as it was.
 */
#include "packages/seal/seal_object.h"

#include "common/file_io.h"
#include "common/gbk.h"
#include "common/paths.h"
#include "packages/cipher.h"
#include "packages/package_name.h"

namespace kelm {
namespace {

// 4 bytes of directory offset plus the 20-byte version field; SealWriteProblem counts it in its
// size estimate.
constexpr std::size_t kBodyHead = 24;  // directory offset and version

// Little-endian: 0x01020304 is appended as 04 03 02 01.
void PutU32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>(v >> (8 * i));
}
void PutU16(std::string& out, std::uint16_t v) {
  out += static_cast<char>(v);
  out += static_cast<char>(v >> 8);
}
void PutU8(std::string& out, std::uint8_t v) { out += static_cast<char>(v); }
void PutFlag(std::string& out, bool v) { out += v ? '\1' : '\0'; }
// Masks the value to 15 bits, so a random 0x12345 is stored as 0x2345; with no random function
// every filler is zero.
void PutFiller(std::string& out, const SealRandom& random) { PutU32(out, (random ? random() : 0) & 0x7FFF); }

// Overwrites four bytes already in place; used for the directory offset reserved at the start of
// the body.
void SetU32(std::string& out, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<char>(v >> (8 * i));
}

// Reads little-endian fields in order; any read past the end makes it bad.
class Cursor {
 public:
  Cursor(std::string_view body, std::uint64_t at) : body_(body), at_(at) {}
  // at_ can pass the end after a Skip out of range, so it is compared before the subtraction,
  // which would otherwise wrap.
  bool Has(std::uint64_t n) const { return ok_ && at_ <= body_.size() && n <= body_.size() - at_; }
  std::uint64_t Left() const { return ok_ && at_ <= body_.size() ? body_.size() - at_ : 0; }
  // Assembles the bytes low byte first, so 34 12 gives 0x1234; a short read returns 0, marks the
  // cursor bad and leaves at_ unchanged.
  std::uint32_t U(int bytes) {
    if (!Has(static_cast<std::uint64_t>(bytes))) {
      ok_ = false;
      return 0;
    }
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i)
      v |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(body_[at_ + i])) << (8 * i);
    at_ += static_cast<std::uint64_t>(bytes);
    return v;
  }
  std::uint32_t U32() { return U(4); }
  std::uint8_t U8() { return static_cast<std::uint8_t>(U(1)); }
  // The position advances even when out of range; every later read still fails, because ok_ is
  // then false.
  void Skip(std::uint64_t n) {
    if (!Has(n)) ok_ = false;
    at_ += n;
  }
  bool Ok() const { return ok_; }

 private:
  std::string_view body_;
  std::uint64_t at_;
  bool ok_ = true;
};

// offset + size within the body, in 64 bits.
bool Within(std::string_view body, std::uint64_t offset, std::uint64_t size) {
  // Subtracts instead of adding to avoid overflow: with a 100-byte body, offset 90 and size 20
  // fail because 20 > 10.
  return offset <= body.size() && size <= body.size() - offset;
}

// The text up to the first NUL of a stored name, as UTF-8.
std::string StoredText(std::string_view bytes) { return Utf8FromGbk(bytes.substr(0, bytes.find('\0'))); }

// One directory row; flagB is read only from configuration rows and is 0 in package rows.
struct Row {
  std::uint32_t nameOffset, nameLength, dataOffset, dataSize;
  std::uint8_t flagA, flagB;
};

// All fields are read before the single Ok check, because a failed read only returns 0; both the
// name and the data range must lie inside the body.
std::optional<Row> ReadRow(Cursor& in, std::string_view body, bool twoFlags) {
  Row r{};
  r.nameOffset = in.U32();
  r.nameLength = in.U32();
  r.flagA = in.U8();
  r.flagB = twoFlags ? in.U8() : 0;
  r.dataOffset = in.U32();
  r.dataSize = in.U32();
  if (!in.Ok() || !Within(body, r.nameOffset, r.nameLength) || !Within(body, r.dataOffset, r.dataSize))
    return std::nullopt;
  return r;
}

}  // namespace

const SealConfigEntry* SealObject::ConfigAt(int index) const {
  // Returns a pointer into Configs, which a later AddConfig or DeleteConfig can invalidate.
  return index >= 0 && index < ConfigCount() ? &Configs[static_cast<std::size_t>(index)] : nullptr;
}
SealConfigEntry* SealObject::ConfigAt(int index) {
  return index >= 0 && index < ConfigCount() ? &Configs[static_cast<std::size_t>(index)] : nullptr;
}
const SealPackageEntry* SealObject::PackageAt(int index) const {
  return index >= 0 && index < PackageCount() ? &Packages[static_cast<std::size_t>(index)] : nullptr;
}
SealPackageEntry* SealObject::PackageAt(int index) {
  return index >= 0 && index < PackageCount() ? &Packages[static_cast<std::size_t>(index)] : nullptr;
}

// Returns the new entry's index; both flags start false.
int SealObject::AddConfig(std::string data, std::string name) {
  Configs.push_back({std::move(data), std::move(name), false, false});
  return ConfigCount() - 1;
}

int SealObject::AddPackage(std::string data, std::string name) {
  Packages.push_back({std::move(data), std::move(name), false});
  return PackageCount() - 1;
}

// Example: with DefaultConfig 3, deleting 1 gives 2, deleting 3 gives 0, and deleting 5 leaves it
// at 3.
void SealObject::DeleteConfig(int index) {
  if (!ConfigAt(index)) return;
  Configs.erase(Configs.begin() + index);
  if (index < DefaultConfig)
    --DefaultConfig;
  else if (index == DefaultConfig)
    DefaultConfig = 0;
}

void SealObject::DeletePackage(int index) {
  if (!PackageAt(index)) return;
  Packages.erase(Packages.begin() + index);
}

const SealPackageEntry* SealObject::FindPackage(std::string_view name) const {
  for (const SealPackageEntry& entry : Packages)
    if (entry.Name == name) return &entry;
  return nullptr;
}

std::optional<std::string> SealWriteProblem(const SealObject& seal) {
  if (seal.Configs.empty()) return "no configuration";
  if (seal.DefaultConfig >= seal.Configs.size()) return "default configuration out of range";
  // Measured in GBK bytes, the form the file holds; SealBody would otherwise cut a longer version
  // at 19 bytes.
  if (GbkFromUtf8(seal.Version).size() > kSealVersionBytes) return "version text too long";
  for (const SealPackageEntry& p : seal.Packages)
    if (!IsSafePackageName(p.Name)) return "package name is no plain file name: " + p.Name;
  // Sums what SealBody emits: the head, up to four 4-byte fillers, the fixed directory, and for
  // each entry its data, name, NUL and row.
  std::uint64_t total = kBodyHead + 16 + kSealDirectoryFixedBytes;
  if (seal.GuidePictureData) total += seal.GuidePictureData->size();
  for (const SealConfigEntry& c : seal.Configs) total += c.Data.size() + c.Name.size() + 1 + kSealConfigRowBytes;
  for (const SealPackageEntry& p : seal.Packages) total += p.Data.size() + p.Name.size() + 1 + kSealPackageRowBytes;
  if (total > kMaxSealFileBytes) return "bundle too large";
  return std::nullopt;
}

std::string SealBody(const SealObject& seal, const SealRandom& random) {
  struct Placed {
    std::uint32_t nameOffset, nameLength, dataOffset, dataSize;
  };
  // Four zero bytes hold the place of the directory offset, which is filled in once everything
  // before the directory is written.
  std::string body(4, '\0');
  std::string version = GbkFromUtf8(seal.Version).substr(0, kSealVersionBytes);
  // At most 19 bytes, padded to 20, so the field always ends in at least one NUL; a 5-byte version
  // gets 15.
  version.resize(20, '\0');
  body += version;
  PutFiller(body, random);

  std::uint32_t pictureOffset = 0, pictureSize = 0;
  if (seal.GuidePictureData) {
    pictureOffset = static_cast<std::uint32_t>(body.size());
    pictureSize = static_cast<std::uint32_t>(seal.GuidePictureData->size());
    body += *seal.GuidePictureData;
    PutFiller(body, random);
  }
  // Appends the data, then the GBK name and its NUL, and returns both offsets; the NUL counts in
  // nameLength, so a 4-byte name stores length 5.
  const auto place = [&](const std::string& data, const std::string& name) {
    Placed p{};
    p.dataOffset = static_cast<std::uint32_t>(body.size());
    p.dataSize = static_cast<std::uint32_t>(data.size());
    body += data;
    const std::string stored = GbkFromUtf8(name);
    p.nameOffset = static_cast<std::uint32_t>(body.size());
    p.nameLength = static_cast<std::uint32_t>(stored.size() + 1);
    body += stored;
    body += '\0';
    return p;
  };
  std::vector<Placed> configs, packages;
  // Configurations are placed before packages, but the directory lists the package table first.
  for (const SealConfigEntry& c : seal.Configs) configs.push_back(place(c.Data, c.Name));
  PutFiller(body, random);
  for (const SealPackageEntry& p : seal.Packages) packages.push_back(place(p.Data, p.Name));
  PutFiller(body, random);

  // The directory begins exactly where the body ends at this point.
  SetU32(body, 0, static_cast<std::uint32_t>(body.size()));
  PutFlag(body, seal.UseCustomPackages);
  PutU32(body, static_cast<std::uint32_t>(packages.size()));
  // Each package row is 17 bytes: name offset, name length, Configurable, data offset and data
  // size; configuration rows add SaveAs, for 18.
  for (std::size_t i = 0; i < packages.size(); ++i) {
    PutU32(body, packages[i].nameOffset);
    PutU32(body, packages[i].nameLength);
    PutFlag(body, seal.Packages[i].Configurable);
    PutU32(body, packages[i].dataOffset);
    PutU32(body, packages[i].dataSize);
  }
  PutFiller(body, random);
  PutFlag(body, seal.AllowExternalConfig);
  PutU32(body, static_cast<std::uint32_t>(configs.size()));
  for (std::size_t i = 0; i < configs.size(); ++i) {
    PutU32(body, configs[i].nameOffset);
    PutU32(body, configs[i].nameLength);
    PutFlag(body, seal.Configs[i].Modifiable);
    PutFlag(body, seal.Configs[i].SaveAs);
    PutU32(body, configs[i].dataOffset);
    PutU32(body, configs[i].dataSize);
  }
  PutU8(body, seal.DefaultConfig);
  PutFiller(body, random);
  PutU16(body, seal.PictureWidth);
  PutU16(body, seal.PictureHeight);
  PutU32(body, pictureOffset);
  PutU32(body, pictureSize);
  PutU32(body, 0);  // reserved block: offset, size
  PutU32(body, 0);
  PutFlag(body, seal.UseDefaultPicture);
  PutU8(body, 1);  // reserved flag
  return body;
}

std::optional<SealObject> ParseSealBody(std::string_view body) {
  // The directory offset comes first, and the 20 version bytes must follow it.
  Cursor head(body, 0);
  const std::uint32_t directory = head.U32();
  if (!head.Has(20)) return std::nullopt;
  SealObject seal;
  // StoredText stops at the first NUL, so the padding is dropped.
  seal.Version = StoredText(body.substr(4, 20));

  // The directory may lie anywhere in the body; its 41 fixed bytes are checked before any field is
  // read.
  Cursor in(body, directory);
  if (!in.Has(kSealDirectoryFixedBytes)) return std::nullopt;
  // Directory flags count only a stored 1 as true, while row flags accept any nonzero byte.
  seal.UseCustomPackages = in.U8() == 1;
  const std::uint32_t packageCount = in.U32();
  // Both tables and the rest of the directory must fit what is left.
  if (static_cast<std::uint64_t>(packageCount) * kSealPackageRowBytes > in.Left()) return std::nullopt;
  std::vector<Row> packageRows;
  packageRows.reserve(packageCount);
  for (std::uint32_t i = 0; i < packageCount; ++i) {
    auto row = ReadRow(in, body, false);
    if (!row) return std::nullopt;
    packageRows.push_back(*row);
  }
  // Skips the filler SealBody puts between the two tables.
  in.Skip(4);
  seal.AllowExternalConfig = in.U8() == 1;
  const std::uint32_t configCount = in.U32();
  // Ok is tested here because a count read past the end would be 0 and would pass the size test.
  if (!in.Ok() || static_cast<std::uint64_t>(configCount) * kSealConfigRowBytes > in.Left()) return std::nullopt;
  std::vector<Row> configRows;
  configRows.reserve(configCount);
  for (std::uint32_t i = 0; i < configCount; ++i) {
    auto row = ReadRow(in, body, true);
    if (!row) return std::nullopt;
    configRows.push_back(*row);
  }
  seal.DefaultConfig = in.U8();
  in.Skip(4);
  seal.PictureWidth = static_cast<std::uint16_t>(in.U(2));
  seal.PictureHeight = static_cast<std::uint16_t>(in.U(2));
  const std::uint32_t pictureOffset = in.U32();
  const std::uint32_t pictureSize = in.U32();
  in.Skip(4 + 4);  // reserved block
  seal.UseDefaultPicture = in.U8() == 1;
  in.U8();  // reserved flag
  // One check covers every read since the configuration table, so a short read anywhere fails
  // here.
  if (!in.Ok()) return std::nullopt;

  // A bundle is used through its default configuration.
  if (configRows.empty() || seal.DefaultConfig >= configRows.size()) return std::nullopt;
  // Rows may name the same bytes. Together they may name no more than the
  // body holds, as in every bundle SealBody makes, so that reading one never
  // takes more than its own size again.
  std::uint64_t named = pictureSize;
  for (const std::vector<Row>* rows : {&packageRows, &configRows})
    for (const Row& r : *rows) named += std::uint64_t{r.dataSize} + r.nameLength;
  // Example: in a 1000-byte body, a 600-byte picture and one configuration of 500 data bytes name
  // 1100 bytes, so the body is refused.
  if (named > body.size()) return std::nullopt;
  if (pictureSize != 0) {
    // The rows were already bounds-checked by ReadRow; the picture's range is checked only here,
    // and a size of 0 means no picture.
    if (!Within(body, pictureOffset, pictureSize)) return std::nullopt;
    seal.GuidePictureData = std::string(body.substr(pictureOffset, pictureSize));
  }
  for (const Row& r : configRows) {
    SealConfigEntry entry;
    entry.Data = std::string(body.substr(r.dataOffset, r.dataSize));
    entry.Name = StoredText(body.substr(r.nameOffset, r.nameLength));
    entry.Modifiable = r.flagA != 0;
    entry.SaveAs = r.flagB != 0;
    seal.Configs.push_back(std::move(entry));
  }
  for (const Row& r : packageRows) {
    SealPackageEntry entry;
    entry.Data = std::string(body.substr(r.dataOffset, r.dataSize));
    entry.Name = StoredText(body.substr(r.nameOffset, r.nameLength));
    entry.Configurable = r.flagA != 0;
    // Applies the same name test that SealWriteProblem applies, so a bundle that reads also passes
    // that test on writing.
    if (!IsSafePackageName(entry.Name)) return std::nullopt;
    seal.Packages.push_back(std::move(entry));
  }
  return seal;
}

bool SealObject::ReadSealFile(const std::string& path, std::uint32_t innerKey, bool check) {
  std::optional<SealObject> parsed;
  try {
    // Reads at most kMaxSealFileBytes; read.bytes is empty when the file cannot be read within
    // that limit.
    const FileRead read = ReadRegularFile(NativePath(path), kMaxSealFileBytes);
    if (!read.bytes) return false;
    const std::optional<std::string> body = DecryptPackage(*read.bytes, kPackageOuterKey, check, innerKey);
    if (!body) return false;
    parsed = ParseSealBody(*body);
  } catch (const std::exception&) {  // no memory for the file and its body
    return false;
  }
  if (!parsed) return false;
  *this = std::move(*parsed);
  FilePath = path;
  return true;
}

bool SealObject::WriteSealFile(const std::string& path, std::uint32_t innerKey, const SealRandom& random) const {
  // Checks first, so SealBody's 32-bit casts hold and nothing is written for an unusable bundle.
  if (SealWriteProblem(*this)) return false;
  try {
    // Any exception from building, enciphering or writing the body turns into false.
    WriteFileAtomically(NativePath(path), EncryptPackage(SealBody(*this, random), kPackageOuterKey, innerKey));
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

}  // namespace kelm
