/*
 * Decides whether a typed character or pasted UTF-8 text may enter a numeric input, by its
 * KeyFilter kind: digits plus each filter's extra characters, with backspace also allowed for
 * typed keys. KeyPasses and PastePasses only answer. FilterKey routes each kind through its
 * main-window key-press handler. Those handlers and FilterPaste show the refusal message through
 * the window's ui, when there is one, and return false.
 */
#include "form/key_filters.h"

#include <optional>

#include "form/main_form.h"

namespace kelm {
namespace {

constexpr const char* kDigitsOnly = "只能输入数字！";

// The characters besides the digits that each filter lets through.
std::u32string_view Extras(KeyFilter filter) {
  switch (filter) {
    case KeyFilter::None:
    case KeyFilter::FamousRemark:
      return U"";
    case KeyFilter::CCAttr:
    case KeyFilter::ExpGain:
      return U"-";
    case KeyFilter::ArmyVsArmy:
      return U".";
  }
  return U"";
}

// None lets everything through; the other filters allow '0'..'9' plus their extras.
bool IsText(KeyFilter filter, char32_t c) {
  if (filter == KeyFilter::None) return true;
  return (c >= U'0' && c <= U'9') || Extras(filter).find(c) != std::u32string_view::npos;
}

// Next code point of UTF-8 text; nullopt for a malformed sequence.
std::optional<char32_t> NextCodePoint(std::string_view& text) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char lead = byte(0);
  // The lead byte gives the sequence length. For example, 0xE4 >> 4 == 0xE gives 3. A continuation
  // byte (0x80..0xBF) or 0xF8 and above gives 0, which is malformed.
  std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3
                     : (lead >> 3) == 0x1E ? 4 : 0;
  // The caller must pass non-empty text. This size check keeps byte(i) in range for a truncated
  // sequence.
  if (length == 0 || text.size() < length) return std::nullopt;
  // The mask keeps the lead's payload bits; for length 3 it is 0x7F >> 3 = 0x0F.
  char32_t c = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return std::nullopt;
    c = (c << 6) | (byte(i) & 0x3F);
  }
  text.remove_prefix(length);
  return c;
}

// It always returns false, so `passes || Refuse(form)` shows the message and yields false.
bool Refuse(TMainForm& form) {
  if (form.ui) form.ui->ShowMessage(kDigitsOnly);
  return false;
}

}  // namespace

bool KeyPasses(KeyFilter filter, char32_t key) {
  return key == kBackspace || IsText(filter, key);
}

bool PastePasses(KeyFilter filter, std::string_view text) {
  if (filter == KeyFilter::None) return true;
  while (!text.empty()) {
    auto c = NextCodePoint(text);
    // One bad or malformed character refuses the whole paste; empty text passes.
    if (!c || !IsText(filter, *c)) return false;
  }
  return true;
}

bool FilterKey(TMainForm& form, KeyFilter filter, char32_t key) {
  switch (filter) {
    case KeyFilter::None: return true;
    case KeyFilter::FamousRemark: return form.EdFamousRemarkKeyPress(key);
    case KeyFilter::CCAttr: return form.EdCCAttrKeyPress(key);
    case KeyFilter::ExpGain: return form.VLEExpGainKeyPress(key);
    case KeyFilter::ArmyVsArmy: return form.GridArmyVsArmyKeyPress(key);
  }
  return true;
}

bool FilterPaste(TMainForm& form, KeyFilter filter, std::string_view text) {
  return PastePasses(filter, text) || Refuse(form);
}

bool TMainForm::EdFamousRemarkKeyPress(char32_t key) {
  return KeyPasses(KeyFilter::FamousRemark, key) || Refuse(*this);
}

bool TMainForm::EdCCAttrKeyPress(char32_t key) {
  return KeyPasses(KeyFilter::CCAttr, key) || Refuse(*this);
}

bool TMainForm::VLEExpGainKeyPress(char32_t key) {
  return KeyPasses(KeyFilter::ExpGain, key) || Refuse(*this);
}

bool TMainForm::GridArmyVsArmyKeyPress(char32_t key) {
  return KeyPasses(KeyFilter::ArmyVsArmy, key) || Refuse(*this);
}

}  // namespace kelm
