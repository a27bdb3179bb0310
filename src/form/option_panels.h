#pragma once
// Small behaviours of the option tabs that belong to no rule writer: detail
// panels, enablers, the morale/command pair and the colour swatches. Each
// tab wires its own controls with these when it is built.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "form/controls.h"

namespace kelm {

class TMainForm;

// A pop-up panel with the tab's show button and the panel's close button.
struct DetailPanel {
  TSpeedButton* show;
  TSpeedButton* close;
  TPanel* panel;
};

// Shows panel `index` of the group and hides the others of it.
void ShowDetailPanel(const std::vector<DetailPanel>& group, std::size_t index);
// Wires the show and close buttons of one group (a panel alone is a group of one).
void WireDetailPanels(std::vector<DetailPanel> group);

// The dependants follow the box: enabled while it is ticked. Runs on the
// box's click (also when code sets it); a click handler already there runs first.
void WireEnabler(TCheckBox& box, std::vector<TControl*> dependants);
// What the enabler does, for callers that need it at once.
void ApplyEnabler(const TCheckBox& box, const std::vector<TControl*>& dependants);
// For dependants that several boxes decide: enabled while `holds` says so,
// now and after each click of any of the boxes (also when code sets them);
// a click handler already there runs first.
void WireEnabledWhile(const std::vector<TCheckBox*>& boxes, std::vector<TControl*> dependants,
                      std::function<bool()> holds);
// `label` stands beside `box` as its caption (the box has none of its own):
// enabled, and so drawn grey or not, as the box is, now and at each change.
void LinkCaptionLabel(TControl& box, TLabel& label);

// Of a group of two speed buttons the down one gets a black caption and the
// other grey; `self` is the button whose click this is.
void MarkDownButton(TSpeedButton& self, TSpeedButton& other);
// Both buttons recolour on their clicks.
void WireDownPair(TSpeedButton& first, TSpeedButton& second);
// A box that splits one choice into two: unticked, `first` goes down and
// `second` is disabled; ticked, `second` can be chosen.
void WirePairSwitch(TCheckBox& box, TSpeedButton& first, TSpeedButton& second);

// Background := colour, caption black or white for contrast; caption text untouched.
void SetPanelColor(TMainForm& form, std::uint32_t color, TControl& panel);
// "#" and the colour's six upper-case hexadecimal digits, blue first.
std::string ColorCaption(std::uint32_t color);
// The digits of a swatch caption as everything reads them: its characters
// after the first (whatever that is), up to six, as 8-bit text; fewer when
// the caption is shorter.
std::string CaptionColorDigits(std::string_view caption);
// Those digits as a colour: "#80FFFF" gives 0x80FFFF, "#FF" 0xFF, "#" 0.
// Nothing when one of them is no hexadecimal digit.
std::optional<std::uint32_t> CaptionColor(std::string_view caption);
// The swatch's click runs TMainForm::PnlGHBaseColorClick.
void WireColorSwatch(TMainForm& form, TColorPanel& swatch);

}  // namespace kelm
