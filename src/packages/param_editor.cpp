/*
 * Builds, fills and places the in-place editor for one parameter cell, then reads it back into the
 * parameter. Open calls Abandon first and then picks one of the four controls by the parameter's
 * kind. It records the target, row and column only for an editor that stays open. Close finds the
 * parameter again through that target, range-checks and stores the control's content, hides the
 * editor and then calls OnStored. A "Color" never stays open: Open runs the dialog and stores the
 * colour itself. Hide clears open_ and target_, so a Close after Abandon returns true without
 * storing anything.
 */
#include "packages/param_editor.h"

#include <algorithm>
#include <cstdio>

#include "common/errors.h"
#include "common/gbk.h"
#include "common/hex.h"
#include "common/numbers.h"
#include "form/main_form.h"
#include "form/option_panels.h"

namespace kelm {
namespace {

// The check list takes 16 px per item plus 4, capped at 134. For example, 3 items give 52 px,
// while 9 items would give 148 and are capped at 134.
constexpr int kMultiRowHeight = 16;
constexpr int kMultiMaxHeight = 134;

// Parses up to six characters after the caption's first one as hex. A caption of one character or
// none parses an empty view. A failed conversion gives 0.
std::uint32_t CaptionColor(const std::string& caption) {
  try {
    return HexTextToUint(caption.size() > 1 ? std::string_view(caption).substr(1, 6) : std::string_view());
  } catch (const ConvertError&) {
    return 0;
  }
}

void Tell(Ui* ui, const std::string& text) {
  if (ui) ui->ShowMessage(text);
}

}  // namespace

// Worked example: widths {40, 120}, scrollX 30 and x 20. The first column runs from -30 to 10,
// which is short of 20, so `at` becomes 10. The second reaches 130, which is at least 20, so it
// returns 1 with left 10 and width 120. With x 5 it returns 0, and the part scrolled off is cut
// away, giving left 0 and width 10. An x exactly on a right edge belongs to the column on its
// left.
int ColumnAtX(const std::vector<int>& widths, int scrollX, int x, int* left, int* width) {
  int at = -scrollX;
  for (std::size_t c = 0; c < widths.size(); ++c) {
    if (at + widths[c] >= x) {
      int w = widths[c];
      if (at < 0) {
        w += at;
        at = 0;
      }
      if (left) *left = at;
      if (width) *width = w;
      return static_cast<int>(c);
    }
    at += widths[c];
  }
  return -1;
}

TControl* ParamEditor::Open(Target target, int row, int column, CellRect cell, int pageHeight, Ui* ui,
                            TColorDialog& colors) {
  // Opening a cell drops any editor still open without storing it.
  Abandon();
  CustomModifyParam* param = target ? target() : nullptr;
  if (!param) return nullptr;
  place_ = {cell.left + 2, cell.top + 2, cell.width + 1, cell.height + 1};
  TControl* editor = nullptr;
  switch (param->Kind()) {
    case ParamType::Number:
      // The edit is shared with "String", which sets a length limit, so a number kind resets it
      // first.
      Single.MaxLength = 0;
      Single.SetText(std::to_string(param->IntValue));
      Single.SetHint("设置参数：" + param->Name + ", 范围：" + std::to_string(param->IntMin) + "~" +
                     std::to_string(param->IntMax));
      editor = &Single;
      break;
    case ParamType::Float:
      Single.MaxLength = 0;
      Single.SetText(FormatParamFloat(param->FloatValue, 3));
      // Kept so Close can tell whether the user changed the three-decimal text.
      shownFloatText_ = Single.Text();
      Single.SetHint("设置参数：" + param->Name + ", 范围：" + FormatParamFloat(param->FloatMin, 3) + "~" +
                     FormatParamFloat(param->FloatMax, 3));
      editor = &Single;
      break;
    case ParamType::String:
      Single.MaxLength = std::max(param->Length, 0);
      Single.SetText(param->TextValue);
      Single.SetHint("设置参数：" + param->Name + ", 长度：" + std::to_string(param->Length));
      editor = &Single;
      break;
    case ParamType::ValueList:
      // Refilled before SetItems so the drop-down shows the current choices. IntValue then selects
      // by index.
      if (RefreshList) RefreshList(*param);
      List.SetItems(param->ItemNames);
      List.SetItemIndex(param->IntValue);
      List.SetHint("选择参数：" + param->Name);
      place_ = {cell.left + 2, cell.top + 1, cell.width + 1, cell.height};
      editor = &List;
      break;
    case ParamType::MultiCheck: {
      Multi.ClearItems();
      for (std::size_t j = 0; j < param->ItemNames.size(); ++j)
        Multi.AddItem({param->ItemNames[j], {}, j < param->ItemValues.size() && param->ItemValues[j] == "1"});
      Multi.SetHint("选择参数：" + param->Name);
      const int height = std::min(kMultiRowHeight * static_cast<int>(param->ItemNames.size()) + 4, kMultiMaxHeight);
      int top = cell.top;
      // If the list would end within 20 px of the page bottom, it opens upward. For example, top
      // 400, height 134 and pageHeight 520 give 534 >= 500, so top becomes 400 - 134 + 18 = 284.
      if (top + height >= pageHeight - 20) top = top - height + 18;
      place_ = {cell.left + 2, top, cell.width + 1, height};
      editor = &Multi;
      break;
    }
    case ParamType::Color: {
      // The colour dialog opens at once; a confirmed colour is stored.
      std::uint32_t color = CaptionColor(param->TextValue);
      Color.SetCaption(param->TextValue);
      // A missing ui or a cancelled dialog stores nothing and records no target.
      const std::optional<std::uint32_t> chosen = ui ? ui->PickColor(color) : std::nullopt;
      if (!chosen) return nullptr;
      color = *chosen & 0xFFFFFF;
      colors.Color = color;
      Color.SetColor(color);
      Color.SetFontColor(ContrastFontColor(color));
      Color.SetCaption(ColorCaption(color));
      // The stored text is the caption ColorCaption made from the masked 24-bit colour.
      param->TextValue = Color.Caption();
      if (OnStored) OnStored(row, column);
      return nullptr;
    }
    case ParamType::Other:
      return nullptr;
  }
  target_ = std::move(target);
  row_ = row;
  column_ = column;
  open_ = editor;
  editor->SetWidth(place_.width);
  editor->SetHeight(place_.height);
  editor->SetVisible(true);
  return editor;
}

bool ParamEditor::Close(Ui* ui) {
  // Nothing open counts as a successful close.
  if (!open_) return true;
  CustomModifyParam* param = target_ ? target_() : nullptr;
  // The parameter is gone: the editor is hidden, nothing is stored and OnStored is not called.
  if (!param) {
    Hide();
    return true;
  }
  if (open_ == &Single) {
    switch (param->Kind()) {
      case ParamType::Number:
        try {
          // On failure the editor keeps its text, target and place, so the user can correct it and
          // close again.
          param->IntValue = StrToIntInRange(Single.Text(), param->IntMin, param->IntMax);
        } catch (const ValueError&) {
          Tell(ui, "请正确填写" + param->Name + "【" + std::to_string(param->IntMin) + "～" +
                       std::to_string(param->IntMax) + "】!");
          return false;
        }
        break;
      case ParamType::Float: {
        // The text shows at most three decimals: left as shown, the value
        // keeps all of its own.
        if (Single.Text() == shownFloatText_) break;
        const auto value = ParseParamFloat(Single.Text());
        if (!value || *value < param->FloatMin || *value > param->FloatMax) {
          Tell(ui, "请正确填写" + param->Name + "【" + FormatParamFloat(param->FloatMin, 3) + "～" +
                       FormatParamFloat(param->FloatMax, 3) + "】!");
          return false;
        }
        param->FloatValue = *value;
        break;
      }
      default:
        // This covers "String": the text is fitted to Length bytes, with a negative Length treated
        // as 0.
        param->TextValue = FitGameText(Single.Text(), static_cast<std::size_t>(std::max(param->Length, 0)));
        break;
    }
  } else if (open_ == &List) {
    param->IntValue = List.ItemIndex();
  } else if (open_ == &Multi) {
    // Copies only as many flags as both the parameter and the list hold.
    for (std::size_t j = 0; j < param->ItemValues.size() && j < static_cast<std::size_t>(Multi.Count()); ++j)
      param->ItemValues[j] = Multi.Item(static_cast<int>(j)).Checked ? "1" : "0";
  }
  const int row = row_, column = column_;
  // Hidden before OnStored, so the callback sees no open editor.
  Hide();
  if (OnStored) OnStored(row, column);
  return true;
}

void ParamEditor::Abandon() { Hide(); }

void ParamEditor::Hide() {
  if (open_) open_->SetVisible(false);
  open_ = nullptr;
  target_ = nullptr;
}

// Returning true lets the key through. A comma is refused with its message. Enter is consumed, and
// `closed` receives Close's result only in that case.
bool ParamEditor::SingleKeyPress(char32_t key, Ui* ui, bool* closed) {
  if (key == U',') {
    Tell(ui, kCommaRefused);
    return false;
  }
  if (key == U'\r' || key == U'\n') {
    const bool done = Close(ui);
    if (closed) *closed = done;
    return false;
  }
  return true;
}

}  // namespace kelm
