// The effect values file (.keft): export and re-import give the same values
// under any locale, and an import applies a line whole or not at all.
#include "packages/effect/effect_values.h"

#include "common/gbk.h"
#include "effect_tab_fixture.h"
#include "packages/effect/effect_tab.h"
#include "packages/effect/effects_of_form.h"

namespace kelm {
namespace {

namespace fs = std::filesystem;
using test::CheckBody;
using test::Effect;
using test::EffectParam;
using test::ListBody;
using test::NumberBody;

struct EffectValues : test::EffectFixture {
  fs::path file = dir.path() / "values.keft";
  EffectValues() {
    WritePackage(0, {Effect(20, "全",
                            {EffectParam("Number", "数", NumberBody(-5, -10, 10)),
                             EffectParam("Float", "浮", "<Value>0.12345</Value>"),
                             EffectParam("number", "另", "<Value>1</Value>"),
                             EffectParam("ValueList", "选", ListBody(1, {{"甲", "01"}, {"乙", "02"}}), 1),
                             EffectParam("MultiCheck", "多", CheckBody({{"A", "1"}, {"B", "yes"}, {"C", "1"}}), 1),
                             EffectParam("String", "文", "<Value>中文 a</Value>", 8),
                             EffectParam("Color", "色", "<Value>#0080FF</Value>")}),
                     Effect(3, "空"), Effect(7, "七", {EffectParam("Number", "n", NumberBody(1))})});
    LoadEffectPackages(form);
  }
  void Export() {
    ui.saveAnswers.push_back(file.string());
    form.SpBtnEffectExport.Click();
  }
  void Import(const std::string& gbk) {
    Write(file, gbk);
    ui.openAnswers.push_back(file.string());
    form.SpBtnEffectImport.Click();
  }
};

TEST_F(EffectValues, ExportAndReimportGiveTheSameValuesUnderACommaLocale) {
  test::CommaLocale comma;
  Export();
  ASSERT_EQ(ui.saveDialogs.size(), 1u);
  EXPECT_EQ(ui.saveDialogs[0].filterIndex, 2);
  EXPECT_EQ(ui.saveDialogs[0].initialDir, form.AppDir);
  EXPECT_TRUE(ui.saveDialogs[0].confirmOverwrite);
  EXPECT_NE(ui.saveDialogs[0].filter.find("KELM效果配置数据文件(*.keft)|*.keft"), std::string::npos);
  const std::string text = Read(file);
  EXPECT_EQ(text, GbkFromUtf8("3:\r\n7:1,\r\n20:-5,0.12345,1,101,中文 a,#0080FF,\r\n"));

  const auto before = *form.SkillEffects.Find(20);
  const std::vector<TListItem> rows = List().Items();
  P(20, 0).IntValue = 9;
  P(20, 1).FloatValue = 7.5f;
  P(20, 3).IntValue = 0;
  P(20, 4).ItemValues = {"0", "1", "0"};
  P(20, 5).TextValue = "x";
  P(20, 6).TextValue = "#000000";
  ui.openAnswers.push_back(file.string());
  form.SpBtnEffectImport.Click();
  EXPECT_EQ(ui.openDialogs.at(0).filterIndex, 2);
  EXPECT_TRUE(ui.messages.empty());
  const SkillEffectItem& after = *form.SkillEffects.Find(20);
  for (std::size_t k = 0; k < before.Params.size(); ++k) {
    EXPECT_EQ(after.Params[k].IntValue, before.Params[k].IntValue) << k;
    EXPECT_EQ(after.Params[k].FloatValue, before.Params[k].FloatValue) << k;
    EXPECT_EQ(after.Params[k].TextValue, before.Params[k].TextValue) << k;
  }
  EXPECT_EQ(after.Params[4].ItemValues, (std::vector<std::string>{"1", "0", "1"}));
  EXPECT_EQ(List().Items(), rows);
}

// Floats that three decimals would change are written whole; the others as
// "#0.###" gives them.
TEST(EffectValueFields, FloatsAreTheShortestTextThatReadsBack) {
  CustomModifyParam param;
  param.Type = "Float";
  const std::pair<float, const char*> cases[] = {
      {1.5f, "1.5"}, {2.0f, "2"}, {0.12345f, "0.12345"}, {-0.25f, "-0.25"}, {0.1f, "0.1"}, {65535.0f, "65535"},
      {-0.0f, "0"},  {1e-7f, "0.0000001"}};
  for (const auto& [value, text] : cases) {
    param.FloatValue = value;
    EXPECT_EQ(EffectValueField(param), text);
    CustomModifyParam back = param;
    back.FloatValue = 42;
    ASSERT_TRUE(ReadEffectValueField(EffectValueField(param), back)) << text;
    EXPECT_EQ(back.FloatValue, value) << text;
  }
}

TEST_F(EffectValues, ALineIsAppliedWholeOrNotAtAll) {
  Import(GbkFromUtf8("20:3,x.5,0,000,新,#111111,\r\n"    // the float is no number
                     "7:2,3,\r\n"                       // more fields than parameters
                     "7,5\r\n"                          // no colon
                     "abc:1,\r\n"                       // no number
                     "60000:1,\r\n-1:1,\r\n9:1,\r\n"    // no effect: skipped
                     "\r\n"                             // no line
                     "20:8,\r\n"));                     // fewer fields: the rest stays
  EXPECT_EQ(ui.messages, std::vector<std::string>(4, kBadEffectLine));
  EXPECT_EQ(P(20, 0).IntValue, 8);
  EXPECT_EQ(P(20, 1).FloatValue, 0.12345f);
  EXPECT_EQ(P(20, 5).TextValue, "中文 a");
  EXPECT_EQ(P(7, 0).IntValue, 1);
  EXPECT_EQ(Cell(20, 0), "数 = 8");
}

TEST_F(EffectValues, ValuesOutsideTheRangesAreTakenAndShown) {
  Import("20:500,99999.5,7,1,\r\n");
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(P(20, 0).IntValue, 500);
  EXPECT_EQ(P(20, 1).FloatValue, 99999.5f);
  EXPECT_EQ(Cell(20, 3), "选 = 7");  // off its list: the number itself
  EXPECT_EQ(Cell(20, 4), "多 = A");
  Import("20:1,1e3,\r\n");  // no plain decimal number
  EXPECT_EQ(ui.messages, std::vector<std::string>{kBadEffectLine});
  EXPECT_EQ(P(20, 0).IntValue, 500);
}

// However many lines set an effect, its row is made anew once; a line with
// a field past the effect's parameters is bad however far the field lies.
TEST_F(EffectValues, AnEffectSetByManyLinesIsChangedOnce) {
  std::string text;
  for (int i = 0; i < 1000; ++i) text += "7:" + std::to_string(i) + ",\r\n20:" + std::to_string(i) + ",\r\n";
  text += "7:5," + std::string(100000, ',') + "\r\n";
  const EffectValuesRead read = ApplyEffectValuesText(text, form.SkillEffects, [](int) { return true; });
  EXPECT_EQ(read.changed, (std::vector<int>{7, 20}));
  EXPECT_EQ(read.badLines, 1);
  EXPECT_EQ(P(7, 0).IntValue, 999);
  EXPECT_EQ(P(20, 0).IntValue, 999);
}

TEST_F(EffectValues, TenFormatMessagesThenOneWithTheRest) {
  std::string text;
  for (int i = 0; i < 13; ++i) text += "bad line\r\n";
  Import(text + "7:4,\r\n");
  std::vector<std::string> expected(10, kBadEffectLine);
  expected.push_back("另有3行效果配置格式错误！");
  EXPECT_EQ(ui.messages, expected);
  EXPECT_EQ(P(7, 0).IntValue, 4);
}

TEST_F(EffectValues, TheFilesAreRefusedWhileBusyAndAnUnreadableOneIsSaid) {
  form.Busy = true;
  SpBtnEffectExportClick(form);
  SpBtnEffectImportClick(form);
  EXPECT_TRUE(ui.saveDialogs.empty());
  EXPECT_TRUE(ui.openDialogs.empty());
  form.Busy = false;

  ui.openAnswers.push_back((dir.path() / "none.keft").string());
  form.SpBtnEffectImport.Click();
  EXPECT_EQ(ui.messages, std::vector<std::string>{kCannotReadEffectFile});
  ui.saveAnswers.push_back((dir.path() / "no-folder" / "x.keft").string());
  form.SpBtnEffectExport.Click();
  EXPECT_EQ(ui.messages.back(), kCannotWriteEffectFile);
}

}  // namespace
}  // namespace kelm

