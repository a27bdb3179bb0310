/*
 * Builds a 12-byte table of experience adjustments for the five abilities and six troop aptitudes,
 * writes it along with its code block, and switches each option's hook on or off. GainOptions
 * pairs each check box and value list with its table offset and its two hook variants.
 * WriteExpGainRules fills and writes from that list. ExpGainRulesSites reads the same list, so the
 * registry sees both hook variants and the table range.
 */
#include "rules/general/exp_gain_rules.h"

#include <array>

#include "form/main_form.h"
#include "patch/blocks.h"
#include "patch/writer_context.h"

namespace kelm {
namespace expgain {

std::span<const GainOption> GainOptions() {
  // check, list, rows, table offset, message, hook on, hook off
  static const GainOption options[] = {
      {&GeneralTab::CkBxABExpGain, &GeneralTab::VLEABExpGain, 5, 0,
       "请正确填写能力经验获取增益／衰减【-10～10】!",
       {0x4a7134, {0xE9, 0x8F, 0x31, 0x40, 0x00, 0x90, 0x90}, {{0, 0x8aa2c8}}},
       {0x4a7134, {0x8B, 0xAC, 0x24, 0x84, 0x04, 0x00, 0x00}, {}}},  // mov ebp, [esp+0x484]
      {&GeneralTab::CkBxLvExpGain, &GeneralTab::VLELvExpGain, 6, 6,
       "请正确填写适性经验获取增益／衰减【-10～10】!",
       {0x4a6e1d, {0xE9, 0xC6, 0x34, 0x40, 0x00, 0x90, 0x90}, {{0, 0x8aa2e8}}},
       {0x4a6e1d, {0x8B, 0x8C, 0x24, 0x10, 0x05, 0x00, 0x00}, {}}},  // mov ecx, [esp+0x510]
  };
  return options;
}

}  // namespace expgain

using namespace expgain;

void WriteExpGainRules(TMainForm& form) {
  patch::RunWriter(form, "WriteExpGainRules", [&](patch::WriterContext& w) {
    // Byte 5 stays 0: it lies between the abilities and the aptitudes.
    std::array<std::uint8_t, kGainTableSize> table{};
    for (const GainOption& o : GainOptions()) {
      // An unticked option leaves its slots at zero. Ticked values from -10 to 10 are cast to
      // bytes, so -2 becomes 0xFE.
      if (!(form.*o.check).Checked()) continue;
      const TValueListEditor& list = form.*o.list;
      for (int row = 1; row <= o.rows; ++row)
        table[o.tableOffset + row - 1] =
            static_cast<std::uint8_t>(w.Value(list.Value(row), -10, 10, o.message));
    }
    for (const GainOption& o : GainOptions()) w.Write((form.*o.check).Checked() ? o.hookOn : o.hookOff);
    // The block and the table are written even when neither option is ticked; only the hooks
    // decide whether the game reaches them.
    w.Block(blocks::exp_gain);
    w.Bytes(kGainTable, table);
  });
}

const patch::SiteTable& ExpGainRulesSites() {
  static const patch::SiteTable table = [] {
    // The table is listed as one site of kGainTableSize bytes, and each option adds both its on
    // and its off patch.
    patch::SiteTable t{"WriteExpGainRules", {}, {{kGainTable, kGainTableSize}}};
    for (const GainOption& o : GainOptions()) {
      t.patches.push_back(o.hookOn);
      t.patches.push_back(o.hookOff);
    }
    return t;
  }();
  return table;
}

}  // namespace kelm
