/*
 * Writes the internal-affairs rules into the running game and builds the table of sites those
 * rules touch. WritePoliticRules runs six writers in a fixed order inside one RunWriter pass. Each
 * writer reads the form's boxes, lists and edits and writes blocks, hooks and bytes through the
 * shared WriterContext. Some writers build on blocks an earlier one wrote: WriteOtherRules writes
 * a call from a slot in the cost_refresh block that WriteActionPoints wrote, and WriteOffices
 * places a call inside the monthly patch that WriteEconomy wrote. PoliticRulesSites builds its
 * table once from a default tab, listing each site with its length, or with its fixed bytes and
 * the branch targets those bytes must reach.
 */
#include "rules/politic/politic_rules.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "form/main_form.h"
#include "patch/blocks.h"
#include "patch/originals.h"
#include "patch/writer_context.h"
#include "patch/x86.h"
#include "rules/politic/options.h"

namespace kelm {
namespace {

using namespace politic;

// Keeps only the low eight bits, so 300 would become 44. Every value passed here is held to 0–255
// or less by the range it is read with or derived from.
std::uint8_t Byte(std::int32_t v) { return static_cast<std::uint8_t>(v); }

// The game's bytes under a hook, for the block that does them in its place:
// kept from the first time we met the site, read from the game then; a game
// an earlier run patched before we met it still holds them in the block.
// A call or jump is moved to reach its target from the copy.
void CopyCovered(patch::WriterContext& w, std::uint32_t site, std::span<const std::uint8_t> hook,
                 std::uint32_t copy) {
  const auto length = static_cast<std::uint32_t>(hook.size());
  // Kept originals are looked up by game process and site, together with the hook's length.
  const platform::ProcessKey process = w.form.GameProcess->Key();
  std::vector<std::uint8_t> bytes(length);
  // Bytes kept from an earlier meeting win over the game's current bytes, which may already be the
  // hook.
  if (const auto* kept = patch::Originals().Find(process, site, length)) {
    bytes = *kept;
  } else {
    if (!w.ReadGame(site, bytes.data(), length)) throw std::runtime_error("读取游戏代码失败");
    // Bytes that differ from the hook are the game's own, so they are kept for later runs.
    if (!std::equal(bytes.begin(), bytes.end(), hook.begin(), hook.end())) {
      patch::Originals().Keep(process, site, bytes);
    } else {
      // The site already holds the hook and no originals are kept, so the copy slot still holds
      // the bytes an earlier run moved there. They are rewritten unchanged and not moved a second
      // time.
      if (!w.ReadGame(copy, bytes.data(), length)) throw std::runtime_error("读取游戏代码失败");
      w.Bytes(copy, bytes);
      return;
    }
  }
  // A five-byte call or jump is relative to its own end: site + 5 plus the little-endian offset
  // gives the target. For example, site 0x1000 with offset 0x20 reaches 0x1025, and the
  // instruction is rebuilt at the copy so it reaches that same address.
  if (length == 5 && (bytes[0] == 0xE8 || bytes[0] == 0xE9)) {
    std::uint32_t rel = 0;
    for (int i = 0; i < 4; ++i) rel |= std::uint32_t{bytes[1 + i]} << (8 * i);
    const auto moved = patch::HookBytes(bytes[0], copy, site + 5 + rel, 5);
    bytes.assign(moved.begin(), moved.end());
  }
  w.Bytes(copy, bytes);
}

// A hook into a block that does the covered bytes itself: the copy first.
void CoveredHook(patch::WriterContext& w, std::uint32_t site, std::uint32_t target, std::uint32_t copy) {
  // The jump bytes are built first so CopyCovered can recognise an already hooked site. The copy
  // is taken before Jump overwrites the site that CopyCovered reads.
  const auto hook = patch::JumpBytes(site, target);
  CopyCovered(w, site, hook, copy);
  w.Jump(site, target);
}

// Writes building speed, the development and merge restrictions, the upgrade switch's moved table
// and each facility's restriction case.
void WriteBuilding(patch::WriterContext& w, TMainForm& form) {
  w.Block(blocks::building_speed);
  // The speed block goes in first, and then the bytes its hook covers go into that block's covered
  // slot.
  CoveredHook(w, kBuildingSpeedHook, blocks::building_speed.address, blocks::building_speed.at("covered"));
  // With the box off, the block keeps its own speed value.
  if (form.CkBxDevelopSpeed.Checked())
    w.BlockValue(blocks::building_speed, "speed",
                 static_cast<std::uint32_t>(w.Value(form.EdDevelopSpeed, 0, 500,
                                                    "请正确填写内政实施建设速度倍率【0～500】!")));

  patch::WriteSwitchOption(w, DevelopLimit(form));
  patch::WriteSwitchOption(w, ProtectUnbuilt(form));
  patch::WriteSwitchOption(w, CombineForbiddenFirst(form));
  // The merge hook is written between the two halves of the combine option. With the box off, the
  // game's bytes under the hook are put back.
  if (form.CkBxCombineForbidden.Checked())
    w.Jump(kMergeHook, blocks::merge_base_kind.address);
  else
    w.Bytes(kMergeHook, kMergeHookOff);
  w.Block(blocks::merge_base_kind);
  patch::WriteSwitchOption(w, CombineForbiddenLast(form));

  // The switch's own five cases, from the table it reads now (ours after
  // an earlier Apply, which holds them too).
  std::uint32_t table = 0;
  // The operand is read before it is pointed at kSwitchTable below; reading it later would fetch
  // the cases from the table they are about to fill.
  if (!w.ReadGame(kSwitchTableOperand, &table, 4)) throw std::runtime_error("读取游戏代码失败");
  std::uint8_t cases[4 * kGameCases];
  if (!w.ReadGame(table, cases, sizeof cases)) throw std::runtime_error("读取游戏代码失败");
  w.Block(blocks::building_tables);
  // The cases go in after building_tables, which contains kSwitchTable, and before the operand is
  // redirected to them.
  w.Bytes(kSwitchTable, cases);
  w.Block(blocks::upgrade_routines);
  w.Block(blocks::restriction_cases);
  w.U32(kSwitchTableOperand, kSwitchTable);

  patch::WriteSwitchOption(w, UpgradeHooks(form));
  // All six office case bytes get 5 when CkBxPlusBuilding is checked and 1 otherwise.
  for (std::uint32_t i = 0; i < 6; ++i) w.U8(kOfficeCaseBytes + i, form.CkBxPlusBuilding.Checked() ? 5 : 1);

  std::uint8_t tongQue = 0;
  // Each facility gets its case byte, plus its property byte when it has one. The case written at
  // kCaseBytes is the one that decides the TongQueSites forms.
  for (const CaseOption& o : CaseOptions(form)) {
    const std::uint8_t c = ChosenCase(o);
    w.U8(o.site, c);
    if (o.propertySite) w.U8(o.propertySite, o.property);
    if (o.site == kCaseBytes) tongQue = c;
  }
  // Case 0 selects the on form. If no option sits at kCaseBytes, tongQue stays 0 and the on form
  // is used.
  for (const patch::SwitchSite& s : TongQueSites()) w.Bytes(s.address, tongQue == 0 ? s.on : s.off);
}

// Bytes of the income code that the population rules rewrite: written only
// where their income patch is in this game, never into the game's own code.
void IncomeWrite(patch::WriterContext& w, std::uint32_t incomePatch, std::uint32_t site,
                 std::span<const std::uint8_t> bytes) {
  // If the income patch is absent, these bytes would land in the game's own code. The write is
  // therefore skipped and reported, naming the site in hex.
  if (w.HostInstalled(incomePatch, kIncomePatchLength)) {
    w.Bytes(site, bytes);
    return;
  }
  // Sixteen characters hold the 0x prefix, eight hex digits and the terminator.
  char where[16];
  std::snprintf(where, sizeof where, "0x%08X", site);
  w.Skip("跳过写入" + std::string(where) + "：该处代码未写入游戏");
}

void IncomeSwitch(patch::WriterContext& w, std::uint32_t incomePatch, const patch::SwitchOption& option) {
  // All sites share one income patch, so each one passes the same HostInstalled test in
  // IncomeWrite.
  for (const patch::SwitchSite& s : option.sites)
    IncomeWrite(w, incomePatch, s.address, option.check.Checked() ? s.on : s.off);
}

// Writes the monthly patch, the two income multipliers and whole-city options, and the merchant
// limit and presence hooks.
void WriteEconomy(patch::WriterContext& w, TMainForm& form) {
  w.Write(MonthlyPatch());
  static const std::uint8_t kSkipSlotOnly[] = {0x05};
  // The skip byte is written only when its box is checked; when unchecked, the byte is left as it
  // is.
  if (form.CkBxBigMarketMul.Checked()) IncomeWrite(w, kMintPatch, kMintJump, kSkipSlotOnly);
  if (form.CkBxArmyStoreMul.Checked()) IncomeWrite(w, kGranaryPatch, kGranaryJump, kSkipSlotOnly);
  IncomeSwitch(w, kMintPatch, MintWholeCity(form));
  IncomeSwitch(w, kGranaryPatch, GranaryWholeCity(form));

  // Each merchant block is written whether or not its box is checked. The box decides only between
  // the hook and the restored bytes, and whether the block's value is set.
  w.Block(blocks::merchant_limit);
  if (form.CkBxSoldLimit.Checked()) {
    const std::int32_t limit =
        w.Value(form.EdSoldLimit, 0, 1000000, "请正确填写单次商人买卖兵粮上限【0～1000000】!");
    w.Jump(kMerchantLimitHook, blocks::merchant_limit.address);
    w.BlockValue(blocks::merchant_limit, "limit", static_cast<std::uint32_t>(limit));
  } else {
    w.Bytes(kMerchantLimitHook, kMerchantLimitHookOff);
  }
  w.Block(blocks::merchant_presence);
  if (form.CkBxTradeCenter.Checked()) {
    const std::int32_t chance =
        w.Value(form.EdTradeCenter, 0, 100, "请正确填写非商贸城市出现商人概率【0～100】!");
    w.Jump(kMerchantHook, blocks::merchant_presence.address);
    w.BlockValue(blocks::merchant_presence, "chance", static_cast<std::uint32_t>(chance));
  } else {
    w.Bytes(kMerchantHook, kMerchantHookOff);
  }
}

// The checked values of a fields option, or its off values.
std::vector<std::uint32_t> FieldValues(patch::WriterContext& w, const patch::FieldsOption& o) {
  // Values follow the order of o.fields. A checked box reads each edit within its field's range;
  // an unchecked box takes each field's off value.
  std::vector<std::uint32_t> values;
  for (const patch::Field& f : o.fields)
    values.push_back(o.check.Checked() ? static_cast<std::uint32_t>(w.Value(f.edit, f.lo, f.hi, f.message))
                                       : f.off);
  return values;
}

void WriteProduction(patch::WriterContext& w, TMainForm& form) {
  // A negative Position keeps kProduceAttrOff as the attribute.
  int attr = kProduceAttrOff;
  if (form.CkBxProduceAttr.Checked())
    if (int p = patch::Position(form.CbBxProduceAttr, 5); p >= 0) attr = p;
  // Each site gets base + step × attr. With base 0x44, step 1 and attr 3, that is 0x47.
  for (const AttrSite& s : ProduceAttrSites())
    w.U8(s.address, static_cast<std::uint32_t>(s.base + s.step * attr));

  w.Block(blocks::production_amount);
  CoveredHook(w, kProductionHook, blocks::production_amount.address,
              blocks::production_amount.at("covered"));
  const std::vector<std::uint32_t> smith = FieldValues(w, SmithProduce(form));
  const std::vector<std::uint32_t> horse = FieldValues(w, HorseProduce(form));
  // The percent table holds horse values, then smith values, two words each: index 0 is without
  // the property and index 1 is with it. Each option therefore needs at least two fields.
  for (std::uint32_t k = 0; k < 2; ++k) w.U32(kProductionPercents + 4 * k, horse[k]);
  for (std::uint32_t k = 0; k < 2; ++k) w.U32(kProductionPercents + 8 + 4 * k, smith[k]);

  w.Write(ProductionTimePatches());
  patch::WriteValueOption(w, MachDockBase(form));
  patch::WriteValueOption(w, MachDockProd(form));
  w.Write(SpecialCostPatch());
  patch::WriteValueOption(w, SpecialOff(form));
  w.Write(SpecialFreePatch());
  patch::WriteValueOption(w, SpecialFree(form));

  // The recruits and training blocks follow the same pattern as building speed: block, covered
  // copy, hook, then values.
  w.Block(blocks::recruits);
  CoveredHook(w, kRecruitHook, blocks::recruits.address, blocks::recruits.at("covered"));
  patch::WriteFieldsOption(w, Barracks(form));
  w.Block(blocks::recruit_fee);
  w.Write(RecruitFeeHooks());
  patch::WriteValueOption(w, RecruitFee(form));
  w.Block(blocks::training_effect);
  CoveredHook(w, kTrainingHook, blocks::training_effect.address, blocks::training_effect.at("covered"));
  if (form.CkBxTraining.Checked())
    w.BlockValue(blocks::training_effect, "rate",
                 static_cast<std::uint32_t>(w.Value(form.EdTraining, 0, 500, "请正确填写训练效果倍率【0～500】!")));
}

// Builds the error text from the row's key, so the message names the row that failed.
std::string RowMessage(const TValueListEditor& list, int row, std::string_view tail) {
  return "请正确填写" + list.Key(row) + std::string(tail);
}

// Writes recovery values, command costs, the stub and cost routines, their getters and guards, and
// the direct-city limit.
void WriteActionPoints(patch::WriterContext& w, TMainForm& form) {
  const patch::Block& recovery = blocks::admin_recovery;
  struct Set {
    std::string_view label;
    std::uint32_t value;
  };
  // Values are gathered first and set after the recovery block is written, so they land over its
  // contents. Labels that are not gathered keep the block's own values.
  std::vector<Set> sets;
  if (form.CkBxAdminRecover.Checked()) {
    // A negative position leaves leader_attr as the block holds it.
    if (int p = patch::Position(form.CbBxAdminRecoverLeaderAttr, 5); p >= 0)
      sets.push_back({"leader_attr", static_cast<std::uint32_t>(p)});
    sets.push_back({"base", Byte(w.Value(form.EdAdminRecoverBase, 0, 200, "请正确填写行动力基础恢复【0～200】"))});
    sets.push_back({"leader_rate", Byte(w.Value(form.EdAdminRecoverLeaderRate, 0, 200,
                                                "请正确填写行动力恢复军团长相关能力比例【0～200】"))});
  }
  // Rows 1 to 6 fill city_bonus in order. The list stays empty when the box is off, and then the
  // block's bytes are left alone.
  std::vector<std::uint8_t> cityBonus;
  if (form.CkBxAdminRecover.Checked())
    for (int row = 1; row <= kRecoverCities; ++row)
      cityBonus.push_back(Byte(w.Value(form.VLEAdminRecoverCity.Value(row), 0, 255,
                                       RowMessage(form.VLEAdminRecoverCity, row, "的行动力恢复系数【0～255】!"))));
  if (form.CkBxAdminRecoverAdvisor.Checked()) {
    if (int p = patch::Position(form.CbBxAdminRecoverAdvisorAttr, 5); p >= 0)
      sets.push_back({"advisor_attr", static_cast<std::uint32_t>(p)});
    sets.push_back({"advisor_threshold", Byte(w.Value(form.EdAdminRecoverAdvisorThd, 0, 100,
                                                      "请正确填写行动力恢复军师相关能力阈值【0～100】"))});
    sets.push_back({"advisor_rate", Byte(w.Value(form.EdAdminRecoverAdvisorRate, 0, 200,
                                                 "请正确填写行动力恢复军师相关能力比例【0～200】"))});
  }
  if (form.CkBxAdminRemain.Checked())
    sets.push_back({"kept", Byte(w.Value(form.EdAdminRemain, 0, 100, "请正确填写上回合行动力保留比例【0～100】"))});

  w.Block(recovery);
  for (const Set& s : sets) w.BlockValue(recovery, s.label, s.value);
  if (!cityBonus.empty()) w.Bytes(recovery.at("city_bonus"), cityBonus);

  w.Block(blocks::cost_table);
  w.Block(blocks::corps_cost);
  w.Block(blocks::object_cost);
  w.Block(blocks::cost_refresh);
  CoveredHook(w, kTurnRefreshHook, blocks::cost_refresh.at("from_turn"), blocks::cost_refresh.at("turn_covered"));
  CoveredHook(w, kCommandRefreshHook, blocks::cost_refresh.at("from_command"),
              blocks::cost_refresh.at("command_covered"));

  // The four stub blocks go in before the stub hook patches that jump into them.
  for (const patch::Block* b : {&blocks::command_stubs_a, &blocks::command_stubs_b, &blocks::command_stubs_c,
                                &blocks::command_stubs_d})
    w.Block(*b);
  w.Write(StubHookPatches());

  // CostCallSites is split by block: entry 0 follows train_cost, entries 1–4 follow sortie_cost,
  // and entries 5–11 follow search_cost and employ_cost. The span must therefore hold at least 12
  // entries.
  const auto calls = CostCallSites();
  w.Block(blocks::train_cost);
  w.Write(calls.subspan(0, 1));
  w.Block(blocks::sortie_cost);
  w.Write(calls.subspan(1, 4));
  w.Block(blocks::search_cost);
  w.Block(blocks::employ_cost);
  w.Write(calls.subspan(5, 7));
  w.Block(blocks::diplomacy_cost);
  w.Block(blocks::stratagem_cost);

  w.Block(blocks::cost_getters);
  w.Write(CostRecords());
  w.Block(blocks::cost_guards);
  w.Write(CostGuardHooks());

  // Command row r goes to kCostBase + r − 1, so the 20 rows fill 20 consecutive bytes. With the
  // box unchecked, the costs and the penalty are not written.
  if (form.CkBxAdminCost.Checked()) {
    for (int row = 1; row <= kCommands; ++row)
      w.U8(kCostBase + static_cast<std::uint32_t>(row - 1),
           Byte(w.Value(form.VLEAdminCost.Value(row), 0, 255,
                        RowMessage(form.VLEAdminCost, row, "命令的行动力消耗【0～255】!"))));
    w.U8(kCostPenalty, Byte(w.Value(form.EdAdminCostPunish, 0, 50,
                                    "请正确填写超过直辖城市上限时每座城市的行动力消耗惩罚比例【0～50】")));
  }

  // The limit is written even with the box off, in which case 6 goes in.
  std::int32_t limit = 6;
  if (form.CkBxAdminCityLimit.Checked())
    limit = w.Value(form.EdAdminCityLimit, 1, 42, "请正确填写直辖城市上限【1～42】");
  w.HostBlockValue(blocks::direct_city_limit_routine, "base", static_cast<std::uint32_t>(limit));
}

// An office option's office item and value: its defaults with the box off.
struct OfficeChoice {
  std::uint8_t office;
  std::int32_t value;
};
// Turns the list choice into a facility kind through OfficeIndex and kOfficeKinds. The edit is
// read, within 0..hi, only when the box is checked and an edit is given; otherwise valueOff is
// used.
OfficeChoice ReadOffice(patch::WriterContext& w, const TCheckBox& check, const TComboBox& combo,
                        int officeOff, const TEdit* edit, std::int32_t valueOff, std::int32_t hi,
                        std::string_view message) {
  const int item = OfficeIndex(check, combo, officeOff);
  std::int32_t value = valueOff;
  if (check.Checked() && edit) value = w.Value(*edit, 0, hi, message);
  return {kOfficeKinds[item], value};
}

void WriteOffices(patch::WriterContext& w, TMainForm& f) {
  // Each halved command's office byte gets the facility kind of its chosen item.
  for (const HalvingOption& h : HalvingOptions(f))
    w.U8(h.site, kOfficeKinds[OfficeIndex(h.check, h.combo, h.off)]);

  // Each office below writes its kind into the game's office test and its value into the bytes or
  // block that use it. The defaults passed here apply when the box is off.
  OfficeChoice c = ReadOffice(w, f.CkBx6BAdministrator, f.CbBx6BAdministrator, 0, &f.Ed6BAdministrator, 5,
                              50, "请正确填写六府增加行动力恢复【0～50】");
  w.U8(0x598832, c.office);
  w.Bytes(0x59885c, {0x6B, 0xC0, Byte(c.value), 0x01, 0xC6});

  c = ReadOffice(w, f.CkBx6BResearch, f.CbBx6BResearch, 2, &f.Ed6BResearch, 20, 100,
                 "请正确填写六府减少研究耗时百分比【0～100】");
  w.U8(0x5d7ed7, c.office);
  w.Block(blocks::research_time);
  w.BlockValue(blocks::research_time, "cut", Byte(c.value));

  c = ReadOffice(w, f.CkBx6BProduction, f.CbBx6BProduction, 5, &f.Ed6BProduction, 20, 100,
                 "请正确填写六府减少生产耗时百分比【0～100】");
  w.U8(0x5c6dd7, c.office);
  w.U8(0x5c6de5, Byte(c.value));
  w.U8(0x5c6d85, f.CkBx6BProductionToMachine.Checked() ? 0x00 : 0x82);

  c = ReadOffice(w, f.CkBx6BTraining, f.CbBx6BTraining, 5, &f.Ed6BTraining, 50, 100,
                 "请正确填写六府提升训练效率百分比【0～100】");
  w.U8(0x5c402c, c.office);
  w.Bytes(0x5c403f, TrainingPatch(Byte(c.value)));

  c = ReadOffice(w, f.CkBx6BFortification, f.CbBx6BFortification, 1, &f.Ed6BFortification, 20, 100,
                 "请正确填写六府减少工事费用百分比【0～100】");
  w.U8(0x49db6e, c.office);
  w.Block(blocks::works_cost);
  w.BlockValue(blocks::works_cost, "cut", Byte(c.value));

  c = ReadOffice(w, f.CkBx6BLoyalty, f.CbBx6BLoyalty, 1, &f.Ed6BLoyalty, 2, 10,
                 "请正确填写六府增加忠诚下降数值【0～10】");
  w.U8(0x58e749, c.office);
  w.Block(blocks::loyalty_drop);
  w.BlockValue(blocks::loyalty_drop, "drop", Byte(c.value));
  // The captive test byte is changed only when the box is checked; otherwise the block's own byte
  // stays.
  if (f.CkBx6BLoyaltyToCapture.Checked()) w.U8(blocks::loyalty_drop.at("captive_test"), 0x74);
  w.Bytes(0x58e755, {0xE9, 0xEE, 0xD6, 0x35, 0x00, 0x01, 0xC7});

  // D: the percentage of the amity cost that stays.
  c = ReadOffice(w, f.CkBx6BDiplomacy, f.CbBx6BDiplomacy, 3, &f.Ed6BDiplomacy, 50, 50,
                 "请正确填写六府减少外交费用比例【0～50】!");
  // With the box off, kept is 50, the same as 100 minus the default value of 50.
  const std::int32_t kept = f.CkBx6BDiplomacy.Checked() ? 100 - c.value : 50;
  w.U8(0x5c2fbe, c.office);
  w.U8(0x5c3242, c.office);
  w.HostInt(0x8ec1e1, 1, Byte(kept));
  w.Block(blocks::diplomacy_office);
  w.Write(DiplomacyHooks());
  // Passing the third diplomacy hook's bytes lets CopyCovered recognise an already hooked site.
  // The bytes it covers go into the block's covered slot.
  CopyCovered(w, 0x5cc2da, DiplomacyHooks()[2].bytes, blocks::diplomacy_office.at("covered"));
  if (f.CkBx6BDiplomacyToAll.Checked()) {
    w.BlockValue(blocks::diplomacy_office, "office", c.office);
    // multiplier = 10000 / kept − 100. For example, a value of 20 keeps 80, and 10000 / 80 − 100 =
    // 25. Kept is at least 50, so the divisor is never zero and the result stays within 0–100.
    w.BlockValue(blocks::diplomacy_office, "multiplier", Byte(10000 / kept - 100));
  }

  c = ReadOffice(w, f.CkBx6BStratagem, f.CbBx6BStratagem, 4, &f.Ed6BStratagem, 3, 20,
                 "请正确填写六府增加计略成功系数【0～20】!");
  w.U8(0x5d04d3, c.office);
  w.Bytes(0x5d04e3, {0x83, 0xC6, Byte(c.value), 0x31, 0xC0});

  c = ReadOffice(w, f.CkBx6BCommand, f.CbBx6BCommand, 1, &f.Ed6BCommand, 10, 100,
                 "请正确填写六府增加初始战力比例【0～100】!");
  w.HostInt(0x911bba, 1, c.office);
  w.HostInt(0x911bc7, 1, Byte(c.value));

  w.Block(blocks::monthly_order);
  // This call lies inside the 32-byte monthly patch that WriteEconomy wrote, so it must come after
  // that patch.
  w.Call(0x59065c, blocks::monthly_order.address);
  c = ReadOffice(w, f.CkBx6BSafety, f.CbBx6BSafety, 6, &f.Ed6BSafety, 2, 10, "请正确填写六府每月增加治安【0～10】!");
  w.BlockValue(blocks::monthly_order, "office", c.office);
  w.BlockValue(blocks::monthly_order, "amount", Byte(c.value));

  w.Block(blocks::salary_call);
  w.Block(blocks::salary_saving);
  w.Write(SalaryCalls());
  c = ReadOffice(w, f.CkBx6BSalary, f.CbBx6BSalary, 6, &f.Ed6BSalary, 50, 100, "请正确填写六府节省俸禄比例【0～100】!");
  w.BlockValue(blocks::salary_saving, "office", c.office);
  w.BlockValue(blocks::salary_saving, "saving", Byte(c.value));

  w.Block(blocks::growth_order);
  w.HostJump(0x910aba, blocks::growth_order.address);
  // Population and friendship take only an office, so no edit is read and the value stays 0.
  c = ReadOffice(w, f.CkBx6BPopulation, f.CbBx6BPopulation, 6, nullptr, 0, 0, {});
  w.BlockValue(blocks::growth_order, "office", c.office);

  c = ReadOffice(w, f.CkBx6BFriendship, f.CbBx6BFriendship, 6, nullptr, 0, 0, {});
  w.HostInt(0x8ed0b0, 1, c.office);
  w.HostInt(0x8ed0e9, 1, c.office);
}

// Writes the local-search hook, the multi-search, advice and commission switches, and the
// commission cost block.
void WriteOtherRules(patch::WriterContext& w, TMainForm& form) {
  w.Block(blocks::local_search);
  if (form.CkBxSearchLocalOnly.Checked())
    w.Jump(kLocalSearchCall, blocks::local_search.address);
  else
    w.Bytes(kLocalSearchCall, kLocalSearchCallOff);

  w.Block(blocks::multi_search);
  // kSearchListCap is (0x400 − 4) / 4 = 255 entries between the list and the end of the work area.
  w.BlockValue(blocks::multi_search, "list_cap", kSearchListCap);
  patch::WriteSwitchOption(w, {form.CkBxMultiSearch, {MultiSearchSites().begin(), MultiSearchSites().end()}});
  patch::WriteSwitchOption(w, {form.CkBxAdviseNoLimit, {AdviseSites().begin(), AdviseSites().end()}});
  patch::WriteSwitchOption(w, {form.CkBxCommission, {CommissionSites().begin(), CommissionSites().end()}});

  w.Block(blocks::commission_costs);
  // A checked keep box sets that jump's value in the block to 0.
  if (form.CkBxKeepGeneral.Checked()) w.BlockValue(blocks::commission_costs, "keep_general_jump", 0);
  if (form.CkBxKeepBuilding.Checked()) w.BlockValue(blocks::commission_costs, "keep_building_jump", 0);
  // The call is written every time, from a slot in the cost_refresh block that WriteActionPoints
  // wrote.
  w.Call(blocks::cost_refresh.at("after_refresh"), blocks::commission_costs.address);
}

template <class Option>
void AddSites(std::vector<patch::Site>& sites, const Option& o) {
  for (const patch::Site& s : patch::SitesOf(o)) sites.push_back(s);
}

void AddPatches(std::vector<patch::Patch>& to, std::span<const patch::Patch> patches) {
  to.insert(to.end(), patches.begin(), patches.end());
}

// Records each switch site with its on bytes and the branch targets that branches gives for its
// address.
void AddSwitchPatches(std::vector<patch::Patch>& to, std::span<const patch::SwitchSite> sites,
                      std::vector<patch::GivenBranch> (*branches)(std::uint32_t)) {
  for (const patch::SwitchSite& s : sites) to.push_back({s.address, s.on, branches(s.address)});
}

// Gives the branch targets for the multi-search on bytes by site; any other site gets no targets.
std::vector<patch::GivenBranch> MultiSearchBranches(std::uint32_t site) {
  switch (site) {
    case 0x60e265: return {{0, 0x8eba80}};
    case 0x60e465: return {{0, 0x8ebac0}};
    case 0x60de73: return {{7, 0x8ebad8}};
    case 0x60df10: return {{3, 0x8ebaf8}};
    case 0x60dc9d: return {{0, 0x8ebb18}};
    case 0x5757ee: return {{7, 0x8ebb88}};
    default: return {};
  }
}

// Two sites have their own target, and every other upgrade site is expected to reach the third.
std::vector<patch::GivenBranch> UpgradeBranches(std::uint32_t site) {
  switch (site) {
    case 0x5bc10f: return {{0, 0x8ebcf8}};
    case 0x5ec6d0: return {{0, 0x8ebd10}};
    default: return {{0, 0x8ebd30}};
  }
}

// The static default tab gives the option functions controls to refer to. Site entries carry an
// address and a length; patch entries carry fixed bytes and the branches those bytes must reach.
patch::SiteTable BuildSites() {
  static const PoliticTab tab;
  patch::SiteTable t{"WritePoliticRules", {}, {}};
  auto& p = t.patches;
  auto& s = t.sites;
  // Hooks whose bytes are given: check that they reach the blocks' entries.
  p.push_back({kBuildingSpeedHook, {0xE9, 0x50, 0x0C, 0x33, 0x00}, {{0, 0x8ebeb8}}});
  AddSites(s, DevelopLimit(tab));
  AddSites(s, ProtectUnbuilt(tab));
  AddSites(s, CombineForbiddenFirst(tab));
  p.push_back({kMergeHook, {0xE9, 0x35, 0x05, 0x33, 0x00}, {{0, 0x8ebde8}}});
  AddSites(s, CombineForbiddenLast(tab));
  // Recorded with the lengths WriteBuilding writes there: a four-byte operand, six office case
  // bytes, one byte per case site and two bytes per TongQue site.
  s.push_back({kSwitchTableOperand, 4});
  AddSwitchPatches(p, UpgradeHooks(tab).sites, UpgradeBranches);
  s.push_back({kOfficeCaseBytes, 6});
  for (const CaseOption& o : CaseOptions(tab)) s.push_back({o.site, 1});
  for (const patch::SwitchSite& x : TongQueSites()) s.push_back({x.address, 2});
  AddPatches(p, MonthlyPatch());
  AddSites(s, MintWholeCity(tab));
  AddSites(s, GranaryWholeCity(tab));
  p.push_back({kMerchantLimitHook, {0xE9, 0x26, 0x0D, 0x32, 0x00}, {{0, 0x8eb630}}});
  p.push_back({kMerchantHook, {0xE9, 0xD2, 0xBF, 0x48, 0x00}, {{0, 0x9138e8}}});
  for (const AttrSite& a : ProduceAttrSites()) s.push_back({a.address, 1});
  p.push_back({kProductionHook, {0xE9, 0xE4, 0xD3, 0x34, 0x00}, {{0, 0x913890}}});
  AddPatches(p, ProductionTimePatches());
  // The five value options are passed together as one vector.
  AddSites(s, std::vector<patch::ValueOption>{MachDockBase(tab), MachDockProd(tab), SpecialOff(tab),
                                              SpecialFree(tab), RecruitFee(tab)});
  AddPatches(p, SpecialCostPatch());
  AddPatches(p, SpecialFreePatch());
  p.push_back({kRecruitHook, {0xE9, 0x03, 0x87, 0x32, 0x00}, {{0, 0x8ebe18}}});
  AddPatches(p, RecruitFeeHooks());
  p.push_back({kTrainingHook, {0xE9, 0xDC, 0x7D, 0x32, 0x00}, {{0, 0x8ebe00}}});

  p.push_back({kTurnRefreshHook, {0xE9, 0x0A, 0x5E, 0x37, 0x00}, {{0, 0x8eb280}}});
  p.push_back({kCommandRefreshHook, {0xE9, 0xD7, 0xD8, 0x30, 0x00}, {{0, 0x8eb298}}});
  const std::vector<patch::Patch> stubs = StubHookPatches();
  AddPatches(p, stubs);
  AddPatches(p, CostCallSites());
  AddPatches(p, CostRecords());
  AddPatches(p, CostGuardHooks());

  // These are the one-byte office sites that WriteOffices writes. The three runs below match its
  // five-, fourteen- and five-byte writes.
  for (std::uint32_t a : {0x598832u, 0x5d7ed7u, 0x5c6dd7u, 0x5c6d85u, 0x5c402cu, 0x49db6eu, 0x58e749u,
                          0x5c2fbeu, 0x5c3242u, 0x5d04d3u})
    s.push_back({a, 1});
  s.push_back({0x59885c, 5});
  s.push_back({0x5c403f, 14});
  s.push_back({0x5d04e3, 5});
  p.push_back({0x58e755, {0xE9, 0xEE, 0xD6, 0x35, 0x00, 0x01, 0xC7}, {{0, 0x8ebe48}}});
  AddPatches(p, DiplomacyHooks());
  p.push_back({0x59065c, {0xE8, 0x97, 0xC8, 0x35, 0x00}, {{0, 0x8ecef8}}});
  AddPatches(p, SalaryCalls());

  p.push_back({kLocalSearchCall, {0xE9, 0x7A, 0x98, 0x31, 0x00}, {{0, 0x8eb688}}});
  AddSwitchPatches(p, MultiSearchSites(), MultiSearchBranches);
  for (const patch::SwitchSite& x : AdviseSites()) s.push_back({x.address, 1});
  for (const patch::SwitchSite& x : CommissionSites()) s.push_back({x.address, 1});
  return t;
}

}  // namespace

// The writers run in this order because some later ones write over or call into what earlier ones
// wrote.
void WritePoliticRules(TMainForm& form) {
  patch::RunWriter(form, "WritePoliticRules", [&](patch::WriterContext& w) {
    WriteBuilding(w, form);
    WriteEconomy(w, form);
    WriteProduction(w, form);
    WriteActionPoints(w, form);
    WriteOffices(w, form);
    WriteOtherRules(w, form);
  });
}

// Built on the first call and shared afterwards; C++ runs this static initialisation only once.
const patch::SiteTable& PoliticRulesSites() {
  static const patch::SiteTable table = BuildSites();
  return table;
}

}  // namespace kelm
