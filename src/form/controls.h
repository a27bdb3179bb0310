#pragma once
// Headless model of the main window's controls. Texts are UTF-8.
//
// Semantics follow the window library the rule writers and the configuration
// reader were built against: setting a property from code runs the same
// handler a user's change would, and only on a real change (a check box's
// click when its check changes, an edit's change when its text changes, a
// radio button's click when it becomes checked). Setting a combo index, a
// check-list item, a value-list cell, a speed button's down state or a
// panel's colour runs no handler.
//
// Every control knows its parent and children, so the window can be
// generated from the tree in declaration order. `Changed` tells a bound view
// that something about the control changed (it is not a handler).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "common/list_item.h"

namespace kelm {

enum class ControlKind {
  PageControl, TabSheet, GroupBox, Panel, ColorPanel, Label, CheckBox, Edit, SpinEdit,
  ComboBox, RadioButton, SpeedButton, Button, ValueListEditor, CheckListBox, StringGrid,
  ListView, ProgressBar, Timer, Image, Form, Memo, StatusBar, PopupMenu,
};

// How a modal window was closed; a button with a result closes its window with it.
enum class ModalResult { None, Ok, Cancel };

// Which key-press filter of the main window an input uses.
enum class KeyFilter {
  None,
  FamousRemark,  // backspace and digits
  CCAttr,        // backspace, digits and "-"
  ExpGain,       // backspace, digits and "-"
  ArmyVsArmy,    // backspace, digits and "."
};

// Observers of one control; a bound view subscribes, the model notifies.
class ChangeSignal {
 public:
  using Slot = std::function<void()>;
  int Connect(Slot slot);
  void Disconnect(int id);
  void Emit() const;

 private:
  std::vector<std::pair<int, Slot>> slots_;
  int next_ = 1;
};

class TPopupMenu;

// Counts the changes made to the state of any control (ControlState) but
// progress bars and timers, which the program moves as it runs: the state
// of every window is what it was as long as the count is. Changes made
// through setters and state put back count; a public field set directly
// (a list's Selected) does not.
std::uint64_t ControlRevision();

// What a control holds as the user or the program left it: its values,
// texts, items, selection and check marks, with its caption, hint, colours,
// size and enabled and shown state. Not its handlers, and not its Tag, in
// which writers hand values on to later writers of the same Apply.
struct ControlState {
  virtual ~ControlState() = default;
};

class TControl {
 public:
  TControl(TControl* parent, ControlKind kind, std::string name, std::string caption = {});
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;
  virtual ~TControl() = default;

  const std::string& Name() const { return name_; }
  ControlKind Kind() const { return kind_; }

  virtual std::unique_ptr<ControlState> SaveState() const;
  // Back to a state this control (or one of its class) saved, running no
  // handler and telling no view: for a state that is put back the same way
  // before the window shows again. A state of another class is refused
  // (std::invalid_argument) with nothing changed.
  virtual void RestoreState(const ControlState& state);
  TControl* Parent() const { return parent_; }
  const std::vector<TControl*>& Children() const { return children_; }
  // Re-parents the control (the page control adopts its tab sheets this way).
  void SetParent(TControl* parent);

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& hint);
  int Width() const { return width_; }
  void SetWidth(int width);
  int Height() const { return height_; }
  void SetHeight(int height);
  // Window colour values: red in the low byte. -1 keeps the view's default.
  std::int64_t Color() const { return color_; }
  void SetColor(std::int64_t color);
  std::int64_t FontColor() const { return fontColor_; }
  void SetFontColor(std::int64_t color);

  // Layout hint for the generated window: start a new line before this control.
  bool NewLine = false;
  // Shown at a right click on the control's view; nullptr for none.
  TPopupMenu* PopupMenu = nullptr;

  ChangeSignal Changed;

 protected:
  // Counts the change (ControlRevision) and tells the bound view.
  void Notify() const;
  // Counts a change no view is told of.
  void Revised() const;

