/*
 * Tests the option-tab helpers: detail panels shown by a button and closed by a button on the
 * panel, colour swatches whose caption font contrasts with their colour, check boxes that enable
 * dependent controls, caption labels that follow their box's enabled state, and the morale and
 * command pair of down buttons. The helpers wire handlers onto existing controls, so the tests
 * drive them with Click and SetChecked as code or a user would. Colour dialogs are answered from
 * FakeUi's queued answers, which also record the colour each dialog opened on.
 */
#include "form/option_panels.h"

#include <gtest/gtest.h>

#include "form/main_form.h"
#include "support/fake_ui.h"

namespace kelm {
namespace {

// Holds the panels and buttons through unique_ptr, so the raw pointers stored in each DetailPanel
// stay valid as the vectors grow.
struct PanelSet {
  TGroupBox tab{nullptr, "Tab", ""};
  std::vector<std::unique_ptr<TSpeedButton>> buttons;
  std::vector<std::unique_ptr<TPanel>> panels;
  // For each index makes a panel named "Pnl" plus prefix and index, a show button on the tab, and
  // a close button parented on that panel.
  std::vector<DetailPanel> Make(int n, const std::string& prefix) {
    std::vector<DetailPanel> group;
    for (int i = 0; i < n; ++i) {
      std::string name = prefix + std::to_string(i);
      panels.push_back(std::make_unique<TPanel>(&tab, "Pnl" + name, "", false));
      buttons.push_back(std::make_unique<TSpeedButton>(&tab, "SpBtn" + name + "Show", ""));
      auto* show = buttons.back().get();
      buttons.push_back(
          std::make_unique<TSpeedButton>(panels.back().get(), "SpBtn" + name + "Close", "×"));
      // DetailPanel takes the show button, the close button and the panel, in that order.
      group.push_back({show, buttons.back().get(), panels.back().get()});
    }
    return group;
  }
};

std::vector<bool> Visible(const std::vector<DetailPanel>& group) {
  std::vector<bool> v;
  for (const auto& p : group) v.push_back(p.panel->Visible());
  return v;
}

// Each WireDetailPanels call forms its own group, so showing a panel hides its siblings within
// that group only.
TEST(DetailPanels, AtMostOnePerGroupIsVisible) {
  PanelSet set;
  auto stratagems = set.Make(3, "Stra");
  auto alone = set.Make(1, "MoraleDecArea");
  WireDetailPanels(stratagems);
  WireDetailPanels(alone);

  stratagems[0].show->Click();
  EXPECT_EQ(Visible(stratagems), (std::vector<bool>{true, false, false}));
  stratagems[2].show->Click();
  EXPECT_EQ(Visible(stratagems), (std::vector<bool>{false, false, true}));
  // A panel without a group hides nothing.
  alone[0].show->Click();
  EXPECT_TRUE(alone[0].panel->Visible());
  EXPECT_EQ(Visible(stratagems), (std::vector<bool>{false, false, true}));
  // Close hides only its own panel.
  stratagems[2].close->Click();
  EXPECT_EQ(Visible(stratagems), (std::vector<bool>{false, false, false}));
  EXPECT_TRUE(alone[0].panel->Visible());
  // Closing a panel that is already hidden changes nothing.
  stratagems[1].close->Click();
  EXPECT_EQ(Visible(stratagems), (std::vector<bool>{false, false, false}));
}

TEST(PanelColor, CaptionContrastsWithTheColour) {
  // Colours are read with red in the lowest byte. The caption font is black when the mean of the
  // three bytes is 128 or more and white below that: 0x010000 has a mean of 1 / 3, truncated to 0,
  // so it gets white. The font is signed so that -1 can stand for a font colour never set.
  struct Case { std::uint32_t color; std::int64_t font; } cases[] = {
      {0x808080, 0x000000},  // mean 128
      {0x7F7F7F, 0xFFFFFF},  // mean 127
      {0xFFFFFF, 0x000000},
      {0x000000, 0xFFFFFF},
      {0x0000FF, 0xFFFFFF},  // pure red: mean 85
      {0x7F80FF, 0x000000},  // (255 + 128 + 127) / 3 = 170
      {0x010000, 0xFFFFFF},
  };
  for (const auto& c : cases) {
    TMainForm form;
    TColorPanel swatch(nullptr, "PnlSwatch", "#123456");
    SetPanelColor(form, c.color, swatch);
    EXPECT_EQ(swatch.Color(), c.color);
    EXPECT_EQ(swatch.FontColor(), c.font) << std::hex << c.color;
    // SetPanelColor changes the colour and font only.
    EXPECT_EQ(swatch.Caption(), "#123456");  // the caption text is the caller's
  }
}

// A swatch click opens a colour dialog on the swatch's current colour; a chosen colour sets the
// colour, the font and a caption of "#" followed by the value's six hex digits, while a cancelled
// dialog leaves all three unchanged.
TEST(PanelColor, SwatchClickPicksFromTheSwatchsColour) {
  TMainForm form;
  FakeUi ui;
  form.ui = &ui;
  TColorPanel a(nullptr, "PnlGH1Color", "#8080FF"), b(nullptr, "PnlGH2Color", "#55AAFF");
  WireColorSwatch(form, a);
  WireColorSwatch(form, b);

  // The answers are used in order, one per dialog opened; nullopt is a cancelled dialog.
  ui.colorAnswers = {0x0080FF, std::nullopt, 0xC08000};
  a.Click();
  EXPECT_EQ(a.Color(), 0x0080FF);
  EXPECT_EQ(a.Caption(), "#0080FF");
  EXPECT_EQ(a.FontColor(), 0xFFFFFF);  // (255 + 128) / 3 = 127
  b.Click();                            // cancelled: nothing changes
  EXPECT_EQ(b.Caption(), "#55AAFF");
  EXPECT_EQ(b.Color(), 0x55AAFF);
  b.Click();
  EXPECT_EQ(b.Caption(), "#C08000");
  // Each dialog opened on the colour of the swatch clicked, as it was then.
  EXPECT_EQ(ui.colorDialogs, (std::vector<std::uint32_t>{0x8080FF, 0x55AAFF, 0x55AAFF}));
}

// WireEnabler adds to the box's existing OnClick rather than replacing it, and SetChecked from
// code runs the handler too: two SetChecked calls give a count of 2. The box itself is never
// disabled by its own state.
TEST(Enablers, DependantsFollowTheBox) {
  TGroupBox tab(nullptr, "Tab", "");
  TCheckBox box(&tab, "CkBxComplexCavalry", "启用复合骑兵");
  TCheckBox a(&tab, "CkBxPikeCCMorale", ""), b(&tab, "CkBxArmorCCBlock", "");
  TGroupBox group(&tab, "GroupBox50", " 附加光环 ");
  int earlier = 0;
  box.OnClick = [&] { ++earlier; };
  WireEnabler(box, {&a, &b, &group});

  box.SetChecked(true);  // set by code, as the configuration reader does
  EXPECT_TRUE(a.Enabled() && b.Enabled() && group.Enabled());
  box.SetChecked(false);
  EXPECT_FALSE(a.Enabled() || b.Enabled() || group.Enabled());
  EXPECT_EQ(earlier, 2);  // the handler that was there still runs
  EXPECT_TRUE(box.Enabled());
}

// The label is enabled as its box is, whatever enables or disables the box,
// from the moment they are linked; the box's check alone changes nothing.
TEST(Enablers, ACaptionLabelFollowsItsBox) {
  TGroupBox tab(nullptr, "Tab", "");
  TCheckBox rule(&tab, "CkBxRule", "规则");
  TCheckBox box(&tab, "CkBxBox", "");
  TLabel caption(&tab, "LblBox", "说明");
  WireEnabler(rule, {&box});
  // Applies the rule's current unchecked state once, so the box starts disabled before the label
  // is linked.
  ApplyEnabler(rule, {&box});
  LinkCaptionLabel(box, caption);
  EXPECT_FALSE(caption.Enabled()) << "linked to a disabled box";

  // Checking the rule enables the box, and the linked label follows it.
  rule.SetChecked(true);
  EXPECT_TRUE(caption.Enabled());
  box.SetChecked(true);
  EXPECT_TRUE(caption.Enabled());
  box.SetEnabled(false);
  EXPECT_FALSE(caption.Enabled());
  box.SetChecked(false);
  EXPECT_FALSE(caption.Enabled());
  rule.SetChecked(false);
  rule.SetChecked(true);
  EXPECT_TRUE(caption.Enabled());
}

// The down button's font is black (0x000000) and the other button's grey (0x808080), and unticking
// the split box disables the command button.
TEST(Enablers, MoraleAndCommandPair) {
  TGroupBox aura(nullptr, "GroupBox50", " 附加光环 ");
  TCheckBox split(&aura, "CkBxMoraleAndCommand", "气力拆分为士气和战力", true);
  TSpeedButton morale(&aura, "SpBtnMorale", "士气", 1, true);
  TSpeedButton command(&aura, "SpBtnCommand", "战力", 1);
  WireDownPair(morale, command);
  WirePairSwitch(split, morale, command);

  command.Click();
  EXPECT_TRUE(command.Down());
  EXPECT_EQ(command.FontColor(), 0x000000);
  EXPECT_EQ(morale.FontColor(), 0x808080);

  // Unticking while the command button is down gives the morale button back.
  split.SetChecked(false);
  EXPECT_TRUE(morale.Down());
  EXPECT_FALSE(command.Down());
  EXPECT_EQ(morale.FontColor(), 0x000000);
  EXPECT_EQ(command.FontColor(), 0x808080);
  // With the command button disabled its click does nothing, so the morale button stays down.
  EXPECT_FALSE(command.Enabled());
  command.Click();  // disabled
  EXPECT_TRUE(morale.Down());

  split.SetChecked(true);
  EXPECT_TRUE(command.Enabled());
  EXPECT_TRUE(morale.Down());  // ticking chooses nothing
}

// SetDown from code runs no handler, so the font stays unset (-1) until MarkDownButton marks the
// pair from their current down state.
TEST(Enablers, MarkDownButtonAfterTheReaderSetThePair) {
  TGroupBox aura(nullptr, "Aura", "");
  TSpeedButton morale(&aura, "SpBtnMorale", "士气", 1, true);
  TSpeedButton command(&aura, "SpBtnCommand", "战力", 1);
  command.SetDown(true);  // no handler runs
  EXPECT_EQ(command.FontColor(), -1);
  MarkDownButton(morale, command);
  EXPECT_EQ(command.FontColor(), 0x000000);
  EXPECT_EQ(morale.FontColor(), 0x808080);
}

}  // namespace
}  // namespace kelm
