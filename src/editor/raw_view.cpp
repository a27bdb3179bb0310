/*
 * RawView shows the editor's extended bytes in the raw grid and edits them. Mouse and keys move
 * the current cell and the Selection. Selecting a cell fills the address edit and the typed-value
 * panel, which reads four bytes little-endian at that address. Writes come from the panel, from
 * hex keys typed into a cell, from the popup menu's clipboard and fill items, or from a text-file
 * import. Every write goes through WriteBytes or Fill and ends in RedrawExtendGrid, which starts
 * the change flash that the timer's FlashTick steps and the grid's painting reads through
 * FlashColour.
 */
#include "editor/raw_view.h"

#include <algorithm>
#include <bit>
#include <initializer_list>
#include <limits>

#include "common/edition.h"
#include "common/errors.h"
#include "common/file_io.h"
#include "common/gbk.h"
#include "common/hex.h"
#include "editor/editor_form.h"
#include "editor/raw_text.h"
#include "editor/raw_values.h"
#include "form/main_form.h"

namespace kelm {
namespace {

// Messages shown through Tell.
constexpr const char* kFloatFormat = "浮点数格式错误！";
constexpr const char* kFloatRange = "浮点数超出范围！";
constexpr const char* kNumberFormat = "数值格式错误！";
constexpr const char* kPasteFormat = "粘贴内容格式错误！";
constexpr const char* kImportFormat = "导入内容格式错误！";
constexpr const char* kPastEnd = "超出扩展数据的范围，未写入！";
constexpr const char* kTextFilter = "所有文件(*.*)|*.*|文本文件(*.txt)|*.txt";
// The string edit shows at most this many bytes.
constexpr std::size_t kShownTextBytes = 100;

// The integer types of the panel: the radio button that chooses one for
// the write, its edit and what the edit keeps.
struct IntegerField {
  TRadioButton RawView::*radio;
  TEdit RawView::*edit;
  const char* hint;
  // The edit's MaxLength, wide enough for the longest value with its sign.
  int maxLength;
  std::int32_t keyClass;
  std::int64_t lowest;
  std::int64_t highest;
  // How many bytes the type writes and reads, low byte first.
  int bytes;
};

// Each row ties a radio button to its edit, and the constructor, the value display and the write
// all walk this table.
constexpr IntegerField kIntegerFields[] = {
    {&RawView::RdBtnNumUB, &RawView::EdNumUB, "范围：0-255", 3, kRawKeyDigits, 0, 255, 1},
    {&RawView::RdBtnNumUW, &RawView::EdNumUW, "范围：0-65535", 5, kRawKeyDigits, 0, 65535, 2},
    {&RawView::RdBtnNumUDW, &RawView::EdNumUDW, "范围：0-4294967295", 10, kRawKeyDigits, 0, 4294967295, 4},
    {&RawView::RdBtnNumB, &RawView::EdNumB, "范围：-128-127", 4, kRawKeySigned, -128, 127, 1},
    {&RawView::RdBtnNumW, &RawView::EdNumW, "范围：-32768-32767", 6, kRawKeySigned, -32768, 32767, 2},
    {&RawView::RdBtnNumDW, &RawView::EdNumDW, "", 11, kRawKeySigned, std::numeric_limits<std::int32_t>::min(),
     std::numeric_limits<std::int32_t>::max(), 4},
};

bool IsHexDigit(char32_t c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

// Only a-f change, and every other character passes through.
char Upper(char32_t c) { return static_cast<char>(c >= 'a' && c <= 'f' ? c - 'a' + 'A' : c); }

std::string Hex8(std::uint32_t value) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text(8, '0');
  // Fills from the right, one hex digit for each 4 bits: 0x22 gives "00000022".
  for (int i = 7; i >= 0; --i, value >>= 4) text[static_cast<std::size_t>(i)] = kDigits[value & 0xF];
  return text;
}

// The last two digits of the 8-digit form.
std::string Hex2(std::uint8_t value) { return Hex8(value).substr(6); }

std::string Trimmed(const std::string& text) {
  // Any character at or below space counts as blank, control characters included.
  const auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  const auto first = std::find_if_not(text.begin(), text.end(), blank);
  const auto last = std::find_if_not(text.rbegin(), text.rend(), blank).base();
  // For an all-blank text, first does not come before last, so the result is empty.
  return first < last ? std::string(first, last) : std::string();
}

}  // namespace

RawView::RawView(TEditorForm& editor, TTabSheet& sheet) : Editor(editor), Sheet(sheet) {
  StrGridExtend.SetHint("可直接编辑选中格，右键菜单进行快捷操作，拖拽或按Shift可范围选取");
  StrGridExtend.PopupMenu = &PopMenuGrid;
  StrGridExtend.OnSelectCell = [this](RawCell cell) { StrGridExtendSelectCell(cell); };

  EdAddress.MaxLength = 8;
  EdAddress.SetHint("请输入十六进制地址，按回车进行定位！");
  // Shown in upper case, however typed.
  EdAddress.OnChange = [this] {
    std::string text = EdAddress.Text();
    // Only a-f are raised, and other characters stay as typed.
    std::transform(text.begin(), text.end(), text.begin(), [](char c) { return Upper(static_cast<unsigned char>(c)); });
    EdAddress.SetText(text);
  };
  EdSelCount.ReadOnly = true;

  for (const IntegerField& field : kIntegerFields) {
    TEdit& edit = this->*field.edit;
    edit.Tag = field.keyClass;
    edit.MaxLength = field.maxLength;
    edit.SetHint(field.hint);
    // The field is captured by copy and the edit by reference. Each change rewrites the text
    // clamped to the field's range, so "300" in the 0-255 edit becomes "255".
    edit.OnChange = [&edit, field] { edit.SetText(KeptInRange(edit.Text(), field.lowest, field.highest)); };
  }
  EdNumFloat.Tag = kRawKeyFloat;
  EdNumFloat.MaxLength = 12;
  EdNumFloat.SetHint("范围：浮点数");
  MmString.MaxLength = 100;
  MmString.SetHint("最多输入100个字符");
  for (TRadioButton* radio : {&RdBtnNumUB, &RdBtnNumUW, &RdBtnNumUDW, &RdBtnNumB, &RdBtnNumW, &RdBtnNumDW,
                              &RdBtnNumFloat, &RdBtnString})
    radio->SetHint("选中项作为写入的数据类型");

  const std::pair<TButton*, const char*> buttons[] = {
      {&BtnRefreshExt, "重新读取当前地址的数据"},
      {&BtnWriteExt, "从当前地址开始写入选中数据类型的数据"},
      {&BtnImportExt, "导入文本格式数据"},
      {&BtnExportExt, "导出为文本格式的数据"},
  };
  for (const auto& [button, hint] : buttons) button->SetHint(hint);
  BtnRefreshExt.OnClick = [this] { BtnRefreshExtClick(); };
  BtnWriteExt.OnClick = [this] { BtnWriteExtClick(); };
  BtnImportExt.OnClick = [this] { BtnImportExtClick(); };
  BtnExportExt.OnClick = [this] { BtnExportExtClick(); };

  const auto item = [](const char* name, const char* caption, const char* shortcut, std::function<void()> run) {
    TMenuItem entry;
    entry.Name = name;
    entry.Caption = caption;
    entry.ShortCut = shortcut;
    entry.OnClick = std::move(run);
    return entry;
  };
  PopMenuGrid.Items = {
      item("NSelectAll", "全选", "Ctrl+A", [this] { NSelectAllClick(); }),
      item("N2", "-", "", nullptr),
      item("NCopy", "复制选定区域", "Ctrl+C", [this] { NCopyClick(); }),
      item("NPaste", "粘贴到当前格", "Ctrl+V", [this] { NPasteClick(); }),
      item("NPasteFill", "粘贴填充选定区域", "Ctrl+F", [this] { NPasteFillClick(); }),
      item("N4", "-", "", nullptr),
      item("NFill00", "用 “00” 填充", "", [this] { NFill00Click(); }),
      item("NFillFF", "用 “FF” 填充", "", [this] { NFillFFClick(); }),
  };
  PopMenuGrid.OnPopup = [this] { PopMenuGridPopup(); };
  TmrExtendFlash.OnTimer = [this] { FlashTick(); };

  OpenExtDlg.filter = kTextFilter;
  OpenExtDlg.defaultExt = "*.txt";
  // The save dialog takes the open dialog's filter and extension, then adds overwrite
  // confirmation.
  SaveExtDlg = OpenExtDlg;
  SaveExtDlg.confirmOverwrite = true;
}

// --- Bytes and messages --------------------------------------------------------

std::span<std::uint8_t> RawView::Bytes() const { return Editor.ExtendedBytes; }

std::size_t RawView::Size() const { return Editor.ExtendedBytes.size(); }

std::uint8_t RawView::ByteAt(std::uint64_t address) const {
  const std::span<std::uint8_t> bytes = Bytes();
  // Addresses past the end read as 0, so a four-byte read near the end is padded with zeros.
  return address < bytes.size() ? bytes[static_cast<std::size_t>(address)] : 0;
}

// Writes need the editor unlocked and at least one byte.
bool RawView::Usable() const { return !Editor.Locked() && !Editor.ExtendedBytes.empty(); }

void RawView::Tell(const std::string& text) const {
  // Without a Ui the message is dropped.
  if (Ui* ui = Editor.UiOrMain()) ui->ShowMessage(text);
}

bool RawView::Fits(std::uint64_t address, std::uint64_t count) const {
  const std::uint64_t size = Bytes().size();
  // Compares count with size - address so that address + count cannot overflow; with size 100,
  // address 98 and count 3, 3 > 2 fails.
  if (address < size && count <= size - address) return true;
  Tell(kPastEnd);
  return false;
}

bool RawView::WriteBytes(std::uint64_t address, std::span<const std::uint8_t> bytes) {
  if (!Fits(address, bytes.size())) return false;
  // Fits has just checked the whole range.
  std::copy(bytes.begin(), bytes.end(), Bytes().begin() + static_cast<std::ptrdiff_t>(address));
  return true;
}

std::optional<std::uint32_t> RawView::TypedAddress() const {
  try {
    // A text that is not hex throws ConvertError, whose message is shown.
    return HexTextToUint(EdAddress.Text());
  } catch (const ConvertError& error) {
    Tell(error.what());
    return std::nullopt;
  }
}

std::vector<std::uint8_t> RawView::ClipboardBytes() const {
  Ui* ui = Editor.UiOrMain();
  if (!ui) return {};
  // The clipboard's UTF-8 text is converted to GBK before its hex is read.
  return RawTextBytes(GbkFromUtf8(ui->ClipboardText()));
}

// --- Showing the page and moving through it --------------------------------------

void RawView::Show() {
  const std::size_t size = Bytes().size();
  // One header row plus size / 32 data rows, so 64 bytes give 3 rows. With no bytes the grid keeps
  // one data row, which is then disabled.
  StrGridExtend.SetRowCount(size > 0 ? static_cast<int>(size / kRawRowBytes) + 1 : 2);
  for (TControl* control : std::initializer_list<TControl*>{&StrGridExtend, &BtnRefreshExt, &BtnWriteExt,
                                                             &BtnImportExt, &BtnExportExt, &PnlExtendData})
    control->SetEnabled(size > 0);
  MakeCurrent({1, 1});
  // The selection collapses to the first cell too, so the count and paint reset.
  SelectOnly({1, 1});
  // The scenario dialog shows the page afresh from any page; the status
  // line speaks of the bytes only while they are shown.
  if (Editor.PageCtrl.ActivePageIndex() == kExtendPage)
    Editor.StsBar.SetPanelText(0, "共" + std::to_string(size) + "个字节");
}

void RawView::MakeCurrent(RawCell cell) {
  cell = StrGridExtend.Limit(cell);
  // SetCurrent does nothing for an unchanged cell, so the handler is called directly to refresh
  // the address and values anyway.
  if (StrGridExtend.Current() == cell)
    StrGridExtendSelectCell(cell);
  else
    StrGridExtend.SetCurrent(cell);
}

void RawView::StrGridExtendSelectCell(RawCell cell) {
  cell = StrGridExtend.Limit(cell);
  const std::uint32_t address = CellAddress(cell);
  EdAddress.SetText(Hex8(address));
  ShowValuesAtAddress(address);
  CellHexText = Hex2(ByteAt(address));
  // Any half-typed byte is dropped when the cell changes.
  CellDigitIndex = 0;
}

// The status line counts the selected bytes, not the lists' rows, while the
// page is shown; a page without bytes has none selected.
void RawView::ShowSelCount() {
  const std::uint32_t count = SelectionByteCount(Selection);
  EdSelCount.SetText(std::to_string(count));
  if (Editor.PageCtrl.ActivePageIndex() == kExtendPage)
    Editor.StsBar.SetPanelText(1, "选中" + std::to_string(Size() > 0 ? count : 0) + "个字节");
}

void RawView::SetEnd(RawCell cell) {
  Selection.end = StrGridExtend.Limit(cell);
  ShowSelCount();
  StrGridExtend.Repaint();
}

void RawView::SelectOnly(RawCell cell) {
  Selection.anchor = StrGridExtend.Limit(cell);
  // SetEnd limits the end cell itself.
  SetEnd(cell);
}

void RawView::StrGridExtendMouseDown(RawCell cell, bool shift) {
  if (Editor.Locked()) return;
  if (shift) {
    // Shift-click keeps the anchor and moves only the end, without starting a drag.
    StrGridExtend.Tag = 0;
    SetEnd(cell);
  } else {
    // A plain press sets the anchor and marks a drag. The end follows on move and is fixed on
    // release.
    StrGridExtend.Tag = 1;
    Selection.anchor = StrGridExtend.Limit(cell);
  }
}

void RawView::StrGridExtendMouseMove(RawCell cell) {
  // Repaints only when the pointer reaches a different cell.
  if (StrGridExtend.Tag == 1 && StrGridExtend.Limit(cell) != Selection.end) SetEnd(cell);
}

void RawView::StrGridExtendMouseUp(RawCell cell) {
  if (StrGridExtend.Tag == 1) {
    StrGridExtend.Tag = 0;
    Selection.end = StrGridExtend.Limit(cell);
  }
  // SetEnd runs even after no drag, so the count and paint are refreshed on every release.
  SetEnd(Selection.end);
}

void RawView::StrGridExtendKeyPress(char32_t key) {
  // CellHexText is filled whenever a cell is selected, so fewer than two characters means no cell
  // has been selected yet.
  if (!Usable() || CellHexText.size() < 2 || !IsHexDigit(key)) return;
  const RawCell cell = StrGridExtend.Current();
  const std::uint32_t address = CellAddress(cell);
  // The first key replaces the high digit, and CellText shows that half-typed pair. The second key
  // completes and writes it: a byte 3C with keys 'a' then '5' shows "AC", then writes 0xA5.
  if (CellDigitIndex == 0) {
    CellHexText = Hex2(ByteAt(address));
    CellHexText[0] = Upper(key);
    CellDigitIndex = 1;
    StrGridExtend.Repaint();
    return;
  }
  CellHexText[1] = Upper(key);
  CellDigitIndex = 0;
  const auto value = static_cast<std::uint8_t>(HexTextToUint(CellHexText.substr(0, 2)));
  if (!WriteBytes(address, {&value, 1})) return;
  RedrawExtendGrid(address, 1);
  // After the last column the next byte is the first column of the next row.
  const RawCell next = cell.col == kRawColumns - 1 ? RawCell{1, cell.row + 1} : RawCell{cell.col + 1, cell.row};
  if (next.row > StrGridExtend.LastCell().row) return;  // the last byte stays current
  StrGridExtend.SetCurrent(next);
  SelectOnly(next);
}

bool RawView::EdAddressKeyPress(char32_t key) {
  if (key == '\r' && Usable()) {
    std::string text = EdAddress.Text();
    // Left-pads to 8 digits: "1F" becomes "0000001F".
    if (text.size() < 8) text.insert(0, 8 - text.size(), '0');
    EdAddress.SetText(text);
    if (const std::optional<std::uint32_t> typed = TypedAddress()) {
      // An address past the end moves to the last byte; Usable has ensured at least one byte.
      const auto address = static_cast<std::uint32_t>(std::min<std::uint64_t>(*typed, Bytes().size() - 1));
      const RawCell cell = StrGridExtend.Limit(AddressCell(address));
      MakeCurrent(cell);
      SelectOnly(cell);
    }
  }
  // The return tells whether the key goes into the edit: only backspace and hex digits, not Enter.
  return key == 8 || IsHexDigit(key);
}

bool RawView::EdNumKeyPress(const TEdit& edit, std::string_view text, char32_t key) {
  // Tag holds the edit's key class, set in the constructor.
  return RawKeyPasses(edit.Tag, text, key);
}

void RawView::NSelectAllClick() {
  if (!Usable()) return;
  Selection.anchor = {1, 1};
  // From the first data cell to the last.
  SetEnd(StrGridExtend.LastCell());
}

// --- Typed values ------------------------------------------------------------------

void RawView::ShowValuesAtAddress(std::uint32_t address) {
  std::uint32_t word = 0;
  // Little-endian: the byte at the address becomes the low byte of the word.
  for (int i = 3; i >= 0; --i) word = word << 8 | ByteAt(std::uint64_t{address} + static_cast<std::uint64_t>(i));
  for (const IntegerField& field : kIntegerFields) {
    const int bits = 8 * field.bytes;
    // Narrower types keep only their low bytes: bytes 34 12 give 0x1234, that is 4660, for the
    // 16-bit field.
    std::int64_t value = bits == 32 ? word : word & ((1u << bits) - 1);
    // For signed types a value of 2^(bits-1) or more wraps negative: 0xFF gives 255 - 256 = -1.
    if (field.lowest < 0 && value >= (std::int64_t{1} << (bits - 1))) value -= std::int64_t{1} << bits;
    (this->*field.edit).SetText(std::to_string(value));
  }
  // The same four bytes are shown as a single.
  EdNumFloat.SetText(SingleText(std::bit_cast<float>(word)));

  const std::span<std::uint8_t> bytes = Bytes();
  std::string text;
  // The string runs from the address until a 0 byte, the block's end, or 100 bytes.
  for (std::uint64_t a = address; a < bytes.size() && text.size() < kShownTextBytes && bytes[a] != 0; ++a)
    text += static_cast<char>(bytes[a]);
  // Converted from Big5 depending on the main form's button, then to UTF-8 for display.
  MmString.SetText(Utf8FromGbk(Big5ToGbk(text, Editor.Main.SpBtnSChn.Down())));
}

void RawView::BtnRefreshExtClick() {
  if (Editor.Locked()) return;
  // Reads at the typed address, not at the current cell, and does not move the grid.
  if (const std::optional<std::uint32_t> address = TypedAddress()) ShowValuesAtAddress(*address);
}

void RawView::BtnWriteExtClick() {
  if (!Usable()) return;
  const std::optional<std::uint32_t> address = TypedAddress();
  if (!address) return;
  std::vector<std::uint8_t> bytes;
  if (RdBtnString.Checked()) {
    // Converted from UTF-8 to GBK, and to Big5 depending on the main form's button, then written
    // with a terminating 0 byte.
    const std::string text = GbkToBig5(GbkFromUtf8(MmString.Text()), Editor.Main.SpBtnSChn.Down());
    bytes.assign(text.begin(), text.end());
    bytes.push_back(0);
  } else if (RdBtnNumFloat.Checked()) {
    const ParsedSingle single = ParseSingle(EdNumFloat.Text());
    if (single.status != SingleRead::kOk) {
      Tell(single.status == SingleRead::kOutOfRange ? kFloatRange : kFloatFormat);
      return;
    }
    const auto bits = std::bit_cast<std::uint32_t>(single.value);
    // The single's bit pattern, low byte first.
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
  } else {
    // Only the checked integer field adds bytes; with none checked the list stays empty and
    // nothing is written.
    for (const IntegerField& field : kIntegerFields) {
      if (!(this->*field.radio).Checked()) continue;
      const std::optional<std::int64_t> value = ParseDecimal((this->*field.edit).Text());
      if (!value) {
        Tell(kNumberFormat);
        return;
      }
      // Cast to unsigned, a negative value keeps its two's-complement low bytes, so -1 writes FF
      // bytes.
      const auto bits = static_cast<std::uint64_t>(std::clamp(*value, field.lowest, field.highest));
      for (int i = 0; i < field.bytes; ++i) bytes.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
    }
  }
  if (bytes.empty() || !WriteBytes(*address, bytes)) return;
  // The flash marks the range just written.
  RedrawExtendGrid(*address, static_cast<std::uint32_t>(bytes.size()));
}

// --- Popup menu -------------------------------------------------------------------

void RawView::PopMenuGridPopup() {
  Ui* ui = Editor.UiOrMain();
  // Both paste items are enabled only when the clipboard holds non-blank text.
  const bool pasteable = ui && !Trimmed(ui->ClipboardText()).empty();
  for (const char* name : {"NPaste", "NPasteFill"})
    if (TMenuItem* entry = PopMenuGrid.Find(name)) entry->Enabled = pasteable;
}

std::span<std::uint8_t> RawView::SelectedBytes() const {
  const std::uint32_t first = SelectionFirstAddress(Selection);
  const std::uint32_t count = SelectionByteCount(Selection);
  // Past the end, Fits shows its message and the result is empty, so callers do nothing.
  return Fits(first, count) ? Bytes().subspan(first, count) : std::span<std::uint8_t>();
}

void RawView::Fill(std::span<const std::uint8_t> pattern) {
  const std::span<std::uint8_t> target = SelectedBytes();
  if (target.empty()) return;
  // Repeats the pattern over the selection: pattern 12 34 over 5 bytes gives 12 34 12 34 12. Every
  // caller passes a non-empty pattern.
  for (std::size_t i = 0; i < target.size(); ++i) target[i] = pattern[i % pattern.size()];
  RedrawExtendGrid(SelectionFirstAddress(Selection), static_cast<std::uint32_t>(target.size()));
}

void RawView::NCopyClick() {
  Ui* ui = Editor.UiOrMain();
  if (!Usable() || !ui) return;
  const std::span<std::uint8_t> bytes = SelectedBytes();
  if (!bytes.empty()) ui->SetClipboardText(BytesToHexText(bytes));
}

void RawView::NPasteClick() {
  if (!Usable()) return;
  const std::optional<std::uint32_t> address = TypedAddress();
  if (!address) return;
  const std::vector<std::uint8_t> bytes = ClipboardBytes();
  if (bytes.empty()) {
    Tell(kPasteFormat);
    return;
  }
  // Pastes at the typed address, not at the selection.
  if (WriteBytes(*address, bytes)) RedrawExtendGrid(*address, static_cast<std::uint32_t>(bytes.size()));
}

void RawView::NPasteFillClick() {
  if (!Usable()) return;
  const std::vector<std::uint8_t> pattern = ClipboardBytes();
  if (pattern.empty()) {
    Tell(kPasteFormat);
    return;
  }
  Fill(pattern);
}

void RawView::NFill00Click() {
  if (!Usable()) return;
  constexpr std::uint8_t kZero = 0x00;
  Fill({&kZero, 1});
}

void RawView::NFillFFClick() {
  if (!Usable()) return;
  constexpr std::uint8_t kOnes = 0xFF;
  Fill({&kOnes, 1});
}

// --- Text files ---------------------------------------------------------------------

void RawView::BtnImportExtClick() {
  Ui* ui = Editor.UiOrMain();
  if (!Usable() || !ui) return;
  const std::optional<std::string> path = ui->OpenFile(OpenExtDlg);
  if (!path) return;
  const FileRead read = ReadRegularFile(*path, kRawTextFileLimit);
  if (!read.bytes) {
    const char* why = read.failure == ReadFailure::kTooLarge        ? "文件大于8MB"
                      : read.failure == ReadFailure::kMissing        ? "文件不存在"
                      : read.failure == ReadFailure::kNotRegularFile ? "不是文件"
                                                                     : "无法读取";
    Tell("导入失败：" + *path + "\n" + why);
    return;
  }
  // Line ends are normalised before the hex is read.
  const std::vector<std::uint8_t> bytes = RawTextBytes(JoinTextLines(*read.bytes));
  // The whole block at most: a save's block comes back whole, and nothing
  // runs past its end.
  const std::size_t count = std::min(bytes.size(), Bytes().size());
  if (count == 0) {
    Tell(kImportFormat);
    return;
  }
  // The import always starts at address 0, whatever the current cell.
  std::copy_n(bytes.begin(), count, Bytes().begin());
  RedrawExtendGrid(0, static_cast<std::uint32_t>(count));
}

void RawView::BtnExportExtClick() {
  Ui* ui = Editor.UiOrMain();
  if (!Usable() || !ui) return;
  const std::optional<std::string> path = ui->SaveFile(SaveExtDlg);
  if (!path) return;
  // Exports the bytes covered by the grid's data rows, 32 bytes per row.
  const std::size_t rows = static_cast<std::size_t>(StrGridExtend.RowCount() - 1);
  const std::span<std::uint8_t> bytes = Bytes().first(std::min(Bytes().size(), rows * kRawRowBytes));
  try {
    WriteFileAtomically(*path, RawBytesToTextFile(bytes));
  } catch (const FileError& error) {
    // A write failure is reported along with the file's path.
    Tell("导出失败，文件未改动：" + *path + "\n" + error.what());
  }
}

// --- Change flash -------------------------------------------------------------------

void RawView::RedrawExtendGrid(std::uint32_t address, std::uint32_t count) {
  // Restarts the flash at its first colour for the new range, even while an earlier one runs.
  flash_.Start(address, count);
  TmrExtendFlash.SetEnabled(true);
  StrGridExtend.Repaint();
}

void RawView::FlashTick() {
  // The timer stops after the last colour, but the grid repaints once more so the cells lose their
  // colour.
  if (!flash_.Step()) TmrExtendFlash.SetEnabled(false);
  StrGridExtend.Repaint();
}

std::string RawView::CellText(RawCell cell) const {
  // While a byte is half typed, the current cell shows the new high digit with the old low one.
  if (cell == StrGridExtend.Current() && CellDigitIndex == 1 && CellHexText.size() >= 2) return CellHexText.substr(0, 2);
  return Hex2(ByteAt(CellAddress(cell)));
}

// The view asks for each cell's colour by address while painting.
std::optional<std::uint32_t> RawView::FlashColour(std::uint32_t address) const { return flash_.Colour(address); }

}  // namespace kelm
