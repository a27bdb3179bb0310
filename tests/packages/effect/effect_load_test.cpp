// Loading the skill-effect packages: one row per number (the later effect),
// numbers without a slot, enciphered and absent packages, the reload's
// question and messages, and the value lists that follow the status and
// effect rows.
#include "packages/effect/effect_list.h"

#include "common/paths.h"
#include "effect_tab_fixture.h"
#include "packages/cipher.h"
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

using EffectLoad = test::EffectFixture;

// Maps the write list to effect numbers so that its order and the absence of repeats can be
// checked.
std::vector<int> Numbers(const std::vector<const SkillEffectItem*>& effects) {
  std::vector<int> out;
  for (const SkillEffectItem* e : effects) out.push_back(e->SkillEffectIndex);
  return out;
}

TEST_F(EffectLoad, ANumberLoadedAgainKeepsOneRowWithTheLaterEffect) {
  // Number 7 repeats within package 0 and number 3 repeats across packages, so both kinds of
  // repeat are covered.
  WritePackage(0, {Effect(7, "甲", {EffectParam("Number", "n", NumberBody(1))}), Effect(3, "乙"),
                   Effect(7, "丙", {EffectParam("Number", "n", NumberBody(2))})});
  WritePackage(1, {Effect(5, "丁"), Effect(3, "戊", {EffectParam("Number", "m", NumberBody(9))})});
  LoadEffectPackages(form);
  EXPECT_TRUE(ui.messages.empty());
  // Load order 7, 3, 7, 5, 3 gives rows 3, 5, 7: one row per number, sorted by number.
  EXPECT_EQ(Captions(), (std::vector<std::string>{"3", "5", "7"}));
  // Sub-items are name, description and one cell per parameter, and each holds the later effect's
  // values.
  EXPECT_EQ(Row(7).SubItems, (std::vector<std::string>{"丙", "说明丙", "n = 2"}));
  EXPECT_EQ(Row(3).SubItems, (std::vector<std::string>{"戊", "说明戊", "m = 9"}));
  EXPECT_EQ(Numbers(SkillEffectsToWrite(form)), (std::vector<int>{3, 5, 7}));
  EXPECT_EQ(SkillEffectsToWrite(form)[0]->SkillEffectName, "戊");

  // The one row edits the effect Apply writes.
  ASSERT_EQ(OpenEffectParamEditor(form, RowOf(3), 3, {0, 0, 100, 16}, 500), &form.SkillEffectParamEditor.Single);
  form.SkillEffectParamEditor.Single.SetText("44");
  EXPECT_TRUE(form.SkillEffectParamEditor.Close(&ui));
  // The edit reaches the object the write list holds, so Apply cannot write a stale copy.
  EXPECT_EQ(SkillEffectsToWrite(form)[0]->Params[0].IntValue, 44);
  EXPECT_EQ(Cell(3, 0), "m = 44");
}

TEST_F(EffectLoad, NumbersWithoutASlotAreRefusedOneMessageEach) {
  // 0 and 59999 load; 60000, -1 and the int maximum each raise one message naming the ID, in
  // package order.
  WritePackage(0, {Effect(60000, "上"), Effect(-1, "负"), Effect(59999, "末"), Effect(0, "零"),
                   Effect(2147483647, "大")});
  LoadEffectPackages(form);
  EXPECT_EQ(ui.messages, (std::vector<std::string>{"无法加载特技效果编号大于60000的特技效果, ID = 60000",
                                                   "无法加载特技效果编号小于0的特技效果, ID = -1",
                                                   "无法加载特技效果编号大于60000的特技效果, ID = 2147483647"}));
  EXPECT_EQ(Captions(), (std::vector<std::string>{"0", "59999"}));
  EXPECT_EQ(form.SkillEffects.Count(), 2);
  EXPECT_EQ(form.SkillEffects.Find(-1), nullptr);
  EXPECT_EQ(form.SkillEffects.Find(60000), nullptr);
}

TEST_F(EffectLoad, AnEncipheredPackageLoadsWithoutAPassword) {
  const std::string plain = test::EffectPackage({Effect(12, "密")});
  // The file is enciphered under a password different from the setting, yet it loads without any
  // question being asked.
  Write(PackagePath(2), EncryptPackage(plain, kPackageOuterKey, *PackageInnerKey("87654321")));
  LoadEffectPackages(form);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(ui.questions.empty());
  EXPECT_EQ(Captions(), std::vector<std::string>{"12"});
  EXPECT_EQ(Row(12).SubItems.at(0), "密");
}

