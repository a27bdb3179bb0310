#pragma once
// Game files and game memory for record tests: every byte a pattern of its
// position, then the bytes a test names ("pokes") on top. A write test
// compares the whole image with the pattern plus the pokes it expects, so
// a byte written that should not be shows up as a broken pattern.
//
//   std::vector<std::uint8_t> save = SaveFileBytes();
//   Apply(save, At(GameSaveFile::kCities.At(3), {U16(0, 2100), U8(2, 5)}));
//   GameFile file = MakeFile(RecordSource::Save, save);

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/memory/memory_process.h"
#include "platform/process.h"
#include "records/byte_source.h"
#include "records/game_file.h"
#include "records/layouts.h"

namespace kelm::records::fixtures {

using Bytes = std::vector<std::uint8_t>;

// Never 0, and different at neighbouring positions.
inline std::uint8_t PatternByte(std::uint64_t at) { return static_cast<std::uint8_t>(1 + (at * 151 + 89) % 255); }

inline Bytes Pattern(std::uint64_t at, std::size_t size) {
  Bytes out(size);
  for (std::size_t i = 0; i < size; ++i) out[i] = PatternByte(at + i);
  return out;
}

struct Poke {
  std::uint64_t at = 0;
  Bytes bytes;
};
using Pokes = std::vector<Poke>;

inline Poke Int(std::uint64_t at, std::size_t width, std::int64_t value) {
  Poke p{at, Bytes(width)};
  for (std::size_t i = 0; i < width; ++i) p.bytes[i] = static_cast<std::uint8_t>(static_cast<std::uint64_t>(value) >> (8 * i));
  return p;
}
inline Poke U8(std::uint64_t at, std::int64_t v) { return Int(at, 1, v); }
inline Poke U16(std::uint64_t at, std::int64_t v) { return Int(at, 2, v); }
inline Poke U32(std::uint64_t at, std::int64_t v) { return Int(at, 4, v); }
inline Poke Raw(std::uint64_t at, Bytes bytes) { return {at, std::move(bytes)}; }
// Text bytes, then zero bytes up to width.
inline Poke Str(std::uint64_t at, std::string_view text, std::size_t width) {
  Poke p{at, Bytes(width, 0)};
  for (std::size_t i = 0; i < text.size() && i < width; ++i) p.bytes[i] = static_cast<std::uint8_t>(text[i]);
  return p;
}
// Distinct bytes from `first` on.
inline Poke Seq(std::uint64_t at, std::size_t count, std::uint8_t first) {
  Poke p{at, Bytes(count)};
  for (std::size_t i = 0; i < count; ++i) p.bytes[i] = static_cast<std::uint8_t>(first + i);
  return p;
}

// Numbers of one width side by side.
inline Pokes Numbers(std::uint64_t at, std::size_t width, std::initializer_list<std::int64_t> values) {
  Pokes out;
  for (std::int64_t v : values) {
    out.push_back(Int(at, width, v));
    at += width;
  }
  return out;
}

// Pokes given from a record's start, moved to the record.
inline Pokes At(std::uint64_t base, Pokes pokes) {
  for (Poke& p : pokes) p.at += base;
  return pokes;
}
inline Pokes operator+(Pokes a, const Pokes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

inline void Apply(Bytes& image, const Pokes& pokes, std::uint64_t imageStart = 0) {
  for (const Poke& p : pokes) {
    for (std::size_t i = 0; i < p.bytes.size(); ++i) image.at(p.at - imageStart + i) = p.bytes[i];
  }
}
inline Bytes Applied(Bytes image, const Pokes& pokes, std::uint64_t imageStart = 0) {
  Apply(image, pokes, imageStart);
  return image;
}

// --- Files -----------------------------------------------------------------

inline void PutHeader(Bytes& file, std::uint8_t type) {
  file[GameFileHeader::kTypeOffset] = type;
  for (std::size_t i = 0; i < GameFileHeader::kMagic.size(); ++i) {
    file[GameFileHeader::kMagicOffset + i] = GameFileHeader::kMagic[i];
  }
}

// A save file: base part, header, not compressed; with `extendedBytes` the
// extended flag is set and that many bytes follow the base part.
inline Bytes SaveFileBytes(std::size_t extendedBytes = 0) {
  Bytes file = Pattern(0, GameSaveFile::kBaseSize + extendedBytes);
  PutHeader(file, GameSaveFile::kType);
  file[GameFileHeader::kCompressedOffset] = 0;
  file[444] = extendedBytes > 0 ? 1 : 0;
  return file;
}

inline Bytes ScenarioFileBytes(std::size_t extendedBytes = 0) {
  Bytes file = Pattern(0, GameScenarioFile::kBaseSize + extendedBytes);
  PutHeader(file, GameScenarioFile::kType);
  file[16192] = extendedBytes > 0 ? 1 : 0;
  return file;
}

inline Bytes NewGeneralFileBytes(std::size_t size = NewGeneralFile::kKnownSize) {
  Bytes file = Pattern(0, size);
  PutHeader(file, NewGeneralFile::kType);
  return file;
}

inline Bytes GeneralGlobalFileBytes(std::size_t size = GeneralGlobalFile::kKnownSize) { return Pattern(0, size); }

inline Bytes FileBytes(RecordSource kind) {
  switch (kind) {
    case RecordSource::Save: return SaveFileBytes();
    case RecordSource::Scenario: return ScenarioFileBytes();
    case RecordSource::NewGeneral: return NewGeneralFileBytes();
    case RecordSource::GeneralGlobal: return GeneralGlobalFileBytes();
    case RecordSource::Memory: break;
  }
  return {};
}

inline GameFile MakeFile(RecordSource kind, Bytes bytes) { return GameFile::FromBytes(std::move(bytes), kind); }
inline GameFile MakeFile(RecordSource kind, const Pokes& pokes = {}) {
  return MakeFile(kind, Applied(FileBytes(kind), pokes));
}

inline Bytes FileImage(const GameFile& file) { return Bytes(file.Bytes().begin(), file.Bytes().end()); }
inline Bytes Slice(const GameFile& file, std::uint64_t at, std::size_t size) {
  return Bytes(file.Bytes().begin() + static_cast<std::ptrdiff_t>(at),
               file.Bytes().begin() + static_cast<std::ptrdiff_t>(at + size));
}

// --- Game memory -----------------------------------------------------------

// The pattern over every range a load from memory reads, set up without
// logging writes.
inline void PresetPattern(platform::MemoryProcess& game) {
  for (const ByteRange& r : GameMemory::kRecordRanges) game.Preset(static_cast<std::uint32_t>(r.at), Pattern(r.at, r.size));
}

inline void Preset(platform::MemoryProcess& game, const Pokes& pokes) {
  for (const Poke& p : pokes) game.Preset(static_cast<std::uint32_t>(p.at), p.bytes);
}

// The same through a real process (the stand-in game); false when a write failed.
inline bool WritePattern(platform::Process& game, const Pokes& pokes = {}) {
  bool ok = true;
  for (const ByteRange& r : GameMemory::kRecordRanges) {
    const Bytes bytes = Pattern(r.at, r.size);
    ok = game.Write(static_cast<std::uint32_t>(r.at), bytes.data(), bytes.size()).ok && ok;
  }
  for (const Poke& p : pokes) ok = game.Write(static_cast<std::uint32_t>(p.at), p.bytes.data(), p.bytes.size()).ok && ok;
  return ok;
}

// An in-memory game holding the pattern and the pokes.
inline std::shared_ptr<platform::MemoryProcess> MemoryGame(const Pokes& pokes = {}) {
  auto game = std::make_shared<platform::MemoryProcess>();
  PresetPattern(*game);
  Preset(*game, pokes);
  return game;
}

// Bytes [at, at + size) as the pattern plus the pokes that fall inside.
inline Bytes Expected(std::uint64_t at, std::size_t size, const Pokes& pokes) {
  Bytes image = Pattern(at, size);
  for (const Poke& p : pokes) {
    for (std::size_t i = 0; i < p.bytes.size(); ++i) {
      if (p.at + i >= at && p.at + i < at + size) image[p.at + i - at] = p.bytes[i];
    }
  }
  return image;
}

// --- Sources ---------------------------------------------------------------

// Another source, with its calls counted and the runs written kept.
class CountingSource final : public ByteSource {
 public:
  explicit CountingSource(ByteSource& source) : source_(source) {}
  RecordSource Kind() const override { return source_.Kind(); }
  std::size_t Read(std::uint64_t at, std::span<std::uint8_t> out) override {
    ++reads;
    return source_.Read(at, out);
  }
  int Write(std::span<const SourceRun> runs) override {
    ++writeCalls;
    for (const SourceRun& r : runs) written.push_back({r.at, Bytes(r.bytes.begin(), r.bytes.end())});
    return source_.Write(runs);
  }
  int reads = 0;
  int writeCalls = 0;
  Pokes written;

 private:
  ByteSource& source_;
};

}  // namespace kelm::records::fixtures
