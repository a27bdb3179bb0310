/*
 * Implements a windowless control tree in which each control keeps its own state and joins its
 * parent's children list when it is built. Every setter that changes a value calls Notify, which
 * raises a program-wide revision count and emits the control's Changed signal; the setters that
 * fire OnChange or OnClick do so only after that notification. List views also stamp the list and
 * each row from one shared counter, so a reader can tell which rows changed. SaveState and
 * RestoreState for each class are generated from one list of its fields.
 */
#include "form/controls.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <stdexcept>

namespace kelm {
namespace {

// The list views' row stamps: one counter for the program, so that no two
// lists share a stamp.
std::uint64_t NextListStamp() {
  // Relaxed ordering is enough because only distinct values matter. The first call returns 1, so
  // this function never hands out 0.
  static std::atomic<std::uint64_t> last{0};
  return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

// Raised on each notified change; a caller that compares two readings of ControlRevision learns
// whether any counted control changed in between.
std::uint64_t g_revision = 0;

}  // namespace

std::uint64_t ControlRevision() { return g_revision; }

void TControl::Revised() const {
  // Progress bars and timers still emit Changed, but their changes never move the revision.
  if (kind_ != ControlKind::ProgressBar && kind_ != ControlKind::Timer) ++g_revision;
}

void TControl::Notify() const {
  // The revision is raised before the slots run, so a slot that reads ControlRevision already sees
  // the new value.
  Revised();
  Changed.Emit();
}

int ChangeSignal::Connect(Slot slot) {
  slots_.emplace_back(next_, std::move(slot));
  // Ids rise from next_ and are never reused, so a stale id passed to Disconnect cannot remove a
  // newer slot.
  return next_++;
}

void ChangeSignal::Disconnect(int id) {
  std::erase_if(slots_, [id](const auto& s) { return s.first == id; });
}

void ChangeSignal::Emit() const {
  // A slot may disconnect itself; walk a copy.
  auto copy = slots_;
  // Because the loop walks the copy, a slot connected during Emit first runs on the next Emit, and
  // a slot disconnected during Emit still runs this time.
  for (const auto& s : copy) s.second();
}

TControl::TControl(TControl* parent, ControlKind kind, std::string name, std::string caption)
    : name_(std::move(name)), kind_(kind), caption_(std::move(caption)) {
  // Attaching here makes the children list follow construction order, which for member controls is
  // their declaration order; a null parent leaves a root.
  SetParent(parent);
}

void TControl::SetParent(TControl* parent) {
  // The early return keeps a control from being listed twice under the same parent. Reparenting
  // does not notify.
  if (parent_ == parent) return;
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
}

void TControl::SetHint(const std::string& hint) {
  // Each property setter returns early on an equal value, so Notify and the revision bump happen
  // only on a real change.
  if (hint_ == hint) return;
  hint_ = hint;
  Notify();
}

void TControl::SetCaption(const std::string& caption) {
  if (caption_ == caption) return;
  caption_ = caption;
  Notify();
}

void TControl::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Notify();
}

void TControl::SetVisible(bool visible) {
  if (visible_ == visible) return;
  visible_ = visible;
  Notify();
}

void TControl::SetWidth(int width) {
  if (width_ == width) return;
  width_ = width;
  Notify();
}

void TControl::SetHeight(int height) {
  if (height_ == height) return;
  height_ = height;
  Notify();
}

void TControl::SetColor(std::int64_t color) {
  if (color_ == color) return;
  color_ = color;
  Notify();
}

void TControl::SetFontColor(std::int64_t color) {
  if (fontColor_ == color) return;
  fontColor_ = color;
  Notify();
}

TPanel::TPanel(TControl* parent, std::string name, std::string caption, bool visible)
    : TControl(parent, ControlKind::Panel, std::move(name), std::move(caption)) {
  // Going through SetVisible means the constructor notifies only when the requested visibility
  // differs from the field's initial value.
  SetVisible(visible);
}

TPanel::TPanel(TControl* parent, ControlKind kind, std::string name, std::string caption)
    : TControl(parent, kind, std::move(name), std::move(caption)) {}

TColorPanel::TColorPanel(TControl* parent, std::string name, std::string caption)
    : TPanel(parent, ControlKind::ColorPanel, std::move(name), std::move(caption)) {
  SetHint("点击变换颜色");
  const std::string& c = Caption();
  // Only a caption of "#" followed by exactly six hex digits sets the colours; any other caption
  // leaves them as they are. The all_of check guarantees that stoul cannot throw, and the unsigned
  // char cast keeps isxdigit defined for bytes of non-ASCII text.
  if (c.size() == 7 && c[0] == '#' &&
      std::all_of(c.begin() + 1, c.end(), [](unsigned char ch) { return std::isxdigit(ch); })) {
    // Example: "#FF8000" becomes 0xFF8000, whose bytes 0x00, 0x80 and 0xFF average 127, so the
    // font turns white.
    auto value = static_cast<std::uint32_t>(std::stoul(c.substr(1), nullptr, 16));
    SetColor(value);
    SetFontColor(ContrastFontColor(value));
  }
}

std::uint32_t ContrastFontColor(std::uint32_t color) {
  // This is the integer mean of the three bytes. A mean of 128 or more gives black text, so
  // 0x808080 gets black and 0x7F7F7F gets white.
  unsigned mean = ((color & 0xFF) + ((color >> 8) & 0xFF) + ((color >> 16) & 0xFF)) / 3;
  return mean >= 128 ? 0x000000 : 0xFFFFFF;
}

void TImage::SetTop(int top) {
  if (top_ == top) return;
  top_ = top;
  Notify();
}

void TImage::SetAnimated(bool animated) {
  if (animated_ == animated) return;
  animated_ = animated;
  Notify();
}

void TForm::SetClientSize(int width, int height) {
  // Assigning ClientWidth or ClientHeight directly, as form constructors do, does not notify; this
  // setter changes both with a single Notify.
  if (ClientWidth == width && ClientHeight == height) return;
  ClientWidth = width;
  ClientHeight = height;
  Notify();
}

TCheckBox::TCheckBox(TControl* parent, std::string name, std::string caption, bool checked)
    : TControl(parent, ControlKind::CheckBox, std::move(name), std::move(caption)),
      checked_(checked) {}

void TCheckBox::SetChecked(bool checked) {
  if (checked_ == checked) return;
  checked_ = checked;
  Notify();
  // OnClick also runs when code sets the value, not only on a click, and never when the value
  // stays the same.
  if (OnClick) OnClick();
}

TRadioButton::TRadioButton(TControl* parent, std::string name, std::string caption,
                           bool checked)
    : TControl(parent, ControlKind::RadioButton, std::move(name), std::move(caption)),
      checked_(checked) {}

void TRadioButton::SetChecked(bool checked) {
  if (checked_ == checked) return;
  checked_ = checked;
  // The group is every radio button that shares this parent. Those siblings are unchecked
  // directly, so they notify but their OnClick does not run.
  if (checked && Parent()) {
    for (TControl* c : Parent()->Children()) {
      if (c != this && c->Kind() == ControlKind::RadioButton) {
        auto* other = static_cast<TRadioButton*>(c);
        if (other->checked_) {
          other->checked_ = false;
          other->Notify();
        }
      }
    }
  }
  Notify();
  // Unchecking never checks another button, so a group can end up with none checked; OnClick runs
  // only when the button becomes checked.
  if (checked && OnClick) OnClick();
}

TEdit::TEdit(TControl* parent, std::string name, std::string text, KeyFilter filter,
             int maxLength)
    : TControl(parent, ControlKind::Edit, std::move(name)),
      MaxLength(maxLength),
      Filter(filter),
      text_(std::move(text)) {}

void TEdit::SetText(const std::string& text) {
  if (text_ == text) return;
  text_ = text;
  Notify();
  if (OnChange) OnChange();
}

TSpinEdit::TSpinEdit(TControl* parent, std::string name, int minValue, int maxValue, int value)
    : TControl(parent, ControlKind::SpinEdit, std::move(name)),
      min_(minValue),
      max_(maxValue),
      value_(value) {}

void TSpinEdit::SetValue(int value) {
  // Equal bounds, such as 0 and 0, mean no range at all. Otherwise the bounds are ordered before
  // clamping, so a range of (10, 1) turns 15 into 10.
  if (min_ != max_) value = std::clamp(value, std::min(min_, max_), std::max(min_, max_));
  if (value_ == value) return;
  value_ = value;
  Notify();
  if (OnChange) OnChange();
}

std::string TSpinEdit::Text() const { return std::to_string(value_); }

// The current value is left as it is until the next SetValue clamps it. This setter notifies even
// when the bounds are unchanged.
void TSpinEdit::SetRange(int minValue, int maxValue) {
  min_ = minValue;
  max_ = maxValue;
  Notify();
}

TComboBox::TComboBox(TControl* parent, std::string name, std::vector<std::string> items,
                     int itemIndex)
    : TControl(parent, ControlKind::ComboBox, std::move(name)), items_(std::move(items)),
      index_(-1) {
  // An initial index outside the items means no selection (-1).
  if (itemIndex >= 0 && itemIndex < static_cast<int>(items_.size())) index_ = itemIndex;
}

void TComboBox::SetItems(std::vector<std::string> items) {
  items_ = std::move(items);
  // The selection survives when its index still fits: index 4 with three new items becomes -1,
  // while index 1 stays 1.
  if (index_ >= static_cast<int>(items_.size())) index_ = -1;
  Notify();
}

void TComboBox::ClearItems() {
  items_.clear();
  index_ = -1;
  Notify();
}

void TComboBox::AddItem(const std::string& item) {
  items_.push_back(item);
  Notify();
}

void TComboBox::SetItem(int index, const std::string& item) {
  items_.at(index) = item;
  Notify();
}

void TComboBox::SetItemIndex(int index) {
  // Any index outside the items becomes -1. Unlike Choose, this setter never fires OnChange.
  if (index < 0 || index >= static_cast<int>(items_.size())) index = -1;
  if (index_ == index) return;
  index_ = index;
  Notify();
}

void TComboBox::Choose(int index) {
  const int before = index_;
  SetItemIndex(index);
  // Choose is the path for a user's pick, so OnChange fires only if the index really moved; with
  // index 2, Choose(-5) gives -1 and fires.
  if (index_ != before && OnChange) OnChange();
}

std::string TComboBox::Text() const { return index_ < 0 ? std::string() : items_[index_]; }

TSpeedButton::TSpeedButton(TControl* parent, std::string name, std::string caption,
                           int groupIndex, bool down, bool allowAllUp)
    : TControl(parent, ControlKind::SpeedButton, std::move(name), std::move(caption)),
      GroupIndex(groupIndex),
      AllowAllUp(allowAllUp),
      down_(down) {}

void TSpeedButton::SetDown(bool down) {
  if (GroupIndex == 0) down = false;  // an ungrouped speed button never stays down
  if (down_ == down) return;
  if (down_ && !AllowAllUp) return;  // a pressed button of such a group is released by another
  down_ = down;
  // Pressing releases every sibling speed button with the same GroupIndex, whatever their own
  // AllowAllUp, because it writes down_ directly.
  if (down && Parent()) {
    for (TControl* c : Parent()->Children()) {
      if (c != this && c->Kind() == ControlKind::SpeedButton) {
        auto* b = static_cast<TSpeedButton*>(c);
        if (b->GroupIndex == GroupIndex && b->down_) {
          b->down_ = false;
          b->Notify();
        }
      }
    }
  }
  Notify();
}

void TSpeedButton::Click() {
  // A disabled button, or one whose CanClick returns false, does nothing, and OnClick does not run
  // either.
  if (!Enabled() || (CanClick && !CanClick())) return;
  if (GroupIndex != 0) {
    // With AllowAllUp a click toggles the button. Without it a click only presses, so clicking an
    // already pressed button changes nothing but OnClick still runs.
    if (down_ && AllowAllUp)
      SetDown(false);
    else
      SetDown(true);
  }
  if (OnClick) OnClick();
}

TProgressBar::TProgressBar(TControl* parent, std::string name)
    : TControl(parent, ControlKind::ProgressBar, std::move(name)) {}

void TProgressBar::SetPosition(int position) {
  // std::clamp requires Min to be no greater than Max.
  position = std::clamp(position, Min, Max);
  if (position_ == position) return;
  position_ = position;
  Notify();
}

TValueListEditor::TValueListEditor(TControl* parent, std::string name, std::string keyTitle,
                                   std::string valueTitle,
                                   std::vector<std::pair<std::string, std::string>> rows,
                                   KeyFilter filter)
    : TControl(parent, ControlKind::ValueListEditor, std::move(name)),
      Filter(filter),
      keyTitle_(std::move(keyTitle)),
      valueTitle_(std::move(valueTitle)),
      rows_(std::move(rows)) {}

std::string TValueListEditor::Cell(int col, int row) const {
  if (col < 0 || col > 1 || row < 0 || row >= RowCount())
    throw std::out_of_range("value list cell " + std::to_string(col) + "," + std::to_string(row));
  // Row 0 holds the column titles and data row r is rows_[r - 1], so Cell(1, 1) is the first row's
  // value.
  if (row == 0) return col == 0 ? keyTitle_ : valueTitle_;
  const auto& r = rows_[row - 1];
  return col == 0 ? r.first : r.second;
}

void TValueListEditor::SetCell(int col, int row, const std::string& text) {
  if (col < 0 || col > 1 || row < 0 || row >= RowCount())
    throw std::out_of_range("value list cell " + std::to_string(col) + "," + std::to_string(row));
  // The same mapping holds here, so writing to row 0 renames a column title.
  std::string& cell = row == 0 ? (col == 0 ? keyTitle_ : valueTitle_)
                               : (col == 0 ? rows_[row - 1].first : rows_[row - 1].second);
  if (cell == text) return;
  cell = text;
  Notify();
}

void TValueListEditor::SetRows(std::vector<std::pair<std::string, std::string>> rows) {
  // Notifies even when the rows are equal.
  rows_ = std::move(rows);
  Notify();
}

TCheckListBox::TCheckListBox(TControl* parent, std::string name, std::vector<std::string> items)
    : TControl(parent, ControlKind::CheckListBox, std::move(name)) {
  // Each text becomes an item through brace initialisation, so its other flags take their
  // defaults.
  for (auto& t : items) items_.push_back({std::move(t)});
}

void TCheckListBox::SetItem(int i, const std::string& text) {
  // at throws std::out_of_range for a bad index, and this setter notifies even when the text is
  // the same.
  items_.at(i).text = text;
  Notify();
}

void TCheckListBox::SetItems(std::vector<std::string> items) {
  items_.clear();
  for (auto& t : items) items_.push_back({std::move(t)});
  Notify();
}

void TCheckListBox::SetChecked(int i, bool checked) {
  auto& item = items_.at(i);
  if (item.checked == checked) return;
  item.checked = checked;
  Notify();
}

void TCheckListBox::SetItemEnabled(int i, bool enabled) {
  auto& item = items_.at(i);
  if (item.enabled == enabled) return;
  item.enabled = enabled;
  Notify();
}

TStringGrid::TStringGrid(TControl* parent, std::string name, int colCount, int rowCount,
                         KeyFilter filter)
    : TControl(parent, ControlKind::StringGrid, std::move(name)),
      Filter(filter),
      cols_(colCount),
      rows_(rowCount),
      cells_(static_cast<std::size_t>(colCount) * rowCount) {}

const std::string& TStringGrid::Cell(int col, int row) const {
  if (col < 0 || col >= cols_ || row < 0 || row >= rows_)
    throw std::out_of_range("grid cell " + std::to_string(col) + "," + std::to_string(row));
  // Cells are stored row by row: with 3 columns, cell (2, 1) is index 1 * 3 + 2 = 5. The size_t
  // cast keeps the product from overflowing int.
  return cells_[static_cast<std::size_t>(row) * cols_ + col];
}

void TStringGrid::SetCell(int col, int row, const std::string& text) {
  if (col < 0 || col >= cols_ || row < 0 || row >= rows_)
    throw std::out_of_range("grid cell " + std::to_string(col) + "," + std::to_string(row));
  auto& cell = cells_[static_cast<std::size_t>(row) * cols_ + col];
  if (cell == text) return;
  cell = text;
  Notify();
}

TListView::TListView(TControl* parent, std::string name, std::vector<TListColumn> columns,
                     bool checkBoxes)
    : TControl(parent, ControlKind::ListView, std::move(name)),
      Columns(std::move(columns)),
      CheckBoxes(checkBoxes),
      revision_(NextListStamp()) {}

void TListView::Restamp(int row) {
  // The list stamp changes on every row change; the row gets a separate draw, so the two stamps
  // never match.
  revision_ = NextListStamp();
  if (row >= 0) rowRevisions_[row] = NextListStamp();
}

void TListView::SetColumns(std::vector<TListColumn> columns) {
  // Column changes notify but leave the list and row stamps unchanged.
  Columns = std::move(columns);
  Notify();
}

void TListView::AddColumn(TListColumn column) {
  Columns.push_back(std::move(column));
  Notify();
}

int TListView::AddItem(TListItem item) {
  items_.push_back(std::move(item));
  selected_.push_back(0);
  rowRevisions_.push_back(NextListStamp());
  revision_ = NextListStamp();
  Notify();
  // Returns the new row's index; the row starts unselected, with stamps of its own.
  return Count() - 1;
}

void TListView::InsertItem(int index, TListItem item) {
  // An index equal to Count appends the row.
  if (index < 0 || index > Count()) throw std::out_of_range("list view row");
  items_.insert(items_.begin() + index, std::move(item));
  selected_.insert(selected_.begin() + index, 0);
  rowRevisions_.insert(rowRevisions_.begin() + index, NextListStamp());
  revision_ = NextListStamp();
  // In multi-select mode the selection flags moved with the rows, so the focus is found again from
  // them.
  if (MultiSelect) FirstSelectedToFocus();
  Notify();
}

void TListView::DeleteItem(int index) {
  if (index < 0 || index >= Count()) throw std::out_of_range("list view row");
  items_.erase(items_.begin() + index);
  selected_.erase(selected_.begin() + index);
  rowRevisions_.erase(rowRevisions_.begin() + index);
  revision_ = NextListStamp();
  if (MultiSelect) FirstSelectedToFocus();
  else if (Selected >= Count()) Selected = Count() - 1;
  Notify();
}

void TListView::ClearItems() {
  items_.clear();
  selected_.clear();
  rowRevisions_.clear();
  revision_ = NextListStamp();
  Selected = -1;
  Notify();
}

void TListView::SetCaption(int row, const std::string& caption) {
  auto& item = items_.at(row);
  if (item.Caption == caption) return;
  item.Caption = caption;
  Restamp(row);
  Notify();
  // OnChange(row) fires only when the caption really changed; SetChecked below follows the same
  // rule.
  if (OnChange) OnChange(row);
}

void TListView::SetChecked(int row, bool checked) {
  auto& item = items_.at(row);
  if (item.Checked == checked) return;
  item.Checked = checked;
  Restamp(row);
  Notify();
  if (OnChange) OnChange(row);
}

void TListView::SetSubItem(int row, int sub, const std::string& text) {
  auto& item = items_.at(row);
  // The row is checked first by at, then a negative sub index throws.
  if (sub < 0) throw std::out_of_range("list view sub item");
  if (static_cast<int>(item.SubItems.size()) <= sub) {
    item.SubItems.resize(sub + 1);
    Restamp(row);  // more sub items, even when the new one stays empty
  }
  if (item.SubItems[sub] == text) return;
  item.SubItems[sub] = text;
  Restamp(row);
  Notify();
}

void TListView::SetItem(int row, TListItem item) {
  // Replaces the whole row and restamps it, but does not fire OnChange.
  items_.at(row) = std::move(item);
  Restamp(row);
  Notify();
}

void TListView::SetItems(std::vector<TListItem> items) {
  // With the same row count, the selection flags and focus stay on their positions; with a
  // different count the selection is cleared. Every row gets a new stamp either way.
  if (items.size() != items_.size()) {
    selected_.assign(items.size(), 0);
    Selected = -1;
  }
  items_ = std::move(items);
  rowRevisions_.resize(items_.size());
  for (std::uint64_t& stamp : rowRevisions_) stamp = NextListStamp();
  revision_ = NextListStamp();
  Notify();
}

void TListView::CustomSort(
    const std::function<int(const TListItem&, const TListItem&)>& compare) {
  std::vector<int> order(items_.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  // Sorting indices with stable_sort keeps equal rows in their order. compare returns a negative
  // value when its first row goes first.
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return compare(items_[a], items_[b]) < 0; });
  std::vector<TListItem> items;
  std::vector<char> selected;
  std::vector<std::uint64_t> stamps;
  items.reserve(order.size());
  selected.reserve(order.size());
  stamps.reserve(order.size());
  int focus = -1;
  for (std::size_t i = 0; i < order.size(); ++i) {
    items.push_back(std::move(items_[order[i]]));
    selected.push_back(selected_[order[i]]);
    stamps.push_back(rowRevisions_[order[i]]);
    // In single-select mode the focus follows its row: if row 0 sorts to position 2, Selected
    // becomes 2. A focus of -1 never matches and stays -1.
    if (order[i] == Selected) focus = static_cast<int>(i);
  }
  items_ = std::move(items);
  selected_ = std::move(selected);
  rowRevisions_ = std::move(stamps);
  revision_ = NextListStamp();
  if (MultiSelect) FirstSelectedToFocus();
  else Selected = focus;
  Notify();
}

