#pragma once
// The parts of WritePopulationRules, in the order it runs them; each reads
// the master switch itself where its writes depend on it.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "form/main_form.h"
#include "patch/options.h"
#include "patch/writer_context.h"
#include "rules/national/options.h"

namespace kelm::national {

// The core up to the income base (storage, names and caps, layouts, views,
// total text, map mode, income base).
void WriteCore(patch::WriterContext& w, TMainForm& form);
// Tax factors, tax hooks, facility modifiers, independent taxes.
void WriteTaxes(patch::WriterContext& w, TMainForm& form);
// The ports' food share of the independent taxes, at a site whose game
// bytes the program does not know: on with the population system and the
// independent taxes both.
patch::KeptSitesUse FoodShareUse(TMainForm& form);
// Growth, conversions, migration and technique points, up to GrowthHook.
void WriteGrowth(patch::WriterContext& w, TMainForm& form);
// Conscription, capture, facility, siege, disaster and raid losses.
void WriteLosses(patch::WriterContext& w, TMainForm& form);
// The academic-city bonus, then the public-order and patrol rules.
void WriteScholarBonus(patch::WriterContext& w, TMainForm& form);
void WriteOrderRules(patch::WriterContext& w, TMainForm& form);

// Helpers the parts share.
inline std::uint32_t U(std::int32_t v) { return static_cast<std::uint32_t>(v); }
// A group of the population system: its switch and its own box on.
inline bool On(const TMainForm& form, const TCheckBox& option) {
  return form.CkBxEnablePopulation.Checked() && option.Checked();
}
// Sites that take their on or their off bytes.
void WriteSwitched(patch::WriterContext& w, std::span<const patch::SwitchSite> sites, bool on);
// A group's values, all read (and range checked) before the first is written.
std::vector<std::int32_t> ReadValues(patch::WriterContext& w, const KindValues& group);

// The caps in force: the edits' values while their group is checked (range
// checked as the cap groups check them), else the built-in caps. City,
// pass, port.
struct Caps {
  std::array<std::int32_t, 3> citizen;
  std::array<std::int32_t, 3> village;
};
Caps CapsInForce(patch::WriterContext& w, TMainForm& form);

}  // namespace kelm::national