// Without the shipped packages nothing is an error: the tab names what is
// missing. A package that is there and does not load still says so.
TEST_F(EffectLoad, AbsentPackagesAreNamedOnTheTabWithoutAMessage) {
  // With no packages present, the list stays empty and the label names each of the three expected
  // paths instead of raising a message.
  LoadEffectPackages(form);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(List().Count(), 0);
  EXPECT_TRUE(form.LbEffectMissing.Visible());
  for (const char* file : {"effect-conf\\OriginalEffect.kcp", "effect-conf\\AdditionalEffect.kcp",
                           "effect-conf\\CustomizeEffect.kcp"})
    EXPECT_NE(form.LbEffectMissing.Caption().find(NativePath(file)), std::string::npos)
        << form.LbEffectMissing.Caption();

  WritePackage(0, {Effect(1, "一")});
  // Package 1 holds an item with no content, which fails to load and yields one failure message
  // followed by a summary counting one file.
  Write(PackagePath(1), "<SkillEffectPackage><SkillEffectItems><SkillEffectItem/></SkillEffectItems></SkillEffectPackage>");
  ui.answers.push_back(true);
  form.SpBtnEffectRefresh.Click();
  EXPECT_EQ(ui.messages, (std::vector<std::string>{EffectFileFailedMessage(ShownPath(1)),
                                                   "重新加载特技效果完成，但有1个特技效果配置文件未能载入！"}));
  EXPECT_EQ(ui.messages.front(), "读取特技效果配置文件" + form.AppDir + "\\effect-conf\\AdditionalEffect.kcp失败！");
  EXPECT_EQ(Captions(), std::vector<std::string>{"1"});
  // After the reload the label drops the package that loaded and keeps naming the one still
  // absent.
  EXPECT_EQ(form.LbEffectMissing.Caption().find("OriginalEffect"), std::string::npos);
  EXPECT_NE(form.LbEffectMissing.Caption().find("CustomizeEffect.kcp"), std::string::npos);

  // A folder where a package should be is there and unreadable.
  fs::remove(PackagePath(1));
  fs::create_directory(PackagePath(2));
  ui.messages.clear();
  ui.answers.push_back(true);
  form.SpBtnEffectRefresh.Click();
  EXPECT_EQ(ui.messages, (std::vector<std::string>{EffectFileFailedMessage(ShownPath(2)),
                                                   "重新加载特技效果完成，但有1个特技效果配置文件未能载入！"}));
}

TEST_F(EffectLoad, TheReloadAsksAndBringsBackThePackagesValues) {
  WritePackage(0, {Effect(4, "四", {EffectParam("Number", "n", NumberBody(10)), EffectParam("Number", "o", NumberBody(1)),
                                     EffectParam("Number", "p", NumberBody(1))})});
  LoadEffectPackages(form);
  // Number, name and description plus three parameters make six columns; the last is titled for
  // parameter 3 and its width is capped at 300.
  EXPECT_EQ(List().Columns.size(), 6u);
  EXPECT_EQ(List().Columns.back().caption, "参数3");
  EXPECT_EQ(List().Columns.back().maxWidth, 300);
  // A local change that only a confirmed reload should discard.
  P(4, 0).IntValue = 99;

  form.SpBtnEffectRefresh.Click();  // Cancel
  EXPECT_EQ(ui.questions, std::vector<std::string>{kAskReloadEffects});
  EXPECT_EQ(P(4, 0).IntValue, 99);

  WritePackage(0, {Effect(4, "四", {EffectParam("Number", "n", NumberBody(10))})});
  ui.answers.push_back(true);
  form.SpBtnEffectRefresh.Click();
  EXPECT_EQ(ui.messages, std::vector<std::string>{kEffectsReloaded});
  EXPECT_EQ(P(4, 0).IntValue, 10);
  EXPECT_EQ(List().Columns.size(), 4u);  // the reload keeps the first three

  // Refused while Apply, a load or a save runs.
  form.Busy = true;
  ui.answers.push_back(true);
  form.SpBtnEffectRefresh.Click();
  SpBtnEffectRefreshClick(form);
  EXPECT_EQ(ui.questions.size(), 2u);
  EXPECT_EQ(ui.answers.size(), 1u);
}

