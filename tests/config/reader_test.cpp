// The reader frame and its vocabulary, element by element over the sample
// group: what a document sets, what it leaves, and which element it names
// when a value cannot be read.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sample_io.h"

namespace kelm::config::sample {
namespace {

// Runs LoadText over documents built by Doc and checks, element by element of the sample group,
// which controls a read sets, which it leaves at their start values and which messages FakeUi
// collects. A table of ReaderCase rows feeds one parameterised test: prepare moves controls off
// their start state, the document is read, check inspects the form, and the collected messages
// must match exactly and in order. Separate tests cover the cap on messages, a name listed in two
// groups, any root name, message pumping while Busy is set, and an empty root. Failed builds the
// expected per-element message from ElementErrorMessage, so cases never spell out its text.
std::string Failed(const char* element) { return ElementErrorMessage(element); }

// One row of the parameterised table; Apply reads each field once, in the order prepare, elements,
// check, messages.
struct ReaderCase {
  // Label that PrintTo prints when gtest reports this parameter.
  const char* what;
  std::string elements;                          // inside <Config>
  // May be null, leaving the form at SampleForm's start values; a case sets it when the control it
  // checks would already hold the expected value at start.
  std::function<void(SampleForm&)> prepare;      // state before reading
  // Never null: Apply calls it unconditionally.
  std::function<void(const SampleForm&)> check;  // state after reading
  // Exact messages FakeUi must collect, in order; an empty list means the read showed none.
  std::vector<std::string> messages;
};

// gtest's PrintTo hook for this type, so a failing parameter is shown by its label and not as raw
// bytes.
void PrintTo(const ReaderCase& c, std::ostream* os) { *os << c.what; }

class ReaderCases : public ::testing::TestWithParam<ReaderCase> {};

// The same four steps run for every row; only the ReaderCase differs.
TEST_P(ReaderCases, Apply) {
  const ReaderCase& c = GetParam();
  SampleForm form;
  FakeUi ui;
  form.ui = &ui;
  // Runs before reading, so check sees the read's effect on top of a state the reader did not
  // produce.
  if (c.prepare) c.prepare(form);
  LoadText(form, Doc(c.elements));
  c.check(form);
  EXPECT_EQ(ui.messages, c.messages);
  // Busy must be cleared after reading, including when elements failed.
  EXPECT_FALSE(form.Busy);
}

// Starts CkBxPlain checked, so a case expecting it unchecked shows the reader cleared it and did
// not just leave it.
const auto checkPlain = [](SampleForm& f) { f.CkBxPlain.SetChecked(true); };

INSTANTIATE_TEST_SUITE_P(
    Frame, ReaderCases,
    ::testing::Values(
        ReaderCase{"enable equal to true checks",
                   R"(<Plain enable="true"/>)", nullptr,
                   [](const SampleForm& f) { EXPECT_TRUE(f.CkBxPlain.Checked()); }, {}},
        ReaderCase{"enable differing only in case unchecks",
                   R"(<Plain enable="True"/>)", checkPlain,
                   [](const SampleForm& f) { EXPECT_FALSE(f.CkBxPlain.Checked()); }, {}},
        ReaderCase{"enable with blanks around unchecks",
                   R"(<Plain enable=" true"/>)", checkPlain,
                   [](const SampleForm& f) { EXPECT_FALSE(f.CkBxPlain.Checked()); }, {}},
        ReaderCase{"missing enable unchecks without a message",
                   R"(<Plain/>)", checkPlain,
                   [](const SampleForm& f) { EXPECT_FALSE(f.CkBxPlain.Checked()); }, {}},
        ReaderCase{"a name differing in case is skipped",
                   R"(<plain enable="true"/><PLAIN enable="true"/>)", nullptr,
                   [](const SampleForm& f) { EXPECT_FALSE(f.CkBxPlain.Checked()); }, {}},
        ReaderCase{"unknown elements, comments and text are skipped",
                   R"(<Unknown enable="true"/><!-- note -->loose text<Plain enable="true"/>)", nullptr,
                   [](const SampleForm& f) { EXPECT_TRUE(f.CkBxPlain.Checked()); }, {}},
        ReaderCase{"a repeated element is applied twice, the later winning",
                   R"(<Plain enable="true"/><Plain enable="false"/><Texted enable="true">a</Texted><Texted enable="true">b</Texted>)",
                   nullptr,
                   [](const SampleForm& f) {
                     // Both Plain elements are applied, so the later enable="false" wins.
                     EXPECT_FALSE(f.CkBxPlain.Checked());
                     // Each Plain element is a real change, unchecked to checked and then checked
                     // to unchecked, so the click handler counted in SampleTab runs twice.
                     EXPECT_EQ(f.plainClicks, 2);
                     EXPECT_EQ(f.EdTexted.Text(), "b");
                   },
                   {}},
        ReaderCase{"an empty attribute sets an empty text",
                   R"(<Literal enable="true" select="PLY" after=""/>)", nullptr,
                   [](const SampleForm& f) { EXPECT_EQ(f.EdLiteralAfter.Text(), ""); }, {}},
        ReaderCase{"a missing attribute ends the element after the values before it",
                   R"(<Mixed enable="true" name="n" spin="5"/>)", nullptr,
                   [](const SampleForm& f) {
                     // Steps run in declared order: the switch, name and spin are set, then the
                     // missing pick attribute ends the element with a message.
                     EXPECT_TRUE(f.CkBxMixed.Checked());
                     EXPECT_EQ(f.EdMixedName.Text(), "n");
                     EXPECT_EQ(f.EdSpinMixed.Value(), 5);
                     // Keeps its start index 0, since pick is the first step that fails.
                     EXPECT_EQ(f.CbBxMixed.ItemIndex(), 0);
                     // The text step comes after pick, so it is never reached and the start text
                     // stays.
                     EXPECT_EQ(f.EdMixedText.Text(), "文本");
                   },
                   {Failed("Mixed")}},
        ReaderCase{"an element without text gives an edit the empty text",
                   R"(<Texted enable="true"/>)", nullptr,
                   [](const SampleForm& f) { EXPECT_EQ(f.EdTexted.Text(), ""); }, {}},
        ReaderCase{"an element without text fails where an integer is read",
                   R"(<Spin enable="true"></Spin>)", nullptr,
                   [](const SampleForm& f) {
                     // The switch is applied before the text step, so it stays set even though the
                     // element fails.
                     EXPECT_TRUE(f.CkBxSpin.Checked());
                     // An empty element has no integer text, so the spin keeps its start value 64.
                     EXPECT_EQ(f.EdSpinTech.Value(), 64);
                   },
                   {Failed("Spin")}},
        ReaderCase{"child elements where a text is read fail after the switch",
                   R"(<Texted enable="true"><x>5</x></Texted>)", nullptr,
                   [](const SampleForm& f) {
                     // The switch is applied first; reading the text then fails on the child
                     // element.
                     EXPECT_TRUE(f.CkBxTexted.Checked());
                     // The edit keeps its start text 30.
                     EXPECT_EQ(f.EdTexted.Text(), "30");
                   },
                   {Failed("Texted")}},
        ReaderCase{"text beside a child element fails",
                   R"(<Texted enable="true">a<x/></Texted>)", nullptr,
                   [](const SampleForm& f) { EXPECT_EQ(f.EdTexted.Text(), "30"); }, {Failed("Texted")}},
        ReaderCase{"a CDATA section is element text",
                   R"(<Texted enable="true"><![CDATA[a<b&c]]></Texted>)", nullptr,
                   [](const SampleForm& f) { EXPECT_EQ(f.EdTexted.Text(), "a<b&c"); }, {}},
        ReaderCase{"blanks alone are an element's text",
                   R"(<Texted enable="true">   </Texted>)", nullptr,
                   [](const SampleForm& f) { EXPECT_EQ(f.EdTexted.Text(), "   "); }, {}},
        ReaderCase{"a non-integer where an integer is read fails, one message per bad element",
                   R"(<Spin enable="true">abc</Spin><Spin enable="true">1.5</Spin><Spin enable="true"> 5</Spin><Spin enable="true">4294967296</Spin><Plain enable="true"/>)",
                   nullptr,
                   [](const SampleForm& f) {
                     // All four Spin elements fail: letters, a decimal point, a leading blank, and
                     // 4294967296, which is one past the largest 32-bit unsigned value; the spin
                     // keeps its start value 64.
                     EXPECT_EQ(f.EdSpinTech.Value(), 64);
                     // The Plain element after the bad ones is still read.
                     EXPECT_TRUE(f.CkBxPlain.Checked());
                   },
                   {Failed("Spin"), Failed("Spin"), Failed("Spin"), Failed("Spin")}},
        ReaderCase{"a signed integer is read",
                   R"(<Spin enable="true" free="+12">-1</Spin>)", nullptr,
                   [](const SampleForm& f) {
                     // -1 is accepted because it equals EdSpinTech's minimum.
                     EXPECT_EQ(f.EdSpinTech.Value(), -1);
                     // A leading plus sign is accepted; EdSpinFree has min equal to max, so 12 is
                     // not clamped.
                     EXPECT_EQ(f.EdSpinFree.Value(), 12);
                   },
                   {}},
        ReaderCase{"a spin value is clamped to its range unless min equals max",
                   R"(<Spin enable="true" free="-9999">99</Spin>)", nullptr,
                   [](const SampleForm& f) {
                     // 99 exceeds EdSpinTech's maximum 64 and is clamped down to it.
                     EXPECT_EQ(f.EdSpinTech.Value(), 64);
                     // EdSpinFree's min and max are both 0, which turns clamping off, so -9999 is
                     // kept.
                     EXPECT_EQ(f.EdSpinFree.Value(), -9999);
                   },
                   {}},
        ReaderCase{"a combo index outside the items selects nothing, silently",
                   R"(<Level lv0exp="1" lv1exp="2" lv2exp="3">7</Level>)", nullptr,
                   [](const SampleForm& f) {
                     // Index 7 is past the four items, so nothing is selected, and no message is
                     // shown.
                     EXPECT_EQ(f.CbBxLevel.ItemIndex(), -1);
                     // lv2exp lands in row 3: lv0exp, lv1exp and lv2exp fill rows 1 to 3 in turn.
                     EXPECT_EQ(f.VLELevelExp.Value(3), "3");
                     // Only values are read; the keys keep their start captions.
                     EXPECT_EQ(f.VLELevelExp.Key(3), "Ｓ");
                   },
                   {}},
        ReaderCase{"a numbered run stops at its first missing attribute",
                   R"(<Run enable="true" Val0="a" Val1="b" Val3="d"/>)", nullptr,
                   [](const SampleForm& f) {
                     // Val0 fills row 1 and Val1 row 2; Val2 is missing, so the run stops there
                     // with a message.
                     EXPECT_EQ(f.VLERun.Value(1), "a");
                     EXPECT_EQ(f.VLERun.Value(2), "b");
                     // Rows 3 and 4 keep 12 and 13, because Val3 is never looked up after the gap.
                     EXPECT_EQ(f.VLERun.Value(3), "12");
                     EXPECT_EQ(f.VLERun.Value(4), "13");
                   },
                   {Failed("Run")}},
        ReaderCase{"alternating runs fill both lists row by row",
                   R"(<Paired enable="true" DamageA0="a0" DamageB0="b0" DamageA1="a1"/>)", nullptr,
                   [](const SampleForm& f) {
                     // The two lists are filled alternately: DamageA0, DamageB0, DamageA1, then
                     // DamageB1.
                     EXPECT_EQ(f.VLEPairA.Value(1), "a0");
                     EXPECT_EQ(f.VLEPairB.Value(1), "b0");
                     EXPECT_EQ(f.VLEPairA.Value(2), "a1");
                     // DamageB1 is missing, so the element fails there and row 2 of list B keeps
                     // its start value 5.
                     EXPECT_EQ(f.VLEPairB.Value(2), "5");
                   },
                   {Failed("Paired")}},
        ReaderCase{"grid cells: a missing one becomes 1, an empty one stays empty; cells come before scen",
                   R"(<Grid enable="true" AvsA12="0.5" AvsA21=""/>)",
                   [](SampleForm& f) { f.GridSample.SetCell(3, 3, "9"); },
                   [](const SampleForm& f) {
                     // AvsA12 lands in Cell(1, 2), replacing the start value 1.15.
                     EXPECT_EQ(f.GridSample.Cell(1, 2), "0.5");
                     // An attribute present but empty replaces the start value 0.85 with an empty
                     // cell.
                     EXPECT_EQ(f.GridSample.Cell(2, 1), "");
                     // AvsA33 is absent, so the cell gets the default 1 given in the group,
                     // overwriting the 9 set in prepare.
                     EXPECT_EQ(f.GridSample.Cell(3, 3), "1");
                     // Row 0 and column 0 lie outside the 3 by 3 cells and are left alone.
                     EXPECT_EQ(f.GridSample.Cell(0, 0), "");
                     // The group's step order {1, 0} reads the cells before scen; scen is missing,
                     // so the combo keeps index 0 and the element fails after the cells were
                     // written.
                     EXPECT_EQ(f.CbBxGridScen.ItemIndex(), 0);
                   },
                   {Failed("Grid")}},
        ReaderCase{"radio flag: 1 checks the first button, any other integer the second",
                   R"(<FlagText enable="true" toEx="x">1</FlagText>)", nullptr,
                   [](const SampleForm& f) {
                     // Text 1 checks the first button named in RadioFlag, which is RdBtnFlagOn.
                     EXPECT_TRUE(f.RdBtnFlagOn.Checked());
                     // The second button, checked at start, is cleared.
                     EXPECT_FALSE(f.RdBtnFlagOff.Checked());
                     // The toEx attribute is read after the radio step.
                     EXPECT_EQ(f.EdFlagAfter.Text(), "x");
                   },
                   {}},
        ReaderCase{"radio flag: 2 checks the second button",
                   R"(<FlagText enable="true" toEx="x">2</FlagText>)",
                   [](SampleForm& f) { f.RdBtnFlagOn.SetChecked(true); },
                   [](const SampleForm& f) {
                     // prepare checked the first button, so this shows text 2 moves the check to
                     // the second.
                     EXPECT_FALSE(f.RdBtnFlagOn.Checked());
                     EXPECT_TRUE(f.RdBtnFlagOff.Checked());
                   },
                   {}},
        ReaderCase{"radio flag without text fails before the buttons and the edit",
                   R"(<FlagText enable="true" toEx="x"/>)",
                   [](SampleForm& f) { f.RdBtnFlagOn.SetChecked(true); },
                   [](const SampleForm& f) {
                     // Without text the radio step fails first, so prepare's check on RdBtnFlagOn
                     // stays.
                     EXPECT_TRUE(f.RdBtnFlagOn.Checked());
                     // The failure ends the element before toEx, so the edit keeps its start text
                     // 5.
                     EXPECT_EQ(f.EdFlagAfter.Text(), "5");
                   },
                   {Failed("FlagText")}},
        ReaderCase{"radio by number: a number of neither button changes nothing",
                   R"(<Number use="2" limit="9"/>)", nullptr,
                   [](const SampleForm& f) {
                     // use=2 matches neither 0 nor 1, so the start check on the first button stays
                     // and no message is shown.
                     EXPECT_TRUE(f.RdBtnNumberFixed.Checked());
                     EXPECT_FALSE(f.RdBtnNumberScen.Checked());
                     // The limit attribute is still applied after a number that matched no button.
                     EXPECT_EQ(f.EdNumberLimit.Text(), "9");
                   },
                   {}},
        ReaderCase{"radio by number: 1 checks the second button",
                   R"(<Number use="1" limit="9"/>)", nullptr,
                   [](const SampleForm& f) {
                     // use=1 selects RdBtnNumberScen, the button paired with 1 in RadioByNumber.
                     EXPECT_FALSE(f.RdBtnNumberFixed.Checked());
                     EXPECT_TRUE(f.RdBtnNumberScen.Checked());
                   },
                   {}},
        ReaderCase{"radio by number: a missing number ends the element before anything is set",
                   R"(<Number limit="9"/>)", nullptr,
                   [](const SampleForm& f) { EXPECT_EQ(f.EdNumberLimit.Text(), "50000"); }, {Failed("Number")}},
        ReaderCase{"radio by literal: a literal differing in case checks none",
                   R"(<Literal enable="true" select="ply" after="a"/>)", nullptr,
                   [](const SampleForm& f) {
                     // The literal ply does not match PLY exactly, so no button is checked, and
                     // RdBtnLiteralCom loses its start check.
                     EXPECT_FALSE(f.RdBtnLiteralCom.Checked());
                     EXPECT_FALSE(f.RdBtnLiteralPly.Checked());
                     EXPECT_FALSE(f.RdBtnLiteralAll.Checked());
                     // The after attribute is still read and no message is shown.
                     EXPECT_EQ(f.EdLiteralAfter.Text(), "a");
                   },
                   {}},
        ReaderCase{"radio by literal: a missing attribute checks none, without a message",
                   R"(<Literal enable="true" after="a"/>)", nullptr,
                   [](const SampleForm& f) {
                     // A missing select attribute also clears every button, but unlike a missing
                     // use in Number it does not end the element.
                     EXPECT_FALSE(f.RdBtnLiteralCom.Checked());
                     EXPECT_EQ(f.EdLiteralAfter.Text(), "a");
                   },
                   {}},
        ReaderCase{"radio by literal: the matching button alone is checked",
                   R"(<Literal enable="true" select="ALL" after="a"/>)", nullptr,
                   [](const SampleForm& f) {
                     // ALL matches the third literal, so only RdBtnLiteralAll ends up checked.
                     EXPECT_FALSE(f.RdBtnLiteralCom.Checked());
                     EXPECT_FALSE(f.RdBtnLiteralPly.Checked());
                     EXPECT_TRUE(f.RdBtnLiteralAll.Checked());
                   },
                   {}},
        ReaderCase{"flags: a short text unchecks the rest, a double-byte character takes two places",
                   R"(<Flags enable="true">中1x1</Flags>)",
                   [](SampleForm& f) {
                     // Checks every item first, so the test sees which ones reading clears.
                     for (int i = 0; i < f.CkLstFlags.Count(); ++i) f.CkLstFlags.SetChecked(i, true);
                   },
                   [](const SampleForm& f) {
                     // Trace of 中1x1: 中 fills places 0 and 1, unchecked; 1 at place 2 checks; x at
                     // 3 does not; 1 at 4 checks; places 5 and 6 lie past the text and are
                     // unchecked.
                     const std::vector<bool> want{false, false, true, false, true, false, false};
                     // Streams the index so a failure names the item.
                     for (int i = 0; i < f.CkLstFlags.Count(); ++i) EXPECT_EQ(f.CkLstFlags.Checked(i), want[i]) << i;
                   },
                   {}},
        ReaderCase{"colour: caption and colour with its contrasting font",
                   R"(<Mixed enable="true" name="" spin="1" pick="1" second="true" Color="#808080" area="1" />)",
                   nullptr,
                   [](const SampleForm& f) {
                     // The caption shows the attribute text as written.
                     EXPECT_EQ(f.PnlMixedColor.Caption(), "#808080");
                     EXPECT_EQ(f.PnlMixedColor.Color(), 0x808080);
                     // A black font is expected on this grey.
                     EXPECT_EQ(f.PnlMixedColor.FontColor(), 0x000000);
                     EXPECT_TRUE(f.CkBxMixedSecond.Checked());
                     // area 1 checks only the first item; the second and later items lie past the
                     // one-character text.
                     EXPECT_TRUE(f.CkLstMixedArea.Checked(0));
                     EXPECT_FALSE(f.CkLstMixedArea.Checked(1));
                     // The element has no text, so the edit gets the empty text with no message.
                     EXPECT_EQ(f.EdMixedText.Text(), "");
                   },
                   {}},
        ReaderCase{"colour: without # the first digit is lost",
                   R"(<Mixed enable="true" name="" spin="1" pick="1" second="false" Color="7F7F7F" area="" />)",
                   nullptr,
                   [](const SampleForm& f) {
                     // The caption still shows the text as written.
                     EXPECT_EQ(f.PnlMixedColor.Caption(), "7F7F7F");
                     // Trace: the first character is dropped as if it were the #, leaving F7F7F,
                     // which is 0xF7F7F.
                     EXPECT_EQ(f.PnlMixedColor.Color(), 0xF7F7F);
                     EXPECT_EQ(f.PnlMixedColor.FontColor(), 0xFFFFFF);
                   },
                   {}},
        ReaderCase{"colour: a digit beyond F sets the caption, keeps the colour and fails",
                   R"(<Mixed enable="true" name="" spin="1" pick="1" second="false" Color="#12G456" area="" >t</Mixed>)",
                   nullptr,
                   [](const SampleForm& f) {
                     // The caption is set before the colour is parsed.
                     EXPECT_EQ(f.PnlMixedColor.Caption(), "#12G456");
                     // G is not a hex digit, so the colour keeps its start value #0000FF.
                     EXPECT_EQ(f.PnlMixedColor.Color(), 0x0000FF);
                     // The failure ends the element, so the text step after Color is skipped and
                     // the edit keeps 文本.
                     EXPECT_EQ(f.EdMixedText.Text(), "文本");
                   },
                   {Failed("Mixed")}},
        ReaderCase{"a hook element rebuilds its table from its children",
                   R"(<Rows><Row2 enable="true" prop0="x"/><Row2 prop0="second"/><Row9 prop0="y" prop1="z"/><Row10/></Rows>)",
                   nullptr,
                   [](const SampleForm& f) {
                     // The second Row2 is ignored, since the first child of a name answers, and
                     // Row10 is outside Row0 to Row9, so two rows remain of the three at start.
                     ASSERT_EQ(f.LstVwRows.Count(), 2);
                     // Row2 has no prop1, which becomes an empty sub item; its enable gives the
                     // check.
                     EXPECT_EQ(f.LstVwRows.Item(0), (TListItem{"2", {"x", ""}, true}));
                     // Row9 has no enable, so its row is unchecked.
                     EXPECT_EQ(f.LstVwRows.Item(1), (TListItem{"9", {"y", "z"}, false}));
                   },
                   {}},
        // Row1 is looked up after Row0 and Row3 walked past it, Row3 after
        // a later Row3: the first child of each name answers all the same.
        // The hook asks for enable, prop0 and prop1 in that order.
        ReaderCase{"children out of order and twice, and attributes in any order, are found",
                   R"(<Rows><Row3 prop1="p" enable="true" prop0="a"/>text<!--c--><Row1 prop1="b"/>)"
                   R"(<Row3 prop0="late"/><Row0/><Row1 prop0="again"/></Rows>)",
                   nullptr,
                   [](const SampleForm& f) {
                     // Rows come out in number order 0, 1, 3, not in document order.
                     ASSERT_EQ(f.LstVwRows.Count(), 3);
                     // Row0 has no attributes: unchecked, with two empty sub items.
                     EXPECT_EQ(f.LstVwRows.Item(0), (TListItem{"0", {"", ""}, false}));
                     EXPECT_EQ(f.LstVwRows.Item(1), (TListItem{"1", {"", "b"}, false}));
                     // The first Row3 answers, and its attributes are found whatever order they
                     // were written in.
                     EXPECT_EQ(f.LstVwRows.Item(2), (TListItem{"3", {"a", "p"}, true}));
                   },
                   {}}));

// One message per bad element for the first few; then one that counts the
// rest, so a hostile file cannot bury the user in message boxes.
TEST(Reader, BadElementsPastTheTenthShareOneMessage) {
  // Each case pairs a count of bad elements with the count of messages expected.
  const struct {
    int bad;
    int messages;
  } cases[] = {{1, 1}, {10, 10}, {11, 11}, {10000, 11}};
  for (const auto& c : cases) {
    std::string elements;
    // Even i writes a Texted with a child element, odd i a Spin with no text; both fail, so the
    // messages alternate Texted, Spin, starting with Texted.
    for (int i = 0; i < c.bad; ++i) elements += i % 2 ? "<Spin/>" : "<Texted><a/></Texted>";
    elements += R"(<Plain enable="true"/>)";
    SampleForm form;
    FakeUi ui;
    form.ui = &ui;
    LoadText(form, Doc(elements));
    ASSERT_EQ(static_cast<int>(ui.messages.size()), c.messages) << c.bad;
    EXPECT_EQ(ui.messages.front(), Failed("Texted"));
    // The literals 9 and 10 below count on a limit of ten element messages.
    if (c.bad > kMaxElementMessages) {
      // The tenth message, index 9, comes from element i = 9, which is odd and so a Spin.
      EXPECT_EQ(ui.messages[9], Failed("Spin"));
      // The summary counts the elements past the tenth: 1 for 11 bad, 9990 for 10000.
      EXPECT_EQ(ui.messages.back(), MoreElementErrorsMessage(c.bad - 10));
    } else {
      // The last bad element has index bad - 1; for bad 1 that is a Texted, for bad 10 index 9 is
      // a Spin.
      EXPECT_EQ(ui.messages.back(), Failed(c.bad % 2 ? "Texted" : "Spin"));
    }
    EXPECT_TRUE(form.CkBxPlain.Checked()) << "reading goes on past the bad elements";
  }
  // Pins the summary text for 9990, the count the 10000 case produces.
  EXPECT_EQ(MoreElementErrorsMessage(9990), "另有9990个配置节点读取出错，这些配置节点使用默认值！");
}

// A name given twice over the groups is read by its first entry only.
TEST(Reader, ANameInTwoGroupsIsReadByTheFirstEntry) {
  // Both groups list Twice, each bound to a different switch.
  static const ElementGroup first{"First", {{"Twice", Own(&SampleForm::CkBxPlain)}}};
  static const ElementGroup second{"Second", {{"Twice", Own(&SampleForm::CkBxTexted)},
                                              {"Once", Own(&SampleForm::CkBxMixed)}}};
  static const ElementGroup* const groups[] = {&first, &second};
  SampleForm form;
  // Reads against these two groups alone instead of the sample catalogue; no FakeUi is attached
  // here.
  LoadConfigBytes(form, Doc(R"(<Twice enable="true"/><Once enable="true"/>)"), groups);
  EXPECT_TRUE(form.CkBxPlain.Checked());
  // The second group's Twice entry is never used, so this switch stays at its start state.
  EXPECT_FALSE(form.CkBxTexted.Checked());
  // A name found only in the later group is still read.
  EXPECT_TRUE(form.CkBxMixed.Checked());
}

TEST(Reader, AnyRootNameIsReadLikeConfig) {
  SampleForm form;
  // The root here is Other, not Config, and has no Doc wrapper.
  LoadText(form, R"(<Other><Plain enable="true"/></Other>)");
  EXPECT_TRUE(form.CkBxPlain.Checked());
}

TEST(Reader, LetsTheWindowRunBeforeEveryChildAndInsideHooks) {
  SampleForm form;
  FakeUi ui;
  form.ui = &ui;
  std::vector<bool> busyWhilePumping;
  // Records Busy at each pump, so the test can show the form is marked busy throughout.
  ui.onProcessMessages = [&] { busyWhilePumping.push_back(form.Busy); };
  LoadText(form, Doc(R"(<Plain enable="true"/><Unknown/><Rows/>)"));
  // One pump before each of the three children, plus ten from ReadRows, which pumps once for each
  // of Row0 to Row9 even when no such child exists.
  EXPECT_EQ(ui.processMessagesCalls, 3 + 10);
  EXPECT_EQ(busyWhilePumping, std::vector<bool>(13, true));
  EXPECT_FALSE(form.Busy);
}

TEST(Reader, ARootWithoutChildrenChangesNothing) {
  SampleForm form, untouched;
  FakeUi ui;
  form.ui = &ui;
  // A bare root with no children.
  LoadText(form, "<Config/>");
  // Comparing saved text with that of an untouched form checks every control at once.
  EXPECT_EQ(SaveText(form), SaveText(untouched));
  EXPECT_TRUE(ui.messages.empty());
}

}  // namespace
}  // namespace kelm::config::sample
