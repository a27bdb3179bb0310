// TStatusForm: the description of a mask, the interlocks of the restriction
// boxes, the signed per-turn changes, OK keeping the dialog open on a bad
// change, and the name limited to four bytes of game text.
#include "rules/army/status_form.h"

#include <gtest/gtest.h>

#include "form/key_filters.h"
#include "support/fake_ui.h"

namespace kelm {
namespace {

// Each case maps a mask to the captions of its set bits among 0..11, in bit order and joined by
// "|", with 无 when none of those bits is set. For example, 0x880 holds bits 7 and 11, so it yields
// exactly two captions.
TEST(StatusDescription, ListsTheCaptionsOfTheSetBitsInBitOrder) {
  struct Case {
    std::uint32_t mask;
    const char* text;
  } cases[] = {
      {0, "无"},
      {4096, "无"},  // no bit among 0..11
      {0x880, "移动不可|单挑不可"},
      {1349, "不可控制|强制攻击|计策不可|建设不可|补给不可"},
      {4089,
       "不可控制|反击/还射不可|普攻/齐攻不可|战法不可|计策不可|移动不可|建设不可|无ZOC|补给不可|"
       "单挑不可"},
      {0xFFFFFFFFu,
       "不可控制|强制回城|强制攻击|反击/还射不可|普攻/齐攻不可|战法不可|计策不可|移动不可|建设不可|"
       "无ZOC|补给不可|单挑不可"},
  };
  // The mask is streamed on failure so the failing case can be identified.
  for (const Case& c : cases) EXPECT_EQ(TStatusForm::GetStatusDescription(c.mask), c.text) << c.mask;
}

// Each test gets a fresh dialog bound to its own fake UI, so the collected messages start empty.
struct StatusDialog : ::testing::Test {
  FakeUi ui;
  TStatusForm dialog{&ui};
};

// In a fresh dialog, OK is off because the name is empty, and both forced-action boxes are off
// because control lost is unchecked. Every per-turn change starts at 0 with plus down.
TEST_F(StatusDialog, AFreshDialogHasNoNameNoRestrictionAndTheForcedBoxesOff) {
  EXPECT_EQ(dialog.Caption(), "状态");
  EXPECT_FALSE(dialog.BtnOk.Enabled());
  EXPECT_FALSE(dialog.CkBxBackHome.Enabled());
  EXPECT_FALSE(dialog.CkBxForce.Enabled());
  EXPECT_EQ(dialog.GetStatusChiefEffect(), 0u);
  EXPECT_EQ(dialog.CbBxStatusAni.Items().size(), 16u);
  EXPECT_EQ(dialog.CbBxStatusAni.Items()[15], "音符绿");
  EXPECT_EQ(dialog.EdStatusAtk.Text(), "100");
  for (int kind = 0; kind < 4; ++kind) {
    EXPECT_TRUE(dialog.IncButton(kind).Down());
    EXPECT_EQ(dialog.ChangeEdit(kind).Text(), "0");
  }
}

// Control lost enables both forced actions. Checking one of them silently clears movement, and
// checking the other clears the first. Checking movement afterwards is refused with a message.
TEST_F(StatusDialog, TheForcedActionsNeedControlLostAndExcludeEachOtherAndMovement) {
  dialog.CkBxControl.SetChecked(true);
  EXPECT_TRUE(dialog.CkBxBackHome.Enabled());
  EXPECT_TRUE(dialog.CkBxForce.Enabled());

  dialog.CkBxMove.SetChecked(true);
  dialog.CkBxBackHome.SetChecked(true);
  EXPECT_FALSE(dialog.CkBxMove.Checked());
  dialog.CkBxForce.SetChecked(true);
  EXPECT_FALSE(dialog.CkBxBackHome.Checked());
  EXPECT_TRUE(ui.messages.empty());  // clearing the move box is no refusal

  dialog.CkBxMove.SetChecked(true);
  EXPECT_FALSE(dialog.CkBxMove.Checked());
  EXPECT_EQ(ui.messages, std::vector<std::string>{"强制回城或攻击攻击状态下，不能禁止移动！"});

  // Unchecking control lost clears and disables both forced boxes. Movement can then be checked
  // again, and the mask holds only bit 7.
  dialog.CkBxControl.SetChecked(false);
  EXPECT_FALSE(dialog.CkBxForce.Checked());
  EXPECT_FALSE(dialog.CkBxForce.Enabled());
  EXPECT_FALSE(dialog.CkBxBackHome.Enabled());
  dialog.CkBxMove.SetChecked(true);
  EXPECT_TRUE(dialog.CkBxMove.Checked());
  EXPECT_EQ(dialog.GetStatusChiefEffect(), 0x80u);
}

// Setting a mask ticks the boxes in bit order, so each box's rules see only the bits set before
// it. In 0x83, bits 0 and 1 are set first, then bit 7 is refused with one message, leaving 0x03.
TEST_F(StatusDialog, SettingAMaskRunsTheRulesSoWhatTheyForbidIsDropped) {
  struct Case {
    std::uint32_t mask, shown;
    // True only when bit 0 survives, since that bit is what enables the forced boxes. With 0x02,
    // bit 1 lacks bit 0 and is dropped. With 0x07, bit 2 clears bit 1, leaving 0x05. 0xFFFFF000
    // has no bit in 0..11, so nothing is shown.
    bool backHomeEnabled;
    std::size_t messages;
  } cases[] = {
      {0x83, 0x03, true, 1},   // back home, then movement refused: bit 7 dropped
      {0x85, 0x05, true, 1},   // forced attack and movement
      {0x02, 0x00, false, 0},  // back home without control lost: cleared and disabled
      {0x06, 0x00, false, 0},
      {0x07, 0x05, true, 0},   // set later in bit order, forced attack clears back home
      {4089, 4089, true, 0},
      {0xFFFFF000u, 0, false, 0},
  };
  // A new dialog and UI per case keeps messages and box states from leaking between masks.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mask);
    FakeUi fresh;
    TStatusForm d(&fresh);
    d.SetStatusChiefEffect(c.mask);
    EXPECT_EQ(d.GetStatusChiefEffect(), c.shown);
    EXPECT_EQ(d.CkBxBackHome.Enabled(), c.backHomeEnabled);
    EXPECT_EQ(fresh.messages.size(), c.messages);
  }
}

// A change is the edit's unsigned text, signed by whichever of its group's two buttons is down.
// Setting -25 presses minus and writes 25.
TEST_F(StatusDialog, AChangeCarriesTheSignOfItsButtons) {
  dialog.SetStatusAdditionEffect(0, -25);
  EXPECT_TRUE(dialog.SpBtnSDec.Down());
  EXPECT_FALSE(dialog.SpBtnSInc.Down());
  EXPECT_EQ(dialog.EdSChange.Text(), "25");
  EXPECT_EQ(dialog.GetStatusAdditionEffect(0), -25);

  // Typed as 25 with "-" down.
  dialog.SpBtnMDec.Click();
  dialog.EdMChange.SetText("25");
  EXPECT_EQ(dialog.GetStatusAdditionEffect(1), -25);
  // Switching to plus flips the sign without touching the text.
  dialog.SpBtnMInc.Click();
  EXPECT_EQ(dialog.GetStatusAdditionEffect(1), 25);
  dialog.SpBtnMInc.Click();  // a group never has both up
  EXPECT_TRUE(dialog.SpBtnMInc.Down());

  // Zero is stored with plus down.
  dialog.SetStatusAdditionEffect(3, 0);
  EXPECT_TRUE(dialog.SpBtnFInc.Down());
  EXPECT_EQ(dialog.GetStatusAdditionEffect(3), 0);
  EXPECT_TRUE(ui.messages.empty());
}

// Each kind rejects text outside 0..100 and text that is not digits, with a message naming that
// kind.
TEST_F(StatusDialog, ABadChangeShowsItsMessage) {
  struct Case {
    int kind;
    const char* text;
    const char* message;
  } cases[] = {
      {0, "101", "请正确填写附加效果：士兵变动【0～100】!"},
      {1, "", "请正确填写附加效果：士气变动【0～100】!"},
      {2, "-3", "请正确填写附加效果：金钱变动【0～100】!"},
      {3, "1a", "请正确填写附加效果：兵粮变动【0～100】!"},
  };
  for (const Case& c : cases) {
    ui.messages.clear();
    dialog.ChangeEdit(c.kind).SetText(c.text);
    // A rejected change reads as nullopt rather than as a number.
    EXPECT_EQ(dialog.GetStatusAdditionEffect(c.kind), std::nullopt);
    EXPECT_EQ(ui.messages, std::vector<std::string>{c.message});
    // Resetting to 0 leaves the dialog valid for the next case.
    dialog.ChangeEdit(c.kind).SetText("0");
  }
}

// OK on a bad change used to store 0 and close: now the message shows and
// the dialog stays open with what was typed.
TEST_F(StatusDialog, OkOnABadChangeKeepsTheDialogOpenWithTheInput) {
  // The name enables OK; only the third change, whose message follows, is out of range.
  dialog.EdStatusName.SetText("冰冻");
  dialog.EdSChange.SetText("5");
  dialog.EdGChange.SetText("250");
  dialog.BtnOk.Click();
  // An outcome of None means the dialog did not close.
  EXPECT_EQ(dialog.Outcome(), ModalResult::None);
  EXPECT_EQ(ui.messages, std::vector<std::string>{"请正确填写附加效果：金钱变动【0～100】!"});
  EXPECT_EQ(dialog.EdGChange.Text(), "250");

  dialog.EdGChange.SetText("25");
  dialog.SpBtnGDec.Click();
  dialog.BtnOk.Click();
  EXPECT_EQ(dialog.Outcome(), ModalResult::Ok);
  // Changes are listed in the order S, M, G, F. G has minus down, so 25 becomes -25.
  EXPECT_EQ(dialog.AcceptedChanges(), (std::array<int, 4>{5, 0, -25, 0}));
  // The accepted OK adds no message of its own.
  EXPECT_EQ(ui.messages.size(), 1u);
}

// Each character here takes two bytes and each ASCII letter one, so "a混乱" keeps "a混", because one
// more character would make five bytes. OK needs a name with something besides spaces: two spaces
// leave it off, while a space plus a character turns it on.
TEST_F(StatusDialog, TheNameTakesAtMostFourBytesOfGameTextAndOkNeedsOne) {
  struct Case {
    const char* typed;
    const char* kept;
    bool ok;
  } cases[] = {
      {"a混乱", "a混", true}, {"混乱", "混乱", true}, {"混乱乱", "混乱", true},
      {"abcde", "abcd", true}, {"  ", "  ", false},  {"", "", false}, {" 乱", " 乱", true},
  };
  for (const Case& c : cases) {
    dialog.EdStatusName.SetText(c.typed);
    EXPECT_EQ(dialog.EdStatusName.Text(), c.kept) << c.typed;
    EXPECT_EQ(dialog.BtnOk.Enabled(), c.ok) << c.typed;
  }
}

TEST(StatusDialogKeys, TheNumberEditsTakeDigitsOnly) {
  // The dialog is built without a UI, since only the edits' settings are checked.
  TStatusForm d(nullptr);
  // All six number edits share the FamousRemark filter and a three-character limit.
  for (TEdit* edit : {&d.EdStatusAtk, &d.EdStatusDef, &d.EdSChange, &d.EdMChange, &d.EdGChange,
                      &d.EdFChange}) {
    EXPECT_EQ(edit->Filter, KeyFilter::FamousRemark) << edit->Name();
    EXPECT_EQ(edit->MaxLength, 3) << edit->Name();
  }
  EXPECT_TRUE(KeyPasses(KeyFilter::FamousRemark, U'7'));
  // The filter drops the minus sign, so a sign can only come from the buttons.
  EXPECT_FALSE(KeyPasses(KeyFilter::FamousRemark, U'-'));
  EXPECT_EQ(d.EdStatusName.Filter, KeyFilter::None);
}

}  // namespace
}  // namespace kelm
