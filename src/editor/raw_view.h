#pragma once
// The raw view of the extended bytes, the editor's last page: a grid of 32
// bytes a row to move through, select a range in and type bytes into, and a
// panel beside it that shows the bytes at an address as typed values and
// writes a typed value there; the grid's popup menu copies, pastes and
// fills, and the panel's buttons export and import the whole block as hex
// text. Every change goes to the editor's ExtendedBytes, whose size no
// operation changes: what would run past its end is refused whole.
//
//   RawView& raw = editor.Raw;
//   editor.PageCtrl.SetActivePageIndex(kExtendPage);  // sized, (1, 1) current
//   raw.EdAddress.SetText("1F"); raw.EdAddressKeyPress('\r');
//   raw.StrGridExtendKeyPress('a'); raw.StrGridExtendKeyPress('7');  // byte 0x1F := A7
//   raw.NFillFFClick();                                             // the selection

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "editor/raw_flash.h"
#include "editor/raw_grid.h"
#include "form/controls.h"
#include "form/ui.h"

namespace kelm {

class TEditorForm;

class RawView {
 public:
  // Its controls stand on `sheet`; the bytes, the lock, the status bar and
  // the edition button are the editor's.
  RawView(TEditorForm& editor, TTabSheet& sheet);
  RawView(const RawView&) = delete;
  RawView& operator=(const RawView&) = delete;

  TEditorForm& Editor;
  TTabSheet& Sheet;

  TExtendGrid StrGridExtend{&Sheet, "StrGridExtend"};
  TPanel PnlExtendData{&Sheet, "PnlExtendData"};
  TLabel LblAddress{&PnlExtendData, "LblAddress", "当前地址"};
  TEdit EdAddress{&PnlExtendData, "EdAddress"};
  TLabel LblSelCount{&PnlExtendData, "LblSelCount", "选中区格数"};
  TEdit EdSelCount{&PnlExtendData, "EdSelCount"};
  TRadioButton RdBtnNumUB{&PnlExtendData, "RdBtnNumUB", "数值(b)", true};
  TEdit EdNumUB{&PnlExtendData, "EdNumUB", "0"};
  TRadioButton RdBtnNumUW{&PnlExtendData, "RdBtnNumUW", "数值(w)"};
  TEdit EdNumUW{&PnlExtendData, "EdNumUW", "0"};
  TRadioButton RdBtnNumUDW{&PnlExtendData, "RdBtnNumUDW", "数值(dw)"};
  TEdit EdNumUDW{&PnlExtendData, "EdNumUDW", "0"};
  TRadioButton RdBtnNumB{&PnlExtendData, "RdBtnNumB", "±数值(b)"};
  TEdit EdNumB{&PnlExtendData, "EdNumB", "0"};
  TRadioButton RdBtnNumW{&PnlExtendData, "RdBtnNumW", "±数值(w)"};
  TEdit EdNumW{&PnlExtendData, "EdNumW", "0"};
  TRadioButton RdBtnNumDW{&PnlExtendData, "RdBtnNumDW", "±数值(dw)"};
  TEdit EdNumDW{&PnlExtendData, "EdNumDW", "0"};
  TRadioButton RdBtnNumFloat{&PnlExtendData, "RdBtnNumFloat", "浮点数"};
  TEdit EdNumFloat{&PnlExtendData, "EdNumFloat", "0"};
  TRadioButton RdBtnString{&PnlExtendData, "RdBtnString", "字符串"};
  TMemo MmString{&PnlExtendData, "MmString"};
  TButton BtnRefreshExt{&PnlExtendData, "BtnRefreshExt", "重置"};
  TButton BtnWriteExt{&PnlExtendData, "BtnWriteExt", "写入"};
  TButton BtnImportExt{&PnlExtendData, "BtnImportExt", "导入"};
  TButton BtnExportExt{&PnlExtendData, "BtnExportExt", "导出"};
  TPopupMenu PopMenuGrid{&Sheet, "PopMenuGrid"};
  // Steps the change flash.
  TTimer TmrExtendFlash{&Sheet, "TmrExtendFlash", kFlashStepMs, false};
  FileDialogSpec OpenExtDlg;
  FileDialogSpec SaveExtDlg;

  // The range selection; both ends lie on data cells.
  RawSelection Selection;
  // The current cell's two hex digits, typed digits written over them;
  // empty until a cell has been selected.
  std::string CellHexText;
  int CellDigitIndex = 0;

  // The page's show step: sizes the grid to the bytes, enables the page
  // when there are any, makes (1, 1) current and selected.
  void Show();

  // Grid events; cells as the grid reports them (0 for a fixed column or
  // row, -1 for none), limited to the data cells here.
  void StrGridExtendSelectCell(RawCell cell);
  void StrGridExtendMouseDown(RawCell cell, bool shift);
  void StrGridExtendMouseMove(RawCell cell);
  void StrGridExtendMouseUp(RawCell cell);
  void StrGridExtendKeyPress(char32_t key);
  // The key filter of EdAddress and EdSelCount; Enter moves to the address.
  // True when the key is kept.
  bool EdAddressKeyPress(char32_t key);
  // The number edits' key filter, by the edit's key class (its Tag), for a
  // key that would join `text` (the edit's text when typed).
  bool EdNumKeyPress(const TEdit& edit, std::string_view text, char32_t key);

  void NSelectAllClick();
  void BtnRefreshExtClick();
  void BtnWriteExtClick();
  void PopMenuGridPopup();
  void NCopyClick();
  void NPasteClick();
  void NPasteFillClick();
  void NFill00Click();
  void NFillFFClick();
  void BtnImportExtClick();
  void BtnExportExtClick();

  // Fills the typed value controls from the bytes at `address` (bytes past
  // the end read as 0).
  void ShowValuesAtAddress(std::uint32_t address);
  // Flashes the changed cells (run by the timer) and repaints them.
  void RedrawExtendGrid(std::uint32_t address, std::uint32_t count);

  // What the view draws: a data cell's two hex digits (the half-typed ones
  // in the current cell) and the flash colour of a changed byte, if any.
  std::string CellText(RawCell cell) const;
  std::optional<std::uint32_t> FlashColour(std::uint32_t address) const;
  int FlashStep() const { return flash_.StepIndex(); }
  // The block's size in bytes.
  std::size_t Size() const;

 private:
  std::span<std::uint8_t> Bytes() const;
  std::uint8_t ByteAt(std::uint64_t address) const;
  bool Usable() const;
  void Tell(const std::string& text) const;
  // Whether `count` bytes from `address` lie in the block (a message when
  // not); WriteBytes writes them whole, or nothing.
  bool Fits(std::uint64_t address, std::uint64_t count) const;
  bool WriteBytes(std::uint64_t address, std::span<const std::uint8_t> bytes);
  // The address in EdAddress; nothing (its message shown) for no hex text.
  std::optional<std::uint32_t> TypedAddress() const;
  std::vector<std::uint8_t> ClipboardBytes() const;
  // The selected bytes; none (a message shown) when they lie past the end.
  std::span<std::uint8_t> SelectedBytes() const;
  // The selection filled with the pattern again and again.
  void Fill(std::span<const std::uint8_t> pattern);
  // Makes the cell current and shows it, also when it already was.
  void MakeCurrent(RawCell cell);
  void SetEnd(RawCell cell);
  void SelectOnly(RawCell cell);
  void ShowSelCount();
  void FlashTick();

  ChangeFlash flash_;
};

}  // namespace kelm
