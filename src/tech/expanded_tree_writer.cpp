// The steps of WriteExpandedTechTree in the order the game's code relies on:
// routines before the hooks that reach them, record tables before the
// screens that read them.
#include "tech/expanded_tree_writer.h"

#include <span>

#include "form/main_form.h"
#include "patch/blocks.h"
#include "patch/ui_data.h"
#include "patch/writer_context.h"
#include "tech/tech_table_rules.h"

namespace kelm {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint32_t kSeriesNames = 0x9a1188;  // 8 bytes per series
constexpr std::uint32_t kSeriesPointers = 0x8af370;
constexpr std::uint32_t kSeriesDescriptors = 0x8bc7dc;  // 12 bytes: names, list, length
constexpr std::uint32_t kGameResearchLists = 0x8bc690;  // 20 bytes per series
constexpr std::uint32_t kResearchLists = 0x9a0c00;
constexpr std::uint32_t kResearchListsEnd = 0x9a0d24;
constexpr std::uint32_t kResearchSeriesTable = 0x9a0d28;
constexpr std::uint32_t kResearchTechTable = 0x9a0d50;
constexpr std::uint32_t kInfoSeriesTable = 0x9a0e58;
constexpr std::uint32_t kInfoTechTable = 0x9a0e80;
constexpr std::uint32_t kInfoTechTableEnd = 0x9a1180;
constexpr std::uint32_t kListBase = 271;  // a list names technology n as 271 + n

constexpr const char* kNotWritten = "扩展科技树未写入游戏：";

// A site written in both states.
struct Switched {
  std::uint32_t address;
  Bytes on;
  Bytes off;
  std::vector<patch::GivenBranch> onBranches = {};
};

// mov [screen_force], eax; nop: the research screen keeps its force in a
// dword of its stubs, which no other block writes (the game work area at
// 0x8e8400 is other blocks' buffer between two game actions).
patch::Patch ScreenForceHook() {
  const std::uint32_t slot = blocks::research_screen_stubs.at("screen_force");
  return {0x6111aa,
          {0xA3, static_cast<std::uint8_t>(slot), static_cast<std::uint8_t>(slot >> 8),
           static_cast<std::uint8_t>(slot >> 16), static_cast<std::uint8_t>(slot >> 24), 0x90},
          {}};
}

// Patches written on every Apply, after the routines they reach.
const std::vector<patch::Patch>& AlwaysHooks() {
  static const std::vector<patch::Patch> hooks = {
      ScreenForceHook(),
      {0x6111e8, {0xE9, 0x2B, 0x2F, 0x30, 0x00}, {{0, 0x914118}}},
      {0x6107be, {0xE9, 0x85, 0x39, 0x30, 0x00}, {{0, 0x914148}}},
      {0x62a81e, {0xE9, 0x45, 0x99, 0x2E, 0x00}, {{0, 0x914168}}},
      {0x62a894, {0xE9, 0xE7, 0x98, 0x2E, 0x00}, {{0, 0x914180}}},
      {0x5e9fb1, {0xE9, 0xF2, 0xA1, 0x32, 0x00}, {{0, 0x9141a8}}},
      {0x5ea281, {0xE9, 0x42, 0x9F, 0x32, 0x00}, {{0, 0x9141c8}}},
      {0x481452, {0x8D, 0x24, 0x24}, {}},
      // The technology test answers yes for 64, no technology needed.
      {0x4811ff, {0x83, 0x7C, 0x24, 0x04, 0x40, 0x75, 0x01, 0x40, 0xC2, 0x04, 0x00}, {}},
  };
  return hooks;
}

// Technology count bytes: 64 / 36, then the last number 63 / 35.
constexpr std::uint32_t kCountSites[] = {0x61123e, 0x611251, 0x6112a9, 0x61138c, 0x611c20, 0x611563,
                                         0x6108cf, 0x5d8984, 0x5ea006, 0x5ea2de, 0x4b8ebc};
constexpr std::uint32_t kLastSites[] = {0x610160, 0x6115de, 0x61183d, 0x6119ae, 0x62a61a, 0x62ad98,
                                        0x47b0aa, 0x4811ea, 0x4815cf, 0x48161a, 0x5d7916, 0x5d7942,
                                        0x5d8cb1, 0x5e9e5b, 0x5e9eae, 0x5e9fe3, 0x5ea2af};

const std::vector<Switched>& LookupSwitches() {
  static const std::vector<Switched> sites = {
      {0x490c8a, {0xE9, 0x71, 0x33, 0x48, 0x00}, {0x33, 0xC0, 0xC2, 0x04, 0x00}, {{0, 0x914000}}},
      {0x49163a, {0xE9, 0xD9, 0x29, 0x48, 0x00, 0x90}, {0x8D, 0xB9, 0x28, 0x39, 0x08, 0x00}, {{0, 0x914018}}},
  };
  return sites;
}

// The research screen's technology table: the program's or the game's.
constexpr std::uint32_t kResearchTableSites[] = {0x6111d9, 0x6111f0, 0x61122d, 0x611253, 0x611296,
                                                 0x6112b1, 0x611383, 0x611be3, 0x611547, 0x610825,
                                                 0x610896, 0x6108a9, 0x6108bd, 0x611843};
constexpr std::uint32_t kGameResearchTable = 0x8bac80;

const std::vector<Switched>& ResearchSwitches() {
  static const std::vector<Switched> sites = {
      {0x610f27, {0xEB, 0x31}, {0x8B, 0xCE}, {{0, 0x610f5a}}},
      {0x611031, {0x28, 0x0D, 0x9A, 0x00}, {0x88, 0xAD, 0x8B, 0x00}},
      {0x61104e, {0xE9, 0x05, 0x30, 0x30, 0x00}, {0xBF, 0x4C, 0xAD, 0x8B, 0x00}, {{0, 0x914058}}},
  };
  return sites;
}

// The information screen's dword sites: address, on, off.
struct SwitchedWord {
  std::uint32_t address;
  std::uint32_t on;
  std::uint32_t off;
};
const std::vector<SwitchedWord>& InfoWords() {
  static const std::vector<SwitchedWord> words = [] {
    std::vector<SwitchedWord> w;
    for (std::uint32_t a : {0x62a953u, 0x62b243u}) w.push_back({a, kInfoTechTable, 0x8bb6b0});
    for (std::uint32_t a : {0x62a80du, 0x62a84bu, 0x62a8c3u, 0x62adb0u, 0x62ae45u, 0x62afd4u, 0x62a910u})
      w.push_back({a, kInfoTechTable + 4, 0x8bb6b4});
    for (std::uint32_t a : {0x62a96cu, 0x62b25du}) w.push_back({a, 768, 432});
    for (std::uint32_t a : {0x62ae77u, 0x62b091u}) w.push_back({a, kInfoTechTableEnd + 4, 0x8bb864});
    const std::uint32_t records[][3] = {{0x62ac87, 3268, 3255}, {0x62aca9, 3264, 3251},
                                        {0x62b269, 3266, 3253}, {0x62b28b, 3262, 3249}};
    for (const auto& r : records) w.push_back({r[0], r[1], r[2]});
    return w;
  }();
  return words;
}

const std::vector<Switched>& InfoSwitches() {
  static const std::vector<Switched> sites = {
      {0x62b0ac, {0xE9, 0x2E, 0x00, 0x00, 0x00}, {0x68, 0xB0, 0x9B, 0x7E, 0x00}, {{0, 0x62b0df}}},
      {0x62b121, {0x58, 0x0E, 0x9A, 0x00}, {0xB8, 0xB8, 0x8B, 0x00}},
      {0x62b13b, {0xE9, 0x40, 0x8F, 0x2E, 0x00}, {0xBF, 0x7C, 0xB8, 0x8B, 0x00}, {{0, 0x914080}}},
  };
  return sites;
}

constexpr std::uint32_t kListLengthSites[] = {0x4c4095, 0x4c4320, 0x4c4ed1};

// The research completion goes through the stub that sets eax to 87.
const patch::Patch& ResearchDoneStub() {
  static const patch::Patch stub{
      0x9140a8,
      {0xB8, 0x57, 0x00, 0x00, 0x00, 0x68, 0xC4, 0x09, 0x00, 0x00, 0xE9, 0x5D, 0x3B, 0xCC, 0xFF, 0xCC},
      {{10, 0x5d7c14}}};
  return stub;
}
const Switched& ResearchDoneHook() {
  static const Switched hook{0x5d7c0f, {0xE9, 0x94, 0xC4, 0x33, 0x00}, {0x68, 0xC4, 0x09, 0x00, 0x00},
                             {{0, 0x9140a8}}};
  return hook;
}

// Into the code of earlier writers, on only.
constexpr std::uint32_t kHasSkillRange = 0x4890f4;  // the combined-skill base code's cmp eax, 65000
const Bytes kHasSkillJump = {0xE9, 0xFF, 0xB1, 0x48, 0x00};
constexpr std::uint32_t kTreasureExit = 0x8ea330;   // the treasure marking routine's epilogue
const Bytes kTreasureJump = {0xE9, 0xE3, 0x9F, 0x02, 0x00, 0xCC, 0xCC};

// Shown only with both check boxes ticked.
const std::vector<Switched>& ShowSwitches() {
  static const std::vector<Switched> sites = {
      {0x62a97d, {0xE9, 0xD6, 0x99, 0x2E, 0x00}, {0xE8, 0x98, 0xD1, 0x0D, 0x00}, {{0, 0x914358}}},
      {0x6112ea, {0xE9, 0xA1, 0x32, 0x30, 0x00}, {0xE8, 0x01, 0xEE, 0xFF, 0xFF}, {{0, 0x914590}}},
  };
  return sites;
}
const Switched& UnlockNoticeHook() {
  static const Switched hook{0x5d7c1a, {0xE9, 0x09, 0xCC, 0x33, 0x00}, {0xE8, 0x61, 0x1B, 0xFB, 0xFF},
                             {{0, 0x914828}}};
  return hook;
}
const Switched& ResearchGoalHook() {
  static const Switched hook{0x5d78bf, {0xE9, 0x5C, 0xD0, 0x33, 0x00}, {0x8B, 0x0E, 0x8B, 0x51, 0x04},
                             {{0, 0x914920}}};
  return hook;
}
const Switched& LastSwitch() {
  static const Switched site{0x5bd298, {0xB8, 0x17, 0x00}, {0x05, 0x33, 0x01}};
  return site;
}

const std::vector<const patch::Block*>& AlwaysRoutines() {
  static const std::vector<const patch::Block*> routines = {
      &blocks::series_ability,       &blocks::prerequisite_research, &blocks::prerequisite_info,
      &blocks::prerequisite_test,    &blocks::disabled_tech_test,    &blocks::research_screen_stubs,
      &blocks::info_screen_stubs,    &blocks::ai_research_filter,    &blocks::tech_info_entry,
      &blocks::disabled_unresearched};
  return routines;
}

void Write(patch::WriterContext& w, const Switched& site, bool on) {
  w.Bytes(site.address, on ? site.on : site.off);
}

// Bytes 6 to 23 of interface records first..last: kind 0, the owner
// record, picture -1, 1 at bytes 12-13, position and size 0.
void ResetRecords(patch::WriterContext& w, std::uint32_t first, std::uint32_t last,
                  std::uint16_t owner) {
  Bytes reset = {0x00, 0x00, static_cast<std::uint8_t>(owner), static_cast<std::uint8_t>(owner >> 8),
                 0xFF, 0xFF, 0x01, 0x00};
  reset.resize(18, 0x00);
  for (std::uint32_t r = first; r <= last; ++r)
    w.Bytes(patch::kUiRecordTable + r * patch::kUiRecordSize + 6, reset);
}

std::uint32_t UiRecord(std::uint32_t record) { return patch::kUiRecordTable + record * patch::kUiRecordSize; }

}  // namespace

