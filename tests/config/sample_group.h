/*
 * Defines a test tab holding one control of each kind the schema carries, each with a start value
 * that a read has to change visibly, and the element group that binds those controls to elements.
 * SampleForm joins the tab to the main window, and Own turns a tab member pointer into a
 * main-window Member that the schema steps take. SampleElements lists one entry per kind of step:
 * an element name, an optional switch checkbox, the steps read and written in order, and for Grid
 * an explicit step order. The Rows element goes through the WriteRows and ReadRows hooks, which
 * cast the form back to SampleForm to reach the list view. SampleCatalogue offers this single
 * group as the catalogue that the reader and writer walk.
 */
#pragma once
// A test-only tab with one control of every kind the schema carries, and
// its element group with one entry per kind of step. Shared by the tests,
// the fuzz target and the benchmark of the configuration layer.

#include <string>
#include <vector>

#include "config/catalogue.h"
#include "config/schema.h"
#include "form/main_form.h"

namespace kelm::config::sample {

// Start values are chosen to differ from what the tests write, so a read that changed nothing is
// visible.
struct SampleTab {
  TTabSheet TSSample{"TSSample", "样例"};
  TGroupBox GbxSample{&TSSample, "GbxSample", "样例"};

  TCheckBox CkBxPlain{&GbxSample, "CkBxPlain", "只有开关"};
  TCheckBox CkBxTexted{&GbxSample, "CkBxTexted", "开关和文本"};
  TEdit EdTexted{&GbxSample, "EdTexted", "30"};

  TCheckBox CkBxMixed{&GbxSample, "CkBxMixed", "各种属性"};
  TEdit EdMixedName{&GbxSample, "EdMixedName", "名字"};
  // Arguments are minimum, maximum and start value: -1 is accepted, 99 is clamped to 64, and a
  // failed read leaves 64.
  TSpinEdit EdSpinMixed{&GbxSample, "EdSpinMixed", -1, 64, 64};
  // Five items, starting at index 0.
  TComboBox CbBxMixed{&GbxSample, "CbBxMixed", {"统", "武", "智", "政", "魅"}, 0};
  TCheckBox CkBxMixedSecond{&GbxSample, "CkBxMixedSecond", "第二开关"};
  // The start colour is what a failed colour parse leaves behind.
  TColorPanel PnlMixedColor{&GbxSample, "PnlMixedColor", "#0000FF"};
  TCheckListBox CkLstMixedArea{&GbxSample, "CkLstMixedArea", {"草地", "土", "砂地", "湿地", "毒泉"}};
  TEdit EdMixedText{&GbxSample, "EdMixedText", "文本"};

  TCheckBox CkBxSpin{&GbxSample, "CkBxSpin", "科技"};
  TSpinEdit EdSpinTech{&GbxSample, "EdSpinTech", -1, 64, 64};
  TSpinEdit EdSpinFree{&GbxSample, "EdSpinFree", 0, 0, 0};  // min == max: not clamped

  TCheckBox CkBxRun{&GbxSample, "CkBxRun", "数列"};
  TValueListEditor VLERun{&GbxSample, "VLERun", "项", "值",
                          {{"0", "10"}, {"1", "11"}, {"2", "12"}, {"3", "13"}}};

  // Starts at index 3, the last item.
  TComboBox CbBxLevel{&GbxSample, "CbBxLevel", {"Ｃ", "Ｂ", "Ａ", "Ｓ"}, 3};
  TValueListEditor VLELevelExp{&GbxSample, "VLELevelExp", "达到适性", "需要经验",
                               {{"Ｂ", "150"}, {"Ａ", "200"}, {"Ｓ", "250"}}};

  TCheckBox CkBxPaired{&GbxSample, "CkBxPaired", "交替"};
  TValueListEditor VLEPairA{&GbxSample, "VLEPairA", "A", "值", {{"a0", "1"}, {"a1", "2"}, {"a2", "3"}}};
  TValueListEditor VLEPairB{&GbxSample, "VLEPairB", "B", "值", {{"b0", "4"}, {"b1", "5"}, {"b2", "6"}}};

  TCheckBox CkBxGrid{&GbxSample, "CkBxGrid", "表格"};
  TComboBox CbBxGridScen{&GbxSample, "CbBxGridScen", {"仅战法", "战法和普攻"}, 0};
  // A 4 by 4 grid; the group writes only rows and columns 1 to 3, so row 0 and column 0 stay
  // empty.
  TStringGrid GridSample{&GbxSample, "GridSample", 4, 4};

