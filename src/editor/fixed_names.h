#pragma once
// The editor's fixed name lists, by position: the places, the fixed
// generals' names, the official posts and the rank titles. UTF-8.

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace kelm {

inline constexpr int kFixedPlaceNames = 87;     // cities, passes, ports in place order
inline constexpr int kFixedGenerals = 850;      // generals 0-849
inline constexpr int kOfficialPosts = 81;       // posts 0-80; 80 is 无官职
inline constexpr int kRankTitles = 10;

// The name of place k (0-86).
std::span<const char* const> FixTownNames();

// The names of fixed general k (0-849) that a general global data file
// does not hold. The style name ends in a TAB ("\t" alone for none), as the
// list keeps it.
std::string FixedSurname(int general);
std::string FixedGivenName(int general);
std::string FixedStyleName(int general);

// Official post k followed by a TAB.
std::span<const char* const> GlobalOfficerNames();
// Rank title k as "k:" + name.
std::span<const char* const> GlobalTitleNames();

// A number in full-width digits ("８４９"); "－" before a negative one.
std::string FullWidthNumber(std::int32_t value);

}  // namespace kelm
