// The raw view of the extended bytes: the page sized by the block, the
// status line counting the selected bytes on its page, cells and
// addresses, the range selection, hex typing, the address jump, the typed
// values with their range keeping, the writer, the popup's copy, paste and
// fills, the text files, and the change flash; no operation changes the
// block's size.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <numeric>

#include "common/hex.h"
#include "editor/editor_lock.h"
#include "editor/raw_text.h"
#include "editor_fixture.h"

namespace kelm::test {
namespace {

// A scenario block is 262144 bytes, or 8192 rows of 32.
constexpr std::size_t kScenarioBlock = GameScenarioFile::kExtendedSize;
// A save block is 786432 bytes, or 24576 rows of 32.
constexpr std::size_t kSaveBlock = GameSaveFile::kExtendedSize;
constexpr const char* kPastEnd = "超出扩展数据的范围，未写入！";

struct RawViewTest : EditorTest {
  // A reference into the fixture's editor, so that every test works on the same view.
  RawView& raw = editor.Raw;

  // A block of `size` bytes, shown on its page.
  void ShowBlock(std::size_t size, std::uint8_t fill = 0) {
    // The raw page is made active before TSExtendShow, so the status line counts bytes. Shown from
    // another page, it keeps the list's counts.
    editor.ExtendedBytes.assign(size, fill);
    editor.PageCtrl.SetActivePageIndex(kExtendPage);
    editor.TSExtendShow();
  }
  // A block whose bytes count up (address mod 251).
  void ShowCountingBlock(std::size_t size) {
    ShowBlock(size);
    for (std::size_t i = 0; i < size; ++i) editor.ExtendedBytes[i] = static_cast<std::uint8_t>(i % 251);
  }
  // Not bounds-checked: callers keep address plus count within the block.
  Bytes At(std::size_t address, std::size_t count) const {
    return Bytes(editor.ExtendedBytes.begin() + static_cast<std::ptrdiff_t>(address),
                 editor.ExtendedBytes.begin() + static_cast<std::ptrdiff_t>(address + count));
  }
  void Put(std::size_t address, const Bytes& bytes) {
    std::copy(bytes.begin(), bytes.end(), editor.ExtendedBytes.begin() + static_cast<std::ptrdiff_t>(address));
  }
  // A drag from one cell to another.
  void Drag(RawCell from, RawCell to) {
    // A plain press, a move and a release, in the order the grid receives mouse events.
    raw.StrGridExtendMouseDown(from, false);
    raw.StrGridExtendMouseMove(to);
    raw.StrGridExtendMouseUp(to);
  }
  void Type(const std::string& keys) {
    // Each char goes through unsigned char, so bytes above 0x7F do not arrive as negative keys.
    for (char key : keys) raw.StrGridExtendKeyPress(static_cast<unsigned char>(key));
  }
  void GoTo(const std::string& address) {
    raw.EdAddress.SetText(address);
    // Enter in the address edit is what makes the jump.
    raw.EdAddressKeyPress('\r');
  }
  void Choose(const char* entry) {
    // Popup comes first, because it sets which entries are enabled. Choosing an entry that is not
    // enabled then does nothing.
    raw.PopMenuGrid.Popup();
    for (int i = 0; i < static_cast<int>(raw.PopMenuGrid.Items.size()); ++i)
      if (raw.PopMenuGrid.Items[static_cast<std::size_t>(i)].Name == entry) raw.PopMenuGrid.Choose(i);
  }
  std::string Values() const {
    // In the order UB B UW W UDW DW float, separated by spaces, matching the cases' values column.
    return raw.EdNumUB.Text() + " " + raw.EdNumB.Text() + " " + raw.EdNumUW.Text() + " " + raw.EdNumW.Text() +
           " " + raw.EdNumUDW.Text() + " " + raw.EdNumDW.Text() + " " + raw.EdNumFloat.Text();
  }
};

// Rows are one header row plus one per 32 bytes: 262144/32+1 = 8193 and 786432/32+1 = 24577. An
// empty block still has 2 rows, with the controls disabled. Column 0 holds addresses and columns
// 1-32 hold bytes.
TEST_F(RawViewTest, ShowingThePageSizesTheGridByTheBlock) {
  struct Case {
    std::size_t size;
    int rows;
    bool enabled;
    const char* status;
    const char* selected;
  } cases[] = {
      {kScenarioBlock, 8193, true, "共262144个字节", "选中1个字节"},
      {kSaveBlock, 24577, true, "共786432个字节", "选中1个字节"},
      {0, 2, false, "共0个字节", "选中0个字节"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    // A selection left from before, to show that showing the page resets it to the first cell.
    raw.Selection = {{5, 2}, {9, 1}};
    ShowBlock(c.size, 0x11);
    EXPECT_EQ(raw.StrGridExtend.RowCount(), c.rows);
    EXPECT_EQ(raw.StrGridExtend.ColCount(), 33);
    for (const TControl* control : std::initializer_list<const TControl*>{
             &raw.StrGridExtend, &raw.BtnRefreshExt, &raw.BtnWriteExt, &raw.BtnImportExt, &raw.BtnExportExt,
             &raw.PnlExtendData})
      EXPECT_EQ(control->Enabled(), c.enabled) << control->Name();
    EXPECT_EQ(Panel(0), c.status);
    EXPECT_EQ(Panel(1), c.selected);
    EXPECT_EQ(raw.StrGridExtend.Current(), (RawCell{1, 1}));
    EXPECT_EQ(raw.Selection.anchor, (RawCell{1, 1}));
    EXPECT_EQ(raw.Selection.end, (RawCell{1, 1}));
    EXPECT_EQ(raw.EdSelCount.Text(), "1");
    EXPECT_EQ(raw.EdAddress.Text(), "00000000");
    // The fill 0x11 shows as 17; with no bytes, the value is 0.
    EXPECT_EQ(raw.EdNumUB.Text(), c.size > 0 ? "17" : "0");
  }
  EXPECT_EQ(raw.StrGridExtend.ColWidth(0), 64);
  EXPECT_EQ(raw.StrGridExtend.ColWidth(1), 32);
}

// The scenario dialog shows the page afresh while a list is shown: the grid
// follows the new block, the list keeps its status line.
TEST_F(RawViewTest, ShownFromAnotherPageTheStatusLineStays) {
  // Page 0 stays active while the block is shown.
  editor.PageCtrl.SetActivePageIndex(0);
  editor.StsBar.SetPanelText(0, "共4个对象");
  editor.StsBar.SetPanelText(1, "选中2个对象");
  editor.ExtendedBytes.assign(kScenarioBlock, 0);
  editor.TSExtendShow();
  EXPECT_EQ(raw.StrGridExtend.RowCount(), 8193);
  EXPECT_TRUE(raw.StrGridExtend.Enabled());
  EXPECT_EQ(Panel(0), "共4个对象");
  EXPECT_EQ(Panel(1), "选中2个对象");
}

// On the raw page the status line counts the selected bytes, as the panel's
// count does; back on a list it counts the list's selected rows again.
TEST_F(RawViewTest, TheStatusLineCountsTheSelectedBytesOnItsPage) {
  // A drag from {30,1} to {2,2} covers addresses 29-33, which is 5 bytes. A shift press at {4,2}
  // then extends from the same anchor to 35, giving 7. A typed byte moves the current cell, and
  // that leaves a single byte selected.
  ShowCountingBlock(kScenarioBlock);
  const struct Step {
    const char* what;
    std::function<void()> act;
    const char* selected;
  } steps[] = {
      {"a drag", [this] { Drag({30, 1}, {2, 2}); }, "选中5个字节"},
      {"a shift press", [this] { raw.StrGridExtendMouseDown({4, 2}, true); }, "选中7个字节"},
      {"select all", [this] { raw.NSelectAllClick(); }, "选中262144个字节"},
      {"an address", [this] { GoTo("1F"); }, "选中1个字节"},
      {"a drag again", [this] { Drag({1, 1}, {32, 2}); }, "选中64个字节"},
      {"a typed byte", [this] { Type("A7"); }, "选中1个字节"},
  };
  for (const Step& step : steps) {
    step.act();
    EXPECT_EQ(Panel(1), step.selected) << step.what;
    // The panel and the raw view's own count always agree.
    EXPECT_EQ("选中" + raw.EdSelCount.Text() + "个字节", step.selected) << step.what;
  }

  // A general is given so the list has a row to select. ListRecords goes back to page 0.
  General(3, "张", "甲");
  editor.Source = EditorSource::Scenario;
  editor.ListRecords();  // page 0 and its list
  editor.LstVwGeneral.Select(0);
  editor.LstVwClick(editor.LstVwGeneral);
  EXPECT_EQ(Panel(1), "选中1个对象");
  raw.NSelectAllClick();  // the raw view's state changes off its page
  EXPECT_EQ(Panel(1), "选中1个对象");
  editor.PageCtrl.SetActivePageIndex(kExtendPage);
  // Switching pages is what rewrites panel 1: the raw page puts in its byte count and page 0 its
  // object count.
  EXPECT_EQ(Panel(1), "选中1个字节");
  editor.PageCtrl.SetActivePageIndex(0);
  EXPECT_EQ(Panel(1), "选中1个对象");
}

TEST_F(RawViewTest, CellsAndAddresses) {
  // Address = (row-1)*32 + (col-1), so {3,2} is 32+2 = 0x22.
  EXPECT_EQ(CellAddress({3, 2}), 0x22u);
  EXPECT_EQ(AddressCell(0x22), (RawCell{3, 2}));
  EXPECT_EQ(AddressCell(0x1F), (RawCell{32, 1}));
  EXPECT_EQ(AddressCell(0x20), (RawCell{1, 2}));
  // The save block's last byte, 786431, is at the last data cell.
  EXPECT_EQ(AddressCell(kSaveBlock - 1), (RawCell{32, 24576}));
}

// Values are little-endian. For 34 12 00 80: UB = 0x34 = 52, UW = 0x1234 = 4660, and UDW =
// 0x80001234 = 2147488308, which as DW is 2147488308 - 2^32 = -2147478988. FE FF FF FF as a float
// is NaN. Cell {9,3} is at 2*32+8 = 0x48.
TEST_F(RawViewTest, SelectingACellShowsTheTypedValuesThere) {
  ShowBlock(kScenarioBlock);
  struct Case {
    RawCell cell;
    Bytes bytes;
    const char* address;
    const char* values;  // UB B UW W UDW DW float
  } cases[] = {
      {{3, 2}, {0x34, 0x12, 0x00, 0x80}, "00000022", "52 52 4660 4660 2147488308 -2147478988 -6.5300508E-42"},
      {{5, 1}, {0xFE, 0xFF, 0xFF, 0xFF}, "00000004", "254 -2 65534 -2 4294967294 -2 NAN"},
      {{9, 3}, {0x00, 0x00, 0xC0, 0x3F}, "00000048", "0 0 0 0 1069547520 1069547520 1.5"},
  };
  for (const Case& c : cases) {
    Put(CellAddress(c.cell), c.bytes);
    raw.StrGridExtend.SetCurrent(c.cell);
    EXPECT_EQ(raw.EdAddress.Text(), c.address);
    EXPECT_EQ(Values(), c.values) << c.address;
    // The cell's text is only the first byte's.
    EXPECT_EQ(raw.CellHexText, BytesToHexText(Bytes{c.bytes[0]}));
  }
  // The last bytes: what lies past the end reads as 0, the text stops there.
  Put(kScenarioBlock - 3, {0x41, 0x42, 0x43});
  GoTo("3FFFD");
  // The dword at 3FFFD is 0x00434241 = 4407873, with the missing fourth byte read as 0.
  EXPECT_EQ(Values(), "65 65 16961 16961 4407873 4407873 6.1767457E-39");
  EXPECT_EQ(raw.MmString.Text(), "ABC");
  // Texts stop at a zero byte and after 100 bytes.
  Put(0x100, Bytes(120, 'x'));
  Put(0x110, {0});
  GoTo("100");
  // From 0x100 the text stops at the zero byte at 0x110, after 16 bytes. From 0x111 there are 104
  // more x's, but only 100 are taken.
  EXPECT_EQ(raw.MmString.Text(), std::string(16, 'x'));
  GoTo("111");
  EXPECT_EQ(raw.MmString.Text(), std::string(100, 'x'));
}

TEST_F(RawViewTest, TextsTakeTheEditionsCodesWhileItsButtonIsDown) {
  ShowBlock(kScenarioBlock);
  Put(0x40, {0xA4, 0xA4, 0x00});  // 中 in the game's codes
  main.SpBtnSChn.SetDown(true);
  GoTo("40");
  EXPECT_EQ(raw.MmString.Text(), "中");
  raw.RdBtnString.SetChecked(true);
  GoTo("80");
  // The written text gets a terminating zero: two code bytes for the character, then 'A', then 0.
  raw.MmString.SetText("中A");
  raw.BtnWriteExtClick();
  EXPECT_EQ(At(0x80, 4), (Bytes{0xA4, 0xA4, 'A', 0x00}));

  // With the other button down, the same character is written as other bytes. Each write goes by
  // the buttons' state at that moment.
  main.SpBtnTChn.SetDown(true);
  GoTo("90");
  raw.MmString.SetText("中");
  raw.BtnWriteExtClick();
  EXPECT_EQ(At(0x90, 3), (Bytes{0xD6, 0xD0, 0x00}));  // GBK as it stands
}

TEST_F(RawViewTest, RangeSelectionInEitherDirection) {
  ShowBlock(kScenarioBlock);
  struct Case {
    const char* what;
    RawCell from, to;
    std::uint32_t count, first;
  } cases[] = {
      {"forward", {30, 1}, {2, 2}, 5, 29},
      {"backward", {2, 2}, {30, 1}, 5, 29},
      {"one cell", {7, 4}, {7, 4}, 1, 102},
      // Ends on the fixed column and row, or on no cell, are limited to data cells.
      {"to the address column", {3, 2}, {0, 2}, 3, 32},
      {"to the header row", {3, 2}, {3, 0}, 33, 2},
      {"to no cell", {3, 2}, {-1, -1}, 35, 0},
      {"past the last row", {32, 8191}, {40, 9000}, 33, 262111},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Drag(c.from, c.to);
    for (RawCell end : {raw.Selection.anchor, raw.Selection.end}) {
      EXPECT_GE(end.col, 1);
      EXPECT_LE(end.col, 32);
      EXPECT_GE(end.row, 1);
      EXPECT_LE(end.row, 8192);
    }
    EXPECT_EQ(SelectionByteCount(raw.Selection), c.count);
    EXPECT_EQ(SelectionFirstAddress(raw.Selection), c.first);
    EXPECT_EQ(raw.EdSelCount.Text(), std::to_string(c.count));
    EXPECT_EQ(raw.StrGridExtend.Tag, 0);
  }
  // Shift extends from the anchor of the plain press.
  raw.StrGridExtendMouseDown({30, 1}, false);
  raw.StrGridExtendMouseUp({30, 1});
  raw.StrGridExtendMouseDown({32, 1}, true);
  EXPECT_EQ(raw.EdSelCount.Text(), "3");
  EXPECT_TRUE(IsCellInSelection(31, 1, raw.Selection));
  EXPECT_FALSE(IsCellInSelection(29, 1, raw.Selection));
  EXPECT_FALSE(IsCellInSelection(1, 2, raw.Selection));
  // Moving without a press selects nothing.
  raw.StrGridExtendMouseMove({5, 5});
  EXPECT_EQ(raw.EdSelCount.Text(), "3");

  raw.NSelectAllClick();
  EXPECT_EQ(raw.EdSelCount.Text(), "262144");
  EXPECT_EQ(raw.StrGridExtend.Current(), (RawCell{1, 1}));  // the current cell stays
}

TEST_F(RawViewTest, HexDigitsTypedIntoTheCurrentCell) {
  ShowBlock(kScenarioBlock, 0x11);
  raw.StrGridExtend.SetCurrent({4, 1});
  Type("a");
  // The first digit shows as the new high digit over the old low one. The byte itself is not
  // written until the second digit.
  EXPECT_EQ(raw.CellText({4, 1}), "A1");  // the half-typed byte shows
  EXPECT_EQ(editor.ExtendedBytes[3], 0x11);
  // The 'z' is dropped and the '7' completes the byte. The current cell, the selection and the
  // address then move on to the next byte, and the written byte flashes.
  Type("z7");  // keys other than hex digits are dropped
  EXPECT_EQ(editor.ExtendedBytes[3], 0xA7);
  EXPECT_EQ(raw.StrGridExtend.Current(), (RawCell{5, 1}));
  EXPECT_EQ(raw.Selection.anchor, (RawCell{5, 1}));
  EXPECT_EQ(raw.EdSelCount.Text(), "1");
  EXPECT_EQ(raw.EdAddress.Text(), "00000004");
  EXPECT_TRUE(raw.FlashColour(3).has_value());

  // One digit, then elsewhere: nothing written.
  Type("b");
  raw.StrGridExtend.SetCurrent({9, 1});
  EXPECT_EQ(editor.ExtendedBytes[4], 0x11);
  EXPECT_EQ(raw.CellText({5, 1}), "11");

  // After the row's last byte comes the next row's first.
  raw.StrGridExtend.SetCurrent({32, 1});
  Type("0f");
  EXPECT_EQ(editor.ExtendedBytes[31], 0x0F);
  EXPECT_EQ(raw.StrGridExtend.Current(), (RawCell{1, 2}));

  // The very last byte is written and stays current.
  GoTo("3FFFF");
  Type("5C");
  EXPECT_EQ(editor.ExtendedBytes.back(), 0x5C);
  EXPECT_EQ(raw.StrGridExtend.Current(), (RawCell{32, 8192}));
  EXPECT_EQ(editor.ExtendedBytes.size(), kScenarioBlock);
}

TEST_F(RawViewTest, DigitsBeforeAnyCellWasSelectedAreIgnored) {
  // The page was never shown, so no cell has been selected and typed digits have nowhere to go.
  editor.ExtendedBytes.assign(64, 0x11);
  Type("AB");
  EXPECT_EQ(editor.ExtendedBytes, Bytes(64, 0x11));
}

TEST_F(RawViewTest, AddressEntryMovesToTheByteAndStaysInTheBlock) {
  ShowBlock(kScenarioBlock);
  // Typed addresses past the end clamp to the last byte, including values with the top bit set,
  // such as 80000000 and FFFFFFFF. An empty text goes to address 0.
  struct Case {
    const char* typed;
    RawCell cell;
    const char* shown;
  } cases[] = {
      {"1F", {32, 1}, "0000001F"},
      {"22", {3, 2}, "00000022"},
      {"3FFFF", {32, 8192}, "0003FFFF"},
      {"40000", {32, 8192}, "0003FFFF"},
      {"7FFFFFFF", {32, 8192}, "0003FFFF"},
      {"FFFFFFFF", {32, 8192}, "0003FFFF"},
      {"80000000", {32, 8192}, "0003FFFF"},
      {"", {1, 1}, "00000000"},
  };
  for (const Case& c : cases) {
    // The cell and the selection are moved away before each case, so the jump can be seen.
    raw.StrGridExtend.SetCurrent({5, 5});
    raw.Selection = {{2, 2}, {9, 9}};
    GoTo(c.typed);
    EXPECT_EQ(raw.StrGridExtend.Current(), c.cell) << c.typed;
    EXPECT_EQ(raw.Selection.anchor, c.cell) << c.typed;
    EXPECT_EQ(raw.Selection.end, c.cell) << c.typed;
    EXPECT_EQ(raw.EdSelCount.Text(), "1");
    EXPECT_EQ(raw.EdAddress.Text(), c.shown);
  }
  // Going to the current cell again shows it again.
  GoTo("FFFFFFFF");
  EXPECT_EQ(raw.EdAddress.Text(), "0003FFFF");
  EXPECT_EQ(editor.ExtendedBytes.size(), kScenarioBlock);
  EXPECT_TRUE(ui.messages.empty());

  // The filter: hex digits and backspace; Enter moves and is dropped too.
  struct Key {
    char32_t key;
    bool kept;
  } keys[] = {{'0', true}, {'a', true}, {'F', true}, {8, true}, {'g', false}, {'-', false}, {' ', false}};
  // The return value says whether the key is kept. Enter moves but returns false, so it is dropped
  // too.
  for (const Key& k : keys) EXPECT_EQ(raw.EdAddressKeyPress(k.key), k.kept) << static_cast<std::uint32_t>(k.key);
  raw.EdAddress.SetText("1f");
  EXPECT_EQ(raw.EdAddress.Text(), "1F");
  EXPECT_FALSE(raw.EdAddressKeyPress('\r'));
  EXPECT_EQ(raw.StrGridExtend.Current(), (RawCell{32, 1}));

  // A pasted address that is no hex text says so and moves nothing.
  raw.EdAddress.SetText("12XY");
  raw.EdAddressKeyPress('\r');
  EXPECT_EQ(ui.messages, std::vector<std::string>{"Wrong Hex Format!"});
  EXPECT_EQ(raw.StrGridExtend.Current(), (RawCell{32, 1}));
}

// Setting the text clamps to the type's range with no message. A lone "-" or an empty text stays,
// so it can still be typed over.
TEST_F(RawViewTest, NumberEditsKeepTheirRangesSilently) {
  ShowBlock(kScenarioBlock);
  struct Case {
    TEdit& edit;
    const char* typed;
    const char* kept;
  } cases[] = {
      {raw.EdNumUB, "300", "255"},          {raw.EdNumB, "-200", "-128"},
      {raw.EdNumW, "-40000", "-32768"},     {raw.EdNumUW, "70000", "65535"},
      {raw.EdNumB, "-", "-"},               {raw.EdNumDW, "-", "-"},
      {raw.EdNumUB, "", ""},                {raw.EdNumUDW, "", ""},
      {raw.EdNumUDW, "99999999999", "4294967295"},
      {raw.EdNumDW, "-99999999999", "-2147483648"},
      {raw.EdNumDW, "3000000000", "2147483647"},
  };
  for (const Case& c : cases) {
    c.edit.SetText(c.typed);
    EXPECT_EQ(c.edit.Text(), c.kept) << c.edit.Name() << " " << c.typed;
  }
  EXPECT_TRUE(ui.messages.empty());

  // The key classes by the edits' Tags.
  EXPECT_FALSE(raw.EdNumKeyPress(raw.EdNumUB, "1", '-'));
  EXPECT_TRUE(raw.EdNumKeyPress(raw.EdNumW, "1", '-'));
  EXPECT_FALSE(raw.EdNumKeyPress(raw.EdNumFloat, "-1.5", '-'));
  EXPECT_FALSE(raw.EdNumKeyPress(raw.EdNumFloat, "-1.5", '.'));
  EXPECT_TRUE(raw.EdNumKeyPress(raw.EdNumFloat, "-1.5", '7'));
  for (const TEdit* edit : {&raw.EdNumUB, &raw.EdNumW, &raw.EdNumFloat})
    EXPECT_FALSE(raw.EdNumKeyPress(*edit, "", 'x')) << edit->Name();
}

// Numbers are written little-endian: -2 as a word is FE FF, and -0.1 as a single is CD CC CC BD.
// The word at 0x1F crosses into the next row. Texts are written with a terminating zero, with CRLF
// kept as bytes; an empty text writes the zero alone.
TEST_F(RawViewTest, TheWriterPutsTheChosenTypeAtTheAddress) {
  struct Case {
    TRadioButton& radio;
    TControl& value;
    const char* text;
    const char* address;
    Bytes bytes;
  } cases[] = {
      {raw.RdBtnNumUB, raw.EdNumUB, "255", "0", {0xFF}},
      {raw.RdBtnNumW, raw.EdNumW, "-2", "10", {0xFE, 0xFF}},
      {raw.RdBtnNumUW, raw.EdNumUW, "4660", "1F", {0x34, 0x12}},
      {raw.RdBtnNumB, raw.EdNumB, "-128", "21", {0x80}},
      {raw.RdBtnNumUDW, raw.EdNumUDW, "4294967295", "30", {0xFF, 0xFF, 0xFF, 0xFF}},
      {raw.RdBtnNumDW, raw.EdNumDW, "-2", "40", {0xFE, 0xFF, 0xFF, 0xFF}},
      {raw.RdBtnNumFloat, raw.EdNumFloat, "1.5", "50", {0x00, 0x00, 0xC0, 0x3F}},
      {raw.RdBtnNumFloat, raw.EdNumFloat, "-0.1", "54", {0xCD, 0xCC, 0xCC, 0xBD}},
      {raw.RdBtnString, raw.MmString, "AB", "60", {0x41, 0x42, 0x00}},
      {raw.RdBtnString, raw.MmString, "A\r\nB", "70", {0x41, 0x0D, 0x0A, 0x42, 0x00}},
      {raw.RdBtnString, raw.MmString, "", "80", {0x00}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ShowBlock(kScenarioBlock, 0x77);
    c.radio.SetChecked(true);
    raw.EdAddress.SetText(c.address);
    if (auto* memo = dynamic_cast<TMemo*>(&c.value))
      memo->SetText(c.text);
    else
      static_cast<TEdit&>(c.value).SetText(c.text);
    raw.BtnWriteExtClick();
    // The typed address is read as hex.
    const std::size_t at = HexTextToUint(c.address);
    EXPECT_EQ(At(at, c.bytes.size()), c.bytes);
    // Nothing else changes, the block's size included.
    Bytes expected(kScenarioBlock, 0x77);
    std::copy(c.bytes.begin(), c.bytes.end(), expected.begin() + static_cast<std::ptrdiff_t>(at));
    EXPECT_EQ(editor.ExtendedBytes, expected);
    // The written bytes flash.
    EXPECT_TRUE(raw.FlashColour(static_cast<std::uint32_t>(at + c.bytes.size() - 1)).has_value());
    EXPECT_FALSE(raw.FlashColour(static_cast<std::uint32_t>(at + c.bytes.size())).has_value());
    EXPECT_TRUE(ui.messages.empty());
  }
}

// The write is refused when the value and its terminating zero would pass the end. "AB" at 3FFFE
// needs 3 bytes and a word at 3FFFF needs 2. An address that GoTo would clamp is refused here
// instead. Each refusal gives one message, writes nothing and starts no flash.
TEST_F(RawViewTest, AWriteThatCannotBeMadeShowsWhyAndWritesNothing) {
  struct Case {
    const char* what;
    TRadioButton& radio;
    TControl& value;
    const char* text;
    std::string address;
    const char* message;
  } cases[] = {
      {"text past the end", raw.RdBtnString, raw.MmString, "AB", "3FFFE", kPastEnd},
      {"word on the last byte", raw.RdBtnNumW, raw.EdNumW, "1", "3FFFF", kPastEnd},
      {"address past the end", raw.RdBtnNumUB, raw.EdNumUB, "1", "40000", kPastEnd},
      {"address from 2^31", raw.RdBtnNumUB, raw.EdNumUB, "1", "FFFFFFFF", kPastEnd},
      {"empty number", raw.RdBtnNumUB, raw.EdNumUB, "", "0", "数值格式错误！"},
      {"lone minus", raw.RdBtnNumDW, raw.EdNumDW, "-", "0", "数值格式错误！"},
      {"empty float", raw.RdBtnNumFloat, raw.EdNumFloat, "", "0", "浮点数格式错误！"},
      {"float with two points", raw.RdBtnNumFloat, raw.EdNumFloat, "1.2.3", "0", "浮点数格式错误！"},
      {"float past a single", raw.RdBtnNumFloat, raw.EdNumFloat, "3.5E38", "0", "浮点数超出范围！"},
      {"no hex address", raw.RdBtnNumUB, raw.EdNumUB, "1", "G0", "Wrong Hex Format!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShowBlock(kScenarioBlock, 0x77);
    ui.messages.clear();
    c.radio.SetChecked(true);
    if (auto* memo = dynamic_cast<TMemo*>(&c.value))
      memo->SetText(c.text);
    else
      static_cast<TEdit&>(c.value).SetText(c.text);
    raw.EdAddress.SetText(c.address);
    raw.BtnWriteExtClick();
    EXPECT_EQ(ui.messages, std::vector<std::string>{c.message});
    EXPECT_EQ(editor.ExtendedBytes, Bytes(kScenarioBlock, 0x77));
    EXPECT_EQ(raw.FlashStep(), -1);
  }
}

// Refresh reads at the typed address without moving the current cell or its text.
TEST_F(RawViewTest, RefreshShowsTheValuesAtTheTypedAddress) {
  ShowBlock(kScenarioBlock);
  Put(0x30, {0x2A});
  raw.EdAddress.SetText("30");
  raw.BtnRefreshExtClick();
  EXPECT_EQ(raw.EdNumUB.Text(), "42");
  EXPECT_EQ(raw.StrGridExtend.Current(), (RawCell{1, 1}));  // the cell stays
  EXPECT_EQ(raw.CellHexText, "00");
  raw.EdAddress.SetText("FFFFFFFF");
  raw.BtnRefreshExtClick();
  // Bytes past the end read as 0, and nothing is said about it.
  EXPECT_EQ(raw.EdNumUDW.Text(), "0");
}

TEST_F(RawViewTest, CopyPutsTheSelectionOnTheClipboard) {
  ShowBlock(kScenarioBlock);
  Put(0x21, {0x00, 0xAB, 0x10});
  // A backward drag still copies in address order: 0x21 to 0x23.
  Drag({4, 2}, {2, 2});
  Choose("NCopy");
  EXPECT_EQ(ui.clipboard, "00 AB 10");
  raw.NSelectAllClick();
  Choose("NCopy");
  // Each byte is two digits and a space, less the last space, so the whole block is 3n-1
  // characters.
  EXPECT_EQ(ui.clipboard.size(), kScenarioBlock * 3 - 1);
}

// The paste goes to the typed address. "1 2 3" gives only 2 bytes, by the half-length cap. "0102
// 03" at 3FFFD fills the block's last three bytes exactly; one byte later it would pass the end,
// so nothing is written.
TEST_F(RawViewTest, PasteWritesTheClipboardsBytesAtTheAddress) {
  struct Case {
    const char* clipboard;
    const char* address;
    Bytes written;  // from the address; empty: refused
    const char* message;
  } cases[] = {
      {"12 34", "10", {0x12, 0x34}, nullptr},
      {"1 2 3", "10", {0x01, 0x02}, nullptr},
      {"0102 03", "3FFFD", {0x01, 0x02, 0x03}, nullptr},
      {"7", "10", {}, "粘贴内容格式错误！"},
      {"", "10", {}, "粘贴内容格式错误！"},
      {"0102 03", "3FFFE", {}, kPastEnd},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clipboard);
    ShowBlock(kScenarioBlock, 0x77);
    ui.messages.clear();
    ui.clipboard = c.clipboard;
    raw.Selection = {{1, 1}, {32, 3}};  // the paste goes to the address, not the selection
    raw.EdAddress.SetText(c.address);
    raw.NPasteClick();
    Bytes expected(kScenarioBlock, 0x77);
    std::copy(c.written.begin(), c.written.end(), expected.begin() + HexTextToInt(c.address));
    EXPECT_EQ(editor.ExtendedBytes, expected);
    EXPECT_EQ(ui.messages, c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
  }
}

TEST_F(RawViewTest, FillsCoverTheSelection) {
  ShowBlock(kScenarioBlock, 0x77);
  // Addresses 2 to 6, which is 5 bytes. The clipboard's 12 34 repeats across them and is cut after
  // the fifth byte.
  Drag({3, 1}, {7, 1});
  ui.clipboard = "12 34";
  Choose("NPasteFill");
  EXPECT_EQ(At(0, 8), (Bytes{0x77, 0x77, 0x12, 0x34, 0x12, 0x34, 0x12, 0x77}));
  Choose("NFill00");
  EXPECT_EQ(At(0, 8), (Bytes{0x77, 0x77, 0, 0, 0, 0, 0, 0x77}));
  // Whitespace alone leaves the fill entry disabled, so choosing it does nothing and says nothing.
  ui.clipboard = " \r\n";
  Choose("NPasteFill");  // not offered
  EXPECT_TRUE(ui.messages.empty());
  // "x" is offered, but it holds no hex byte: one message, and nothing is written.
  ui.clipboard = "x";
  Choose("NPasteFill");
  EXPECT_EQ(ui.messages, std::vector<std::string>{"粘贴内容格式错误！"});
  EXPECT_EQ(At(0, 8), (Bytes{0x77, 0x77, 0, 0, 0, 0, 0, 0x77}));

  // The whole block, which keeps its size.
  Choose("NSelectAll");
  Choose("NFillFF");
  EXPECT_EQ(editor.ExtendedBytes, Bytes(kScenarioBlock, 0xFF));
  EXPECT_TRUE(raw.FlashColour(0).has_value());
  EXPECT_TRUE(raw.FlashColour(kScenarioBlock - 1).has_value());
}

TEST_F(RawViewTest, PastingIsOfferedOnlyForAClipboardWithText) {
  ShowBlock(kScenarioBlock);
  struct Case {
    const char* clipboard;
    bool offered;
  } cases[] = {{"", false}, {"  \r\n\t ", false}, {"12", true}, {" zz ", true}};
  for (const Case& c : cases) {
    ui.clipboard = c.clipboard;
    raw.PopMenuGrid.Popup();
    for (const char* entry : {"NPaste", "NPasteFill"})
      EXPECT_EQ(raw.PopMenuGrid.Find(entry)->Enabled, c.offered) << entry << " '" << c.clipboard << "'";
    for (const char* entry : {"NSelectAll", "NCopy", "NFill00", "NFillFF"})
      EXPECT_TRUE(raw.PopMenuGrid.Find(entry)->Enabled) << entry;
  }
  const std::vector<std::pair<std::string, std::string>> shortcuts = {
      {"NSelectAll", "Ctrl+A"}, {"NCopy", "Ctrl+C"}, {"NPaste", "Ctrl+V"}, {"NPasteFill", "Ctrl+F"}};
  // The four shortcuts stay fixed whatever the clipboard holds.
  for (const auto& [entry, keys] : shortcuts) EXPECT_EQ(raw.PopMenuGrid.Find(entry)->ShortCut, keys);
  EXPECT_EQ(raw.StrGridExtend.PopupMenu, &raw.PopMenuGrid);
}

TEST_F(RawViewTest, ExportedSaveBlockImportsWhole) {
  ShowCountingBlock(kSaveBlock);
  const Bytes block = editor.ExtendedBytes;
  const std::string path = files.file("block.txt");
  ui.saveAnswers.push_back(path);
  raw.BtnExportExtClick();
  ASSERT_EQ(ui.saveDialogs.size(), 1u);
  EXPECT_TRUE(ui.saveDialogs[0].confirmOverwrite);
  EXPECT_EQ(ui.saveDialogs[0].filter, "所有文件(*.*)|*.*|文本文件(*.txt)|*.txt");
  EXPECT_EQ(ui.saveDialogs[0].defaultExt, "*.txt");

  const std::optional<std::string> text = ReadFileBytes(path);
  ASSERT_TRUE(text);
  // 24576 rows of 97 characters, each row ending in CRLF at its 95th character.
  ASSERT_EQ(text->size(), 24576u * 97);
  std::size_t lines = 0;
  for (std::size_t at = 0; at < text->size(); at += 97, ++lines) {
    ASSERT_EQ(text->find("\r\n", at), at + 95) << lines;
  }
  EXPECT_EQ(lines, 24576u);
  EXPECT_EQ(text->substr(0, 8), "00 01 02");

  // The block is overwritten before the import, so the import must restore every byte.
  std::fill(editor.ExtendedBytes.begin(), editor.ExtendedBytes.end(), 0xEE);
  ChooseFile(path);
  raw.BtnImportExtClick();
  EXPECT_EQ(editor.ExtendedBytes, block);
  EXPECT_TRUE(raw.FlashColour(kSaveBlock - 1).has_value());

  // A scenario block takes what fits of it and keeps its size.
  ShowBlock(kScenarioBlock, 0xEE);
  ChooseFile(path);
  raw.BtnImportExtClick();
  EXPECT_EQ(editor.ExtendedBytes, Bytes(block.begin(), block.begin() + kScenarioBlock));
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(RawViewTest, ImportTakesAnyHexTextFromAddressZero) {
  ShowBlock(kScenarioBlock, 0x77);
  // The import starts at address 0 and writes only the bytes the text holds: AB, 01, 07. The rest
  // keep 0x77.
  ChooseFile(PutFile("short.txt", {'a', 'b', ',', '1', '\n', '7'}));
  raw.BtnImportExtClick();
  EXPECT_EQ(At(0, 4), (Bytes{0xAB, 0x01, 0x07, 0x77}));

  struct Case {
    const char* what;
    Bytes file;
    const char* message;  // its start
  } cases[] = {
      {"no hex byte", {'x', 'y', ',', 'z', '\r', '\n'}, "导入内容格式错误！"},
      {"empty", {}, "导入内容格式错误！"},
      {"larger than a text of a block", Bytes(kRawTextFileLimit + 1, '0'), "导入失败："},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShowBlock(kScenarioBlock, 0x77);
    ui.messages.clear();
    ChooseFile(PutFile("in.txt", c.file));
    raw.BtnImportExtClick();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(ui.messages[0].starts_with(c.message)) << ui.messages[0];
    EXPECT_EQ(editor.ExtendedBytes, Bytes(kScenarioBlock, 0x77));
  }
  ui.messages.clear();
  ChooseFile(files.file("missing.txt"));
  raw.BtnImportExtClick();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_TRUE(ui.messages[0].starts_with("导入失败：")) << ui.messages[0];

  // Cancelled dialogs change nothing.
  ui.messages.clear();
  // No answers are queued, so both dialogs report a cancel.
  raw.BtnImportExtClick();
  raw.BtnExportExtClick();
  EXPECT_EQ(editor.ExtendedBytes, Bytes(kScenarioBlock, 0x77));
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(RawViewTest, AnExportThatCannotBeWrittenSaysSoAndLeavesTheFile) {
  ShowBlock(kScenarioBlock);
  ui.saveAnswers.push_back(files.file("no such folder/block.txt"));
  raw.BtnExportExtClick();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_TRUE(ui.messages[0].starts_with("导出失败，文件未改动：")) << ui.messages[0];
  // The missing folder is not created.
  EXPECT_FALSE(std::filesystem::exists(files.file("no such folder")));
}

// The flash steps through its colours from the timer, never by waiting.
TEST_F(RawViewTest, TheChangeFlashRunsFromATimer) {
  ShowBlock(kScenarioBlock);
  // The timer is off at rest; a change turns it on.
  EXPECT_FALSE(raw.TmrExtendFlash.Enabled());
  EXPECT_EQ(raw.TmrExtendFlash.Interval(), 20);
  raw.EdAddress.SetText("10");
  raw.BtnWriteExtClick();
  // Each tick moves the changed byte to the next colour in kFlashColours, and only the changed
  // byte. After the last one there is no colour, the timer is off and the step is -1.
  for (std::size_t step = 0; step < kFlashColours.size(); ++step) {
    EXPECT_TRUE(raw.TmrExtendFlash.Enabled());
    EXPECT_EQ(raw.FlashColour(0x10), kFlashColours[step]) << step;
    EXPECT_FALSE(raw.FlashColour(0x11).has_value());
    raw.TmrExtendFlash.Tick();
  }
  EXPECT_FALSE(raw.FlashColour(0x10).has_value());
  EXPECT_FALSE(raw.TmrExtendFlash.Enabled());
  EXPECT_EQ(raw.FlashStep(), -1);

  // A new change starts it again, over the new bytes only.
  raw.BtnWriteExtClick();
  raw.TmrExtendFlash.Tick();
  raw.TmrExtendFlash.Tick();
  raw.EdAddress.SetText("11");
  raw.BtnWriteExtClick();
  EXPECT_FALSE(raw.FlashColour(0x10).has_value());
  EXPECT_EQ(raw.FlashColour(0x11), kFlashColours[0]);
  // The flash never waits.
  EXPECT_TRUE(ui.sleeps.empty());
}

TEST_F(RawViewTest, NothingChangesWhileALoadOrSaveRuns) {
  ShowBlock(kScenarioBlock, 0x77);
  ui.clipboard = "12";
  {
    // While the lock is held, every edit is ignored: typing, select all, fills, paste, write and
    // import.
    EditorLock lock(editor);
    Type("AB");
    raw.NSelectAllClick();
    raw.NFillFFClick();
    raw.NPasteClick();
    raw.BtnWriteExtClick();
    ChooseFile(PutFile("in.txt", {'1', '2'}));
    raw.BtnImportExtClick();
  }
  EXPECT_EQ(editor.ExtendedBytes, Bytes(kScenarioBlock, 0x77));
  // Even select all was ignored, so the count is still the one cell the page was shown with.
  EXPECT_EQ(raw.EdSelCount.Text(), "1");
}

// A save loaded with its block, edited in the grid, saved: the file holds
// exactly those bytes after its base part.
TEST_F(RawViewTest, TheSaveWritesTheEditedBlock) {
  const Bytes file = SaveFileBytes(kSaveBlock);
  const std::string path = PutFile("save001.dr8", file);
  Load(editor.SpBtnReadSave, path);
  // Consistency is arranged before the edits, so that only the raw block's changes are compared
  // after the save.
  MakeConsistent();
  editor.PageCtrl.SetActivePageIndex(kExtendPage);
  ASSERT_EQ(raw.StrGridExtend.RowCount(), 24577);

  // Three edits: A7 typed at address 1, 01 02 pasted into the last two bytes, and row 3 (addresses
  // 64-95) filled with FF.
  raw.StrGridExtend.SetCurrent({2, 1});
  Type("a7");
  GoTo("BFFFE");
  ui.clipboard = "01 02";
  raw.NPasteClick();
  Drag({1, 3}, {32, 3});
  raw.NFillFFClick();
  const Bytes edited = editor.ExtendedBytes;
  ASSERT_EQ(edited.size(), kSaveBlock);

  ui.messages.clear();
  editor.SpBtnSave.Click();
  EXPECT_EQ(ui.messages, std::vector<std::string>{"保存成功！"});
  const Bytes saved = FileAt(path);
  // The saved file is the base part followed by the whole block, so its size is exactly the base
  // size plus the block.
  ASSERT_EQ(saved.size(), GameSaveFile::kBaseSize + kSaveBlock);
  EXPECT_EQ(Bytes(saved.begin() + GameSaveFile::kBaseSize, saved.end()), edited);
  Bytes expected(file.begin() + GameSaveFile::kBaseSize, file.end());
  expected[1] = 0xA7;
  expected[kSaveBlock - 2] = 0x01;
  expected[kSaveBlock - 1] = 0x02;
  std::fill_n(expected.begin() + 64, 32, 0xFF);
  EXPECT_EQ(edited, expected);
}

}  // namespace
}  // namespace kelm::test
