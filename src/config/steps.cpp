/*
 * Moves values between the main form's controls and one configuration element, in both directions.
 * An Element holds an optional enable check box and a list of Steps. WriteElement and ReadElement
 * visit each step kind and, for value steps, each control kind, reaching the controls through
 * pointers to form members. A step whose attribute name is empty uses the element's own text.
 * Reading follows the element's readOrder when it has one, and the steps' listed order otherwise.
 */
#include "config/steps.h"

#include <cstdint>
#include <string>

#include "common/hex.h"
#include "form/option_panels.h"

namespace kelm::config {
namespace {

// Gathers the lambdas given to std::visit into one callable, so each variant alternative picks the
// operator() overload that takes it.
template <class... F>
struct Overload : F... {
  using F::operator()...;
};
// The deduction guide lets Overload{...} be written without template arguments.
template <class... F>
Overload(F...) -> Overload<F...>;

// A combo box is stored by its item index rather than its text, and a colour panel by its caption.
std::string ValueText(TMainForm& form, const ValueControl& control) {
  return std::visit(
      Overload{
          [&](Member<TCheckBox> m) -> std::string { return BoolText((form.*m).Checked()); },
          [&](Member<TEdit> m) { return (form.*m).Text(); },
          [&](Member<TSpinEdit> m) { return std::to_string((form.*m).Value()); },
          [&](Member<TComboBox> m) { return std::to_string((form.*m).ItemIndex()); },
          [&](Member<TColorPanel> m) { return (form.*m).Caption(); },
          [&](Member<TCheckListBox> m) {
            const TCheckListBox& list = form.*m;
            std::string flags;
            // One character per item in list order; three items with only the second checked give
            // "010".
            for (int i = 0; i < list.Count(); ++i) flags += list.Checked(i) ? '1' : '0';
            return flags;
          },
      },
      control);
}

// The same step can target an attribute or, with an empty name, the element's text.
void Put(ElementWriter& out, std::string_view attr, std::string_view value) {
  if (attr.empty())
    out.SetText(value);
  else
    out.SetAttr(attr, value);
}

// The caption is set first and the colour is then derived from the caption's digits, so the
// panel's colour follows the stored text rather than a separate value.
void SetColor(TMainForm& form, TColorPanel& panel, std::string_view value) {
  panel.SetCaption(std::string(value));
  const std::int32_t color = HexTextToInt(CaptionColorDigits(panel.Caption()));
  SetPanelColor(form, static_cast<std::uint32_t>(color), panel);
}

void ReadValue(TMainForm& form, const ValueStep& step, const ElementReader& in) {
  const bool isText = step.attr.empty();
  // Lambdas, so that only the source this control kind needs is read, from the text or from
  // step.attr.
  const auto text = [&] { return isText ? in.TextOrEmpty() : in.AttrText(step.attr); };
  const auto integer = [&] { return isText ? in.TextInt() : in.AttrInt(step.attr); };
  std::visit(
      Overload{
          [&](Member<TCheckBox> m) {
            // Checked only for exactly "true"; any other text, or a missing value, unchecks the
            // box.
            const bool checked = isText ? in.Text() == std::optional<std::string_view>("true")
                                        : in.Is(step.attr, "true");
            (form.*m).SetChecked(checked);
          },
          [&](Member<TEdit> m) { (form.*m).SetText(std::string(text())); },
          [&](Member<TSpinEdit> m) { (form.*m).SetValue(integer()); },
          [&](Member<TComboBox> m) { (form.*m).SetItemIndex(integer()); },
          [&](Member<TColorPanel> m) { SetColor(form, form.*m, text()); },
          [&](Member<TCheckListBox> m) {
            // Items past the end of the flag string, or whose flag is not '1', are unchecked; "1"
            // on a three-item list checks only the first.
            const std::string flags = isText ? in.TextGbk() : in.AttrGbk(step.attr);
            TCheckListBox& list = form.*m;
            for (int i = 0; i < list.Count(); ++i)
              list.SetChecked(i, static_cast<std::size_t>(i) < flags.size() && flags[i] == '1');
          },
      },
      step.control);
}

// Prefix "c", index 2 and suffix "w" give "c2w".
std::string Numbered(std::string_view prefix, int i, std::string_view suffix) {
  std::string name(prefix);
  name += std::to_string(i);
  name += suffix;
  return name;
}

// Column and row are appended with no separator: prefix "g", column 2, row 3 give "g23".
std::string GridName(std::string_view prefix, int col, int row) {
  return std::string(prefix) + std::to_string(col) + std::to_string(row);
}

void WriteStep(TMainForm& form, const Step& step, ElementWriter& out) {
  std::visit(
      Overload{
          [&](const ValueStep& s) { Put(out, s.attr, ValueText(form, s.control)); },
          [&](const CellRunStep& s) {
            // Only column 1 is stored; row i+1 goes under the attribute numbered i, so count 3
            // covers rows 1 to 3 as indices 0 to 2.
            for (int i = 0; i < s.count; ++i)
              for (const CellPart& p : s.parts)
                out.SetAttr(Numbered(p.prefix, i, p.suffix), (form.*p.list).Cell(1, i + 1));
          },
          [&](const GridStep& s) {
            const TStringGrid& grid = form.*s.grid;
            // Columns run 1..cols and rows 1..rows, so row 0 and column 0 of the grid are never
            // written.
            for (int c = 1; c <= s.cols; ++c)
              for (int r = 1; r <= s.rows; ++r) out.SetAttr(GridName(s.prefix, c, r), grid.Cell(c, r));
          },
          [&](const RadioNumberStep& s) {
            // Only the first button is looked at; when it is unchecked, the second value is
            // written even if the second button is unchecked too.
            const bool first = (form.*s.first.button).Checked();
            Put(out, s.attr, std::to_string(first ? s.first.value : s.second.value));
          },
          [&](const RadioLiteralStep& s) {
            // Each checked choice sets the same attribute; when none is checked, nothing is
            // written.
            for (const RadioChoice& c : s.choices)
              if ((form.*c.button).Checked()) out.SetAttr(s.attr, c.literal);
          },
          [&](const HookStep& s) { s.write(form, out); },
      },
      step);
}

void ReadStep(TMainForm& form, const Step& step, const ElementReader& in) {
  std::visit(
      Overload{
          [&](const ValueStep& s) { ReadValue(form, s, in); },
          [&](const CellRunStep& s) {
            // The mirror of the write: the attribute numbered i fills row i+1 of column 1.
            for (int i = 0; i < s.count; ++i)
              for (const CellPart& p : s.parts)
                (form.*p.list).SetCell(1, i + 1, std::string(in.AttrText(Numbered(p.prefix, i, p.suffix))));
          },
          [&](const GridStep& s) {
            TStringGrid& grid = form.*s.grid;
            for (int c = 1; c <= s.cols; ++c)
              for (int r = 1; r <= s.rows; ++r) {
                // A missing attribute puts the step's fallback text in that cell.
                auto value = in.Attr(GridName(s.prefix, c, r));
                grid.SetCell(c, r, std::string(value ? *value : s.fallback));
              }
          },
          [&](const RadioNumberStep& s) {
            const std::int32_t value = s.attr.empty() ? in.TextInt() : in.AttrInt(s.attr);
            // A value matching neither choice changes no button, unless secondTakesRest sends
            // every other value to the second button.
            if (value == s.first.value)
              (form.*s.first.button).SetChecked(true);
            else if (s.secondTakesRest || value == s.second.value)
              (form.*s.second.button).SetChecked(true);
          },
          [&](const RadioLiteralStep& s) {
            // Each button is set from whether the attribute equals its literal, so an absent or
            // unknown value unchecks every choice.
            for (const RadioChoice& c : s.choices) (form.*c.button).SetChecked(in.Is(s.attr, c.literal));
          },
          [&](const HookStep& s) { s.read(form, in); },
      },
      step);
}

}  // namespace

void WriteElement(TMainForm& form, const Element& element, ElementWriter& out) {
  // The enable attribute is written before any step.
  if (element.enable) out.SetAttr("enable", BoolText((form.*element.enable).Checked()));
  for (const Step& step : element.steps) WriteStep(form, step, out);
}

void ReadElement(TMainForm& form, const Element& element, const ElementReader& in) {
  // The enable switch is set before any step runs.
  if (element.enable) (form.*element.enable).SetChecked(in.Switch());
  if (element.readOrder.empty()) {
    for (const Step& step : element.steps) ReadStep(form, step, in);
  } else {
    // at() raises for an index beyond the steps. A step not listed in readOrder is not read.
    for (int index : element.readOrder) ReadStep(form, element.steps.at(index), in);
  }
}

}  // namespace kelm::config
