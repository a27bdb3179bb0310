// The writer's order: the technique-point rules, the blocks every Apply
// writes first, then the parameters page by page as the table lists them,
// with the blocks a page needs written right before the parameter that
// fills them.
//
// Not written: the two entries of the game's jump table at 0x4a1818, the
// jumps at 0x59bd5e and 0x59bd6c and the branches rewritten in place at
// 0x4ba765 and 0x6167ba, which would reach ShipTechHelpers from inside game
// code whose way on is not known to the program; the helpers themselves and
// their operands are written, and the three calls of them (which return to
// the game) are.
#include "tech/params/tech_param_writer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "form/main_form.h"
#include "patch/blocks.h"
#include "patch/installed.h"
#include "patch/writer_context.h"
#include "patch/x86.h"
#include "tech/params/tech_params.h"
#include "tech/params/technique_points.h"

namespace kelm {
namespace {

using namespace tech;

constexpr const char* kWriter = "WriteTechParameters";

// --- blocks and given bytes -------------------------------------------------

// Technology-count bounds of the game's code beside the ones the expanded
// tree sets.
const std::vector<patch::Patch> kCountBounds = {
    {0x5e9eed, {0x40}, {}},
    {0x5e9f41, {0x40}, {}},
};
// mov ecx, esi; call a ship helper.
const std::vector<patch::Patch> kShipHelperCalls = {
    {0x5c6571, {0x8B, 0xCE, 0xE8, 0x10, 0x67, 0x32, 0x00}, {{2, 0x8ecc88}}},
    {0x620de8, {0x8B, 0xCE, 0xE8, 0xC1, 0xBE, 0x2C, 0x00}, {{2, 0x8eccb0}}},
    {0x62da25, {0x8B, 0xCE, 0xE8, 0x5C, 0xF2, 0x2B, 0x00}, {{2, 0x8ecc88}}},
};
// mov ecx, esp; call the spear status block.
const patch::Patch kSpearStatusCall = {0x5864ba, {0x8B, 0xCC, 0xE8, 0xF7, 0x50, 0x36, 0x00}, {{2, 0x8eb5b8}}};
const patch::Patch kNavigationJump = {0x57fc9d, {0xE9, 0x3E, 0x3A, 0x39, 0x00}, {{0, 0x9136e0}}};
// Four operands of the game's code beside the siege technology sites point
// at this writer's two factors, 0x8e8224 (troops) and 0x8e8228 (siege
// weapons and ships).
const std::vector<patch::Patch> kSiegeFactorOperands = {
    {0x5b05bc, {0x24, 0x82, 0x8E, 0x00}, {}},
    {0x5b05c4, {0x28, 0x82, 0x8E, 0x00}, {}},
    {0x5b0d8c, {0x24, 0x82, 0x8E, 0x00}, {}},
    {0x5b0d94, {0x28, 0x82, 0x8E, 0x00}, {}},
};
// fild dword [ebp+0xc]; fmul dword [0x8e82fc]; ret; and its call from the
// game's place-attack code.
const std::vector<patch::Patch> kBaseAttackFactor = {
    {0x8ebf18, {0xDB, 0x45, 0x0C, 0xD8, 0x0D, 0xFC, 0x82, 0x8E, 0x00, 0xC3, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC}, {}},
    {0x5b1140, {0xE8, 0xD3, 0xAD, 0x33, 0x00}, {{0, 0x8ebf18}}},
};

// Host slots: the army writer's free slot in its base supply and the six
// bytes of the end of the common movement-cost routine.
constexpr std::uint32_t kSupplySlot = 0x912135;
constexpr std::uint32_t kCostEpilogue = 0x56dd4c;
// The tail of the tactics writer's technology call patch that the cavalry
// charge's call starts on.
constexpr std::uint32_t kTacticCallTail = 0x5b0133;
constexpr std::uint32_t kTacticCallTailLength = 9;

std::string Hex(std::uint32_t address) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08X", address);
  return text;
}

// What is missing at `address`, as the Apply log names it.
std::string MissingCode(std::uint32_t address, std::uint32_t length) {
  if (const patch::Block* host = patch::BlockHolding(address, length))
    return "代码块" + std::string(host->name) + "（" + std::string(host->owner) + "）未写入游戏";
  return Hex(address) + "处代码未写入游戏";
}

void WriteStartBlocks(patch::WriterContext& w) {
  w.Write(kCountBounds);
  w.Block(blocks::wall_durability);
  w.Block(blocks::research_complete_hook);
  w.Block(blocks::ship_tech_helpers);
  w.Block(blocks::weapon_tech_function);
  w.Write(kShipHelperCalls);
  w.Block(blocks::facility_level_function);
}

void WriteSpearStatus(patch::WriterContext& w) {
  w.Block(blocks::spear_status_block);
  w.Write(kSpearStatusCall);
}

void WriteCavalryCharge(patch::WriterContext& w) {
  w.Block(blocks::cavalry_charge_block);
  if (w.HostInstalled(kTacticCallTail, kTacticCallTailLength))
    w.Block(blocks::cavalry_charge_call);
  else
    w.Skip("跳过写入" + Hex(kTacticCallTail) + "：" + MissingCode(kTacticCallTail, kTacticCallTailLength));
}

// The instruction the navigation jump covers, as the block re-runs it: the
// game's own bytes at the site or, when the jump is in already, the ones the
// block in the game carries; a relative call or jump is moved to run from
// the block. nullopt when the game cannot be read or the bytes hold a short
// branch that cannot move.
std::optional<std::array<std::uint8_t, 5>> CoveredInstruction(patch::WriterContext& w) {
  const patch::Block& block = blocks::navigation_block;
  const std::uint32_t covered = block.at("covered");
  std::array<std::uint8_t, 5> site{};
  if (!w.ReadGame(kNavigationJump.address, site.data(), site.size())) return std::nullopt;
  if (std::equal(site.begin(), site.end(), kNavigationJump.bytes.begin())) {
    std::array<std::uint8_t, 5> kept{};
    if (!w.ReadGame(covered, kept.data(), kept.size())) return std::nullopt;
    return kept;
  }
  const std::uint8_t op = site[0];
  if (op == 0xE8 || op == 0xE9) {
    const auto target = patch::BranchTarget(kNavigationJump.address, site);
    const auto moved = op == 0xE8 ? patch::CallBytes(covered, *target) : patch::JumpBytes(covered, *target);
    return moved;
  }
  if (op == 0xEB || (op >= 0x70 && op <= 0x7F) || (op >= 0xE0 && op <= 0xE3) || op == 0x0F)
    return std::nullopt;
  return site;
}

void WriteNavigation(patch::WriterContext& w) {
  const patch::Block& block = blocks::navigation_block;
  const auto covered = CoveredInstruction(w);
  w.Block(block);
  if (!covered) {
    w.Note("跳过写入" + Hex(kNavigationJump.address) + "：无法取得该处原有指令");
    return;
  }
  w.Bytes(block.at("covered"), *covered);
  w.Write(kNavigationJump);
}

void WriteLogistics(patch::WriterContext& w) {
  w.Block(blocks::logistics_block);
  w.HostJump(kSupplySlot, blocks::logistics_block.address);
}

void WriteSiegeFactorOperands(patch::WriterContext& w) { w.Write(kSiegeFactorOperands); }

void WriteBaseAttackFactor(patch::WriterContext& w) { w.Write(kBaseAttackFactor); }

void WriteFortSlow(patch::WriterContext& w) {
  w.Block(blocks::fort_slow_cost);
  std::vector<std::uint8_t> jump = patch::HookBytes(0xE9, kCostEpilogue, blocks::fort_slow_cost.address, 5);
  jump.push_back(0xCC);
  w.HostBytes(kCostEpilogue, jump);
}

// Blocks written right before the parameter that fills them.
struct BlocksBefore {
  std::string_view param;
  void (*write)(patch::WriterContext&);
};
const BlocksBefore kBlocksBefore[] = {
    {"TechQAStatus", WriteSpearStatus},          {"TechQICharge", WriteCavalryCharge},
    {"TechNavigation", WriteNavigation},          {"TechLogistics", WriteLogistics},
    {"TechLadder", WriteSiegeFactorOperands},     {"TechDefEnhence", WriteBaseAttackFactor},
    {"TechFortSlow", WriteFortSlow},
};

// --- parameters -----------------------------------------------------------

struct Converted {
  bool real = false;
  std::int32_t integer = 0;
  float number = 0;