// Rows 3 and 5 of the status list unchecked: their names are their
// positions; the values are the status numbers.
TEST_F(EffectLoad, StatusListsFollowTheStatusRows) {
  // Zero-based rows 2 and 4 are the third and fifth rows named in the comment above.
  for (int row = 0; row < form.LstVwStatus.Count(); ++row) form.LstVwStatus.SetChecked(row, row != 2 && row != 4);
  form.LstVwStatus.SetCaption(3, "麻痹");
  WritePackage(0, {Effect(1, "状态", {EffectParam("ValueList", "无普通", ListBody(2, {{"旧", "09"}}, "#StatusWoNormal#"), 1),
                                       EffectParam("ValueList", "有普通", ListBody(0, {}, "#StatusWiNormal#"), 1),
                                       EffectParam("ValueList", "自有", ListBody(0, {{"甲", "01"}}, "#Other#"), 1)})});
  LoadEffectPackages(form);
  const CustomModifyParam& without = P(1, 0);
  const std::vector<std::string>& rows = without.ItemNames;
  ASSERT_EQ(rows.size(), static_cast<std::size_t>(form.LstVwStatus.Count()));
  EXPECT_EQ(rows[0], form.LstVwStatus.Item(0).Caption);
  EXPECT_EQ(rows[1], form.LstVwStatus.Item(1).Caption);
  // Unchecked rows show their one-based position, while values are the two-digit one-based
  // numbers.
  EXPECT_EQ(rows[2], "- 3 -");
  EXPECT_EQ(rows[3], "麻痹");
  EXPECT_EQ(rows[4], "- 5 -");
  EXPECT_EQ(std::vector<std::string>(without.ItemValues.begin(), without.ItemValues.begin() + 5),
            (std::vector<std::string>{"01", "02", "03", "04", "05"}));
  EXPECT_EQ(Cell(1, 0), "无普通 = - 3 -");  // the row shows the current list's entry

  // The list that includes the normal state puts an entry with value 00 first, followed by the
  // same names and values.
  const CustomModifyParam& with = P(1, 1);
  EXPECT_EQ(with.ItemNames.front(), "普通");
  EXPECT_EQ(with.ItemValues.front(), "00");
  EXPECT_EQ(std::vector<std::string>(with.ItemNames.begin() + 1, with.ItemNames.end()), without.ItemNames);
  EXPECT_EQ(std::vector<std::string>(with.ItemValues.begin() + 1, with.ItemValues.end()), without.ItemValues);

  EXPECT_EQ(P(1, 2).ItemNames, std::vector<std::string>{"甲"});  // another key keeps its package's list

  // The list editor offers the rows as they are when it opens.
  form.LstVwStatus.SetChecked(2, true);
  ASSERT_EQ(OpenEffectParamEditor(form, RowOf(1), 3, {0, 0, 100, 16}, 500), &form.SkillEffectParamEditor.List);
  EXPECT_EQ(form.SkillEffectParamEditor.List.Items().at(2), form.LstVwStatus.Item(2).Caption);
  EXPECT_EQ(form.SkillEffectParamEditor.List.ItemIndex(), 2);
}

TEST_F(EffectLoad, SpecialEffectsAreTheEffectsOfGroupOne) {
  // With no group-1 effect loaded, the list holds only the none entry.
  const std::string list = EffectParam("ValueList", "特效", ListBody(0, {}, "#SFSpecifics#"), 2);
  WritePackage(0, {Effect(5, "无组", {list})});
  LoadEffectPackages(form);
  EXPECT_EQ(P(5, 0).ItemNames, std::vector<std::string>{"-2: 无"});
  EXPECT_EQ(P(5, 0).ItemValues, std::vector<std::string>{"FF FE"});

  // Only group-1 effects 1 and 300 join, sorted by number; a number is written as two hex bytes
  // with the low byte first, so 300 = 0x012C gives 2C 01.
  WritePackage(0, {Effect(300, "火攻", {}, 1), Effect(5, "无组", {list}), Effect(1, "一", {}, 1), Effect(2, "二", {}, 2)});
  ui.answers.push_back(true);
  form.SpBtnEffectRefresh.Click();
  EXPECT_EQ(P(5, 0).ItemNames, (std::vector<std::string>{"-2: 无", "1: 一", "300: 火攻"}));
  EXPECT_EQ(P(5, 0).ItemValues, (std::vector<std::string>{"FF FE", "01 00", "2C 01"}));
  EXPECT_EQ(Cell(5, 0), "特效 = -2: 无");

  // The package tab's list editor is offered the same lists.
  CustomModifyParam package;
  package.Type = "ValueList";
  package.PreList = "#SFSpecifics#";
  // The package tab's editor has a RefreshList callback that fills a ValueList keyed by the same
  // pre-list name with identical values.
  ASSERT_TRUE(form.CMPParamEditor.RefreshList);
  form.CMPParamEditor.RefreshList(package);
  EXPECT_EQ(package.ItemValues, P(5, 0).ItemValues);
}

}  // namespace
}  // namespace kelm