 private:
  // Ahead of the templates below, which need their deduced types.
  template <typename Class, typename... Own>
  struct FieldsState : ControlState {
    std::tuple<std::string, std::string, bool, bool, int, int, std::int64_t, std::int64_t> base;
    std::tuple<Own...> own;
  };
  auto BaseFields() { return std::tie(caption_, hint_, enabled_, visible_, width_, height_, color_, fontColor_); }
  auto BaseFields() const { return std::tie(caption_, hint_, enabled_, visible_, width_, height_, color_, fontColor_); }
  [[noreturn]] static void ThrowOtherState();

 protected:
  // A class's SaveState and RestoreState over its own fields, given as
  // std::tie of its members: one state with what every control has, whose
  // type names the class, so that it goes back into its own kind only.
  template <typename Class, typename... Fields>
  std::unique_ptr<ControlState> SaveFields(std::tuple<Fields&...> fields) const {
    auto s = std::make_unique<FieldsState<Class, std::remove_const_t<Fields>...>>();
    s->base = BaseFields();
    s->own = fields;
    return s;
  }
  template <typename Class, typename... Fields>
  void RestoreFields(const ControlState& state, std::tuple<Fields&...> fields) {
    const auto* s = dynamic_cast<const FieldsState<Class, Fields...>*>(&state);
    if (!s) ThrowOtherState();
    BaseFields() = s->base;
    fields = s->own;
    Revised();
  }

 private:
  std::string name_;
  ControlKind kind_;
  TControl* parent_ = nullptr;
  std::vector<TControl*> children_;
  std::string caption_;
  std::string hint_;
  bool enabled_ = true;
  bool visible_ = true;
  int width_ = 0;
  int height_ = 0;
  std::int64_t color_ = -1;
  std::int64_t fontColor_ = -1;
};

class TGroupBox : public TControl {
 public:
  TGroupBox(TControl* parent, std::string name, std::string caption)
      : TControl(parent, ControlKind::GroupBox, std::move(name), std::move(caption)) {}
};

class TLabel : public TControl {
 public:
  TLabel(TControl* parent, std::string name, std::string caption)
      : TControl(parent, ControlKind::Label, std::move(name), std::move(caption)) {}
  bool Link = false;  // shown as a link; clicks run OnClick
  std::function<void()> OnClick;
  void Click() { if (OnClick && Enabled()) OnClick(); }
};

class TPanel : public TControl {
 public:
  TPanel(TControl* parent, std::string name, std::string caption = {}, bool visible = true);
  std::function<void(TControl& sender)> OnClick;
  void Click() { if (OnClick) OnClick(*this); }

 protected:
  TPanel(TControl* parent, ControlKind kind, std::string name, std::string caption);
};

// A swatch: shows a colour as background and "#BBGGRR" as caption. A caption
// of that form given at construction also sets the colour and a readable
// caption colour.
class TColorPanel : public TPanel {
 public:
  TColorPanel(TControl* parent, std::string name, std::string caption);
};

// Black for a light colour (mean of the three bytes at least 128), else white.
std::uint32_t ContrastFontColor(std::uint32_t color);

class TImage : public TControl {
 public:
  std::unique_ptr<ControlState> SaveState() const override;
  void RestoreState(const ControlState& state) override;
  TImage(TControl* parent, std::string name, std::string picture = {})
      : TControl(parent, ControlKind::Image, std::move(name)), Picture(std::move(picture)) {}
  std::string Picture;  // resource name or file of the picture
  std::function<void()> OnClick;
  void Click() { if (OnClick) OnClick(); }

  int Top() const { return top_; }
  void SetTop(int top);
  // An animated picture runs while Animated(); AnimationSpeed in percent.
  bool Animated() const { return animated_; }
  void SetAnimated(bool animated);
  int AnimationSpeed = 100;

 private:
  int top_ = 0;
  bool animated_ = false;
};

class TCheckBox : public TControl {
 public:
  std::unique_ptr<ControlState> SaveState() const override;
  void RestoreState(const ControlState& state) override;
  TCheckBox(TControl* parent, std::string name, std::string caption, bool checked = false);
  bool Checked() const { return checked_; }
  void SetChecked(bool checked);  // runs OnClick when the check changes
  std::function<void()> OnClick;