void TListView::Sort() {
  // Without OnCompare the rows keep their order.
  if (OnCompare) CustomSort(OnCompare);
}

bool TListView::IsSelected(int row) const {
  if (row < 0 || row >= Count()) return false;
  return MultiSelect ? selected_[row] != 0 : row == Selected;
}

void TListView::FirstSelectedToFocus() {
  auto it = std::find(selected_.begin(), selected_.end(), 1);
  // In multi-select mode Selected is the lowest flagged row, or -1 when no row is flagged.
  Selected = it == selected_.end() ? -1 : static_cast<int>(it - selected_.begin());
}

void TListView::SetSelected(int row, bool selected) {
  // Rows outside the list are ignored. Otherwise this notifies even when the selection does not
  // change.
  if (row < 0 || row >= Count()) return;
  if (!MultiSelect) {
    if (selected) Selected = row;
    else if (Selected == row) Selected = -1;
  } else {
    selected_[row] = selected ? 1 : 0;
    FirstSelectedToFocus();
  }
  Notify();
}

void TListView::Select(int row) {
  // The flags are cleared in both modes, so a later switch to multi-select starts from this one
  // row. An index outside the list clears the selection.
  std::fill(selected_.begin(), selected_.end(), 0);
  const bool valid = row >= 0 && row < Count();
  if (valid) selected_[row] = 1;
  Selected = valid ? row : -1;
  Notify();
}

