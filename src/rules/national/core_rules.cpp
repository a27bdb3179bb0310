// The population system's core: where the two populations live and how the
// game reads, sets and shows them, and the income base.
#include <vector>

#include "form/main_form.h"
#include "patch/blocks.h"
#include "patch/ui_data.h"
#include "patch/writer_context.h"
#include "rules/national/options.h"
#include "rules/national/steps.h"

namespace kelm::national {

// Writes each site's on bytes when the switch is set and its off bytes otherwise, in table order,
// so one table serves both enabling and restoring.
void WriteSwitched(patch::WriterContext& w, std::span<const patch::SwitchSite> sites, bool on) {
  for (const patch::SwitchSite& s : sites) w.Bytes(s.address, on ? s.on : s.off);
}

// Each field goes through the writer's checked Value call with its own range and message, in the
// group's order, so for place-kind groups index 0 is city, 1 pass and 2 port.
std::vector<std::int32_t> ReadValues(patch::WriterContext& w, const KindValues& group) {
  std::vector<std::int32_t> values;
  for (const patch::Field& f : group.fields) values.push_back(w.Value(f.edit, f.lo, f.hi, f.message));
  return values;
}

namespace {

void WriteStorage(patch::WriterContext& w) {
  const auto fixes = StorageFixes();
  // StorageFixes holds five patches: the first three go in before the storage blocks and the rest,
  // from index 3 on, after the amount readers.
  w.Write(fixes.subspan(0, 3));
  w.Block(blocks::population_labels);
  w.Block(blocks::stored_amount_slot);
  w.Block(blocks::city_amount_reader);
  w.Block(blocks::outpost_amount_reader);
  w.Write(fixes.subspan(3));
  // The read, set and add blocks for both populations are written whatever the population switch
  // says.
  for (const patch::Block* b : {&blocks::read_city_population, &blocks::read_rural_population,
                                &blocks::set_city_population, &blocks::set_rural_population,
                                &blocks::add_city_population, &blocks::add_rural_population})
    w.Block(*b);
}

void WriteCaps(patch::WriterContext& w, TMainForm& form) {
  const struct {
    KindValues group;
    const patch::Block& block;
  } caps[] = {{CitizenCaps(form), blocks::set_city_population}, {VillageCaps(form), blocks::set_rural_population}};
  for (const auto& c : caps) {
    // An unchecked group leaves the caps that the set block already carries.
    if (!c.group.check.Checked()) continue;
    const std::vector<std::int32_t> v = ReadValues(w, c.group);
    const char* const slots[] = {"city_cap", "pass_cap", "port_cap"};
    // The slot names follow the city, pass, port order of ReadValues, so v[0] lands in city_cap;
    // the checked range of 50000 to 10000000 keeps the unsigned cast exact.
    for (int k = 0; k < 3; ++k) w.BlockValue(c.block, slots[k], static_cast<std::uint32_t>(v[k]));
  }
}

void WriteViews(patch::WriterContext& w, bool on) {
  for (const View& v : Views()) {
    // Only views that carry a value block write one; the first view in Views has none.
    if (v.valueBlock) w.Block(*v.valueBlock);
    WriteSwitched(w, v.values, on);
    w.Block(v.panel);
    w.Bytes(v.panelSite.address, on ? v.panelSite.on : v.panelSite.off);
    w.Block(v.fields);
    WriteSwitched(w, v.descriptors, on);
  }
}

void WriteMapMode(patch::WriterContext& w, bool on) {
  w.Block(blocks::map_mode_texts);
  w.Block(blocks::map_mode_menu);
  w.Block(blocks::map_mode_menu_text);
  WriteSwitched(w, MapMenuSites(), on);
  w.Block(blocks::map_levels);
  WriteSwitched(w, MapLegendSites(), on);
  w.Block(blocks::map_colour);
  // Stores the colour block's address at kMapColourEntry, after the block itself has been written.
  w.U32(kMapColourEntry, blocks::map_colour.address);
  WriteSwitched(w, MapModeSites(), on);
  w.Block(blocks::map_menu_cases);
  WriteSwitched(w, MapCaseSites(), on);
}

}  // namespace

Caps CapsInForce(patch::WriterContext& w, TMainForm& form) {
  // Starts from the off tables and replaces a kind's three caps only when that group is checked,
  // so a kind gets either all form values or all defaults.
  Caps caps{{kCitizenCapsOff[0], kCitizenCapsOff[1], kCitizenCapsOff[2]},
            {kVillageCapsOff[0], kVillageCapsOff[1], kVillageCapsOff[2]}};
  const struct {
    KindValues group;
    std::array<std::int32_t, 3>& into;
  } groups[] = {{CitizenCaps(form), caps.citizen}, {VillageCaps(form), caps.village}};
  for (const auto& g : groups)
    if (g.group.check.Checked()) {
      const std::vector<std::int32_t> v = ReadValues(w, g.group);
      for (int k = 0; k < 3; ++k) g.into[k] = v[k];
    }
  return caps;
}

void WriteCore(patch::WriterContext& w, TMainForm& form) {
  WriteStorage(w);
  if (form.CkBxEnablePopulation.Checked()) {
    // The labels are written only with the switch on, each limited to 8 by the writer's Text call.
    w.Text(blocks::population_labels.at("label_a"), form.EdPopuAText.Text(), 8);
    w.Text(blocks::population_labels.at("label_b"), form.EdPopuBText.Text(), 8);
    WriteCaps(w, form);
  }
  const bool on = form.CkBxEnablePopulation.Checked();
  // The UI data file comes from the ui-data folder under the program's directory, one file for
  // each switch state.
  patch::ApplyUiDataPatchFile(w, form.AppDir + (on ? "\\ui-data\\PopulationSystem-Enable.kui"
                                                   : "\\ui-data\\PopulationSystem-Disable.kui"));
  WriteViews(w, form.CkBxEnablePopulation.Checked());
  w.Block(blocks::total_text);
  WriteSwitched(w, TotalTextSites(), form.CkBxEnablePopulation.Checked());
  WriteMapMode(w, form.CkBxEnablePopulation.Checked());

  // The income base, whatever the switch.
  w.Block(blocks::income_kinds);
  w.Write(IncomePatches());
  w.Block(blocks::population_taxes);
}

}  // namespace kelm::national
