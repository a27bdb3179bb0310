#pragma once
// How the window asks the model's key filters about typed and pasted text.

#include <functional>
#include <optional>
#include <string>

#include "form/controls.h"

namespace kelm::gui {

struct KeyGate {
  // Whether a typed character may enter an input of this filter; a refusal
  // is shown to the user by the filter itself.
  std::function<bool(KeyFilter, char32_t)> acceptKey;
  // The text a paste of `text` inserts, or nullopt when nothing is inserted.
  std::function<std::optional<std::string>(KeyFilter, const std::string&)> filterPaste;
};

}  // namespace kelm::gui
