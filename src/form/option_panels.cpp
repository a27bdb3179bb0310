/*
 * Wiring helpers for the option tabs. They attach click handlers that show or hide detail panels,
 * enable controls from check boxes and colour a pair of speed buttons by which one is down.
 * ChainClick wraps a box's existing handler so it still runs first. Colour swatches move a colour
 * between the panel's own colour, its caption text and the colour dialog's last choice.
 */
#include "form/option_panels.h"

#include <cstdio>
#include <utility>

#include "common/errors.h"
#include "common/gbk.h"
#include "common/hex.h"
#include "common/numbers.h"
#include "form/main_form.h"

namespace kelm {
namespace {

constexpr std::int64_t kBlack = 0x000000;
constexpr std::int64_t kGrey = 0x808080;

void ChainClick(std::function<void()>& onClick, std::function<void()> then) {
  // The old handler is moved into the new lambda, so the new onClick runs it before then; an empty
  // one is skipped.
  onClick = [before = std::move(onClick), then = std::move(then)] {
    if (before) before();
    then();
  };
}

}  // namespace

void ShowDetailPanel(const std::vector<DetailPanel>& group, std::size_t index) {
  // Every other panel is hidden before the chosen one is shown, so at most one panel of the group
  // is left visible.
  for (std::size_t i = 0; i < group.size(); ++i)
    if (i != index) group[i].panel->SetVisible(false);
  group.at(index).panel->SetVisible(true);
}

void WireDetailPanels(std::vector<DetailPanel> group) {
  for (std::size_t i = 0; i < group.size(); ++i) {
    // Each lambda holds its own copy of the group, so the vector passed in need not outlive the
    // wiring.
    group[i].show->OnClick = [group, i] { ShowDetailPanel(group, i); };
    TPanel* panel = group[i].panel;
    // Only this panel's pointer is captured, so close hides it alone.
    group[i].close->OnClick = [panel] { panel->SetVisible(false); };
  }
}

void ApplyEnabler(const TCheckBox& box, const std::vector<TControl*>& dependants) {
  for (TControl* c : dependants) c->SetEnabled(box.Checked());
}

void WireEnabler(TCheckBox& box, std::vector<TControl*> dependants) {
  ChainClick(box.OnClick, [&box, dependants = std::move(dependants)] {
    ApplyEnabler(box, dependants);
  });
}

void WireEnabledWhile(const std::vector<TCheckBox*>& boxes, std::vector<TControl*> dependants,
                      std::function<bool()> holds) {
  const auto apply = [dependants = std::move(dependants), holds = std::move(holds)] {
    const bool on = holds();
    for (TControl* c : dependants) c->SetEnabled(on);
  };
  // A copy of apply is chained onto each box, so a click on any of them re-evaluates holds for all
  // the dependants.
  for (TCheckBox* box : boxes) ChainClick(box->OnClick, apply);
  // Run once now, so the dependants match the boxes before any click.
  apply();
}

void LinkCaptionLabel(TControl& box, TLabel& label) {
  label.SetEnabled(box.Enabled());
  box.Changed.Connect([&box, &label] { label.SetEnabled(box.Enabled()); });
}

void MarkDownButton(TSpeedButton& self, TSpeedButton& other) {
  // If self is not down, other is treated as the down button, whatever its own state.
  TSpeedButton& down = self.Down() ? self : other;
  TSpeedButton& up = self.Down() ? other : self;
  down.SetFontColor(kBlack);
  up.SetFontColor(kGrey);
}

void WireDownPair(TSpeedButton& first, TSpeedButton& second) {
  first.OnClick = [&] { MarkDownButton(first, second); };
  second.OnClick = [&] { MarkDownButton(second, first); };
}

void WirePairSwitch(TCheckBox& box, TSpeedButton& first, TSpeedButton& second) {
  ChainClick(box.OnClick, [&] {
    if (!box.Checked()) {
      first.SetDown(true);
      MarkDownButton(first, second);
    }
    // second follows the box either way. Unticking also forces first down and recolours the pair.
    second.SetEnabled(box.Checked());
  });
}

void SetPanelColor(TMainForm& /*form*/, std::uint32_t color, TControl& panel) {
  panel.SetColor(color);
  panel.SetFontColor(ContrastFontColor(color));
}

std::string ColorCaption(std::uint32_t color) {
  char text[8];
  // 0x80FFFF gives "#80FFFF". The mask drops the bits above 24, and eight bytes hold "#", six
  // digits and the terminator.
  std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(color & 0xFFFFFF));
  return text;
}

std::string CaptionColorDigits(std::string_view caption) {
  std::size_t start = 0;
  int chars = 0;
  std::size_t i = 0;
  for (; i < caption.size(); ++i) {
    // UTF-8 continuation bytes are skipped, so chars counts whole characters.
    if ((static_cast<unsigned char>(caption[i]) & 0xC0) == 0x80) continue;  // inside a character
    if (chars == 1) start = i;
    // The loop stops at the eighth character's first byte, so "#80FFFF12" yields "80FFFF".
    if (chars == 7) break;
    ++chars;
  }
  // An empty or one-character caption has no digits; otherwise start was set at the second
  // character.
  if (chars <= 1) return {};
  return GbkFromUtf8(caption.substr(start, i - start));
}

std::optional<std::uint32_t> CaptionColor(std::string_view caption) {
  try {
    return HexTextToUint(CaptionColorDigits(caption));
  } catch (const ConvertError&) {
    return std::nullopt;
  }
}

void WireColorSwatch(TMainForm& form, TColorPanel& swatch) {
  swatch.OnClick = [&form](TControl& sender) { form.PnlGHBaseColorClick(sender); };
}

void TMainForm::PnlGHBaseColorClick(TControl& sender) {
  if (!ui) return;
  // On the swatch's own colour, so that a small change starts from it.
  const std::uint32_t shown = sender.Color() >= 0 ? static_cast<std::uint32_t>(sender.Color()) : ColorDialogGH.Color;
  auto chosen = ui->PickColor(shown);
  if (!chosen) return;
  // The choice is remembered, so the next swatch with a negative colour opens on it.
  ColorDialogGH.Color = *chosen;
  SetPanelColor(*this, *chosen, sender);
  sender.SetCaption(ColorCaption(*chosen));
}

}  // namespace kelm
