/*
 * Flattens a control tree into one text record per control and compares two such flattenings. Dump
 * walks the tree depth first from the root and skips any control named in the skip set, together
 * with everything under it. For each control it writes the fields every control has, and DumpKind
 * then adds the fields of its kind, all through a Fields writer that appends "field=value" lines
 * to one string. FirstDifference walks two dumps in step and reports the first name mismatch or
 * the first differing line; only when the shared part matches does it report a difference in
 * control count.
 */
#pragma once
// What a window shows, control by control, read through the controls'
// public getters: per control its kind, caption, hint, size, colours,
// enabled and shown state, and what its kind holds (check, text, value and
// range, items and index, cells, rows with captions, sub items, check marks
// and selection, active page, menu entries). Not the Tags: writers hand
// values on in them. Two dumps compare field by field; the first field that
// differs is named with its control.
//
//   const test::WindowDump before = test::DumpWindow(form);
//   form.BtnApplyClick();
//   if (auto d = test::FirstDifference(before, test::DumpWindow(form))) ADD_FAILURE() << *d;

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "form/controls.h"

namespace kelm::test {

// One control's record: its name and all of its field lines in one string. Defaulted equality
// compares both, and FirstDifference uses it to pass over unchanged controls before splitting any
// lines.
struct ControlDump {
  std::string name;
  std::string fields;  // "field=value" lines
  bool operator==(const ControlDump&) const = default;
};
using WindowDump = std::vector<ControlDump>;

namespace window_dump {

// Fields as lines, "field=value": numbers as they are, texts quoted, so
// that no field runs into the next.
class Fields {
 public:
  // Holds a reference to the caller's string, so that string must outlive the writer. Every call
  // appends to it and none clears it.
  explicit Fields(std::string& out) : out_(out) {}
  Fields& Key(std::string_view field) {
    out_.append(field);
    out_ += '=';
    return *this;
  }
  // An indexed key such as row3= for field row and index 3, so the repeated fields of one control
  // stay on distinct lines.
  Fields& Key(std::string_view field, std::int64_t index) {
    out_.append(field);
    Num(index);
    out_ += '=';
    return *this;
  }
  Fields& Num(std::int64_t value) {
    char digits[24];
    // A 24-character buffer holds any int64 in decimal, where the longest value, the minimum,
    // takes 20 characters. The returned ptr therefore always lies inside the buffer.
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out_.append(digits, end);
    return *this;
  }
  Fields& Flag(bool on) {
    out_ += on ? '1' : '0';
    return *this;
  }
  Fields& Raw(std::string_view text) {
    out_.append(text);
    return *this;
  }
  // Quotes and backslashes are escaped so that a text's closing quote is unambiguous, and CR and
  // LF are escaped so that a text never breaks the one-field-per-line layout that FirstDifference
  // splits on. For example, a"b followed by a newline is written as "a\"b\n", with a literal
  // backslash before the n.
  Fields& Text(std::string_view text) {
    out_ += '"';
    for (const char c : text) {
      switch (c) {
        case '"': out_ += "\\\""; break;
        case '\\': out_ += "\\\\"; break;
        case '\n': out_ += "\\n"; break;
        case '\r': out_ += "\\r"; break;
        default: out_ += c;
      }
    }
    out_ += '"';
    return *this;
  }
  // A bracketed, comma-separated list of quoted texts: {"a","b"} gives ["a","b"] and an empty
  // vector gives []. Because each item is quoted, a comma inside an item cannot be mistaken for
  // the separator.
  Fields& Texts(const std::vector<std::string>& texts) {
    out_ += '[';
    for (std::size_t i = 0; i < texts.size(); ++i) {
      if (i) out_ += ',';
      Text(texts[i]);
    }
    out_ += ']';
    return *this;
  }
  // Closes the current field line; a field not ended with this would run into the next field on
  // the same line.
  void End() { out_ += '\n'; }

