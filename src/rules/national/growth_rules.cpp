// Population growth, the conversions between the two populations,
// migration into the cities and the technique points from population.
#include <vector>

#include "form/main_form.h"
#include "patch/blocks.h"
#include "patch/options.h"
#include "patch/writer_context.h"
#include "rules/national/options.h"
#include "rules/national/steps.h"

namespace kelm::national {
namespace {

void WriteDevelopment(patch::WriterContext& w, TMainForm& f) {
  w.Block(blocks::development_terms);
  w.Block(blocks::growth_terms);
  if (On(f, f.CkBxPopuIncDevelop)) {
    const std::uint8_t percents[] = {
        static_cast<std::uint8_t>(w.Value(f.EdPopuIncDevelopCity, 0, 100, "请正确填写城市发展度系数【0-100】!")),
        static_cast<std::uint8_t>(w.Value(f.EdPopuIncDevelopPass, 0, 100, "请正确填写关隘发展度系数【0-100】!")),
        static_cast<std::uint8_t>(w.Value(f.EdPopuIncDevelopPort, 0, 100, "请正确填写港口发展度系数【0-100】!"))};
    // The same three percents, city, pass and port, go into both the city and the rural slots; the
    // 0 to 100 range lets each fit in one byte.
    w.Bytes(blocks::development_terms.at("city_percents"), percents);
    w.Bytes(blocks::development_terms.at("rural_percents"), percents);
  }
  // When Position yields a negative item, the attribute slot keeps the value the growth block was
  // written with.
  if (On(f, f.CkBxPopuIncMayorAttr))
    if (const int item = patch::Position(f.CbBxPopuIncMayorAttr, 5); item >= 0)
      w.BlockValue(blocks::growth_terms, "attribute", U(item));
}

void WriteFactors(patch::WriterContext& w, TMainForm& f) {
  for (const patch::Block* b : {&blocks::big_city_factor, &blocks::harvest_factor,
                                &blocks::technology_growth_factor, &blocks::effect_growth_factors})
    w.Block(*b);
  // The stored percent is 100 plus the entry, so 0 to 200 becomes 100 to 300; an entry of 50
  // stores 150.
  if (On(f, f.CkBxPopuIncBigCityRatio))
    w.BlockValue(blocks::big_city_factor, "percent",
                 U(100 + w.Value(f.EdPopuIncBigCityRatio, 0, 200, "请正确填写大城市人口增长修正比例【0-200】!")));
  if (On(f, f.CkBxPopuIncHarvestRatio)) {
    // City first, then rural; the 0 to 200 range fits each in one byte.
    const std::uint8_t bonus[] = {
        static_cast<std::uint8_t>(w.Value(f.EdCitizenHarvestRatio, 0, 200, "请正确填写丰收城市人口增长修正比例【0-200】!")),
        static_cast<std::uint8_t>(w.Value(f.EdVillageHarvestRatio, 0, 200, "请正确填写丰收农村人口增长修正比例【0-200】!"))};
    w.Bytes(blocks::harvest_factor.at("bonus"), bonus);
  }
}

void WriteConversions(patch::WriterContext& w, TMainForm& f) {
  w.Block(blocks::extra_rural_growth);
  w.Block(blocks::population_conversions);
  if (!On(f, f.CkBxPopuConvert)) return;
  const std::int32_t threshold = w.Value(f.EdPopuConvertSafety, 0, 100, "请正确填写人口互转治安临界值【0-100】!");
  // The one threshold goes into all three slots of the conversion block, so they cannot differ.
  for (const char* slot : {"threshold", "threshold_check", "threshold_step"})
    w.BlockValue(blocks::population_conversions, slot, U(threshold));
  w.BlockValue(blocks::population_conversions, "coefficient",
               U(w.Value(f.EdPopuConvertRatio, 0, 100, "请正确填写人口互转的转换系数【0-100】!")));
}

void WriteMigration(patch::WriterContext& w, TMainForm& f) {
  const patch::Block& pass = blocks::migration_pass;
  w.Block(pass);  // its slot empty: no migration
  if (!On(f, f.CkBxPopuMigrate)) return;
  const std::int32_t threshold = w.Value(f.EdPopuMigrateScale, 0, 100, "请正确填写人口迁徙比例临界值【0-100】!");
  // City and rural share one threshold here and one coefficient below.
  w.BlockValue(pass, "city_threshold", U(threshold));
  w.BlockValue(pass, "rural_threshold", U(threshold));
  // A coefficient of 0 would draw from an empty range.
  const std::int32_t coefficient = w.Value(f.EdPopuMigrateRatio, 1, 100, "请正确填写人口迁徙的转换系数【1-100】!");
  w.BlockValue(pass, "city_coefficient", U(coefficient));
  w.BlockValue(pass, "rural_coefficient", U(coefficient));
  // The call into the pass is written last, after every value is set, and only when migration is
  // on.
  w.Call(pass.at("slot"), pass.address);
}

void WriteGrowthPass(patch::WriterContext& w, TMainForm& f) {
  w.Block(blocks::growth_pass);
  if (On(f, f.CkBxPopuIncSafety)) {
    const std::uint8_t city =
        static_cast<std::uint8_t>(w.Value(f.EdCitizenIncSafety, 0, 100, "请正确填写城市人口增长治安基线【0-100】!"));
    const std::uint8_t rural =
        static_cast<std::uint8_t>(w.Value(f.EdVillageIncSafety, 0, 100, "请正确填写农村人口增长治安基线【0-100】!"));
    w.U8(blocks::growth_pass.at("city_baseline"), city);
    w.U8(blocks::growth_pass.at("rural_baseline"), rural);
  }
  // The safety baselines above are written regardless of the switch; the growth factor and the
  // size thresholds follow only with it on.
  if (!f.CkBxEnablePopulation.Checked()) return;
  // Without the global ratio kGrowthFactorOff is stored; with it the entry is divided by 10000, so
  // 100 gives 0.01 and the maximum of 1000 gives 0.1.
  float factor = kGrowthFactorOff;
  if (f.CkBxPopuIncGlobalRatio.Checked())
    factor = static_cast<float>(w.Value(f.EdPopuIncGlobalRatio, 0, 1000, "请正确填写人口全局增长系数【0-1000】!")) /
             10000.0f;
  w.F32(kGrowthFactor, factor);

  // The size thresholds from the caps in force: 2 % and 12 % of each.
  const Caps caps = CapsInForce(w, f);
  const std::array<std::int32_t, 3>* tables[] = {&caps.citizen, &caps.village};
  // Twelve 32-bit words are written from kSizeThresholds: the citizen caps at 2 % then at 12 %,
  // then the village caps the same way, each as city, pass, port. A cap of 1000000 gives 20000 and
  // 120000; a form cap of at most 10000000 times 12 still fits in int32.
  std::uint32_t at = kSizeThresholds;
  for (const auto* cap : tables)
    for (std::int32_t percent : {2, 12})
      for (std::int32_t c : *cap) {
        w.U32(at, U(c * percent / 100));
        at += 4;
      }
}

void WriteTechnique(patch::WriterContext& w, TMainForm& f) {
  // Fills kSizeGapLength bytes at kSizeGap with 0xCC before the technique blocks are written.
  w.Bytes(kSizeGap, std::vector<std::uint8_t>(kSizeGapLength, 0xCC));
  w.Block(blocks::technique_point_pass);
  w.Block(blocks::technique_point_scale);
  if (On(f, f.CkBxPopuTPRatio)) {
    const std::int32_t city = w.Value(f.EdCitizenTPRatio, 0, 100, "请正确填写城市人口技巧系数【0-100】!");
    const std::int32_t rural = w.Value(f.EdVillageTPRatio, 0, 100, "请正确填写农村人口技巧系数【0-100】!");
    w.BlockValue(blocks::technique_point_pass, "city_coefficient", U(city));
    w.BlockValue(blocks::technique_point_pass, "rural_coefficient", U(rural));
  }
  if (On(f, f.CkBxCapitalTPRatio)) {
    const std::int32_t seat = w.Value(f.EdCapitalTPRatio, 0, 1000, "请正确填写都市人口技巧倍率【0-1000】!");
    const std::int32_t other = w.Value(f.EdNormalTPRatio, 0, 1000, "请正确填写非都市人口技巧倍率【0-1000】!");
    // These two go in as full 32-bit words, unlike the byte-sized percents written elsewhere.
    w.U32(blocks::technique_point_scale.at("seat_percent"), U(seat));
    w.U32(blocks::technique_point_scale.at("other_percent"), U(other));
  }
  w.Block(blocks::population_chain);
  // With the switch on the hook jumps into the population chain; off, kGrowthHookOff is written
  // back over the same site, so switching off undoes the jump.
  if (f.CkBxEnablePopulation.Checked())
    w.Jump(kGrowthHook, blocks::population_chain.address);
  else
    w.Bytes(kGrowthHook, kGrowthHookOff);
}

}  // namespace

// WriteGrowthPass reads the caps again through CapsInForce, so invalid cap entries are reported
// from here as well as from the core writer.
void WriteGrowth(patch::WriterContext& w, TMainForm& form) {
  WriteDevelopment(w, form);
  WriteFactors(w, form);
  WriteConversions(w, form);
  WriteMigration(w, form);
  WriteGrowthPass(w, form);
  WriteTechnique(w, form);
}

void WriteScholarBonus(patch::WriterContext& w, TMainForm& form) {
  // Without the checkbox the percent is 50; the edit is read before the host test, so a bad entry
  // is still reported when the bonus is then skipped.
  const std::int32_t percent =
      form.CkBxScholarCity.Checked()
          ? w.Value(form.EdScholarCity, 0, 100, "请正确填写学术城市额外增加技巧倍率【0～100】!")
          : 50;
  // The bonus asks the common functions' city-property test; where it is
  // not in this game the pass keeps its own call of the point routine.
  const std::uint32_t test = blocks::city_property_test.at("owner_property");
  // HostInstalled tests for city_property_test's owner_property site; when it fails, neither the
  // bonus block nor the jump to it is written.
  if (!w.HostInstalled(test, 1)) {
    w.Skip("跳过写入0x00910FAD：代码块city_property_test（WriteCommonFunctions）未写入游戏，学术城市额外技巧未启用");
    return;
  }
  w.Block(blocks::scholar_bonus);
  w.Jump(kScholarJump, blocks::scholar_bonus.address);
  w.BlockValue(blocks::scholar_bonus, "percent", static_cast<std::uint32_t>(percent));
}

}  // namespace kelm::national