 private:
  bool checked_;
};

class TRadioButton : public TControl {
 public:
  std::unique_ptr<ControlState> SaveState() const override;
  void RestoreState(const ControlState& state) override;
  TRadioButton(TControl* parent, std::string name, std::string caption, bool checked = false);
  bool Checked() const { return checked_; }
  // Checking unchecks the other radio buttons of the same parent and runs OnClick;
  // unchecking runs nothing and checks no other button.
  void SetChecked(bool checked);
  std::function<void()> OnClick;

 private:
  bool checked_;
};

// What the user may type into an edit that has no length of its own: far
// more than any value needs, and small enough that every edit of the window
// at its limit still makes a configuration the reader takes.
inline constexpr int kDefaultEditLength = 255;

class TEdit : public TControl {
 public:
  std::unique_ptr<ControlState> SaveState() const override;
  void RestoreState(const ControlState& state) override;
  TEdit(TControl* parent, std::string name, std::string text = {},
        KeyFilter filter = KeyFilter::None, int maxLength = 0);
  const std::string& Text() const { return text_; }
  void SetText(const std::string& text);  // runs OnChange when the text changes
  std::function<void()> OnChange;

  std::int32_t Tag = 0;
  // Typed characters; 0 for kDefaultEditLength. Text set by code is taken whole.
  int MaxLength = 0;
  bool ReadOnly = false;
  KeyFilter Filter = KeyFilter::None;
  bool Password = false;  // typed characters are shown masked

 private:
  std::string text_;
};

class TSpinEdit : public TControl {
 public:
  std::unique_ptr<ControlState> SaveState() const override;
  void RestoreState(const ControlState& state) override;
  TSpinEdit(TControl* parent, std::string name, int minValue, int maxValue, int value);
  int Value() const { return value_; }
  // Clamped to MinValue..MaxValue when they differ; OnChange when the text changes.
  void SetValue(int value);
  std::string Text() const;
  int MinValue() const { return min_; }
  int MaxValue() const { return max_; }
  void SetRange(int minValue, int maxValue);
  std::function<void()> OnChange;

  std::int32_t Tag = 0;
  int MaxLength = 0;  // typed characters; 0 for no limit

 private:
  int min_;
  int max_;
  int value_;
};

class TComboBox : public TControl {
 public:
  std::unique_ptr<ControlState> SaveState() const override;
  void RestoreState(const ControlState& state) override;
  TComboBox(TControl* parent, std::string name, std::vector<std::string> items = {},
            int itemIndex = -1);
  const std::vector<std::string>& Items() const { return items_; }
  void SetItems(std::vector<std::string> items);  // keeps the index when it still fits
  void ClearItems();
  void AddItem(const std::string& item);
  void SetItem(int index, const std::string& item);
  int ItemIndex() const { return index_; }
  void SetItemIndex(int index);  // an index outside the items gives -1; no handler
  // A user's choice: sets the index and runs OnChange when it changed.
  void Choose(int index);
  std::string Text() const;      // the selected item, or empty
  std::function<void()> OnChange;  // user's choice only

 private:
  std::vector<std::string> items_;
  int index_;
};

class TSpeedButton : public TControl {
 public:
  std::unique_ptr<ControlState> SaveState() const override;
  void RestoreState(const ControlState& state) override;
  TSpeedButton(TControl* parent, std::string name, std::string caption, int groupIndex = 0,
               bool down = false, bool allowAllUp = false);
  bool Down() const { return down_; }
  // Putting a grouped button down releases the other buttons of its group
  // (same parent, same group index). Runs no handler.
  void SetDown(bool down);
  // A user's click: toggles or presses as the group allows, then runs OnClick.
  // Nothing happens while disabled or while CanClick says no.
  void Click();
  int GroupIndex = 0;
  bool AllowAllUp = false;
  bool Link = false;  // drawn as a text link (the detail panels' show buttons)
  std::function<void()> OnClick;
  std::function<bool()> CanClick;