void TListView::SelectAll() {
  // Has no effect in single-select mode.
  if (!MultiSelect) return;
  std::fill(selected_.begin(), selected_.end(), 1);
  FirstSelectedToFocus();
  Notify();
}

void TListView::ClearSelection() { Select(-1); }

std::vector<int> TListView::SelectedRows() const {
  std::vector<int> rows;
  // The rows come out in ascending order.
  for (int i = 0; i < Count(); ++i)
    if (IsSelected(i)) rows.push_back(i);
  return rows;
}

TMemo::TMemo(TControl* parent, std::string name, std::string text)
    : TControl(parent, ControlKind::Memo, std::move(name)), text_(std::move(text)) {}

void TMemo::SetText(const std::string& text) {
  if (text_ == text) return;
  text_ = text;
  Notify();
  if (OnChange) OnChange();
}

std::vector<std::string> TMemo::Lines() const {
  std::vector<std::string> lines;
  // Empty text gives no lines at all.
  if (text_.empty()) return lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text_.find('\n', start);
    std::string line = text_.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // A single trailing '\r' is dropped from each line, so both "\r\n" and "\n" break lines.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    if (end == std::string::npos) break;
    start = end + 1;
    // Example: "a\r\nb\r\n" gives {"a", "b"}, "a\n\nb" gives {"a", "", "b"}, and "\n" gives {""}.
    if (start == text_.size()) break;  // a final line break ends the last line
  }
  return lines;
}