  std::uint32_t Bits() const { return real ? std::bit_cast<std::uint32_t>(number) : static_cast<std::uint32_t>(integer); }
};

Converted Convert(const TechValue& v, std::int32_t n, std::int32_t base) {
  switch (v.conversion) {
    case Conversion::PercentFloat: return {true, 0, static_cast<float>(n / 100.0)};
    case Conversion::FactorFloat: return {true, 0, static_cast<float>(1.0 + n / 100.0)};
    case Conversion::Complement: return {false, 100 - n, 0};
    case Conversion::Growth: return {false, 100 + n, 0};
    case Conversion::BaseSum: {
      // A Tag is any 32-bit number: add in 64 bits, then hold the sum to the
      // cap and to the 32 bits every site is written from.
      std::int64_t sum = std::int64_t{base} + n;
      if (v.cap > 0) sum = std::min<std::int64_t>(sum, v.cap);
      return {false, static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX)), 0};
    }
    case Conversion::Plain:
    case Conversion::Status: break;
  }
  return {false, n, 0};
}

// The number and the values of a parameter: from the window while its box
// is checked (each value range-checked in turn), else the off ones.
struct Reading {
  std::int32_t number;
  std::vector<Converted> values;
};

Reading Read(patch::WriterContext& w, const TMainForm& form, const TechParam& p) {
  const bool on = (form.*p.check).Checked();
  Reading r{on ? (form.*p.spin).Value() : p.offNumber, {}};
  for (const TechValue& v : p.values) {
    std::int32_t n = v.off;
    if (on) n = v.choice ? (form.*v.choice).ItemIndex() + 1 : w.Value(form.*v.edit, v.lo, v.hi, v.message);
    const std::int32_t base = v.conversion == Conversion::BaseSum ? w.TagOf(form.*v.edit) : 0;
    r.values.push_back(Convert(v, n, base));
  }
  return r;
}

