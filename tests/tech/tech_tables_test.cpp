// The technology tables' handlers: numbering and limits, the dialogs'
// choice lists, deleting with its references, the series cascade, the
// grid's menu and the spin edits' hint.
#include "tech/tech_tables.h"

#include <gtest/gtest.h>

#include "tech/tech_fixture.h"
#include "tech/tech_table_rules.h"

namespace kelm::test {
namespace {

using TableHandlers = TechFixture;

TEST_F(TableHandlers, ANewCommonTechnologyTakesTheLowestFreeNumberAndIsSortedIn) {
  AddCommonUpTo(45);
  SelectCommon(40);
  ui.answers = {true};
  NTechCDeleteClick(form);
  AnswerDialog<TTechCForm>([](TTechCForm& d) {
    EXPECT_EQ(d.EdNumber.Text(), "40");
    EXPECT_EQ(d.EdFund.Value(), 1000);
    EXPECT_EQ(d.EdPoint.Value(), 1000);
    EXPECT_EQ(d.EdPeriod.Value(), 1);
    d.EdName.SetText("新政");
  });
  NTechCCreateClick(form);
  const std::vector<std::string> captions = Captions(form.LstVwTechC);
  ASSERT_EQ(captions.size(), 46u);
  EXPECT_EQ(captions[39], "39");
  EXPECT_EQ(captions[40], "40");
  EXPECT_EQ(captions[41], "41");
  EXPECT_EQ(TechCell(Common(40), common_col::kName), "新政");
}

TEST_F(TableHandlers, ACreatedRowHoldsTheDialogsFieldsAndTheFirstEmptyCell) {
  AnswerDialog<TTechCForm>([](TTechCForm& d) {
    d.EdName.SetText("连弩");
    d.CbBxType.SetItemIndex(2);
    d.CbBxLevel.SetItemIndex(4);
    d.CbBxPreTech.SetItemIndex(11);  // "10: 强弩"
    d.EdFund.SetValue(7000);
    d.EdPoint.SetValue(8000);
    d.EdPeriod.SetValue(12);
    d.MmDescription.SetText("一次射出三箭");
  });
  NTechCCreateClick(form);
  EXPECT_EQ(Common(36), (TListItem{"36", {"连弩", "弩兵", "5", "7000", "8000", "12", "10", "一次射出三箭", "0105", "2"}}));
  EXPECT_EQ(Panel("0105").Number(), 36);
  EXPECT_EQ(Panel("0105").Caption(), "连弩");
  EXPECT_TRUE(Panel("0105").Visible());
  EXPECT_EQ(Panel("0105").Color(), TechSeriesColor(form.LstVwTechS.Items(), 2));
}

TEST_F(TableHandlers, AFullListRefusesBeforeAnyDialogOpens) {
  struct Case {
    const char* name;
    std::function<void(TableHandlers&)> fill;
    void (*create)(TMainForm&);
    const char* message;
  };
  const Case cases[] = {
      {"common", [](TableHandlers& t) { t.AddCommonUpTo(63); }, NTechCCreateClick, kCommonTechFull},
      {"common from the grid",
       [](TableHandlers& t) {
         t.AddCommonUpTo(63);
         PnlTechContextPopup(t.form, t.Panel("1006"));
       },
       NTechDCreateClick, kCommonTechFull},
      {"exclusive",
       [](TableHandlers& t) {
         for (int n = 0; n < kExclusiveTechLimit; ++n) t.form.LstVwTechE.AddItem(ExclusiveRow(n));
       },
       NTechECreateClick, kExclusiveTechFull},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui.messages.clear();
    ui.modalForms.clear();
    form.LstVwTechC.ClearItems();
    form.LstVwTechE.ClearItems();
    for (TListItem& row : DefaultCommonTechRows()) form.LstVwTechC.AddItem(row);
    RebuildTechLayout(form);
    c.fill(*this);
    const auto before = form.LstVwTechC.Items();
    c.create(form);
    EXPECT_EQ(ui.messages, std::vector<std::string>{c.message});
    EXPECT_TRUE(ui.modalForms.empty());
    EXPECT_EQ(form.LstVwTechC.Items(), before);
  }
}

TEST_F(TableHandlers, DeletingABuiltInTechnologyAsksAndThenRefuses) {
  SelectCommon(35);
  ui.answers = {true};
  NTechCDeleteClick(form);
  EXPECT_EQ(ui.questions, std::vector<std::string>{kAskDeleteCommon});
  EXPECT_EQ(ui.messages, std::vector<std::string>{kBuiltInTechDelete});
  EXPECT_EQ(form.LstVwTechC.Count(), 36);
  EXPECT_EQ(Panel("0904").Number(), 35);
}

TEST_F(TableHandlers, DeletingSetsTheReferencesToItToNoneAndSaysSo) {
  form.LstVwTechC.AddItem(CommonRow(36, 0, 5, 3, "0105"));
  form.LstVwTechC.AddItem(CommonRow(37, 0, 6, 36, "0106"));
  form.LstVwTechC.AddItem(CommonRow(38, 1, 5, 7, "0205"));
  form.LstVwTechE.AddItem(ExclusiveRow(0, 36, 5));
  form.LstVwTechE.AddItem(ExclusiveRow(1, 7, 36));
  RebuildTechLayout(form);
  SelectCommon(36);
  ui.answers = {true};
  NTechCDeleteClick(form);

  ASSERT_EQ(ui.questions.size(), 1u);
  EXPECT_NE(ui.questions[0].find("1项公共科技将改为无前置科技"), std::string::npos) << ui.questions[0];
  EXPECT_NE(ui.questions[0].find("2处解锁科技"), std::string::npos) << ui.questions[0];
  EXPECT_EQ(FindTechRow(form.LstVwTechC, 36), -1);
  EXPECT_TRUE(Panel("0105").Empty());
  EXPECT_FALSE(Panel("0105").Visible());
  EXPECT_EQ(TechCell(Common(37), common_col::kPrerequisite), "-1");
  EXPECT_EQ(TechCell(Common(38), common_col::kPrerequisite), "7");
  EXPECT_EQ(TechCell(form.LstVwTechE.Item(0), exclusive_col::kUnlock1), "-1");
  EXPECT_EQ(TechCell(form.LstVwTechE.Item(0), exclusive_col::kUnlock2), "5");
  EXPECT_EQ(TechCell(form.LstVwTechE.Item(1), exclusive_col::kUnlock2), "-1");

  // The freed number goes to the next technology, which nothing refers to.
  AnswerDialog<TTechCForm>([](TTechCForm& d) { d.EdName.SetText("后来者"); });
  NTechCCreateClick(form);
  EXPECT_EQ(TechCell(Common(36), common_col::kName), "后来者");
  EXPECT_EQ(TechCell(Common(37), common_col::kPrerequisite), "-1");
}

TEST_F(TableHandlers, CancellingAQuestionOrADialogChangesNothing) {
  form.LstVwTechC.AddItem(CommonRow(36, 0, 5, 3, "0105"));
  form.LstVwTechE.AddItem(ExclusiveRow(0));
  RebuildTechLayout(form);
  const TechTables before = CurrentTechTables(form);
  SelectCommon(36);
  form.LstVwTechE.Select(0);
  ui.answers = {false, false};
  NTechCDeleteClick(form);
  NTechEDeleteClick(form);
  NTechCModifyClick(form);
  NTechEModifyClick(form);
  form.LstVwTechS.Select(0);
  LstVwTechSDblClick(form);
  NTechCCreateClick(form);
  EXPECT_EQ(ui.modalForms, (std::vector<std::string>{"TechCForm", "TechEForm", "TechSForm", "TechCForm"}));
  EXPECT_EQ(CurrentTechTables(form), before);
}

TEST_F(TableHandlers, AMissingReferenceOpensAsNoneAndIsStoredAsMinusOne) {
  form.LstVwTechC.AddItem(CommonRow(36, 0, 5, 50, "0105"));  // 50 was deleted
  TListItem exclusive = ExclusiveRow(0, 3, 55);
  exclusive.SubItems[exclusive_col::kEffect1] = "700";       // not among the effects
  exclusive.SubItems[exclusive_col::kEffect1 + 1] = "12";
  form.LstVwTechE.AddItem(exclusive);
  form.LstVwSkillEffect.AddItem({"12", {"攻击提升", "说明"}});
  form.LstVwSkillEffect.AddItem({"31", {"防御提升", "说明"}});
  RebuildTechLayout(form);

  SelectCommon(36);
  AnswerDialog<TTechCForm>([](TTechCForm& d) {
    EXPECT_EQ(d.CbBxPreTech.ItemIndex(), 0);
    EXPECT_EQ(d.CbBxPreTech.Text(), "无");
  });
  NTechCModifyClick(form);
  EXPECT_EQ(TechCell(Common(36), common_col::kPrerequisite), "-1");

  form.LstVwTechE.Select(0);
  AnswerDialog<TTechEForm>([](TTechEForm& d) {
    EXPECT_EQ(d.CbBxNeedTech1.Text(), "3: 精锐枪兵");
    EXPECT_EQ(d.CbBxNeedTech2.Text(), "无");
    EXPECT_EQ(d.CbBxEffect1.Text(), "无");
    EXPECT_EQ(d.CbBxEffect2.Text(), "12: 攻击提升");
    EXPECT_EQ(d.CbBxEffect3.Items(), (std::vector<std::string>{"无", "12: 攻击提升", "31: 防御提升"}));
    d.CbBxEffect3.SetItemIndex(2);
  });
  NTechEModifyClick(form);
  EXPECT_EQ(form.LstVwTechE.Item(0).SubItems,
            (std::vector<std::string>{"专属0", "枪兵", "说明", "3", "-1", "-1", "12", "31", "-1", "0"}));
}

TEST_F(TableHandlers, ATechnologyCannotBeItsOwnPrerequisite) {
  SelectCommon(5);
  ui.onShowModal = [](TForm& shown) {
    auto& d = dynamic_cast<TTechCForm&>(shown);
    d.CbBxPreTech.SetItemIndex(d.PreTechMap.PositionOfId(5));
    d.BtnOK.Click();
    EXPECT_NE(d.Outcome(), ModalResult::Ok);
    d.CbBxPreTech.SetItemIndex(d.PreTechMap.PositionOfId(4));
    d.BtnOK.Click();
    return d.Outcome();
  };
  NTechCModifyClick(form);
  EXPECT_EQ(ui.messages, std::vector<std::string>{kOwnPrerequisite});
  EXPECT_EQ(TechCell(Common(5), common_col::kPrerequisite), "4");
}

TEST_F(TableHandlers, ModifyingKeepsTheNumberAndCellAndUpdatesThePanel) {
  SelectCommon(9);
  AnswerDialog<TTechCForm>([](TTechCForm& d) {
    EXPECT_EQ(d.EdName.Text(), "还射");
    EXPECT_EQ(d.CbBxType.ItemIndex(), 2);
    EXPECT_EQ(d.CbBxLevel.ItemIndex(), 1);
    EXPECT_EQ(d.CbBxPreTech.Text(), "8: 锻炼弩兵");
    EXPECT_EQ(d.EdFund.Value(), 2000);
    d.EdName.SetText("反射");
    d.CbBxType.SetItemIndex(7);
  });
  NTechCModifyClick(form);
  EXPECT_EQ(Common(9).Caption, "9");
  EXPECT_EQ(CellOf(9), "0302");
  EXPECT_EQ(TechCell(Common(9), common_col::kSeriesName), "火攻");
  EXPECT_EQ(Panel("0302").Caption(), "反射");
  EXPECT_EQ(Panel("0302").Color(), TechSeriesColor(form.LstVwTechS.Items(), 7));
}

TEST_F(TableHandlers, RenamingASeriesReachesOnlyItsRowsAndRecoloursTheirPanels) {
  form.LstVwTechE.AddItem(ExclusiveRow(0));  // series 0
  TListItem other = ExclusiveRow(1);
  other.SubItems[exclusive_col::kSeries] = "1";
  form.LstVwTechE.AddItem(other);
  std::vector<std::int64_t> before;
  for (int n = 0; n < 36; ++n) before.push_back(Panel(CellOf(n)).Color());
  form.LstVwTechS.Select(0);
  AnswerDialog<TTechSForm>([](TTechSForm& d) {
    EXPECT_EQ(d.EdIndex.Text(), "0");
    EXPECT_EQ(d.EdName.Text(), "枪兵");
    d.EdName.SetText("长枪");
    d.CbBxAbility.SetItemIndex(1);
    d.CbBxColor.SetItemIndex(8);
  });
  LstVwTechSDblClick(form);
  EXPECT_EQ(form.LstVwTechS.Item(0).SubItems, (std::vector<std::string>{"长枪", "武力", "黄", "1", "8"}));
  const std::uint32_t yellow = 0xA0F0F0;
  for (int n = 0; n < 36; ++n) {
    const bool mine = n < 4;
    EXPECT_EQ(TechCell(Common(n), common_col::kSeriesName) == "长枪", mine) << n;
    EXPECT_EQ(Panel(CellOf(n)).Color(), mine ? yellow : before[n]) << n;
  }
  EXPECT_EQ(TechCell(form.LstVwTechE.Item(0), exclusive_col::kSeriesName), "长枪");
  EXPECT_EQ(TechCell(form.LstVwTechE.Item(1), exclusive_col::kSeriesName), "枪兵");
}

TEST_F(TableHandlers, ExclusiveTechnologiesAreNumberedAndDeletedFreely) {
  form.LstVwTechE.AddItem(ExclusiveRow(0));
  form.LstVwTechE.AddItem(ExclusiveRow(2));
  AnswerDialog<TTechEForm>([](TTechEForm& d) {
    EXPECT_EQ(d.EdNumber.Text(), "1");
    d.EdName.SetText("霸业");
    d.CbBxNeedTech1.SetItemIndex(36);  // "35: 掌握人心"
  });
  NTechECreateClick(form);
  EXPECT_EQ(Captions(form.LstVwTechE), (std::vector<std::string>{"0", "1", "2"}));
  EXPECT_EQ(form.LstVwTechE.Item(1).SubItems,
            (std::vector<std::string>{"霸业", "枪兵", "", "35", "-1", "-1", "-1", "-1", "-1", "0"}));
  form.LstVwTechE.Select(0);
  ui.answers = {true};
  NTechEDeleteClick(form);
  EXPECT_EQ(ui.questions, std::vector<std::string>{kAskDeleteExclusive});
  EXPECT_EQ(Captions(form.LstVwTechE), (std::vector<std::string>{"1", "2"}));
}

TEST_F(TableHandlers, TheGridMenuFollowsThePanelItOpensOver) {
  struct Case {
    const char* cell;
    bool create, modify, remove;
  };
  form.LstVwTechC.AddItem(CommonRow(36, 0, 5, 3, "0105"));
  RebuildTechLayout(form);
  const Case cases[] = {{"0A03", true, false, false}, {"0101", false, true, false},
                        {"0904", false, true, false}, {"0105", false, true, true}};
  for (const Case& c : cases) {
    PnlTechContextPopup(form, Panel(c.cell));
    EXPECT_EQ(form.TechGrid.ContextTechPanel, &Panel(c.cell));
    EXPECT_EQ(form.PopMenuTechD.Find("NTechDCreate")->Enabled, c.create) << c.cell;
    EXPECT_EQ(form.PopMenuTechD.Find("NTechDModify")->Enabled, c.modify) << c.cell;
    EXPECT_EQ(form.PopMenuTechD.Find("NTechDDelete")->Enabled, c.remove) << c.cell;
  }
}

TEST_F(TableHandlers, CreatingOnTheGridUsesThatCellAndDeletingABuiltInThereAsksNothing) {
  PnlTechContextPopup(form, Panel("0A03"));
  AnswerDialog<TTechCForm>([](TTechCForm& d) { d.EdName.SetText("屯田"); });
  NTechDCreateClick(form);
  EXPECT_EQ(CellOf(36), "0A03");
  EXPECT_EQ(Panel("0A03").Number(), 36);

  PnlTechContextPopup(form, Panel("0202"));
  NTechDDeleteClick(form);
  EXPECT_TRUE(ui.questions.empty());
  EXPECT_EQ(ui.messages, std::vector<std::string>{kBuiltInTechDelete});

  PnlTechContextPopup(form, Panel("0A03"));
  ui.answers = {true};
  NTechDDeleteClick(form);
  EXPECT_EQ(FindTechRow(form.LstVwTechC, 36), -1);
  EXPECT_TRUE(Panel("0A03").Empty());
  // The remembered panel no longer fits modify or delete.
  NTechDModifyClick(form);
  NTechDDeleteClick(form);
  EXPECT_EQ(ui.modalForms.size(), 1u);
  EXPECT_EQ(ui.questions.size(), 1u);
}

TEST_F(TableHandlers, TheSpinEditHintNamesTheTechnologyOfItsNumber) {
  form.LstVwTechC.DeleteItem(FindTechRow(form.LstVwTechC, 20));
  struct Case {
    int value;
    const char* hint;
  };
  const Case cases[] = {{64, "无须科技"}, {-1, "无"}, {20, "无"}, {21, "石造建筑"}, {0, "锻炼枪兵"}};
  TSpinEdit spin(nullptr, "EdSpinTechTest", -1, 64, 0);
  for (const Case& c : cases) {
    spin.SetValue(c.value);
    EdSpinTechMouseMove(form, spin);
    EXPECT_EQ(spin.Hint(), c.hint) << c.value;
  }
}

TEST_F(TableHandlers, TheShowSwitchFollowsTheExpandSwitch) {
  EXPECT_FALSE(form.CkBxShowExclusiveTech.Enabled());
  form.CkBxExpandTech.SetChecked(true);
  EXPECT_TRUE(form.CkBxShowExclusiveTech.Enabled());
  form.CkBxShowExclusiveTech.SetChecked(true);
  form.CkBxExpandTech.SetChecked(false);
  EXPECT_FALSE(form.CkBxShowExclusiveTech.Enabled());
  EXPECT_TRUE(form.CkBxShowExclusiveTech.Checked());
}

}  // namespace
}  // namespace kelm::test
