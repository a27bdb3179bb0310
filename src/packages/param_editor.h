#pragma once
// The in-place editor of a package parameter shown in a list cell: one
// single-line edit ("Number", "Float", "String"), a drop-down list
// ("ValueList"), a check list ("MultiCheck") and a colour swatch
// ("Color"). The model opens the editor that fits the parameter, with its
// text, choices, hint and place; the window lays it over the cell and,
// when the user leaves it, puts what was entered into the control and
// calls Close, which range-checks and stores the value.
//
// Lists with parameter columns from different places use one each: the
// package items (parameter k in column k + 1) and the skill effects
// (column k + 3).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "form/key_filters.h"
#include "form/controls.h"
#include "form/ui.h"
#include "packages/package_model.h"

namespace kelm {

struct TColorDialog;

struct ParamEditorNames {
  const char* single;
  const char* list;
  const char* multi;
  const char* color;
};

// A cell or an editor's place in the list's parent, in pixels.
struct CellRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// The column under x (list client coordinates) given the columns' widths
// and the horizontal scroll position; -1 when right of the last. left and
// width give the column's place, clipped to the list's left edge.
int ColumnAtX(const std::vector<int>& widths, int scrollX, int x, int* left, int* width);

class ParamEditor {
 public:
  // The parameter an editor was opened on, found again when it closes
  // (nullptr when it is gone).
  using Target = std::function<CustomModifyParam*()>;

  ParamEditor(ParamEditorNames names, int firstParamColumn)
      : Single(nullptr, names.single),
        List(nullptr, names.list),
        Multi(nullptr, names.multi, {{"", 60}}, true),
        Color(nullptr, names.color, ""),
        FirstParamColumn(firstParamColumn) {
    for (TControl* editor : std::initializer_list<TControl*>{&Single, &List, &Multi, &Color}) {
      editor->SetVisible(false);
      editor->SetColor(0xE1FFFF);  // the info-tip colour
    }
    Color.SetHint("点击变换颜色");
    Color.SetFontColor(0);
  }

  TEdit Single;
  TComboBox List;
  TListView Multi;  // check boxes, one column
  TColorPanel Color;
  const int FirstParamColumn;

  // Opens the editor of the parameter (column - FirstParamColumn of its
  // owner) for the row's cell: list is the cell in the list's parent's
  // coordinates, pageHeight the tab's height (a tall check list opens
  // upward near the bottom). A "Color" runs the colour dialog at once and
  // stores a confirmed colour. Returns the editor opened, nullptr for a
  // type without one.
  TControl* Open(Target target, int row, int column, CellRect cell, int pageHeight, Ui* ui,
                 TColorDialog& colors);
  TControl* OpenControl() const { return open_; }
  int Row() const { return row_; }
  int Column() const { return column_; }
  // Where the open editor goes, in the list's parent's coordinates.
  CellRect Place() const { return place_; }

  // The open editor's exit: stores what it holds and rebuilds the cell
  // (OnStored). A "Number" or "Float" outside its range shows the range
  // message, stores nothing and returns false: the editor stays open.
  bool Close(Ui* ui);
  // Drops the open editor without storing (the list it edits changed).
  void Abandon();
  // A key typed into the single-line edit: false drops it (a half-width
  // comma, with its message, since the values files separate by commas).
  // Enter closes the editor; its result is in `closed`.
  bool SingleKeyPress(char32_t key, Ui* ui, bool* closed = nullptr);

  std::function<void(int row, int column)> OnStored;
  // Refills a "ValueList" whose choices follow the program's lists (its
  // PreList key) before its editor opens; none by default.
  std::function<void(CustomModifyParam&)> RefreshList;

 private:
  void Hide();
  Target target_;
  TControl* open_ = nullptr;
  int row_ = -1;
  int column_ = -1;
  CellRect place_;
  std::string shownFloatText_;  // what a "Float" editor opened with
};


}  // namespace kelm