// The first host site of the parameter whose code is not in the game.
const TechWrite* MissingHost(const patch::WriterContext& w, const TechParam& p) {
  for (const TechWrite& s : p.writes)
    if (s.where == Where::Host && !w.HostInstalled(s.address, s.width)) return &s;
  return nullptr;
}

void Put(patch::WriterContext& w, const TechWrite& s, std::uint32_t value) {
  if (s.where == Where::Host) w.HostInt(s.address, s.width, value);
  else w.Int(s.address, s.width, value);
}

void WriteParam(patch::WriterContext& w, const TMainForm& form, const TechParam& p) {
  const Reading r = Read(w, form, p);
  if (p.rule == Rule::ArcherTag && w.TagOf(form.*p.spin) != 0) return;
  if (const TechWrite* missing = MissingHost(w, p)) {
    w.Skip("跳过科技参数" + std::string(p.name) + "：" + MissingCode(missing->address, missing->width));
    return;
  }
  for (const TechWrite& s : p.writes) {
    switch (s.source) {
      case Source::Number:
        Put(w, s, static_cast<std::uint32_t>(r.number));
        break;
      case Source::Value:
        Put(w, s, r.values[s.value].Bits());
        break;
      case Source::Negated:  // two's complement, the smallest number too
        Put(w, s, 0u - static_cast<std::uint32_t>(r.values[s.value].integer));
        break;
      case Source::HalfBase:
        Put(w, s, static_cast<std::uint32_t>(w.TagOf(form.*p.spin) / 2));
        break;
      case Source::AllValues: {
        std::vector<std::uint8_t> bytes;
        for (const Converted& c : r.values)
          for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(c.Bits() >> (8 * i)));
        w.Bytes(s.address, bytes);
        break;
      }
    }
  }
}

}  // namespace

void WriteTechParameters(TMainForm& form) {
  patch::RunWriter(form, kWriter, [&](patch::WriterContext& w) {
    WriteTechniquePointRules(w, form);
    WriteStartBlocks(w);
    for (const TechParam& p : TechParams()) {
      for (const BlocksBefore& b : kBlocksBefore)
        if (b.param == p.name) b.write(w);
      WriteParam(w, form, p);
    }
  });
}

const patch::SiteTable& TechParametersSites() {
  static const patch::SiteTable table = [] {
    patch::SiteTable t{kWriter, {}, {}};
    AddTechniquePointSites(t.patches, t.sites);
    for (const auto* group : {&kCountBounds, &kShipHelperCalls, &kSiegeFactorOperands, &kBaseAttackFactor})
      t.patches.insert(t.patches.end(), group->begin(), group->end());
    t.patches.push_back(kSpearStatusCall);
    t.patches.push_back(kNavigationJump);
    for (const TechParam& p : TechParams())
      for (const TechWrite& s : p.writes)
        if (s.where == Where::Site) t.sites.push_back({s.address, s.width});
    return t;
  }();
  return table;
}

}  // namespace kelm