  TCheckBox CkBxFlag{&GbxSample, "CkBxFlag", "单选文本"};
  TGroupBox GbxFlag{&GbxSample, "GbxFlag", "单选文本"};
  // The trailing true starts this button checked.
  TRadioButton RdBtnFlagOff{&GbxFlag, "RdBtnFlagOff", "关", true};
  TRadioButton RdBtnFlagOn{&GbxFlag, "RdBtnFlagOn", "开"};
  TEdit EdFlagAfter{&GbxSample, "EdFlagAfter", "5"};

  TGroupBox GbxNumber{&GbxSample, "GbxNumber", "单选数字"};
  TRadioButton RdBtnNumberFixed{&GbxNumber, "RdBtnNumberFixed", "固定", true};
  TRadioButton RdBtnNumberScen{&GbxNumber, "RdBtnNumberScen", "剧本"};
  TEdit EdNumberLimit{&GbxSample, "EdNumberLimit", "50000"};

  TCheckBox CkBxLiteral{&GbxSample, "CkBxLiteral", "单选文字"};
  TGroupBox GbxLiteral{&GbxSample, "GbxLiteral", "单选文字"};
  TRadioButton RdBtnLiteralCom{&GbxLiteral, "RdBtnLiteralCom", "电脑", true};
  TRadioButton RdBtnLiteralPly{&GbxLiteral, "RdBtnLiteralPly", "玩家"};
  TRadioButton RdBtnLiteralAll{&GbxLiteral, "RdBtnLiteralAll", "全部"};
  TEdit EdLiteralAfter{&GbxSample, "EdLiteralAfter", "7"};

  TCheckBox CkBxFlags{&GbxSample, "CkBxFlags", "勾选列表"};
  TCheckListBox CkLstFlags{&GbxSample, "CkLstFlags", {"正常", "混乱", "伪报", "挑衅", "恐慌", "中毒", "禁咒"}};

  TListView LstVwRows{&GbxSample, "LstVwRows", {{"编号"}, {"名称"}, {"数值"}}, true};