std::vector<ResearchList> ResearchLists(const TMainForm& form) {
  std::vector<ResearchList> lists;
  std::uint32_t cursor = kResearchLists;
  const std::vector<TListItem>& rows = form.LstVwTechC.Items();
  for (int s = 0; s < kTechSeriesCount; ++s) {
    ResearchList list{cursor, {1}};
    for (int n = 0; n < kCommonTechLimit; ++n) {
      const int at = FindTechRow(rows, n);
      if (at >= 0 && TechCellNumber(rows[at], common_col::kSeries) == s)
        list.entries.push_back(kListBase + static_cast<std::uint32_t>(n));
    }
    cursor += 4 * static_cast<std::uint32_t>(list.entries.size());
    lists.push_back(std::move(list));
  }
  return lists;
}

void WriteExpandedTechTree(TMainForm& form) {
  patch::RunWriter(form, "WriteExpandedTechTree", [&](patch::WriterContext& w) {
    // The step reads the common technologies' series; tables that the
    // writers cannot take leave the game as it was.
    if (const auto problem = CheckTechTables(CurrentTechTables(form), TechCheck::Fields))
      w.Stop(kNotWritten + problem->Text());
    const bool on = form.CkBxExpandTech.Checked();
    const bool shown = on && form.CkBxShowExclusiveTech.Checked();

    // 1. Routines, hooks, the test for 64, the series pointers.
    for (const patch::Block* b : AlwaysRoutines()) w.Block(*b);
    w.Write(AlwaysHooks());
    for (int s = 0; s < kTechSeriesCount; ++s) w.U32(kSeriesPointers + 4 * s, kSeriesNames + 8 * s);
    for (int s = 0; s < kTechSeriesCount; ++s) w.U32(kSeriesDescriptors + 12 * s, kSeriesNames + 8 * s);

    // 2. The number of technologies.
    for (std::uint32_t a : kCountSites) w.U8(a, on ? kCommonTechLimit : kBuiltInCommonTechs);
    for (std::uint32_t a : kLastSites) w.U8(a, on ? kCommonTechLimit - 1 : kBuiltInCommonTechs - 1);

    // 3. The look-ups of technologies beyond 35.
    w.Block(blocks::extended_tech_record);
    w.Block(blocks::extended_tech_number);
    for (const Switched& site : LookupSwitches()) Write(w, site, on);

    // 4. The record tables of the two screens.
    for (int s = 0; s < kTechSeriesCount; ++s) {
      w.U32(kResearchSeriesTable + 4 * s, 4221 + 2 * s);
      w.U32(kInfoSeriesTable + 4 * s, 3276 + 2 * s);
    }
    w.U32(kResearchSeriesTable + 4 * kTechSeriesCount, 0xFFFFFFFF);
    w.U32(kInfoSeriesTable + 4 * kTechSeriesCount, 0xFFFFFFFF);
    for (std::uint32_t n = 0; n < kCommonTechLimit; ++n) {
      w.U32(kResearchTechTable + 4 * n, 4096 + n);
      const std::uint32_t entry = kInfoTechTable + 12 * n;
      w.U32(entry + 4, 3064 + 3 * n);
      w.U32(entry + 8, 3065 + 3 * n);
      w.U32(entry, 3066 + 3 * n);
    }
    for (std::uint32_t end : {kResearchTechTable + 4 * kCommonTechLimit, kInfoTechTableEnd}) {
      w.U32(end, 0xFFFFFFFF);
      w.U32(end + 4, 0xFFFFFFFF);
    }
    w.Block(blocks::research_labels);

    // 5. The research screen.
    for (std::uint32_t a : kResearchTableSites) w.U32(a, on ? kResearchTechTable : kGameResearchTable);
    if (on) ResetRecords(w, 3932, 4159, 3923);
    patch::ApplyUiDataPatchFile(w, form.AppDir + (on ? "\\ui-data\\NewTechResearch-Enable.kui"
                                                     : "\\ui-data\\NewTechResearch-Disable.kui"));
    for (const Switched& site : ResearchSwitches()) Write(w, site, on);

    // 6, 7. The information screen.
    w.Block(blocks::info_labels);
    for (const SwitchedWord& word : InfoWords()) w.U32(word.address, on ? word.on : word.off);
    if (on) {
      ResetRecords(w, 2956, 3255, 2915);
      for (std::uint32_t n = 0; n < kCommonTechLimit; ++n) {
        const std::uint32_t r = 3064 + 3 * n;
        w.U16(UiRecord(r + 1) + 6, 2);
        w.U16(UiRecord(r + 1) + 12, 9);
        w.U16(UiRecord(r + 2) + 6, 6);
        w.U16(UiRecord(r + 2) + 12, 0xFFFF);
      }
    }
    patch::ApplyUiDataPatchFile(w, form.AppDir + (on ? "\\ui-data\\NewTechInformation-Enable.kui"
                                                     : "\\ui-data\\NewTechInformation-Disable.kui"));
    for (const Switched& site : InfoSwitches()) Write(w, site, on);

    // 8. The research lists of the series.
    if (on) {
      for (int s = 0; const ResearchList& list : ResearchLists(form)) {
        w.U32(kSeriesDescriptors + 4 + 12 * s, list.address);
        for (std::size_t i = 0; i < list.entries.size(); ++i)
          w.U32(list.address + 4 * static_cast<std::uint32_t>(i), list.entries[i]);
        w.U32(kSeriesDescriptors + 8 + 12 * s, static_cast<std::uint32_t>(list.entries.size()));
        ++s;
      }
      w.U32(kResearchListsEnd, 0xFFFFFFFF);
    } else {
      for (int s = 0; s < kTechSeriesCount; ++s) {
        w.U32(kSeriesDescriptors + 4 + 12 * s, kGameResearchLists + 20 * s);
        w.U32(kSeriesDescriptors + 8 + 12 * s, 5);
      }
    }
    for (std::uint32_t a : kListLengthSites) w.U32(a, on ? 334 : 306);

    // 9. The research completion.
    w.Write(ResearchDoneStub());
    Write(w, ResearchDoneHook(), on);

    // 10. The exclusive technologies' effects, through the combined-skill
    // test and the treasure effects.
    w.Block(blocks::exclusive_tech_support);
    if (on) {
      w.HostBytes(kHasSkillRange, kHasSkillJump);
      w.HostBytes(kTreasureExit, kTreasureJump);
    }

    // 11, 12. The panels and the unlock notice, shown with both boxes ticked.
    w.Block(blocks::exclusive_info_panel);
    w.Block(blocks::exclusive_research_panel);
    for (const Switched& site : ShowSwitches()) Write(w, site, shown);
    w.Block(blocks::exclusive_unlock_notice);
    Write(w, UnlockNoticeHook(), shown);

    // 13, 14. The computer's research goal.
    w.Block(blocks::exclusive_research_goal);
    Write(w, ResearchGoalHook(), on);
    Write(w, LastSwitch(), on);
  });
}