 private:
  bool down_;
};

class TButton : public TControl {
 public:
  TButton(TControl* parent, std::string name, std::string caption)
      : TControl(parent, ControlKind::Button, std::move(name), std::move(caption)) {}
  std::function<void()> OnClick;
  std::function<bool()> CanClick;  // a refusal makes a click do nothing
  void Click() {
    if (Enabled() && (!CanClick || CanClick()) && OnClick) OnClick();
  }
  ModalResult Result = ModalResult::None;  // closes its modal window with this result
  bool Default = false;                    // the Enter key presses it
  bool Cancel = false;                     // the Escape key presses it
};

class TProgressBar : public TControl {
 public:
  std::unique_ptr<ControlState> SaveState() const override;
  void RestoreState(const ControlState& state) override;
  TProgressBar(TControl* parent, std::string name);
  int Position() const { return position_; }
  void SetPosition(int position);
  int Min = 0;
  int Max = 100;

 private:
  int position_ = 0;
};

// Key/value rows under a title row: Cells(col, row) with row 0 the titles.
class TValueListEditor : public TControl {
 public:
  std::unique_ptr<ControlState> SaveState() const override;
  void RestoreState(const ControlState& state) override;
  TValueListEditor(TControl* parent, std::string name, std::string keyTitle,
                   std::string valueTitle,
                   std::vector<std::pair<std::string, std::string>> rows = {},
                   KeyFilter filter = KeyFilter::None);
  int RowCount() const { return static_cast<int>(rows_.size()) + 1; }  // with the title row
  std::string Cell(int col, int row) const;
  void SetCell(int col, int row, const std::string& text);  // no handler
  std::string Key(int row) const { return Cell(0, row); }
  std::string Value(int row) const { return Cell(1, row); }
  void SetRows(std::vector<std::pair<std::string, std::string>> rows);
  KeyFilter Filter = KeyFilter::None;

 private:
  std::string keyTitle_;
  std::string valueTitle_;
  std::vector<std::pair<std::string, std::string>> rows_;
};

class TCheckListBox : public TControl {
 public:
  std::unique_ptr<ControlState> SaveState() const override;
  void RestoreState(const ControlState& state) override;
  TCheckListBox(TControl* parent, std::string name, std::vector<std::string> items = {});
  int Count() const { return static_cast<int>(items_.size()); }
  const std::string& Item(int i) const { return items_.at(i).text; }
  void SetItem(int i, const std::string& text);
  void SetItems(std::vector<std::string> items);
  bool Checked(int i) const { return items_.at(i).checked; }
  void SetChecked(int i, bool checked);  // no handler
  bool ItemEnabled(int i) const { return items_.at(i).enabled; }
  void SetItemEnabled(int i, bool enabled);

 private:
  struct Item_ {
    std::string text;
    bool checked = false;
    bool enabled = true;
  };
  std::vector<Item_> items_;
};

class TStringGrid : public TControl {
 public:
  std::unique_ptr<ControlState> SaveState() const override;
  void RestoreState(const ControlState& state) override;
  TStringGrid(TControl* parent, std::string name, int colCount, int rowCount,
              KeyFilter filter = KeyFilter::None);
  int ColCount() const { return cols_; }
  int RowCount() const { return rows_; }
  const std::string& Cell(int col, int row) const;
  void SetCell(int col, int row, const std::string& text);
  int FixedCols = 1;
  int FixedRows = 1;
  KeyFilter Filter = KeyFilter::None;

 private:
  int cols_;
  int rows_;
  std::vector<std::string> cells_;
};

struct TListColumn {
  std::string caption;
  int width = 60;
  int minWidth = 0;  // 0: no limit
  int maxWidth = 0;  // 0: no limit
  std::int32_t Tag = 0;
};