  // Fills the grid, list box and list view with start contents that differ from what the tests
  // read.
  SampleTab() {
    GridSample.SetCell(1, 1, "1");
    GridSample.SetCell(2, 1, "0.85");
    GridSample.SetCell(1, 2, "1.15");
    CkLstFlags.SetChecked(0, true);
    CkLstFlags.SetChecked(1, true);
    LstVwRows.AddItem({"0", {"枪兵", "100"}, true});
    LstVwRows.AddItem({"1", {"戟兵", "90"}, false});
    LstVwRows.AddItem({"2", {"弩兵", "80"}, true});
    // Counts the switch's click handler, which runs on a real change only.
    CkBxPlain.OnClick = [this] { ++plainClicks; };
  }
  // Read by the repeated-element case, which expects exactly two clicks after two Plain elements.
  int plainClicks = 0;
};

// The main window with the sample tab beside its own.
struct SampleForm : TMainForm, SampleTab {};

// A member of the sample tab as a member of the main window. Sound because
// the schema only ever applies it to a SampleForm.
template <class T>
Member<T> Own(T SampleTab::*member) {
  // A pointer to a SampleTab member converts to a pointer to the same member of SampleForm, since
  // SampleTab is a base of SampleForm; that is then cast to Member<T>.
  return static_cast<Member<T>>(static_cast<T SampleForm::*>(member));
}

// Table rows as list children: Row<caption> with the row's check mark and
// sub items, walked from the last row so the file lists them in row order.
inline void WriteRows(TMainForm& form, ElementWriter& out) {
  // The cast relies on the form passed in being a SampleForm.
  const TListView& list = static_cast<SampleForm&>(form).LstVwRows;
  for (int i = list.Count() - 1; i >= 0; --i) {
    const TListItem& row = list.Item(i);
    ElementWriter child = out.AddChild("Row" + row.Caption);
    // The row's check mark is written as the enable attribute, which ReadRows reads back through
    // Switch.
    child.SetAttr("enable", BoolText(row.Checked));
    for (std::size_t k = 0; k < row.SubItems.size(); ++k)
      child.SetAttr("prop" + std::to_string(k), row.SubItems[k]);
    // Pumps once per row written.
    out.ProcessMessages();
  }
}

// Rebuilds the list from Row0..Row9: a row for each child there is.
inline void ReadRows(TMainForm& form, const ElementReader& in) {
  // The cast relies on the form passed in being a SampleForm.
  TListView& list = static_cast<SampleForm&>(form).LstVwRows;
  // Clears first, so a row missing from the file does not survive the read.
  list.ClearItems();
  // Only numbers 0 to 9 are looked up, in ascending order, so a child such as Row10 is never read
  // and rows come out in number order.
  for (int n = 0; n < 10; ++n) {
    // Asks for the first child with this name, wherever it stands among the children.
    auto child = in.Child("Row" + std::to_string(n));
    if (child) {
      // The caption is the number itself, and Switch gives the check mark.
      TListItem row{std::to_string(n), {}, child->Switch()};
      // Always two sub items, prop0 and prop1; a missing attribute becomes an empty string.
      for (int k = 0; k < 2; ++k) {
        auto value = child->Attr("prop" + std::to_string(k));
        row.SubItems.emplace_back(value ? *value : std::string_view());
      }
      list.AddItem(std::move(row));
    }
    // Pumps on every pass, whether or not the child existed, so a read always pumps ten times
    // here.
    in.ProcessMessages();
  }
}

// Each entry gives an element name, the switch checkbox or nullptr where the element has no
// switch, and its steps in order; Grid adds the order {1, 0} so its cells are handled before scen.
inline const ElementGroup& SampleElements() {
  using F = SampleForm;
  // Built once on first call; later calls return the same group.
  static const ElementGroup group{
      "SampleElements",
      {
          {"Plain", Own(&F::CkBxPlain)},
          {"Texted", Own(&F::CkBxTexted), {Text(Own(&F::EdTexted))}},
          {"Mixed",
           Own(&F::CkBxMixed),
           {Attr("name", Own(&F::EdMixedName)), Attr("spin", Own(&F::EdSpinMixed)),
            Attr("pick", Own(&F::CbBxMixed)), Attr("second", Own(&F::CkBxMixedSecond)),
            Attr("Color", Own(&F::PnlMixedColor)), Attr("area", Own(&F::CkLstMixedArea)),
            Text(Own(&F::EdMixedText))}},
          {"Spin", Own(&F::CkBxSpin), {Text(Own(&F::EdSpinTech)), Attr("free", Own(&F::EdSpinFree))}},
          {"Run", Own(&F::CkBxRun), {Cells("Val", Own(&F::VLERun), 4)}},
          {"Level", nullptr, {Text(Own(&F::CbBxLevel)), Cells("lv", Own(&F::VLELevelExp), 3, "exp")}},
          {"Paired",
           Own(&F::CkBxPaired),
           {PairedCells("DamageA", Own(&F::VLEPairA), "DamageB", Own(&F::VLEPairB), 3)}},
          {"Grid",
           Own(&F::CkBxGrid),
           {Attr("scen", Own(&F::CbBxGridScen)), GridCells("AvsA", Own(&F::GridSample), 3, 3, "1")},
           {1, 0}},
          {"FlagText",
           Own(&F::CkBxFlag),
           {RadioFlag(kText, Own(&F::RdBtnFlagOn), Own(&F::RdBtnFlagOff)),
            Attr("toEx", Own(&F::EdFlagAfter))}},
          {"Number",
           nullptr,
           {RadioByNumber("use", {Own(&F::RdBtnNumberFixed), 0}, {Own(&F::RdBtnNumberScen), 1}),
            Attr("limit", Own(&F::EdNumberLimit))}},
          {"Literal",
           Own(&F::CkBxLiteral),
           {RadioByLiteral("select", {{Own(&F::RdBtnLiteralCom), "COM"},
                                      {Own(&F::RdBtnLiteralPly), "PLY"},
                                      {Own(&F::RdBtnLiteralAll), "ALL"}}),
            Attr("after", Own(&F::EdLiteralAfter))}},
          {"Flags", Own(&F::CkBxFlags), {Text(Own(&F::CkLstFlags))}},
          {"Rows", nullptr, {Hook(WriteRows, ReadRows)}},
      }};
  return group;
}

inline Catalogue SampleCatalogue() {
  // Static, so the array the Catalogue is built from lasts for the whole program.
  static const ElementGroup* const groups[] = {&SampleElements()};
  return groups;
}

}  // namespace kelm::config::sample
