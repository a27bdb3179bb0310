// The stratagem tab's configuration elements, in writing order.
#include "rules/stratagem/config.h"

#include <string>
#include <string_view>

namespace kelm::config {
namespace {

// The flag texts of the two check lists: one "1" or "0" per item, item 0
// first. Read back a character at a time, so a double-byte character takes
// one flag; every flag the text lacks, or gives as anything but "1", is
// cleared.
template <TCheckListBox StratagemTab::*List, int Count>
void WriteFlags(TMainForm& form, ElementWriter& out) {
  // Always writes exactly Count flags, and items past list.Count() are written as "0". For
  // example, with 5 items, items 1 and 3 checked and Count 7, the text is "0101000".
  const TCheckListBox& list = form.*List;
  std::string flags;
  for (int i = 0; i < Count; ++i) flags += i < list.Count() && list.Checked(i) ? '1' : '0';
  out.SetText(flags);
}

template <TCheckListBox StratagemTab::*List, int Count>
void ReadFlags(TMainForm& form, const ElementReader& in) {
  // Stops at the smaller of Count and list.Count(). Items the text does not reach are cleared.
  const std::string_view text = in.TextValue();
  TCheckListBox& list = form.*List;
  std::size_t at = 0;
  for (int i = 0; i < Count && i < list.Count(); ++i) {
    bool checked = false;
    if (at < text.size()) {
      // Only the character's first byte is compared, so "1" must be plain ASCII. For example,
      // "1中1" checks items 0 and 2 and clears item 1.
      checked = text[at] == '1';
      // Past the rest of this character's UTF-8 bytes.
      do ++at;
      while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80);
    }
    // Called for every item in range, so checks from earlier reads never survive.
    list.SetChecked(i, checked);
  }
}

}  // namespace

// The group is built once on first use, and its entries are kept in writing order. Each entry
// pairs an element name and a check box with its attributes, text, cells or read and write hooks.
// For example, the flag hooks hand 20 items to StraFBArea and 7 to CalmStatus.
const ElementGroup& StratagemRuleElements() {
  using F = TMainForm;
  static const ElementGroup group{
      "StratagemRuleElements",
      {
          // --- 其它规则 ---
          {"ThunderDamage", &F::CkBxThunderDamage,
           {Attr("DamageA", &F::EdThunderDamageA), Attr("DamageB", &F::EdThunderDamageB)}},
          {"StoneDamage", &F::CkBxStoneDamage,
           {Attr("DamageA", &F::EdStoneDamageA), Attr("DamageB", &F::EdStoneDamageB)}},
          // --- 火与火陷阱规则 ---
          {"FireInjure", &F::CkBxFireInjure, {Text(&F::EdFireInjure)}},
          {"FireDeath", &F::CkBxFireDeath,
           {Attr("NDM", &F::EdFireDeathNDM), Attr("HDM", &F::EdFireDeathHDM)}},
          {"FireChaosYHQ", &F::CkBxFireChaosYHQ},
          {"FireChaos", &F::CkBxFireChaos,
           {Attr("YHZ", &F::EdFireChaosYHZ), Attr("HC", &F::EdFireChaosHC)}},
          {"HZExtend", &F::CkBxHZExtend,
           {Attr("HZ1", &F::EdHZExtend1), Attr("HZ2", &F::EdHZExtend2)}},
          {"HQExtend", &F::CkBxHQExtend,
           {Attr("HQ1", &F::EdHQExtend1), Attr("HQ2", &F::EdHQExtend2),
            Attr("HQ3", &F::EdHQExtend3)}},
          {"FireDamageReduce2", &F::CkBxFireDamageReduce2,
           {Attr("Property", &F::CbBxFireDamageReduce2), Text(&F::EdFireDamageReduce2)}},
          {"FireDamageReduce1", &F::CkBxFireDamageReduce1, {Text(&F::EdFireDamageReduce1)}},
          {"FireTrapDamage", &F::CkBxFireTrapDamage,
           {PairedCells("DamageA", &F::VLEFDA, "DamageB", &F::VLEFDB, 7)}},
          {"FireBaseDamage", &F::CkBxFireBaseDamage,
           {Attr("DamageA", &F::EdFireBaseDamageA), Attr("DamageB", &F::EdFireBaseDamageB)}},
          // --- 伏兵规则 ---
          {"StraFBArea", &F::CkBxStraFBArea,
           {Hook(WriteFlags<&StratagemTab::CkLstStraFBArea, 20>,
                 ReadFlags<&StratagemTab::CkLstStraFBArea, 20>)}},
          {"StraFBStatus", &F::CkBxStraFBStatus,
           {Attr("stat", &F::CbBxStraFBStat), Attr("prob", &F::EdStraFBProb)}},
          {"StraFBMorale", &F::CkBxStraFBMorale, {Text(&F::EdStraFBMorale)}},
          {"StraFBDamage", &F::CkBxStraFBDamage, {Text(&F::EdStraFBDamage)}},
          // --- 计略施放限制规则 ---
          {"CalmStatus", &F::CkBxCalmStatus,
           {Hook(WriteFlags<&StratagemTab::CkLstCalmStatus, 7>,
                 ReadFlags<&StratagemTab::CkLstCalmStatus, 7>)}},
          {"StraNHNoLimit", &F::CkBxStraNHNoLimit},
          {"StraRange", &F::CkBxStraRange, {Cells("Range", &F::VLEStraRange, 9)}},
          {"StraPoint", &F::CkBxStraPoint, {Cells("Stra", &F::VLEStraPoint, 9)}},
          // --- 计略成功率规则 ---
          {"StraFireHitsPlus2", &F::CkBxStraFireHitsPlus2},
          {"StraFireHitsPlus1", &F::CkBxStraFireHitsPlus1},
          {"StraHitsToEx", &F::CkBxStraHitsToEx, {Text(&F::EdStraHitsToEx)}},
          {"StraHitsUL", &F::CkBxStraHitsUL, {Text(&F::EdStraHitsUL)}},
          {"StraHitsLL", &F::CkBxStraHitsLL, {Text(&F::EdStraHitsLL)}},
      }};
  return group;
}

}  // namespace kelm::config