 private:
  std::string& out_;
};

// Writes the two flags, a count line, one line per column, the item count, one line per row with
// its caption, sub items and check mark, and finally the selected index and the selected rows.
inline void DumpListView(Fields& f, const TListView& list) {
  f.Key("checkBoxes").Flag(list.CheckBoxes).End();
  f.Key("multiSelect").Flag(list.MultiSelect).End();
  f.Key("columns").Num(static_cast<std::int64_t>(list.Columns.size())).End();
  for (std::size_t c = 0; c < list.Columns.size(); ++c) {
    const TListColumn& column = list.Columns[c];
    // The column line is built over two statements, and End comes only after maxWidth, so caption,
    // width, minWidth and maxWidth all share one space-separated line.
    f.Key("column", static_cast<std::int64_t>(c)).Text(column.caption).Raw(" ").Num(column.width).Raw(" ");
    f.Num(column.minWidth).Raw(" ").Num(column.maxWidth).End();
  }
  f.Key("count").Num(list.Count()).End();
  for (int r = 0; r < list.Count(); ++r) {
    const TListItem& item = list.Item(r);
    // An unchecked row adds nothing after its sub items, so a change in check state shows up as a
    // different row line.
    f.Key("row", r).Text(item.Caption).Raw(" ").Texts(item.SubItems).Raw(item.Checked ? " checked" : "").End();
  }
  f.Key("selected").Num(list.Selected).End();
  f.Key("selectedRows");
  // Each selected row is followed by a space: rows 1 and 4 give "selectedRows=1 4 " and no
  // selection gives "selectedRows=" alone.
  for (const int r : list.SelectedRows()) f.Num(r).Raw(" ");
  f.End();
}

// What the control's kind holds; a control whose class is not its kind's
// gives only what every control has.
template <class T>
T* As(TControl& c) {
  // dynamic_cast yields null when the control is not a T, so DumpKind writes no kind fields
  // instead of reading the control as the wrong class.
  return dynamic_cast<T*>(&c);
}

// Picks the fields from the Kind the control reports, and then As checks the actual class. The
// TabSheet, GroupBox, Panel, ColorPanel and Button cases add nothing beyond the common fields.
inline void DumpKind(Fields& f, TControl& c) {
  switch (c.Kind()) {
    case ControlKind::CheckBox:
      if (auto* box = As<TCheckBox>(c)) f.Key("checked").Flag(box->Checked()).End();
      return;
    case ControlKind::RadioButton:
      if (auto* radio = As<TRadioButton>(c)) f.Key("checked").Flag(radio->Checked()).End();
      return;
    case ControlKind::Edit:
      if (auto* edit = As<TEdit>(c)) {
        f.Key("text").Text(edit->Text()).End();
        f.Key("maxLength").Num(edit->MaxLength).End();
        f.Key("readOnly").Flag(edit->ReadOnly).End();
        f.Key("filter").Num(static_cast<int>(edit->Filter)).End();
        f.Key("password").Flag(edit->Password).End();
      }
      return;
    case ControlKind::SpinEdit:
      if (auto* spin = As<TSpinEdit>(c)) {
        f.Key("value").Num(spin->Value()).End();
        f.Key("text").Text(spin->Text()).End();
        // Minimum and maximum share one line as min..max, for example range=0..100.
        f.Key("range").Num(spin->MinValue()).Raw("..").Num(spin->MaxValue()).End();
        f.Key("maxLength").Num(spin->MaxLength).End();
      }
      return;
    case ControlKind::ComboBox:
      if (auto* combo = As<TComboBox>(c)) {
        f.Key("items").Texts(combo->Items()).End();
        f.Key("index").Num(combo->ItemIndex()).End();
      }
      return;
    case ControlKind::SpeedButton:
      if (auto* speed = As<TSpeedButton>(c)) {
        f.Key("down").Flag(speed->Down()).End();
        f.Key("group").Num(speed->GroupIndex).End();
        f.Key("allowAllUp").Flag(speed->AllowAllUp).End();
      }
      return;
    case ControlKind::ProgressBar:
      if (auto* bar = As<TProgressBar>(c)) {
        f.Key("position").Num(bar->Position()).End();
        f.Key("range").Num(bar->Min).Raw("..").Num(bar->Max).End();
      }
      return;
    case ControlKind::ValueListEditor:
      if (auto* values = As<TValueListEditor>(c)) {
        f.Key("rows").Num(values->RowCount()).End();
        // Each row line holds the quoted cell of column 0 and then that of column 1 of the same
        // row.
        for (int r = 0; r < values->RowCount(); ++r)
          f.Key("row", r).Text(values->Cell(0, r)).Raw(" ").Text(values->Cell(1, r)).End();
      }
      return;
    case ControlKind::CheckListBox:
      if (auto* checks = As<TCheckListBox>(c)) {
        f.Key("count").Num(checks->Count()).End();
        // Marks are appended only for checked items and for disabled items, so an enabled,
        // unchecked item is just its quoted text.
        for (int i = 0; i < checks->Count(); ++i)
          f.Key("item", i)
              .Text(checks->Item(i))
              .Raw(checks->Checked(i) ? " checked" : "")
              .Raw(checks->ItemEnabled(i) ? "" : " disabled")
              .End();
      }
      return;
    case ControlKind::StringGrid:
      if (auto* grid = As<TStringGrid>(c)) {
        // Size is written as columns x rows. Each row then gets one line with every cell quoted
        // and followed by a space, fixed cells included.
        f.Key("size").Num(grid->ColCount()).Raw("x").Num(grid->RowCount()).End();
        f.Key("fixed").Num(grid->FixedCols).Raw("x").Num(grid->FixedRows).End();
        for (int r = 0; r < grid->RowCount(); ++r) {
          f.Key("row", r);
          for (int col = 0; col < grid->ColCount(); ++col) f.Text(grid->Cell(col, r)).Raw(" ");
          f.End();
        }
      }
      return;
    case ControlKind::ListView:
      if (auto* list = As<TListView>(c)) DumpListView(f, *list);
      return;
    case ControlKind::Memo:
      if (auto* memo = As<TMemo>(c)) {
        f.Key("text").Text(memo->Text()).End();
        f.Key("readOnly").Flag(memo->ReadOnly).End();
      }
      return;
    case ControlKind::StatusBar:
      // Only the panel texts are written, one indexed line each, with no count line; a change in
      // panel count still shows as an extra or missing line.
      if (auto* status = As<TStatusBar>(c))
        for (int i = 0; i < status->PanelCount(); ++i) f.Key("panel", i).Text(status->PanelText(i)).End();
      return;
    case ControlKind::PopupMenu:
      if (auto* menu = As<TPopupMenu>(c))
        for (std::size_t i = 0; i < menu->Items.size(); ++i) {
          const TMenuItem& item = menu->Items[i];
          // Each entry line gives the item's name and caption, both quoted, and then hidden or
          // disabled marks only where they apply.
          f.Key("entry", static_cast<std::int64_t>(i)).Text(item.Name).Raw(" ").Text(item.Caption);
          f.Raw(item.Enabled ? "" : " disabled").Raw(item.Visible ? "" : " hidden").End();
        }
      return;
    case ControlKind::PageControl:
      if (auto* pages = As<TPageControl>(c)) {
        // Only the number of pages and the active index are written here.
        f.Key("pages").Num(static_cast<std::int64_t>(pages->Pages().size())).End();
        f.Key("active").Num(pages->ActivePageIndex()).End();
      }
      return;
    case ControlKind::Timer:
      if (auto* timer = As<TTimer>(c)) f.Key("interval").Num(timer->Interval()).End();
      return;
    case ControlKind::Image:
      if (auto* image = As<TImage>(c)) {
        f.Key("picture").Text(image->Picture).End();
        f.Key("top").Num(image->Top()).End();
        f.Key("animated").Flag(image->Animated()).End();
      }
      return;
    case ControlKind::Label:
      if (auto* label = As<TLabel>(c)) f.Key("link").Flag(label->Link).End();
      return;
    case ControlKind::Form:
      if (auto* form = As<TForm>(c)) f.Key("client").Num(form->ClientWidth).Raw("x").Num(form->ClientHeight).End();
      return;
    case ControlKind::TabSheet:
    case ControlKind::GroupBox:
    case ControlKind::Panel:
    case ControlKind::ColorPanel:
    case ControlKind::Button:
      return;
  }
}

// The skip check comes before anything is written, so a skipped control's children are never
// visited. The record is pushed before the recursion, which gives pre-order: a parent always
// precedes its children.
inline void Dump(TControl& c, const std::set<std::string>& skip, WindowDump& dump) {
  if (skip.count(c.Name())) return;
  std::string fields;
  Fields f(fields);
  // The kind is written as the integer value of its enumerator.
  f.Key("kind").Num(static_cast<int>(c.Kind())).End();
  f.Key("caption").Text(c.Caption()).End();
  f.Key("hint").Text(c.Hint()).End();
  f.Key("enabled").Flag(c.Enabled()).End();
  f.Key("visible").Flag(c.Visible()).End();
  f.Key("size").Num(c.Width()).Raw("x").Num(c.Height()).End();
  f.Key("colors").Num(c.Color()).Raw(" ").Num(c.FontColor()).End();
  DumpKind(f, c);
  // std::move hands the built string to the record; f still refers to it but is not used after
  // this point.
  dump.push_back({c.Name(), std::move(fields)});
  // Children are visited in the order Children returns them, so two dumps line up index by index
  // only while the tree keeps its shape.
  for (TControl* child : c.Children()) Dump(*child, skip, dump);
}

}  // namespace window_dump

// Every control of `root`'s tree, in tree order; `skip` names controls left
// out (with what is under them).
inline WindowDump DumpWindow(TControl& root, const std::set<std::string>& skip = {}) {
  WindowDump dump;
  window_dump::Dump(root, skip, dump);
  return dump;
}

// The first control and field in which `now` differs from `was`, as
// "Name: was field=..., now field=..."; nothing when they are equal.
inline std::optional<std::string> FirstDifference(const WindowDump& was, const WindowDump& now) {
  // Splits a record at each newline into views of that record's string. Every Fields chain in Dump
  // ends with End, so each record ends in a newline, each find succeeds, and no empty last line is
  // produced.
  const auto lines = [](const std::string& text) {
    std::vector<std::string_view> out;
    for (std::size_t from = 0; from < text.size();) {
      const std::size_t end = text.find('\n', from);
      out.push_back(std::string_view(text).substr(from, end - from));
      from = end + 1;
    }
    return out;
  };
  // Only the shared prefix is compared pair by pair, so a mismatch in names or fields is reported
  // ahead of a change in control count.
  const std::size_t n = std::min(was.size(), now.size());
  for (std::size_t i = 0; i < n; ++i) {
    const ControlDump& a = was[i];
    const ControlDump& b = now[i];
    // Names are compared before fields. A control inserted or removed mid-tree shifts every later
    // index, so the report names the first position where the two lists part.
    if (a.name != b.name) return "control " + std::to_string(i) + " was " + a.name + ", now " + b.name;
    if (a.fields == b.fields) continue;
    const std::vector<std::string_view> x = lines(a.fields), y = lines(b.fields);
    // Lines are compared up to the longer record, and a line present in only one record is shown
    // against (none). For example, a status bar that gained a third panel gives was (none), now
    // panel2="...".
    for (std::size_t k = 0; k < std::max(x.size(), y.size()); ++k) {
      const std::string_view p = k < x.size() ? x[k] : "(none)";
      const std::string_view q = k < y.size() ? y[k] : "(none)";
      if (p != q) return a.name + ": was " + std::string(p) + ", now " + std::string(q);
    }
  }
  // Reached only when every shared control matched, so a longer or shorter dump is reported by its
  // counts alone.
  if (was.size() != now.size())
    return "the window had " + std::to_string(was.size()) + " controls, now " + std::to_string(now.size());
  return std::nullopt;
}

}  // namespace kelm::test
