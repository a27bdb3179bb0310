/*
 * Checks the character filters behind the main form's edit handlers. FilterKey judges one typed
 * character and FilterPaste judges a whole pasted text, each against a KeyFilter kind, and a
 * refusal is reported through the form's ui as one message. Each case builds a fresh TMainForm and
 * FakeUi, so messages from one case cannot be counted in the next. The form's own key handlers are
 * then checked against their kinds, and a form with no ui is shown to refuse the same way.
 */
#include "form/key_filters.h"

#include <gtest/gtest.h>

#include "form/main_form.h"
#include "support/fake_ui.h"

namespace kelm {
namespace {

// The one message each refusal is expected to show, compared exactly with what FakeUi recorded.
constexpr const char* kDigitsOnly = "只能输入数字！";

TEST(KeyFilters, TypedCharacters) {
  using F = KeyFilter;
  // Across these rows, FamousRemark passes ASCII digits and backspace, CCAttr and ExpGain also
  // take a minus sign, ArmyVsArmy takes a decimal point but not a minus, and None passes any key.
  struct Case { F filter; char32_t key; bool passes; } cases[] = {
      {F::FamousRemark, U'0', true},  {F::FamousRemark, U'9', true},
      {F::FamousRemark, kBackspace, true},
      {F::FamousRemark, U'-', false}, {F::FamousRemark, U'.', false},
      {F::FamousRemark, U'a', false}, {F::FamousRemark, U'中', false},
      {F::FamousRemark, U'１', false},  // a full-width digit is no digit here
      {F::FamousRemark, 0, false},    {F::FamousRemark, U'\r', false},
      {F::CCAttr, U'-', true},        {F::CCAttr, U'.', false}, {F::CCAttr, U'7', true},
      {F::ExpGain, U'-', true},       {F::ExpGain, U'+', false},
      {F::ArmyVsArmy, U'.', true},    {F::ArmyVsArmy, U'-', false},
      {F::ArmyVsArmy, kBackspace, true},
      {F::None, U'中', true},         {F::None, U'x', true},
  };
  for (const auto& c : cases) {
    TMainForm form;
    FakeUi ui;
    form.ui = &ui;
    // The streamed filter number and key code identify the failing row, since a char32_t would not
    // print readably.
    EXPECT_EQ(FilterKey(form, c.filter, c.key), c.passes)
        << static_cast<int>(c.filter) << " key " << static_cast<unsigned>(c.key);
    // A refusal says why, once; a passing key says nothing.
    EXPECT_EQ(ui.messages.size(), c.passes ? 0u : 1u);
    // Only a refused key has a message to compare.
    if (!c.passes) {
      EXPECT_EQ(ui.messages[0], kDigitsOnly);
    }
  }
}

// All six handler calls share one FakeUi, so the final count is the total of messages across the
// calls.
TEST(KeyFilters, MembersMatchTheirKinds) {
  TMainForm form;
  FakeUi ui;
  form.ui = &ui;
  EXPECT_FALSE(form.EdFamousRemarkKeyPress(U'-'));
  EXPECT_TRUE(form.EdCCAttrKeyPress(U'-'));
  EXPECT_TRUE(form.VLEExpGainKeyPress(U'-'));
  EXPECT_FALSE(form.VLEExpGainKeyPress(U'.'));
  EXPECT_TRUE(form.GridArmyVsArmyKeyPress(U'.'));
  EXPECT_FALSE(form.GridArmyVsArmyKeyPress(U'-'));
  // The three refused keys add one message each and the three accepted ones add none, giving 3.
  EXPECT_EQ(ui.messages.size(), 3u);
}

// A paste is judged over its whole text: one character the filter refuses, or bytes that are not
// complete UTF-8, refuses all of it. The empty text passes with no message.
TEST(KeyFilters, PasteIsTakenWholeOrRefusedWhole) {
  using F = KeyFilter;
  struct Case { F filter; const char* text; bool passes; } cases[] = {
      {F::FamousRemark, "", true},
      {F::FamousRemark, "12345", true},
      {F::FamousRemark, "12a45", false},
      {F::FamousRemark, "100\n", false},
      {F::FamousRemark, " 1", false},
      {F::FamousRemark, "\b", false},         // backspace is an editing key, not text
      {F::FamousRemark, "１２", false},
      {F::FamousRemark, "5中", false},
      {F::FamousRemark, "\xff" "1", false},   // not UTF-8
      {F::FamousRemark, "1\xe4\xb8", false},  // cut inside a character
      {F::CCAttr, "-15", true},
      {F::ExpGain, "-1-", true},  // the characters pass; the writers check the number
      {F::ArmyVsArmy, "0.85", true},
      {F::ArmyVsArmy, "-0.85", false},
      {F::None, "anything 中", true},
  };
  for (const auto& c : cases) {
    TMainForm form;
    FakeUi ui;
    form.ui = &ui;
    EXPECT_EQ(FilterPaste(form, c.filter, c.text), c.passes) << c.text;
    // Comparing whole vectors checks count and text together: nothing for a passing paste, exactly
    // the one refusal message for a refused one.
    EXPECT_EQ(ui.messages, c.passes ? std::vector<std::string>{}
                                    : std::vector<std::string>{kDigitsOnly})
        << c.text;
  }
}

// No ui is assigned here, and the verdicts are the same as with one.
TEST(KeyFilters, WithoutAWindowNothingIsShownButKeysAreStillRefused) {
  TMainForm form;
  EXPECT_FALSE(FilterKey(form, KeyFilter::FamousRemark, U'x'));
  EXPECT_FALSE(FilterPaste(form, KeyFilter::FamousRemark, "x"));
}

}  // namespace
}  // namespace kelm
