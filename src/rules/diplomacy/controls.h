/*
 * Declares the diplomacy tab as one struct of controls, each built with its parent, name and
 * caption, so the parent pointers tie the sheet, its two group boxes and their labels, edits and
 * check boxes into a tree. Edits also get their default text, a key filter and a number. The
 * constructor then breaks the alliance-income rows into lines. The option tables hold references
 * into one such struct, and the site table builds its own.
 */
#pragma once
// Controls of tab TSDiplomacy, by group box in the order the tab shows them.
// Read by WriteDiplomacyRules and by the tab's configuration elements.

#include "form/controls.h"

namespace kelm {

// Members are built in declaration order, so the sheet and each group box exist before the
// controls that are given their addresses as parents.
struct DiplomacyTab {
  TTabSheet TSDiplomacy{"TSDiplomacy", "外交"};

  // --- 外交规则 ---
  TGroupBox GroupBox56{&TSDiplomacy, "GroupBox56", "外交规则"};
  TCheckBox CkBxAllianceProfit{&GroupBox56, "CkBxAllianceProfit", "每月同盟收益:"};
  TLabel LblAllianceProfitTC{&GroupBox56, "LblAllianceProfitTC", "都城科研系数"};
  // The trailing number is 3 for edits whose messages cap them at 100 or 500, and 5 for the costs,
  // whose cap of 10000 has five digits.
  TEdit EdAllianceProfitTC{&GroupBox56, "EdAllianceProfitTC", "20", KeyFilter::FamousRemark, 3};
  TLabel LblAllianceProfitTN{&GroupBox56, "LblAllianceProfitTN", "邻城科研系数"};
  TEdit EdAllianceProfitTN{&GroupBox56, "EdAllianceProfitTN", "10", KeyFilter::FamousRemark, 3};
  TLabel LblAllianceProfitMC{&GroupBox56, "LblAllianceProfitMC", "都城贸易系数"};
  TEdit EdAllianceProfitMC{&GroupBox56, "EdAllianceProfitMC", "20", KeyFilter::FamousRemark, 3};
  TLabel LblAllianceProfitMN{&GroupBox56, "LblAllianceProfitMN", "邻城贸易系数"};
  TEdit EdAllianceProfitMN{&GroupBox56, "EdAllianceProfitMN", "10", KeyFilter::FamousRemark, 3};
  TLabel LblAllianceProfitMF{&GroupBox56, "LblAllianceProfitMF", "浮动比例"};
  // The writer does not use MF as a coefficient of its own but as a percentage of MC and MN: with
  // the defaults 20 and 50, the capital's spread comes out at 10.
  TEdit EdAllianceProfitMF{&GroupBox56, "EdAllianceProfitMF", "50", KeyFilter::FamousRemark, 3};
  TLabel LblAPScholar{&GroupBox56, "LblAPScholar", "学术城市额外获得技巧"};
  TEdit EdAPScholar{&GroupBox56, "EdAPScholar", "50", KeyFilter::FamousRemark, 3};
  TLabel LblAPScholarNote{&GroupBox56, "LblAPScholarNote", "（须开启城市特性）"};
  TLabel LblAPCommerce{&GroupBox56, "LblAPCommerce", "商贸城市额外获得资金"};
  TEdit EdAPCommerce{&GroupBox56, "EdAPCommerce", "50", KeyFilter::FamousRemark, 3};
  TLabel LblAPCommerceNote{&GroupBox56, "LblAPCommerceNote", "（须开启城市特性）"};
  TCheckBox CkBxKeepFriendship{&GroupBox56, "CkBxKeepFriendship", "同盟时不会日常降低友好度"};
  TCheckBox CkBxAllianceBreak{&GroupBox56, "CkBxAllianceBreak", "友好度低时自动解盟"};
  TCheckBox CkBxAmicableCost{&GroupBox56, "CkBxAmicableCost", "亲善耗费资金"};
  TEdit EdAmicableCost{&GroupBox56, "EdAmicableCost", "1000", KeyFilter::FamousRemark, 5};

  // --- 计略规则 ---
  TGroupBox GroupBox52{&TSDiplomacy, "GroupBox52", "计略规则"};
  // The effect edits are declared before the cost edits here, but the configuration lists the
  // costs first, and both option tables read the edits as rumor, rebell, faction.
  TCheckBox CkBxRuseEffect{&GroupBox52, "CkBxRuseEffect", "计略效果参数:"};
  TLabel LblRumor{&GroupBox52, "LblRumor", "流言"};
  TEdit EdRumor{&GroupBox52, "EdRumor", "10", KeyFilter::FamousRemark, 3};
  TLabel LblRebell{&GroupBox52, "LblRebell", "驱虎"};
  TEdit EdRebell{&GroupBox52, "EdRebell", "8", KeyFilter::FamousRemark, 3};
  TLabel LblFaction{&GroupBox52, "LblFaction", "二虎"};
  TEdit EdFaction{&GroupBox52, "EdFaction", "10", KeyFilter::FamousRemark, 3};
  TCheckBox CkBxRuseCost{&GroupBox52, "CkBxRuseCost", "计略耗费资金:"};
  TLabel LblRumorCost{&GroupBox52, "LblRumorCost", "流言"};
  TEdit EdRumorCost{&GroupBox52, "EdRumorCost", "200", KeyFilter::FamousRemark, 5};
  TLabel LblRebellCost{&GroupBox52, "LblRebellCost", "驱虎"};
  TEdit EdRebellCost{&GroupBox52, "EdRebellCost", "200", KeyFilter::FamousRemark, 5};
  TLabel LblFactionCost{&GroupBox52, "LblFactionCost", "二虎"};
  TEdit EdFactionCost{&GroupBox52, "EdFactionCost", "200", KeyFilter::FamousRemark, 5};

  DiplomacyTab() {
    // The income's values in three lines: research, trade, the city bonuses.
    LblAllianceProfitMC.NewLine = true;
    LblAPScholar.NewLine = true;
  }
  // Each control is given the address of a member of this same object as its parent, so a copy's
  // controls would still be tied to the source's sheet and group boxes.
  DiplomacyTab(const DiplomacyTab&) = delete;
  DiplomacyTab& operator=(const DiplomacyTab&) = delete;
};

}  // namespace kelm
