// What WriteOthersRules writes outside its blocks, gathered from the same
// tables the writer reads; the hooks into the blocks with their targets.
#include "patch/blocks.h"
#include "rules/others/options.h"
#include "rules/others/others_rules.h"

namespace kelm {
namespace {

using namespace others;

// Copies every site that patch::SitesOf reports for the option, in that order.
void AddOthersSites(std::vector<patch::Site>& sites, const patch::SwitchOption& o) {
  for (const patch::Site& s : patch::SitesOf(o)) sites.push_back(s);
}

// The on bytes of each site, as a hook reaching its target from offset 0.
void AddHooks(std::vector<patch::Patch>& patches, const patch::SwitchOption& o,
              std::initializer_list<std::uint32_t> targets) {
  // Pairs the option's sites with the targets in order, so the caller gives one target per site.
  // PerfectRate's three sites meet the three preview stubs, and both of RealRandom's sites meet
  // the seed block.
  auto target = targets.begin();
  for (const patch::SwitchSite& s : o.sites) patches.push_back({s.address, s.on, {{0, *target++}}});
}

patch::SiteTable BuildOthersSites() {
  // Built once and kept, this OthersTab gives the option functions their sites without the main
  // form.
  static const OthersTab tab;
  // Bears the same name the writer passes to RunWriter.
  patch::SiteTable t{"WriteOthersRules", {}, {}};
  auto& p = t.patches;
  auto& s = t.sites;

  AddOthersSites(s, ShowRate(tab));
  const patch::Block& preview = blocks::random_outcome_preview;
  AddHooks(p, PerfectRate(tab), {preview.at("success_stub"), preview.at("critical_stub"), preview.at("stratagem_stub")});
  AddHooks(p, RealRandom(tab), {blocks::real_random_seed.address, blocks::real_random_seed.address});

  // Widths mirror the writer: four bytes for each U32, as here for every event start and end site
  // and their two neighbours.
  for (std::uint32_t a : kEventStartSites) s.push_back({a, 4});
  for (std::uint32_t a : kEventEndSites) s.push_back({a, 4});
  s.push_back({kEventBeforeStart, 4});
  s.push_back({kEventAfterEnd, 4});
  AddOthersSites(s, EventGeneralJump(tab));
  AddOthersSites(s, ExpandGeneral(tab));
  AddOthersSites(s, ExpandTreasure(tab));
  for (const Numbering& n : {GeneralIntro(tab), TreasureIntro(tab)}) {
    s.push_back({n.countSite, n.countWidth});
    s.push_back({n.startSite, 4});
  }
  AddOthersSites(s, SpecialPhotoFirst(tab));
  const patch::SwitchOption photo = SpecialPhotoSecond(tab);
  // The first site of SpecialPhotoSecond is a hook to the fold block; its second site is listed as
  // a single byte.
  p.push_back({photo.sites[0].address, photo.sites[0].on, {{0, blocks::picture_number_fold.address}}});
  s.push_back({photo.sites[1].address, 1});
  for (int i = 0; i < kPhotoTableEntries; ++i) s.push_back({kPhotoTable + kPhotoEntryStride * static_cast<std::uint32_t>(i), 1});
  // Each game-table entry is one byte, as WriteSpecialPhoto keeps and restores it.
  for (int j = 0; j < kPhotoGameTableEntries; ++j)
    s.push_back({kPhotoGameTable + kPhotoEntryStride * static_cast<std::uint32_t>(j), 1});

  AddOthersSites(s, TreasurePictureBytes(tab));
  const patch::Block& stubs = blocks::treasure_picture_stubs;
  AddHooks(p, TreasurePictureHooks(tab),
           {stubs.address, stubs.at("from_list"), stubs.at("from_window"), stubs.at("from_detail")});
  AddOthersSites(s, EndlessGame(tab));
  AddOthersSites(s, AvailableYear(tab));
  for (std::uint32_t a : kDateRoutineStarts) s.push_back({a, 3});
  const patch::Block& bc = blocks::bc_year_hooks;
  AddHooks(p, EnableBcHooks(tab),
           {bc.address, bc.at("day_count"), bc.at("day_count"), bc.at("dated_name"), bc.at("list_row"),
            bc.at("month_row"), bc.at("day_years"), bc.at("day_row")});
  AddOthersSites(s, RemoveSpecial(tab));
  AddOthersSites(s, SpecialKidney(tab));
  // Six bytes: the jump WriteModSupport writes to edited_data_switch, plus the byte it writes five
  // past kEditedDataJump.
  p.push_back({kEditedDataJump, {0xE9, 0x13, 0x42, 0x3A, 0x00, 0x40}, {{0, blocks::edited_data_switch.address}}});
  AddHooks(p, PresetCountryName(tab), {blocks::preset_country_name.address});
  for (const patch::Site& m : patch::SitesOf(NewGeneralMerit(tab))) s.push_back(m);
  AddHooks(p, ChatterHook(tab), {blocks::turn_chatter.at("chatter")});

  const auto hook = GeneratorHook();
  // The generator hook's bytes are copied into the patch, which reaches the "generator" label of
  // scenario_resources from offset 0.
  p.push_back({kGeneratorHook, {hook.begin(), hook.end()}, {{0, blocks::scenario_resources.at("generator")}}});
  s.push_back({kRiotThreshold, 1});
  AddHooks(p, NoRebellion(tab), {blocks::computer_riot_guard.address});
  s.push_back({kRebelStrengthCode, 3});
  s.push_back({kRebelStrength, 4});
  s.push_back({kRebelStrengthByte, 1});
  return t;
}

}  // namespace

const patch::SiteTable& OthersRulesSites() {
  // Built on the first call and returned by reference after that, so every caller sees the one
  // table.
  static const patch::SiteTable table = BuildOthersSites();
  return table;
}

}  // namespace kelm
