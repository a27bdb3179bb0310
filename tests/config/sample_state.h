#pragma once
// The state of the sample tab as text lines, and a fixture that gives every
// value control of it a value no other control has.

#include <string>
#include <vector>

#include "form/option_panels.h"
#include "sample_group.h"

namespace kelm::config::sample {

inline std::vector<std::string> Snapshot(const SampleForm& f) {
  std::vector<std::string> out;
  const auto add = [&](const TControl& c, const std::string& value) {
    out.push_back(c.Name() + "=" + value);
  };
  for (const TCheckBox* c : {&f.CkBxPlain, &f.CkBxTexted, &f.CkBxMixed, &f.CkBxMixedSecond,
                             &f.CkBxSpin, &f.CkBxRun, &f.CkBxPaired, &f.CkBxGrid, &f.CkBxFlag,
                             &f.CkBxLiteral, &f.CkBxFlags})
    add(*c, c->Checked() ? "checked" : "unchecked");
  for (const TEdit* c : {&f.EdTexted, &f.EdMixedName, &f.EdMixedText, &f.EdFlagAfter,
                         &f.EdNumberLimit, &f.EdLiteralAfter})
    add(*c, "[" + c->Text() + "]");
  for (const TSpinEdit* c : {&f.EdSpinMixed, &f.EdSpinTech, &f.EdSpinFree}) add(*c, std::to_string(c->Value()));
  for (const TComboBox* c : {&f.CbBxMixed, &f.CbBxLevel, &f.CbBxGridScen}) add(*c, std::to_string(c->ItemIndex()));
  add(f.PnlMixedColor, f.PnlMixedColor.Caption() + " colour " + std::to_string(f.PnlMixedColor.Color()) +
                           " font " + std::to_string(f.PnlMixedColor.FontColor()));
  for (const TCheckListBox* c : {&f.CkLstMixedArea, &f.CkLstFlags}) {
    std::string flags;
    for (int i = 0; i < c->Count(); ++i) flags += c->Checked(i) ? '1' : '0';
    add(*c, flags);
  }
  for (const TValueListEditor* c : {&f.VLERun, &f.VLELevelExp, &f.VLEPairA, &f.VLEPairB})
    for (int row = 0; row < c->RowCount(); ++row) add(*c, std::to_string(row) + " " + c->Key(row) + "=" + c->Value(row));
  for (int col = 0; col < f.GridSample.ColCount(); ++col)
    for (int row = 0; row < f.GridSample.RowCount(); ++row)
      add(f.GridSample, std::to_string(col) + "," + std::to_string(row) + "=" + f.GridSample.Cell(col, row));
  for (const TRadioButton* c : {&f.RdBtnFlagOff, &f.RdBtnFlagOn, &f.RdBtnNumberFixed, &f.RdBtnNumberScen,
                                &f.RdBtnLiteralCom, &f.RdBtnLiteralPly, &f.RdBtnLiteralAll})
    add(*c, c->Checked() ? "checked" : "unchecked");
  for (const TListItem& row : f.LstVwRows.Items()) {
    std::string line = row.Caption + (row.Checked ? " checked" : " unchecked");
    for (const std::string& sub : row.SubItems) line += " [" + sub + "]";
    add(f.LstVwRows, line);
  }
  return out;
}

// Every value control gets a value that differs from its start value and
// from every other control's; `flip` inverts every check state, so a swap
// of two check boxes shows in one of the two fixtures. The texts hold what
// XML must escape, control characters, blanks at both ends, CJK and
// nothing at all.
inline void SetDistinctValues(SampleForm& f, bool flip = false) {
  const auto check = [&](TCheckBox& c, bool on) { c.SetChecked(on != flip); };
  check(f.CkBxPlain, true);
  check(f.CkBxTexted, false);
  check(f.CkBxMixed, true);
  check(f.CkBxMixedSecond, false);
  check(f.CkBxSpin, true);
  check(f.CkBxRun, false);
  check(f.CkBxPaired, true);
  check(f.CkBxGrid, false);
  check(f.CkBxFlag, true);
  check(f.CkBxLiteral, false);
  check(f.CkBxFlags, true);

  f.EdTexted.SetText("");
  f.EdMixedName.SetText("a&b<c>d\"e'f]]>");
  f.EdMixedText.SetText("  blanks at both ends  ");
  f.EdFlagAfter.SetText("tab\there");
  f.EdNumberLimit.SetText("line1\r\nline2\nline3\r");
  f.EdLiteralAfter.SetText("ctl\x7f\xc2\x85 文字 &amp;");  // DEL and NEL: XML 1.0 carries them

  f.EdSpinMixed.SetValue(17);
  f.EdSpinTech.SetValue(-1);
  f.EdSpinFree.SetValue(-5000);
  f.CbBxMixed.SetItemIndex(3);
  f.CbBxLevel.SetItemIndex(1);
  f.CbBxGridScen.SetItemIndex(-1);

  f.PnlMixedColor.SetCaption(ColorCaption(0x123456));
  SetPanelColor(f, 0x123456, f.PnlMixedColor);

  for (int i = 0; i < f.CkLstMixedArea.Count(); ++i) f.CkLstMixedArea.SetChecked(i, (i % 2 == 0) != flip);
  for (int i = 0; i < f.CkLstFlags.Count(); ++i) f.CkLstFlags.SetChecked(i, (i % 3 == 1) != flip);

  int n = 0;
  for (TValueListEditor* c : {&f.VLERun, &f.VLELevelExp, &f.VLEPairA, &f.VLEPairB})
    for (int row = 1; row < c->RowCount(); ++row) c->SetCell(1, row, c->Name() + " cell " + std::to_string(++n));
  for (int col = 1; col < 4; ++col)
    for (int row = 1; row < 4; ++row) f.GridSample.SetCell(col, row, std::to_string(col) + "." + std::to_string(row));

  (flip ? f.RdBtnFlagOff : f.RdBtnFlagOn).SetChecked(true);
  (flip ? f.RdBtnNumberFixed : f.RdBtnNumberScen).SetChecked(true);
  (flip ? f.RdBtnLiteralAll : f.RdBtnLiteralPly).SetChecked(true);

  f.LstVwRows.ClearItems();
  f.LstVwRows.AddItem({"3", {"骑兵", "130"}, !flip});
  f.LstVwRows.AddItem({"7", {"", "70"}, flip});
}

}  // namespace kelm::config::sample