// Report-style list view with check boxes. OnChange runs for a row whose
// caption or check mark changed through the row setters.
//
// Selection: `Selected` is the selected row (-1 for none), which every
// single-row operation uses. With MultiSelect any rows may be selected and
// `Selected` follows the first of them (set them through SetSelected, Select
// or SelectAll, not by assigning `Selected`); rows keep their selection
// through inserts, deletes and sorts, and a sort keeps the selected row.
class TListView : public TControl {
 public:
  std::unique_ptr<ControlState> SaveState() const override;
  void RestoreState(const ControlState& state) override;
  TListView(TControl* parent, std::string name, std::vector<TListColumn> columns = {},
            bool checkBoxes = false);
  std::vector<TListColumn> Columns;
  bool CheckBoxes = false;
  bool MultiSelect = false;
  bool ReadOnly = true;   // captions are not edited in place
  bool RowSelect = true;  // the whole row is selected
  bool GridLines = false;

  // Columns changed at run time (the view follows).
  void SetColumns(std::vector<TListColumn> columns);
  void AddColumn(TListColumn column);

  const std::vector<TListItem>& Items() const { return items_; }
  int Count() const { return static_cast<int>(items_.size()); }
  const TListItem& Item(int i) const { return items_.at(i); }
  int AddItem(TListItem item);  // returns its index; no change event
  void InsertItem(int index, TListItem item);
  void DeleteItem(int index);
  void ClearItems();
  void SetCaption(int row, const std::string& caption);
  void SetChecked(int row, bool checked);
  void SetSubItem(int row, int sub, const std::string& text);  // grows the sub items
  void SetItem(int row, TListItem item);                        // no change event
  // Every row at once, one change for the views (no change event); the
  // selection stays when the number of rows does, else it is cleared.
  void SetItems(std::vector<TListItem> items);
  // Stable sort with a compare function returning <0, 0 or >0.
  void CustomSort(const std::function<int(const TListItem&, const TListItem&)>& compare);
  // Sorts with OnCompare (nothing happens without one).
  void Sort();
  std::function<int(const TListItem&, const TListItem&)> OnCompare;

  int Selected = -1;
  bool IsSelected(int row) const;
  // Adds or removes one row from the selection (one row only without MultiSelect).
  void SetSelected(int row, bool selected);
  // Selects exactly this row (-1: nothing).
  void Select(int row);
  void SelectAll();
  void ClearSelection();
  std::vector<int> SelectedRows() const;  // ascending
  int SelCount() const { return static_cast<int>(SelectedRows().size()); }

  // Stamps of the rows' contents, for readers that keep what they made of
  // them. Revision() changes with every change to the rows (their captions,
  // sub items, check marks, number or order; not the selection);
  // RowRevision(row) changes with every change to that row's caption, sub
  // items or check mark and moves with the row when rows are inserted,
  // deleted or sorted. Stamps come from one counter of the program, never
  // 0 and never given twice: an equal stamp is the same rows (or row) as
  // they were, whichever list it was read from.
  std::uint64_t Revision() const { return revision_; }
  std::uint64_t RowRevision(int row) const { return rowRevisions_.at(row); }

  std::function<void(int row)> OnChange;
  // A user's double click; the window sets Selected to the row under it first.
  std::function<void()> OnDblClick;
  void DblClick() { if (OnDblClick && Enabled()) OnDblClick(); }
  // A user's click on a row (after the selection changed) and on a column title.
  std::function<void()> OnClick;
  void Click() { if (OnClick && Enabled()) OnClick(); }
  std::function<void(int column)> OnColumnClick;
  void ColumnClick(int column) { if (OnColumnClick && Enabled()) OnColumnClick(column); }

 private:
  void FirstSelectedToFocus();
  // A new stamp for the list, and for row `row` when one is given.
  void Restamp(int row = -1);
  std::vector<TListItem> items_;
  std::vector<char> selected_;  // beside items_
  std::vector<std::uint64_t> rowRevisions_;  // beside items_
  std::uint64_t revision_;
};

// Multi-line text; lines are joined with CR LF in Text().
class TMemo : public TControl {
 public:
  std::unique_ptr<ControlState> SaveState() const override;
  void RestoreState(const ControlState& state) override;
  TMemo(TControl* parent, std::string name, std::string text = {});
  const std::string& Text() const { return text_; }
  void SetText(const std::string& text);  // runs OnChange when the text changes
  std::vector<std::string> Lines() const;
  void SetLines(const std::vector<std::string>& lines);
  std::function<void()> OnChange;
  bool ReadOnly = false;
  int MaxLength = 0;  // typed characters; 0 for no limit
  bool WordWrap = true;