namespace kelm {
namespace {

// The sample copied in as the README says: it loads without a message, every
// effect is listed for Apply, and its values survive the values file.
using EffectSample = test::EffectFixture;

TEST_F(EffectSample, TheSampleLoadsAndItsValuesGoOutAndBack) {
  fs::copy_file(KELM_SOURCE_DIR "/appdir/samples/SampleEffect.kcp", PackagePath(2));
  LoadEffectPackages(form);
  EXPECT_TRUE(ui.messages.empty());
  ASSERT_EQ(List().Count(), 7);
  EXPECT_EQ(SkillEffectsToWrite(form).size(), 7u);
  // Values of its own, lost by the reload and brought back by the import.
  form.SkillEffects.ForEach([](SkillEffectItem& effect) {
    for (CustomModifyParam& param : effect.Params) {
      param.IntValue += 1;
      param.FloatValue += 0.001234f;
    }
  });
  std::vector<TListItem> rows;
  for (const SkillEffectItem* effect : SkillEffectsToWrite(form)) rows.push_back(SkillEffectRowOf(*effect));
  EXPECT_NE(List().Items(), rows);
  const fs::path file = dir.path() / "sample.keft";
  ui.saveAnswers.push_back(file.string());
  form.SpBtnEffectExport.Click();
  ui.answers.push_back(true);
  form.SpBtnEffectRefresh.Click();
  ui.openAnswers.push_back(file.string());
  form.SpBtnEffectImport.Click();
  EXPECT_EQ(ui.messages, std::vector<std::string>{kEffectsReloaded});
  EXPECT_EQ(List().Items(), rows);
}

}  // namespace
}  // namespace kelm
