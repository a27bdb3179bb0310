/*
 * Writes the technique-point section into the game image through a WriterContext: a fixed gain
 * routine and its divisor, a two-byte cap at four places, three monthly point bytes, one byte per
 * military action and a 16-byte routine whose one byte follows the mode. Each value comes from the
 * main form when its check box is on and from the off value otherwise. WriteTechniquePointRules
 * performs the writes, and AddTechniquePointSites lists the same places and widths for the
 * writer's site table, so the two must change together.
 */
#include "tech/params/technique_points.h"

#include <array>

#include "form/main_form.h"

namespace kelm::tech {
namespace {

// The game's base gain times 100, divided by the divisor at +4; at least 1.
constexpr std::uint32_t kGainCode = 0x4b646d;
constexpr std::uint32_t kGainDivisor = 0x4b6471;
const std::vector<std::uint8_t> kGainCodeBytes = {0x6B, 0xC6, 0x64, 0xB9, 0xC8, 0x00, 0x00, 0x00, 0x99,
                                                   0xF7, 0xF9, 0x85, 0xC0, 0x75, 0x02, 0xB0, 0x01};
// The divisor when the rate box is off; it equals GainDivisor(50), since 10000 / 50 = 200.
constexpr std::int32_t kOffDivisor = 200;

// Each site takes two bytes (U16 here, width 2 in the site table), which holds any cap up to
// 60000.
constexpr std::array<std::uint32_t, 4> kCapSites = {0x4b64b8, 0x4b64bf, 0x481a97, 0x481a9c};
constexpr std::int32_t kOffCap = 10000;

// Emperor, imperial seal, Bronze Sparrow Terrace: site, off value, edit, message.
struct Monthly {
  std::uint32_t site;
  std::uint8_t off;
  // A member pointer into the form, applied as form.*edit when the monthly box is on.
  TEdit TechParamControls::*edit;
  const char* message;
};
const Monthly kMonthly[] = {
    {0x590cfe, 5, &TechParamControls::EdHDSkill, "请正确填写皇帝每月获得技巧点【0～100】!"},
    {0x590dd1, 5, &TechParamControls::EdYXSkill, "请正确填写玉玺每月获得技巧点【0～100】!"},
    {0x590d5a, 10, &TechParamControls::EdTQSkill, "请正确填写铜雀台每月获得技巧点【0～100】!"},
};

constexpr std::uint32_t kMilitaryTable = 0x84a9be;  // + 16 x action
constexpr std::uint32_t kMilitaryRecord = 16;
constexpr std::uint32_t kMilitaryCode = 0x4bf156;
constexpr std::size_t kMilitaryConstant = 5;  // the imul's byte: 50 - 25 x mode

// Fills all 93 actions: the six head values go to 0..5, and the 25 triples fill 6..80 as v, v, 0
// (actions 6 and 7 get 30, action 8 gets 0). Actions 81..86 get 5 and 87..92 get 10.
std::array<std::uint8_t, kMilitaryActions> NormalPoints() {
  std::array<std::uint8_t, kMilitaryActions> t{};
  const std::uint8_t head[] = {10, 0, 10, 0, 1, 1};
  const std::uint8_t triples[] = {30, 30, 30, 30, 20, 20, 30, 20, 20, 30, 30, 30, 30,
                                  30, 20, 30, 20, 0,  20, 20, 0,  20, 30, 20, 20};
  std::size_t i = 0;
  for (std::uint8_t v : head) t[i++] = v;
  for (std::uint8_t v : triples) {
    t[i++] = v;
    t[i++] = v;
    t[i++] = 0;
  }
  while (i < 87) t[i++] = 5;
  while (i < kMilitaryActions) t[i++] = 10;
  return t;
}

// Actions 81..86 keep their 5 points in every mode, 4 and 5 their 1 when halved.
bool KeepsFive(std::size_t i) { return i >= 81 && i <= 86; }

}  // namespace

// The three tables are built once, on the first call, and live in static storage, so the returned
// span stays valid after the call.
std::span<const std::uint8_t, kMilitaryActions> MilitaryPoints(MilitaryMode mode) {
  static const auto normal = NormalPoints();
  static const auto half = [] {
    auto t = normal;
    for (std::size_t i = 0; i < t.size(); ++i)
      if (i != 4 && i != 5 && !KeepsFive(i)) t[i] = static_cast<std::uint8_t>(t[i] / 2);
    return t;
  }();
  static const auto zero = [] {
    std::array<std::uint8_t, kMilitaryActions> t{};
    for (std::size_t i = 0; i < t.size(); ++i) t[i] = KeepsFive(i) ? 5 : 0;
    return t;
  }();
  switch (mode) {
    case MilitaryMode::Half: return half;
    case MilitaryMode::Zero: return zero;
    // Any value other than Half or Zero gives the normal table.
    default: return normal;
  }
}

MilitaryMode ChosenMilitaryMode(const TMainForm& form) {
  // The radio buttons are tested in the order Normal, Half, Zero; when none is checked, the mode
  // is Normal.
  if (!form.CkBxMilitarySPGain.Checked()) return MilitaryMode::Normal;
  if (form.RdBtnMilitarySPGainNrml.Checked()) return MilitaryMode::Normal;
  if (form.RdBtnMilitarySPGainHalf.Checked()) return MilitaryMode::Half;
  if (form.RdBtnMilitarySPGainZero.Checked()) return MilitaryMode::Zero;
  return MilitaryMode::Normal;
}

// Truncating division: 100 gives 100, 1 gives 10000, 300 gives 33 and 500 gives 20. The only
// caller here passes 1..500 from w.Value.
std::int32_t GainDivisor(std::int32_t rate) { return 10000 / rate; }

void WriteTechniquePointRules(patch::WriterContext& w, TMainForm& form) {
  w.Bytes(kGainCode, kGainCodeBytes);
  std::int32_t divisor = kOffDivisor;
  if (form.CkBxSPGain.Checked())
    divisor = GainDivisor(w.Value(form.EdSPGain, 1, 500, "请正确填写技巧点获取速度倍率【1～500】!"));
  // The divisor lies inside the bytes just written at kGainCode, so this write must come after
  // w.Bytes or the code bytes would put the default back.
  w.U32(kGainDivisor, static_cast<std::uint32_t>(divisor));

  std::int32_t cap = kOffCap;
  if (form.CkBxSPLimit.Checked()) cap = w.Value(form.EdSPLimit, 0, 60000, "请正确填写技巧点上限【0～60000】!");
  for (std::uint32_t site : kCapSites) w.U16(site, static_cast<std::uint32_t>(cap));

  // All three values are gathered before any monthly byte is written.
  std::int32_t monthly[std::size(kMonthly)];
  for (std::size_t i = 0; i < std::size(kMonthly); ++i)
    monthly[i] = form.CkBxSPAutoGain.Checked()
                     ? w.Value(form.*kMonthly[i].edit, 0, 100, kMonthly[i].message)
                     : kMonthly[i].off;
  for (std::size_t i = 0; i < std::size(kMonthly); ++i)
    w.U8(kMonthly[i].site, static_cast<std::uint32_t>(monthly[i]));

  const MilitaryMode mode = ChosenMilitaryMode(form);
  const auto points = MilitaryPoints(mode);
  for (std::size_t i = 0; i < points.size(); ++i)
    w.U8(kMilitaryTable + kMilitaryRecord * static_cast<std::uint32_t>(i), points[i]);
  std::array<std::uint8_t, 16> code = {0x31, 0xC0, 0x40, 0x6B, 0xC0, 0x32, 0x6B, 0xFF,
                                       0x32, 0x01, 0xF8, 0x8B, 0x7C, 0x24, 0x1C, 0x53};
  // Mode Normal writes 50, Half writes 25 and Zero writes 0 into byte 5 of the routine.
  code[kMilitaryConstant] = static_cast<std::uint8_t>(50 - 25 * static_cast<int>(mode));
  w.Bytes(kMilitaryCode, code);
}

// The gain divisor gets no site of its own because it lies within the 17-byte patch. The sites are
// four caps of width 2, three monthly bytes, 93 action bytes at a stride of 16 and the 16-byte
// routine: 101 in all.
void AddTechniquePointSites(std::vector<patch::Patch>& patches, std::vector<patch::Site>& sites) {
  patches.push_back({kGainCode, kGainCodeBytes, {}});
  for (std::uint32_t site : kCapSites) sites.push_back({site, 2});
  for (const Monthly& m : kMonthly) sites.push_back({m.site, 1});
  for (std::uint32_t i = 0; i < kMilitaryActions; ++i) sites.push_back({kMilitaryTable + kMilitaryRecord * i, 1});
  sites.push_back({kMilitaryCode, 16});
}

}  // namespace kelm::tech
