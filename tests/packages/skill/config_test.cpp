// SkillCombine: the element a fresh window writes, the round trip of an
// edited table, and the reader's rules (numbers decide the rows, missing
// fields, names that are no skill number, the sort).
#include "packages/skill/config.h"

#include <gtest/gtest.h>

#include "config/catalogue.h"
#include "config/config_file.h"
#include "config/writer.h"
#include "rules/support/config_tab.h"
#include "skill_fixture.h"

namespace kelm::test {
namespace {

using namespace config;

const ElementGroup* const kGroups[] = {&SkillTableElements()};

using SkillConfig = SkillFixture;

std::string Child(const std::string& name, const std::vector<std::string>& props) {
  std::string text = "<" + name;
  for (std::size_t k = 0; k < props.size(); ++k)
    text += " prop" + std::to_string(k) + "=\"" + props[k] + "\"";
  return text + "/>";
}

TEST_F(SkillConfig, AFreshWindowWritesEveryRowInListOrder) {
  const std::string text = ConfigDocumentText(form, kGroups);
  const std::string first =
      "<SkillCombine><Skill0 prop0=\"飞将\" prop1=\"於陆上时不考虑ＺＯＣ、对武力低的敌部队施展战法成功时会心一击\" "
      "prop2=\"行军\" prop3=\"4\" prop4=\"0\" prop5=\"1\" prop6=\"35\" prop7=\"36\" prop8=\"37\" prop9=\"38\" "
      "prop10=\"\" prop11=\"\" prop12=\"\" prop13=\"\" prop14=\"\" prop15=\"\" prop16=\"OOOOXX\"/>";
  EXPECT_NE(text.find(first), std::string::npos) << text.substr(0, 400);
  std::size_t at = 0;
  for (const TListItem& row : List().Items()) {
    const std::size_t next = text.find("<Skill" + row.Caption + " ", at);
    ASSERT_NE(next, std::string::npos) << row.Caption;
    at = next;
  }
  EXPECT_EQ(CatalogueProblems(kGroups), std::vector<std::string>{});
}

TEST_F(SkillConfig, AnEditedTableComesBackAsItWas) {
  List().AddItem(TListItem{"640", Fields({"甲&乙", "<说明>\"", "防御", "2", "5", "7"}), false});
  List().DeleteItem(FindSkillRow(List(), 17));
  List().SetSubItem(FindSkillRow(List(), 3), skill_cell::kTroops, "OOOOOO");
  const std::string text = ConfigDocumentText(form, kGroups);

  TMainForm loaded;
  FakeUi loadedUi;
  loaded.ui = &loadedUi;
  LoadConfigBytes(loaded, text, kGroups);
  EXPECT_TRUE(loadedUi.messages.empty());
  EXPECT_GE(loadedUi.processMessagesCalls, 1000);  // once per number at least
  EXPECT_EQ(loaded.LstVwSkill.Items(), List().Items());
  EXPECT_EQ(ConfigDocumentText(loaded, kGroups), text);
}

// The file decides which rows exist: numbers without a child lose their
// row, the built-in skills included.
TEST_F(SkillConfig, OnlyTheNumberedChildrenMakeRows) {
  LoadConfigBytes(form,
                  Doc("<SkillCombine>" + Child("Skill300", {"远"}) + Child("Skill007", {"七"}) +
                      Child("Skill1000", {"千"}) + Child("Skill5", {"五", "", "", "2"}) +
                      Child("Skill5", {"又五"}) + Child("Other", {"别"}) + "</SkillCombine>"),
                  kGroups);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(Captions(), (std::vector<std::string>{"5", "300"}));
  EXPECT_EQ(Row(5).SubItems, Fields({"五", "", "", "2"}));
  EXPECT_EQ(Row(300).SubItems, Fields({"远"}));

  LoadConfigBytes(form, Doc("<SkillCombine/>"), kGroups);
  EXPECT_EQ(List().Count(), 0);
}

TEST_F(SkillConfig, AMissingFieldIsEmptyAndTheRowKeepsItsPlaceUntilTheSort) {
  List().SetSubItem(FindSkillRow(List(), 7), skill_cell::kTroops, "OOOOOO");
  std::string children;
  for (int n : {255, 7, 2}) {
    std::vector<std::string> props(16, "v");
    children += Child("Skill" + std::to_string(n), props);
  }
  LoadConfigBytes(form, Doc("<SkillCombine>" + children + "</SkillCombine>"), kGroups);
  EXPECT_EQ(Captions(), (std::vector<std::string>{"2", "7", "255"}));
  EXPECT_EQ(Row(7).SubItems[skill_cell::kTroops], "");
  EXPECT_EQ(Row(7).SubItems[0], "v");
  EXPECT_EQ(Row(7).SubItems.size(), 17u);
}

// Values are the program's 8-bit text: a character it lacks becomes "?".
TEST_F(SkillConfig, FieldsAreTakenAsEightBitText) {
  LoadConfigBytes(form, Doc("<SkillCombine>" + Child("Skill9", {"😀剑"}) + "</SkillCombine>"), kGroups);
  EXPECT_EQ(Row(9).SubItems[0], "?剑");
}

// Among the table groups: after the skill effects, before the technologies.
TEST(SkillConfigCatalogue, TheSkillTableStandsAmongTheTableGroups) {
  EXPECT_EQ(CatalogueNeighbours(SkillTableElements()),
            (std::pair<std::string, std::string>{"SkillEffectElements", "TechTableElements"}));
}

}  // namespace
}  // namespace kelm::test