void TMemo::SetLines(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Lines are joined with "\r\n" and no break is added after the last. An empty list and {""}
    // both give empty text, for which Lines returns no lines.
    if (i) text += "\r\n";
    text += lines[i];
  }
  SetText(text);
}

TStatusBar::TStatusBar(TControl* parent, std::string name, int panels)
    : TControl(parent, ControlKind::StatusBar, std::move(name)),
      texts_(static_cast<std::size_t>(panels < 1 ? 1 : panels)) {}

void TStatusBar::SetPanelText(int i, const std::string& text) {
  // at throws std::out_of_range for a panel index that does not exist.
  auto& t = texts_.at(i);
  if (t == text) return;
  t = text;
  Notify();
}

TPopupMenu::TPopupMenu(TControl* parent, std::string name, std::vector<TMenuItem> items)
    : TControl(parent, ControlKind::PopupMenu, std::move(name)), Items(std::move(items)) {}

TMenuItem* TPopupMenu::Find(const std::string& name) {
  // The first item with the name wins. The returned pointer points into Items and becomes invalid
  // if that vector reallocates.
  for (TMenuItem& item : Items)
    if (item.Name == name) return &item;
  return nullptr;
}

void TPopupMenu::Choose(int i) {
  if (i < 0 || i >= static_cast<int>(Items.size())) return;
  const TMenuItem& item = Items[i];
  // Out-of-range, disabled or hidden items, and items with no handler, are ignored without any
  // error.
  if (item.Enabled && item.Visible && item.OnClick) item.OnClick();
}

