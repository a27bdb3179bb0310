// SkillEffect: the values of every parameter type written and read back
// under any locale, the reader's per-parameter silence, and the group's
// place among the table groups.
#include "packages/effect/config.h"

#include <pugixml.hpp>

#include "config/catalogue.h"
#include "config/config_file.h"
#include "config/writer.h"
#include "effect_tab_fixture.h"
#include "rules/support/config_tab.h"

namespace kelm {
namespace {

using namespace config;
using test::CheckBody;
using test::Doc;
using test::Effect;
using test::EffectParam;
using test::ListBody;
using test::NumberBody;

const ElementGroup* const kGroups[] = {&SkillEffectElements()};

struct EffectConfig : test::EffectFixture {
  EffectConfig() {
    WritePackage(0, {Effect(20, "全",
                            {EffectParam("Number", "数", NumberBody(5, 0, 100)),
                             EffectParam("Float", "浮", "<Value>0.12345</Value>"),
                             EffectParam("number", "另", "<Value>1</Value>"),
                             EffectParam("ValueList", "选", ListBody(1, {{"甲", "01"}, {"乙", "02"}}), 1),
                             EffectParam("MultiCheck", "多", CheckBody({{"A", "0"}, {"B", "1"}, {"C", "yes"}}), 1),
                             EffectParam("String", "文", "<Value>&lt;中&amp;文&gt;</Value>", 8),
                             EffectParam("Color", "色", "<Value>#0080FF</Value>")}),
                     Effect(3, "空"), Effect(7, "七", {EffectParam("Float", "f", "<Value>2</Value>")})});
    LoadEffectPackages(form);
  }
};

// Each child as "name: attr=value ...", in file order.
std::vector<std::string> EffectChildren(const std::string& text) {
  pugi::xml_document doc;
  EXPECT_TRUE(doc.load_buffer(text.data(), text.size()));
  std::vector<std::string> out;
  for (pugi::xml_node child : doc.child("Config").child("SkillEffect").children()) {
    std::string line = child.name() + std::string(":");
    for (pugi::xml_attribute a : child.attributes()) line += std::string(" ") + a.name() + "=" + a.value();
    out.push_back(line);
  }
  return out;
}

TEST_F(EffectConfig, EveryTypeIsWrittenInRowOrderWithAGapForOtherTypes) {
  EXPECT_EQ(EffectChildren(ConfigDocumentText(form, kGroups)),
            (std::vector<std::string>{
                "SkillEffect3:", "SkillEffect7: prop0=2",
                "SkillEffect20: prop0=5 prop1=0.12345 prop3=1 prop4=010 prop5=<中&文> prop6=#0080FF"}));
  EXPECT_TRUE(CatalogueProblems(kGroups).empty());
}

TEST_F(EffectConfig, ValuesComeBackAsTheyWereUnderACommaLocale) {
  test::CommaLocale comma;
  P(20, 0).IntValue = 77;
  P(20, 1).FloatValue = -1.0625f;
  P(20, 3).IntValue = 0;
  P(20, 4).ItemValues = {"1", "0", "1"};
  P(20, 5).TextValue = "";
  P(7, 0).FloatValue = 0.3f;
  const std::string text = ConfigDocumentText(form, kGroups);

  TMainForm loaded;
  FakeUi loadedUi;
  loaded.ui = &loadedUi;
  loaded.AppDir = form.AppDir;
  LoadEffectPackages(loaded);
  LoadConfigBytes(loaded, text, kGroups);
  EXPECT_TRUE(loadedUi.messages.empty());
  const SkillEffectItem& back = *loaded.SkillEffects.Find(20);
  EXPECT_EQ(back.Params[0].IntValue, 77);
  EXPECT_EQ(back.Params[1].FloatValue, -1.0625f);
  EXPECT_EQ(back.Params[3].IntValue, 0);
  EXPECT_EQ(back.Params[4].ItemValues, (std::vector<std::string>{"1", "0", "1"}));
  EXPECT_EQ(back.Params[5].TextValue, "");
  EXPECT_EQ(loaded.SkillEffects.Find(7)->Params[0].FloatValue, 0.3f);
  for (const TListItem& row : loaded.LstVwSkillEffect.Items())
    EXPECT_EQ(row, SkillEffectRowOf(*form.SkillEffects.Find(std::stoi(row.Caption))));
  EXPECT_EQ(ConfigDocumentText(loaded, kGroups), text);
}

// A value that cannot be read keeps the parameter and its cell; the next
// parameter of the effect is still read.
TEST_F(EffectConfig, AValueThatCannotBeReadIsSkippedSilently) {
  LoadConfigBytes(form,
                  Doc("<SkillEffect><SkillEffect20 prop0=\"abc\" prop1=\"\" prop3=\"-1\" prop4=\"1\" prop5=\"\" "
                      "prop6=\"#FFFFFF\"/><SkillEffect7 prop0=\"x1\"/><SkillEffect99 prop0=\"1\"/>"
                      "<SkillEffect007 prop0=\"3\"/></SkillEffect>"),
                  kGroups);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(P(20, 0).IntValue, 5);
  EXPECT_EQ(Cell(20, 0), "数 = 5");
  EXPECT_EQ(P(20, 1).FloatValue, 0.12345f);
  EXPECT_EQ(P(20, 3).IntValue, -1);
  EXPECT_EQ(Cell(20, 3), "选 = -1");  // off its list: the number, not the old entry
  EXPECT_EQ(P(20, 4).ItemValues, (std::vector<std::string>{"1", "0", "0"}));
  EXPECT_EQ(P(20, 5).TextValue, "");
  EXPECT_EQ(P(20, 6).TextValue, "#FFFFFF");
  EXPECT_EQ(P(7, 0).FloatValue, 2.0f);
  EXPECT_EQ(Captions(), (std::vector<std::string>{"3", "7", "20"}));

  // Out of the bounds is taken as it stands; an effect without a child keeps its values.
  LoadConfigBytes(form, Doc("<SkillEffect><SkillEffect20 prop0=\"500\"/></SkillEffect>"), kGroups);
  EXPECT_EQ(Cell(20, 0), "数 = 500");
  EXPECT_EQ(P(20, 6).TextValue, "#FFFFFF");
}

// Among the table groups: after the packages' order, before the skills.
TEST(EffectConfigCatalogue, TheEffectsStandBetweenThePackageOrderAndTheSkills) {
  EXPECT_EQ(test::CatalogueNeighbours(SkillEffectElements()),
            (std::pair<std::string, std::string>{"PackageOrderElements", "SkillTableElements"}));
}

}  // namespace
}  // namespace kelm