 private:
  std::string text_;
};

// A window's status line: one text per panel.
class TStatusBar : public TControl {
 public:
  std::unique_ptr<ControlState> SaveState() const override;
  void RestoreState(const ControlState& state) override;
  TStatusBar(TControl* parent, std::string name, int panels = 1);
  int PanelCount() const { return static_cast<int>(texts_.size()); }
  const std::string& PanelText(int i) const { return texts_.at(i); }
  void SetPanelText(int i, const std::string& text);
  std::vector<int> PanelWidths;  // 0: the rest of the line

 private:
  std::vector<std::string> texts_;
};

// An entry of a popup menu; a caption of "-" is a separator.
struct TMenuItem {
  std::string Name;
  std::string Caption;
  std::string ShortCut;  // as shown, e.g. "Ctrl+C"; the window binds it while the owner has focus
  bool Enabled = true;
  bool Visible = true;
  std::function<void()> OnClick;
};

// A popup menu; controls point at it through PopupMenu. It has no place in
// the window's layout. OnPopup runs just before it shows (to enable entries).
class TPopupMenu : public TControl {
 public:
  TPopupMenu(TControl* parent, std::string name, std::vector<TMenuItem> items = {});
  std::vector<TMenuItem> Items;
  TMenuItem* Find(const std::string& name);
  std::function<void()> OnPopup;
  void Popup() { if (OnPopup) OnPopup(); }
  // A user's choice of entry i: runs its handler while it is enabled and visible.
  void Choose(int i);
};

class TTabSheet : public TControl {
 public:
  TTabSheet(std::string name, std::string caption)
      : TControl(nullptr, ControlKind::TabSheet, std::move(name), std::move(caption)) {}
};

class TPageControl : public TControl {
 public:
  std::unique_ptr<ControlState> SaveState() const override;
  void RestoreState(const ControlState& state) override;
  TPageControl(TControl* parent, std::string name)
      : TControl(parent, ControlKind::PageControl, std::move(name)) {}
  void AddPage(TTabSheet& sheet);
  const std::vector<TTabSheet*>& Pages() const { return pages_; }
  int ActivePageIndex() const { return active_; }
  // Asks OnChanging first; a refusal keeps the current page. Returns whether it changed.
  bool SetActivePageIndex(int index);
  std::function<bool()> OnChanging;  // return false to refuse
  std::function<void()> OnChange;

 private:
  std::vector<TTabSheet*> pages_;
  int active_ = 0;
};

// Runs while Enabled(). Ticks come from the window's event loop or from a test.
class TTimer : public TControl {
 public:
  std::unique_ptr<ControlState> SaveState() const override;
  void RestoreState(const ControlState& state) override;
  TTimer(TControl* parent, std::string name, int interval, bool enabled = true);
  int Interval() const { return interval_; }
  void SetInterval(int ms);
  std::function<void()> OnTimer;
  void Tick() { if (Enabled() && OnTimer) OnTimer(); }

 private:
  int interval_;
};

// A top-level window; its caption is the window title. The window keeps
// Left and Top up to date as it moves.
class TForm : public TControl {
 public:
  explicit TForm(std::string name, std::string caption = {})
      : TControl(nullptr, ControlKind::Form, std::move(name), std::move(caption)) {}
  int Left = 0;
  int Top = 0;
  int ClientWidth = 0;
  int ClientHeight = 0;
  // Resizes from code and tells the window.
  void SetClientSize(int width, int height);
  int AlphaBlend = 255;  // 255 opaque
  bool Borderless = false;
};

// Depth-first walk of a control tree in declaration order.
void ForEachControl(TControl& root, const std::function<void(TControl&)>& visit);
TControl* FindControl(TControl& root, const std::string& name);

}  // namespace kelm