void TPageControl::AddPage(TTabSheet& sheet) {
  // Reparents the sheet under this control; the order of AddPage calls gives the page indexes.
  sheet.SetParent(this);
  pages_.push_back(&sheet);
}

bool TPageControl::SetActivePageIndex(int index) {
  if (index < 0 || index >= static_cast<int>(pages_.size()) || index == active_) return false;
  // OnChanging is asked before anything changes and can veto the switch. The function returns true
  // only when the page really changed, and OnChange runs after the notification.
  if (OnChanging && !OnChanging()) return false;
  active_ = index;
  Notify();
  if (OnChange) OnChange();
  return true;
}

TTimer::TTimer(TControl* parent, std::string name, int interval, bool enabled)
    : TControl(parent, ControlKind::Timer, std::move(name)), interval_(interval) {
  // Because this is a timer, enabling it emits Changed but does not move the program revision.
  SetEnabled(enabled);
}

void TTimer::SetInterval(int ms) {
  if (interval_ == ms) return;
  interval_ = ms;
  Notify();
}

void ForEachControl(TControl& root, const std::function<void(TControl&)>& visit) {
  visit(root);
  // The walk is depth-first: a control comes before its children, and children are visited in list
  // order. visit must not add or remove children of a control being walked, because the loop
  // iterates its children list directly.
  for (TControl* c : root.Children()) ForEachControl(*c, visit);
}