const patch::SiteTable& ExpandedTechTreeSites() {
  static const patch::SiteTable table = [] {
    patch::SiteTable t{"WriteExpandedTechTree", AlwaysHooks(), {}};
    const auto add = [&t](const Switched& s) {
      t.patches.push_back({s.address, s.on, s.onBranches});
      if (s.off.size() > s.on.size())
        t.sites.push_back({s.address, static_cast<std::uint32_t>(s.off.size())});
    };
    for (const auto* group : {&LookupSwitches(), &ResearchSwitches(), &InfoSwitches(), &ShowSwitches()})
      for (const Switched& s : *group) add(s);
    for (const Switched* s : {&ResearchDoneHook(), &UnlockNoticeHook(), &ResearchGoalHook(), &LastSwitch()})
      add(*s);
    t.patches.push_back(ResearchDoneStub());
    for (std::uint32_t a : kCountSites) t.sites.push_back({a, 1});
    for (std::uint32_t a : kLastSites) t.sites.push_back({a, 1});
    for (std::uint32_t a : kResearchTableSites) t.sites.push_back({a, 4});
    for (const SwitchedWord& word : InfoWords()) t.sites.push_back({word.address, 4});
    for (std::uint32_t a : kListLengthSites) t.sites.push_back({a, 4});
    t.sites.push_back({kSeriesPointers, 4 * kTechSeriesCount});
    t.sites.push_back({kSeriesDescriptors, 12 * kTechSeriesCount});
    t.sites.push_back({kResearchLists, kInfoTechTableEnd + 8 - kResearchLists});
    // The jumps into the combined-skill test and the treasure routine lie in
    // those writers' site spans. The interface records are the game's
    // layout table, which the layout files of several features write too.
    t.patches.push_back({kHasSkillRange, kHasSkillJump, {{0, 0x9142f8}}});
    t.patches.push_back({kTreasureExit, kTreasureJump, {{0, 0x914318}}});
    return t;
  }();
  return table;
}

}  // namespace kelm
