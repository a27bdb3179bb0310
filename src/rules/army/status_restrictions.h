#pragma once
// The twelve restrictions of a troop status's mask and the text that lists
// them. Header only: the status list's first rows are built from it in the
// window's constructor, before any rule code runs.

#include <array>
#include <cstdint>
#include <string>

namespace kelm {

inline constexpr int kRestrictionBits = 12;

// Captions of the restriction boxes, bit 0 first.
inline const std::array<const char*, kRestrictionBits>& RestrictionCaptions() {
  static const std::array<const char*, kRestrictionBits> captions = {
      "不可控制", "强制回城", "强制攻击", "反击/还射不可", "普攻/齐攻不可", "战法不可",
      "计策不可", "移动不可", "建设不可", "无ZOC",        "补给不可",      "单挑不可"};
  return captions;
}

// The captions of the set bits joined by "|", or "无" for none.
inline std::string StatusDescription(std::uint32_t mask) {
  std::string text;
  for (int bit = 0; bit < kRestrictionBits; ++bit) {
    if (((mask >> bit) & 1u) == 0) continue;
    if (!text.empty()) text += "|";
    text += RestrictionCaptions()[bit];
  }
  return text.empty() ? "无" : text;
}

}  // namespace kelm
