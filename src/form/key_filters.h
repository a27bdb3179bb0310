#pragma once
// The numeric inputs' key filters. The window asks them for every typed
// character (not for editing keys such as arrows, Delete or shortcuts) and
// for every paste, by the input's KeyFilter kind.

#include <string_view>

#include "form/controls.h"

namespace kelm {

class TMainForm;

inline constexpr char32_t kBackspace = 8;

// Names and texts of the technology, skill and package tables are stored in
// comma-separated files: a half-width comma typed or pasted into them is
// refused with this message.
inline constexpr const char* kCommaRefused = "不能输入特殊字符 - 半角逗号！";

// Whether a typed character passes; backspace passes every filter.
bool KeyPasses(KeyFilter filter, char32_t key);
// Whether pasted UTF-8 text passes: every character must be one the filter
// lets through (backspace is no text and does not). A paste is taken whole
// or refused whole, so no paste becomes a different number than it read.
bool PastePasses(KeyFilter filter, std::string_view text);

// The same through the main window: a refusal shows "只能输入数字！" once.
bool FilterKey(TMainForm& form, KeyFilter filter, char32_t key);
bool FilterPaste(TMainForm& form, KeyFilter filter, std::string_view text);

}  // namespace kelm
