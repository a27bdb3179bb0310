// The castle tab's configuration elements: names, attributes and order as a
// fresh window writes them, the round trip of every control of the tab with
// distinct values, and the two radio groups as the reader sets them.
#include "rules/castle/config.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/support/config_tab.h"

namespace kelm::config {
namespace {

// The food rules of GroupBox37 (KillHorse among them) are the army
// elements'; the castle group covers the rest of the tab.
const test::ConfigTab kTab{
    .groups = {&CastleRuleElements()},
    .roots = [](TMainForm& f) { return test::Controls{&f.TSCastle}; },
    .leftOut = [](TMainForm& f) { return test::Controls{&f.GroupBox37}; },
    .after =
        [](TMainForm& f, bool flip) {
          (flip ? f.RdBtnCAL : f.RdBtnSAL).SetChecked(true);
          (flip ? f.RdBtnPLYResINC : f.RdBtnALLResINC).SetChecked(true);
        },
};

// The element lines of a fresh window, in file order.
const char* const kFreshWindow[] = {
    R"(<CityALimit use="0" NCAL="100000" BCAL="150000"/>)",
    R"(<FortALimit enable="false">30000</FortALimit>)",
    R"(<CityMLimit enable="false">100000</CityMLimit>)",
    R"(<CityRLimit enable="false">1000000</CityRLimit>)",
    R"(<FortMLimit enable="false">10000</FortMLimit>)",
    R"(<FortRLimit enable="false">100000</FortRLimit>)",
    R"(<CityELimit enable="false">100000</CityELimit>)",
    R"(<CityHLimit enable="false">100000</CityHLimit>)",
    R"(<CityWLimit enable="false">100</CityWLimit>)",
    R"(<CitySLimit enable="false">100</CitySLimit>)",
    R"(<FortELimit enable="false">30000</FortELimit>)",
    R"(<FortHLimit enable="false">30000</FortHLimit>)",
    R"(<FortWLimit enable="false">100</FortWLimit>)",
    R"(<FortSLimit enable="false">100</FortSLimit>)",
    R"(<FortArmyDefend enable="false" city="45" pass="55" dock="40"/>)",
    R"(<FortArchDefend enable="false" city="30" pass="40" dock="20"/>)",
    R"(<DefenceToSJ enable="false"/>)",
    R"(<DefenceToGJ enable="false">20</DefenceToGJ>)",
    R"(<DefAtkMul enable="false">80</DefAtkMul>)",
    R"(<FortressCity enable="false">20</FortressCity>)",
    R"(<AreaAutoAttack enable="false"/>)",
    R"(<BuildingRecover enable="false" mul="9" max="450" min="150"/>)",
    R"(<NormalRecover enable="false"/>)",
    R"(<AllGGIncome enable="false"/>)",
    R"(<NoneIncome enable="false"/>)",
    R"(<NormalRecruit enable="false"/>)",
    R"(<NoneRunaway enable="false"/>)",
    R"(<DestoryCity enable="false" mul="10" min="5"/>)",
    R"(<CaptureTech enable="false">4</CaptureTech>)",
    R"(<CaptureGeneral enable="false"/>)",
    R"(<ResINC enable="false" select="COM" MINC="1000" RINC="5000" SINC="2000" EINC="1000" HINC="1000" city="100" pass="50" port="50"/>)",
    R"(<CityProperty enable="false"/>)",
};

TEST(CastleConfig, AFreshWindowWritesTheThirtyTwoElementsInReverseWritingOrder) {
  TMainForm form;
  EXPECT_EQ(kTab.Save(form), test::FileOfLines(kFreshWindow));
  // The count of 32 must agree with the 32 lines of kFreshWindow, so a new element needs both a
  // catalogue entry and an expected line.
  EXPECT_EQ(CastleRuleElements().elements.size(), 32u);
  // An empty problem list means the catalogue's own checks report nothing for the castle group.
  EXPECT_EQ(CatalogueProblems(kTab.Groups()), std::vector<std::string>{});
}

// In a fresh window CAL is checked and CityALimit is written with use="0". Checking SAL turns that
// into use="1". In the same way, checking PLY puts select="PLY" on ResINC.
TEST(CastleConfig, TheRadioChoicesAsTheWriterPutsThem) {
  TMainForm form;
  form.RdBtnSAL.SetChecked(true);
  form.RdBtnPLYResINC.SetChecked(true);
  std::string text = kTab.Save(form);
  EXPECT_NE(text.find(R"(<CityALimit use="1" NCAL="100000" BCAL="150000"/>)"), std::string::npos);
  EXPECT_NE(text.find(R"(<ResINC enable="false" select="PLY" MINC="1000")"), std::string::npos);

  // Unchecking PLY leaves no ResINC button checked, and the writer then omits select entirely. The
  // emptied EdMINC shows that an empty edit is still written, as MINC="".
  form.RdBtnPLYResINC.SetChecked(false);
  form.EdMINC.SetText("");
  text = kTab.Save(form);
  EXPECT_NE(text.find(R"(<ResINC enable="false" MINC="" RINC="5000")"), std::string::npos) << "no select at all";
}

// ---- Round trip ----------------------------------------------------------

KELM_CONFIG_ROUND_TRIP(BothPatterns, CastleRoundTrip, kTab);

// ExpectFixtureChangesEveryValue runs the round-trip fixture and reports how many edits it
// changed. 38 equals the edits counted on the castle tab outside GroupBox37.
TEST(CastleRoundTripFixture, ChangesEveryValueOfTheTab) {
  EXPECT_EQ(test::ExpectFixtureChangesEveryValue(kTab).edits, 38) << "the edits of the 32 elements";
}

// ---- The reader's radio groups and attribute names ----------------------

TEST(CastleConfigReading, RadioGroupsAndAttributesAsTheReaderTakesThem) {
  // Distinct values 1 to 7 show which attribute reached which edit. Port is left off so that each
  // case can append either port or dock itself.
  const std::string incomes = R"(MINC="1" RINC="2" SINC="3" EINC="4" HINC="5" city="6" pass="7")";
  // Each case gives a label, the element text, the error messages expected (empty braces mean
  // none), and a check run on the form after reading.
  const test::ReadCase cases[] = {
      {"use 1 checks RdBtnSAL", R"(<CityALimit use="1" NCAL="11" BCAL="22"/>)", {},
       [](TMainForm& f) {
         // use="1" checks SAL and clears CAL, and both caps are read.
         EXPECT_FALSE(f.RdBtnCAL.Checked());
         EXPECT_TRUE(f.RdBtnSAL.Checked());
         EXPECT_EQ(f.EdNCArmyLimit.Text(), "11");
         EXPECT_EQ(f.EdBCArmyLimit.Text(), "22");
       }},
      {"use 2 changes neither button, the caps still come", R"(<CityALimit use="2" NCAL="11" BCAL="22"/>)", {},
       [](TMainForm& f) {
         // A use of 2 is neither 0 nor 1, so it leaves the fresh CAL choice in place without an
         // error, yet both caps are still read.
         EXPECT_TRUE(f.RdBtnCAL.Checked());
         EXPECT_FALSE(f.RdBtnSAL.Checked());
         EXPECT_EQ(f.EdBCArmyLimit.Text(), "22");
       }},
      {"use -1 changes neither", R"(<CityALimit use="-1" NCAL="11" BCAL="22"/>)", {},
       [](TMainForm& f) { EXPECT_TRUE(f.RdBtnCAL.Checked()); }},
      {"use yes: nothing changes", R"(<CityALimit use="yes" NCAL="11" BCAL="22"/>)",
       {ElementErrorMessage("CityALimit")},
       [](TMainForm& f) {
         // A use that is not a number reports an element error before NCAL is read, so
         // EdNCArmyLimit keeps its fresh 100000.
         EXPECT_TRUE(f.RdBtnCAL.Checked());
         EXPECT_EQ(f.EdNCArmyLimit.Text(), "100000");
       }},
      {"an enable on CityALimit is ignored", R"(<CityALimit enable="true" use="0" NCAL="11" BCAL="22"/>)", {},
       [](TMainForm& f) { EXPECT_EQ(f.EdNCArmyLimit.Text(), "11"); }},
      {"BCAL missing: the choice and NCAL are set", R"(<CityALimit use="1" NCAL="11"/>)",
       {ElementErrorMessage("CityALimit")},
       [](TMainForm& f) {
         // Attributes are taken in order. A missing BCAL reports an error only after use and NCAL
         // have been set, so EdBCArmyLimit keeps its fresh 150000.
         EXPECT_TRUE(f.RdBtnSAL.Checked());
         EXPECT_EQ(f.EdNCArmyLimit.Text(), "11");
         EXPECT_EQ(f.EdBCArmyLimit.Text(), "150000");
       }},
      {"select PLY", R"(<ResINC enable="true" select="PLY" )" + incomes + R"( port="8"/>)", {},
       [](TMainForm& f) {
         // enable="true" checks CkBxAutoResINC, and select="PLY" checks only the PLY button of its
         // group.
         EXPECT_TRUE(f.CkBxAutoResINC.Checked());
         EXPECT_FALSE(f.RdBtnCOMResINC.Checked());
         EXPECT_TRUE(f.RdBtnPLYResINC.Checked());
         EXPECT_FALSE(f.RdBtnALLResINC.Checked());
         EXPECT_EQ(f.EdMINC.Text(), "1");
         EXPECT_EQ(f.EdResINCPort.Text(), "8");
       }},
      {"select com matches no literal", R"(<ResINC enable="true" select="com" )" + incomes + R"( port="8"/>)", {},
       [](TMainForm& f) {
         // select is matched case-sensitively. "com" checks none of the three buttons, raises no
         // error, and the income edits are still read.
         EXPECT_FALSE(f.RdBtnCOMResINC.Checked());
         EXPECT_FALSE(f.RdBtnPLYResINC.Checked());
         EXPECT_FALSE(f.RdBtnALLResINC.Checked());
         EXPECT_EQ(f.EdHINC.Text(), "5");
       }},
      {"no select: none checked, the edits set", R"(<ResINC enable="false" )" + incomes + R"( port="8"/>)", {},
       [](TMainForm& f) {
         // Without select every button ends unchecked, including the COM button that a fresh
         // window starts with.
         EXPECT_FALSE(f.RdBtnCOMResINC.Checked());
         EXPECT_EQ(f.EdResINCPort.Text(), "8");
       }},
      {"dock instead of port ends the element after pass",
       R"(<ResINC enable="true" select="ALL" )" + incomes + R"( dock="8"/>)", {ElementErrorMessage("ResINC")},
       [](TMainForm& f) {
         // ResINC expects port after pass. dock there reports an error after ALL and pass are set,
         // so EdResINCPort keeps its fresh 50.
         EXPECT_TRUE(f.RdBtnALLResINC.Checked());
         EXPECT_EQ(f.EdResINCPass.Text(), "7");
         EXPECT_EQ(f.EdResINCPort.Text(), "50");
       }},
      {"port instead of dock ends the element after pass",
       R"(<FortArmyDefend enable="true" city="1" pass="2" port="3"/>)", {ElementErrorMessage("FortArmyDefend")},
       [](TMainForm& f) {
         // FortArmyDefend expects dock as its third attribute. port there stops reading after
         // pass, so EdArmyDefPort keeps its fresh 40.
         EXPECT_TRUE(f.CkBxFortArmyDefend.Checked());
         EXPECT_EQ(f.EdArmyDefCity.Text(), "1");
         EXPECT_EQ(f.EdArmyDefPass.Text(), "2");
         EXPECT_EQ(f.EdArmyDefPort.Text(), "40");
       }},
      {"dock is the port of FortArchDefend", R"(<FortArchDefend enable="true" city="1" pass="2" dock="3"/>)", {},
       [](TMainForm& f) { EXPECT_EQ(f.EdArchDefPort.Text(), "3"); }},
      {"an enable other than true unchecks", R"(<DefenceToSJ enable="TRUE"/>)", {},
       [](TMainForm& f) { EXPECT_FALSE(f.CkBxDefenceToSJMul.Checked()); }},
      {"a repeated element: the later one wins",
       R"(<CaptureTech enable="true">3</CaptureTech><CaptureTech enable="false">9</CaptureTech>)", {},
       [](TMainForm& f) {
         // When an element appears twice, the second one overwrites both the check box and the
         // edit set by the first.
         EXPECT_FALSE(f.CkBxCaptureTech.Checked());
         EXPECT_EQ(f.EdCaptureTech.Text(), "9");
       }},
  };
  // The lambda checks CkBxDefenceToSJMul. A fresh window has it unchecked, so without this step
  // the enable="TRUE" case could not show that any enable other than "true" unchecks.
  test::ExpectReadCases(kTab, cases, [](TMainForm& f) { f.CkBxDefenceToSJMul.SetChecked(true); });
}

}  // namespace
}  // namespace kelm::config