TControl* FindControl(TControl& root, const std::string& name) {
  TControl* found = nullptr;
  ForEachControl(root, [&](TControl& c) {
    // The first match in walk order wins, and the walk still visits the rest of the tree. When no
    // control has the name, the result is nullptr.
    if (!found && c.Name() == name) found = &c;
  });
  return found;
}

// ---- Saved states ---------------------------------------------------------

void TControl::ThrowOtherState() { throw std::invalid_argument("a state saved by a control of another kind"); }

// A class's SaveState and RestoreState over one list of its fields.
#define KELM_STATE_OF(Class, ...)                                      \
  std::unique_ptr<ControlState> Class::SaveState() const {             \
    return SaveFields<Class>(std::tie(__VA_ARGS__));                   \
  }                                                                    \
  void Class::RestoreState(const ControlState& state) {                \
    RestoreFields<Class>(state, std::tie(__VA_ARGS__));                \
  }

// TControl saves no fields. Each class's state holds only the fields listed for it, so a TEdit's
// state is its text alone, without caption, hint, size or enabled flag.
KELM_STATE_OF(TControl)
KELM_STATE_OF(TImage, Picture, top_, AnimationSpeed, animated_)
KELM_STATE_OF(TCheckBox, checked_)
KELM_STATE_OF(TRadioButton, checked_)
KELM_STATE_OF(TSpeedButton, down_)
KELM_STATE_OF(TEdit, text_)
KELM_STATE_OF(TMemo, text_)
KELM_STATE_OF(TSpinEdit, min_, max_, value_)
KELM_STATE_OF(TComboBox, items_, index_)
KELM_STATE_OF(TProgressBar, position_)
KELM_STATE_OF(TPageControl, active_)
KELM_STATE_OF(TTimer, interval_)
KELM_STATE_OF(TValueListEditor, rows_)
KELM_STATE_OF(TCheckListBox, items_)
KELM_STATE_OF(TStatusBar, texts_)
KELM_STATE_OF(TStringGrid, cols_, rows_, cells_)
// The rows come back with their stamps: a reader that keeps what it made of
// stamped rows finds them as they were.
KELM_STATE_OF(TListView, Columns, items_, selected_, rowRevisions_, revision_, Selected)

#undef KELM_STATE_OF

}  // namespace kelm
