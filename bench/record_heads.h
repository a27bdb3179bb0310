#pragma once
// The small writes that the base patches make on every Apply: a 120-byte
// record head and a dword after it, for each of the 8810 extended records,
// 17,620 writes in all. Placed in the stand-in's read-write range.

#include <array>
#include <cstdint>

#include "platform/process.h"

namespace kelm::bench {

inline constexpr int kRecordHeads = 8810;
inline constexpr int kWritesPerApply = 2 * kRecordHeads;
inline constexpr std::uint32_t kRecordHeadBase = 0x1000000;
inline constexpr std::uint32_t kRecordStride = 128;

// Number of writes that failed (0 when all went through).
inline int WriteRecordHeads(platform::Process& game) {
  std::array<std::uint8_t, 120> head{};
  int failed = 0;
  for (int i = 0; i < kRecordHeads; ++i) {
    head[0] = static_cast<std::uint8_t>(i);
    const std::uint32_t at = kRecordHeadBase + static_cast<std::uint32_t>(i) * kRecordStride;
    const std::uint32_t link = at + 0x78;
    if (!game.Write(at, head.data(), head.size()).ok) ++failed;
    if (!game.Write(at + 0x7C, &link, sizeof link).ok) ++failed;
  }
  return failed;
}

}  // namespace kelm::bench
