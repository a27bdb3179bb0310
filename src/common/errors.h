#pragma once
// Errors of the value functions. A rule writer catches ValueError once and
// shows its own range message, whatever the kind.

#include <stdexcept>
#include <string>

namespace kelm {

struct ValueError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Text that is no number of the expected notation.
struct ConvertError : ValueError {
  using ValueError::ValueError;
};

// A number outside the allowed bounds; the message is empty.
struct RangeError : ValueError {
  RangeError() : ValueError("") {}
};

inline constexpr const char* kWrongHexFormat = "Wrong Hex Format!";

}  // namespace kelm
