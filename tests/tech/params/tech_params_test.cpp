// The parameter table against the window and the block registry: every row
// names its own controls on its own page, the window opens with the rows'
// start values, and every site a row writes into a block lies on an operand
// that block declares, of the same width (one of this writer's blocks, or a
// block of the writer that installs it).
#include "tech/params/tech_params.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "form/main_form.h"
#include "patch/blocks.h"
#include "patch/installed.h"

namespace kelm::tech {
namespace {

TEST(TechParamTable, HoldsTheHundredAndOneParametersOnTheirElevenPages) {
  const int perPage[kTechPages] = {9, 7, 7, 10, 8, 7, 12, 7, 5, 10, 19};
  int counted[kTechPages] = {};
  std::set<std::string_view> names;
  int lastPage = 0;
  for (const TechParam& p : TechParams()) {
    ASSERT_GE(p.page, lastPage) << p.name << ": the pages run in order";
    lastPage = p.page;
    ++counted[p.page];
    EXPECT_TRUE(names.insert(p.name).second) << p.name;
    EXPECT_EQ(FindTechParam(p.name), &p);
  }
  for (int page = 0; page < kTechPages; ++page) EXPECT_EQ(counted[page], perPage[page]) << page;
  EXPECT_EQ(FindTechParam("TechDefEnhance"), nullptr) << "names match only as spelt";
}

TEST(TechParamTable, EveryRowNamesItsOwnControlsOnItsPage) {
  TMainForm form;
  const TTabSheet* pages[kTechPages] = {&form.TSTech01, &form.TSTech02, &form.TSTech03, &form.TSTech04,
                                        &form.TSTech05, &form.TSTech06, &form.TSTech07, &form.TSTech08,
                                        &form.TSTech09, &form.TSTech10, &form.TSTech11};
  const std::string captions[kTechPages] = {"枪", "戟", "弩", "骑", "攻", "水", "兵", "城", "政", "建1", "建2"};
  ASSERT_EQ(form.PCTechEffect.Pages().size(), std::size_t{kTechPages});
  for (int i = 0; i < kTechPages; ++i) {
    EXPECT_EQ(form.PCTechEffect.Pages()[i], pages[i]);
    EXPECT_EQ(pages[i]->Caption(), captions[i]);
  }
  for (const TechParam& p : TechParams()) {
    SCOPED_TRACE(std::string(p.name));
    const TCheckBox& check = form.*p.check;
    EXPECT_EQ(check.Name(), "CkBx" + std::string(p.name));
    EXPECT_EQ(check.Caption(), "科技");
    EXPECT_EQ(check.Parent(), pages[p.page]);
    EXPECT_EQ((form.*p.spin).Name(), "EdSpin" + std::string(p.name));
    EXPECT_EQ((form.*p.spin).Parent(), pages[p.page]);
    for (const TechValue& v : p.values) {
      const TControl& c = v.choice ? static_cast<const TControl&>(form.*v.choice) : form.*v.edit;
      EXPECT_EQ(c.Parent(), pages[p.page]) << c.Name();
    }
  }
}

TEST(TechParamWindow, OpensWithTheOffNumbersAndValuesOfTheRows) {
  TMainForm form;
  for (const TechParam& p : TechParams()) {
    SCOPED_TRACE(std::string(p.name));
    const TSpinEdit& spin = form.*p.spin;
    EXPECT_EQ(spin.MinValue(), -1);
    EXPECT_EQ(spin.MaxValue(), 64);
    EXPECT_EQ(spin.MaxLength, 2);
    EXPECT_FALSE((form.*p.check).Checked());
    if (p.name != "TechQIArcher") {
      EXPECT_EQ(spin.Value(), p.offNumber);
    }
    for (const TechValue& v : p.values) {
      if (v.choice) continue;
      const TEdit& edit = form.*v.edit;
      EXPECT_EQ(edit.Filter, KeyFilter::FamousRemark) << edit.Name();
      EXPECT_EQ(edit.Hint(), "范围：" + std::to_string(v.lo) + "-" + std::to_string(v.hi)) << edit.Name();
      EXPECT_EQ(edit.MaxLength, static_cast<int>(std::to_string(v.hi).size())) << edit.Name();
      if (p.name != "TechAdminPoint") {
        EXPECT_EQ(edit.Text(), std::to_string(v.off)) << edit.Name();
      }
    }
  }
}

// The window's start values that are not the off values, and the off values
// converted back to the edits' terms.
TEST(TechParamWindow, ShowsWhatThePagesShowWhereItDiffersFromTheOffValues) {
  TMainForm form;
  EXPECT_EQ(form.EdSpinTechQIArcher.Value(), -1);  // off: 14
  EXPECT_EQ(form.EdTechAdminPoint.Text(), "10");   // off: 120
  EXPECT_EQ(form.EdTechLogistics.Text(), "50");
  EXPECT_EQ(form.EdTechPopulation.Text(), "20");
  EXPECT_EQ(form.EdTechLadderOther.Text(), "40");
  EXPECT_EQ(form.EdTechLadderWPSP.Text(), "20");
  EXPECT_EQ(form.EdTechDefEnhence.Text(), "200");
  EXPECT_EQ(form.EdTechQICharge.Text(), "5");
  EXPECT_EQ(form.EdTechQADamage1.Text(), "10");
  EXPECT_EQ(form.EdTechQADamage2.Text(), "5");
  EXPECT_EQ(form.EdTechMorale.Text(), "20");
  EXPECT_EQ(form.CbBxTechQAStatusType.ItemIndex(), 5);  // the sixth status
  EXPECT_EQ(form.EdSpinTechNavigation.Value(), 64);
  // The hand-over edits are rows of their pages like any other.
  for (const TControl* c : {static_cast<const TControl*>(&form.EdTechMorale), static_cast<const TControl*>(&form.EdTechQAPierce),
                            static_cast<const TControl*>(&form.EdSpinTechQIArcher),
                            static_cast<const TControl*>(&form.EdSpinTechRangeAccurate),
                            static_cast<const TControl*>(&form.EdTechFortSLimit)})
    EXPECT_TRUE(c->Visible()) << c->Name();
}

TEST(TechParamWindow, TheTechniqueRulesOpenAsTheirGroupBoxShowsThem) {
  TMainForm form;
  EXPECT_EQ(form.GroupBox4.Caption(), " 技巧研究规则 ");
  EXPECT_EQ(form.GroupBox55.Caption(), " 固定科技参数 ");
  EXPECT_EQ(form.EdSPGain.Text(), "50");
  EXPECT_EQ(form.EdSPGain.Hint(), "范围：1-500");
  EXPECT_EQ(form.EdSPLimit.Text(), "10000");
  EXPECT_EQ(form.EdSPLimit.Hint(), "范围：0-60000");
  EXPECT_EQ(form.EdHDSkill.Text(), "2");
  EXPECT_EQ(form.EdYXSkill.Text(), "2");
  EXPECT_EQ(form.EdTQSkill.Text(), "5");
  EXPECT_EQ(form.EdTQSkill.Hint(), "范围：0-100");
  EXPECT_TRUE(form.RdBtnMilitarySPGainNrml.Checked());
  EXPECT_FALSE(form.RdBtnMilitarySPGainHalf.Checked());
  EXPECT_FALSE(form.RdBtnMilitarySPGainZero.Checked());
}

// The declared span of `block` that holds address..address+width.
bool OnDeclaredOperand(const patch::Block& block, std::uint32_t address, std::uint32_t width) {
  const std::uint32_t at = address - block.address;
  for (const patch::BlockValue& v : block.values)
    if (v.offset == at && v.width == width) return true;
  const auto inside = [&](const patch::BlockSpan& s) { return at >= s.offset && at + width <= s.offset + s.length; };
  for (const patch::BlockSpan& s : block.data)
    if (inside(s)) return true;
  for (const patch::BlockSpan& s : block.sites)
    if (inside(s)) return true;
  return false;
}

TEST(TechParamTable, EverySiteInABlockIsAnOperandTheBlockDeclares) {
  for (const TechParam& p : TechParams()) {
    for (const TechWrite& s : p.writes) {
      SCOPED_TRACE(std::string(p.name) + " at " + std::to_string(s.address));
      const patch::Block* block = patch::BlockHolding(s.address, s.width);
      switch (s.where) {
        case Where::Block:
          ASSERT_NE(block, nullptr);
          EXPECT_EQ(block->owner, "WriteTechParameters");
          EXPECT_TRUE(OnDeclaredOperand(*block, s.address, s.width)) << block->name;
          break;
        case Where::Host:
          // Code of a writer that is not part of this build (the population
          // rules) is checked when its blocks come.
          if (!block) break;
          EXPECT_NE(block->owner, "WriteTechParameters");
          EXPECT_TRUE(OnDeclaredOperand(*block, s.address, s.width)) << block->name << " of " << block->owner;
          break;
        case Where::Site:
        case Where::Shared:
          EXPECT_EQ(block, nullptr) << "a site of the game's code lies in block " << block->name;
          break;
      }
    }
  }
}

}  // namespace
}  // namespace kelm::tech
