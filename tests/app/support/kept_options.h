#pragma once
// Options whose sites' game bytes the program does not know (the record of
// the runs decides what is kept and put back there): how a window sets
// each, its sites, and game bytes to seed them with.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "form/main_form.h"
#include "patch/blocks.h"
#include "patch/site.h"
#include "patch/x86.h"
#include "platform/memory/memory_process.h"
#include "rules/general/options.h"
#include "rules/general/treasure_rules.h"
#include "rules/national/options.h"
#include "rules/others/options.h"
#include "rules/tactics/options.h"

namespace kelm::test {

using platform::Bytes;
using platform::MemoryProcess;

using Sites = std::vector<std::pair<std::uint32_t, std::uint32_t>>;

struct KeptOption {
  const char* what;
  std::string caption;  // as Apply names it
  std::function<void(TMainForm&, bool on)> set;
  Sites sites;
  // The game's own bytes there, chosen so that the rule could have left
  // them too; and what else the rule's writer reads.
  std::function<void(MemoryProcess&)> seed;
};

inline Bytes Word16(std::uint16_t v) { return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8)}; }

inline KeptOption Appointments() {
  TMainForm form;
  Sites sites;
  std::vector<general::AppointSite> all;
  for (const general::AppointCombo& c : general::AppointCombos(form))
    for (const general::AppointSite& s : c.sites) {
      sites.emplace_back(s.address, 2);
      all.push_back(s);
    }
  return {"the appointment rule", "封官规则", [](TMainForm& f, bool on) { f.CkBxAIAppoint.SetChecked(on); }, sites,
          [all](MemoryProcess& g) {
            // An ability's offset, as the rule's first pair gives it.
            for (const general::AppointSite& s : all) g.Preset(s.address, Word16(general::AppointValue(s, 0)));
          }};
}

inline KeptOption TreasureCall() {
  const patch::Patch& call = treasure::AbilityBonusCall();
  return {"the treasure ability call", "宝物可以附加能力",
          [](TMainForm& f, bool on) { f.CkBxTreasureAbility.SetChecked(on); },
          {{call.address, static_cast<std::uint32_t>(call.bytes.size())}},
          // The combo skills' base block holds the site: as it writes it, no call.
          [address = call.address, n = call.bytes.size()](MemoryProcess& g) { g.Preset(address, Bytes(n, 0x90)); }};
}

inline KeptOption FoodShare() {
  return {"the ports' food share", "港关独立税收",
          [](TMainForm& f, bool on) {
            f.CkBxEnablePopulation.SetChecked(on);
            f.CkBxIndependentTaxes.SetChecked(on);
          },
          {{national::kFoodShareSite, national::kFoodShareLength}},
          [](MemoryProcess& g) {
            // A call, a test with its short jump, the game's call that the
            // on form moves ahead, three more bytes.
            Bytes b = {0xE8, 0x00, 0x00, 0x00, 0x00, 0x83, 0x7C, 0x24, 0x24, 0x00, 0x74, 0x05};
            const auto call = patch::CallBytes(national::kFoodShareSite + 12, national::kFoodShareCall);
            b.insert(b.end(), call.begin(), call.end());
            b.insert(b.end(), {0x90, 0x90, 0x90});
            g.Preset(national::kFoodShareSite, b);
          }};
}

inline KeptOption SpecialPhoto() {
  const patch::Block& test = blocks::expanded_photo_test;
  Sites sites{{test.address, test.length()}};
  for (int j = 0; j < others::kPhotoGameTableEntries; ++j)
    sites.emplace_back(others::kPhotoGameTable + others::kPhotoEntryStride * static_cast<std::uint32_t>(j), 1);
  return {"the critical-hit picture expansion", "暴击图扩展到223张",
          [](TMainForm& f, bool on) { f.CkBxSpecialPhotoExpand.SetChecked(on); }, sites, [sites](MemoryProcess& g) {
            g.Preset(sites[0].first, Bytes(sites[0].second, 0x90));
            // Entries of the game's that hold the expanded value, and others.
            for (std::size_t i = 1; i < sites.size(); ++i) g.Preset(sites[i].first, {i % 2 ? std::uint8_t{0x73} : std::uint8_t{0x7C}});
          }};
}

// The navy rule's terrain data: targets equal to their sources or barred,
// masks that are their own mirror, and others.
inline Sites NavySites() {
  Sites sites;
  for (int k = 0; k < tactics::kTroopKinds; ++k) {
    const int target = k < tactics::kFirstBoat ? 14 : 6;
    sites.emplace_back(tactics::KindRecordTerrain(k, target), 1);
    sites.emplace_back(tactics::MoveCost(k, target), 1);
  }
  for (int j = 0; j < 32; ++j) sites.emplace_back(tactics::TacticTerrainMask(j), 4);
  sites.emplace_back(tactics::KindRecordTerrain(tactics::kFirstBoat, 8), 1);
  sites.emplace_back(tactics::MoveCost(tactics::kFirstBoat, 8), 1);
  return sites;
}

inline void SeedNavy(MemoryProcess& g) {
  for (int k = 0; k < tactics::kTroopKinds; ++k) {
    const bool boat = k >= tactics::kFirstBoat;
    const int target = boat ? 6 : 14, source = boat ? 7 : 3;
    const auto value = static_cast<std::uint8_t>(k % 3 == 0 ? 0xFF : 10 + k);
    const auto sourceValue = static_cast<std::uint8_t>(k % 2 == 0 ? value : 40 + k);  // half equal to their target
    for (const auto& at : {std::pair{tactics::KindRecordTerrain(k, target), tactics::KindRecordTerrain(k, source)},
                           std::pair{tactics::MoveCost(k, target), tactics::MoveCost(k, source)}}) {
      g.Preset(at.first, {value});
      g.Preset(at.second, {sourceValue});
    }
  }
  g.Preset(tactics::KindRecordTerrain(tactics::kFirstBoat, 8), {0x21});
  g.Preset(tactics::MoveCost(tactics::kFirstBoat, 8), {0x22});
  for (int j = 0; j < 32; ++j) {
    // Bits 6 and 14 as 7 and 3 have them (the mask its own mirror), or not.
    const std::uint32_t mask = j % 2 == 0 ? 0x00C088u + static_cast<std::uint32_t>(j) * 0x10000u : 0x000088u;
    g.PresetU32(tactics::TacticTerrainMask(j), mask);
  }
}

inline KeptOption Navy(bool advanced) {
  return {advanced ? "the navy rule, its advanced box on" : "the navy rule",
          "水军可自由下水上岸，并在研究难所行军后可进入川地形",
          [advanced](TMainForm& f, bool on) {
            f.CkBxNavyFree.SetChecked(on);
            f.CkBxNavyFreeAdv.SetChecked(on && advanced);
          },
          NavySites(), SeedNavy};
}

// The treasure call is not among them: its site is in a block of the combo
// skills' base step, whose every commit writes it without the call.
inline std::vector<KeptOption> KeptOptions() { return {Appointments(), FoodShare(), SpecialPhoto(), Navy(false)}; }

inline Bytes AtSites(const MemoryProcess& g, const Sites& sites) {
  Bytes bytes;
  for (const auto& [address, length] : sites) {
    const Bytes b = g.Peek(address, length);
    bytes.insert(bytes.end(), b.begin(), b.end());
  }
  return bytes;
}

}  // namespace kelm::test
