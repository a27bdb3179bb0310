/*
 * Tests opening custom packages into the tab's fields and item list, and the values files that
 * keep each item's switch and parameter values. Opening reads the package file, or the seal's
 * entry for a bundle row, builds the columns and rows, then applies a values file if one exists. A
 * document that does not build clears the fields, so Save and Apply then report that no package is
 * open. The last test calls PackageValuesText, WithPackageValues and ReadParamValueField directly,
 * one parameter of each type.
 */
#include <clocale>

#include "packages/kcp/kcp_fixture.h"
#include "common/gbk.h"
#include "common/paths.h"
#include "packages/kcp/package_values.h"

namespace kelm {
namespace {

namespace fs = std::filesystem;

using test::Code;
using test::Item;
using test::NumberParam;
using test::Package;
using test::Param;

using KcpOpen = test::KcpFixture;

// Shows a row as its caption, "[x]" or "[ ]" for the check box, then each sub item after a "|". An
// unchecked row without parameters reads "off[ ]".
std::string Cells(const TListItem& row) {
  std::string text = row.Caption + (row.Checked ? "[x]" : "[ ]");
  for (const std::string& s : row.SubItems) text += "|" + s;
  return text;
}

TEST_F(KcpOpen, OpeningShowsThePackageAndOnlyTheColumnsItNeeds) {
  std::vector<std::string> five;
  for (int k = 0; k < 5; ++k) five.push_back(NumberParam("p" + std::to_string(k), "500000", k));
  AddPackage("five.kcp", Package("Five", {Item("wide", true, {}, five)}));
  AddPackage("two.kcp", Package("Two", {Item("on", true, {}, {NumberParam("兵", "500000", 12, 0, 100, "人"),
                                                               NumberParam("q", "500004", 3)}),
                                        Item("off", false, {})}));
  ListCustomPackages(form);
  Open("five");
  // There is one column for the caption plus one per parameter of the item that has the most, so
  // five parameters give 6 columns and two give 3.
  EXPECT_EQ(form.LstVwCMItems.Columns.size(), 6u);
  Open("two");
  ASSERT_EQ(form.LstVwCMItems.Columns.size(), 3u);
  EXPECT_EQ(form.LstVwCMItems.Columns[1].caption, "参数1");
  EXPECT_EQ(form.LstVwCMItems.Columns[2].width, 120);
  EXPECT_EQ(form.EdCMPName.Text(), "Two");
  EXPECT_EQ(form.EdCMPAuthor.Text(), "作者");
  EXPECT_EQ(form.EdCMPDescription.Text(), "说明");
  // Written with the system's separator throughout.
  EXPECT_EQ(form.EdCMPFile.Text(), JoinAppPath(form.AppDir, "\\customize\\two.kcp"));
  ASSERT_EQ(form.LstVwCMItems.Count(), 2);
  // A number cell is the parameter name, " = ", the value and its unit, as in "兵 = 12人"; the off
  // item has no cells.
  EXPECT_EQ(Cells(form.LstVwCMItems.Item(0)), "on[x]|兵 = 12人|q = 3");
  EXPECT_EQ(Cells(form.LstVwCMItems.Item(1)), "off[ ]");
  EXPECT_TRUE(form.BtnCustomizeSave.Enabled());

  // The check boxes and the menu switch the items.
  form.PopMenuCMP.Choose(2);  // reverse
  EXPECT_FALSE(form.OpenedCMPackage->package.Items[0].Enabled);
  EXPECT_TRUE(form.OpenedCMPackage->package.Items[1].Enabled);
  form.PopMenuCMP.Choose(1);  // none
  EXPECT_FALSE(form.OpenedCMPackage->package.Items[1].Enabled);
  form.LstVwCMItems.SetChecked(0, true);
  EXPECT_TRUE(form.OpenedCMPackage->package.Items[0].Enabled);
}

// Two unbuildable documents: one with an empty item and one with an unclosed root. Good is opened
// first each time, so the test shows fields being cleared, not just never filled.
TEST_F(KcpOpen, APackageThatDoesNotBuildLeavesTheFieldsEmpty) {
  AddPackage("good.kcp", test::OneCodePackage("Good", "500000"));
  AddPackage("bad.kcp", "<CustomModifyPackage><CustomModifyItems><CustomModifyItem/></CustomModifyItems></CustomModifyPackage>");
  AddPackage("broken.kcp", "<CustomModifyPackage>");
  ListCustomPackages(form);
  for (const char* name : {"bad", "broken"}) {
    Open("good");
    ui.messages.clear();
    Open(name);
    EXPECT_EQ(ui.messages, std::vector<std::string>{kPackageUnreadable}) << name;
    EXPECT_EQ(form.EdCMPFile.Text(), "");
    EXPECT_EQ(form.EdCMPName.Text(), "");
    EXPECT_EQ(form.LstVwCMItems.Count(), 0);
    ui.messages.clear();
    // With nothing open, Save and Apply each only report kNoPackageOpen.
    form.BtnCustomizeSave.Click();
    form.BtnCustomizeApply.Click();
    EXPECT_EQ(ui.messages, (std::vector<std::string>{kNoPackageOpen, kNoPackageOpen})) << name;
  }
}

TEST_F(KcpOpen, EncipheredPackagesOpenWithoutAPassword) {
  // The package is enciphered with kPackageOuterKey, and opening it needs no further input to read
  // its name back.
  AddPackage("e.kcp", EncryptPackage(test::OneCodePackage("Hidden", "500000"), kPackageOuterKey, 12345));
  ListCustomPackages(form);
  Open("e");
  EXPECT_EQ(form.EdCMPName.Text(), "Hidden");
}

// A bundle row opens the seal's entry. Without Configurable, the items stay as the bundle gives
// them: the list and Save are disabled, Apply stays enabled, and no values path is set. A folder
// .kcpv of the same name is ignored, since its "F" would have unchecked item 0.
TEST_F(KcpOpen, BundlePackagesByTheirFlagAndAMissingEntry) {
  test::TempDir elsewhere;
  form.SealMode = true;
  form.CurrentSeal.FilePath = elsewhere.file("My.seal");
  form.CurrentSeal.AddPackage(test::OneCodePackage("Locked", "500000"), "locked");
  form.CurrentSeal.AddPackage(EncryptPackage(test::OneCodePackage("Open", "500000"), kPackageOuterKey, 7), "open");
  // Only the second entry may be configured.
  form.CurrentSeal.Packages[1].Configurable = true;
  // A folder values file of the same name is not the bundle package's.
  AddPackage("locked.kcpv", "Item0:F,\r\n");
  AddPackage("open.kcpv", "Item0:F,\r\n");
  ListSealPackages(form);
  Open("locked");
  EXPECT_EQ(form.EdCMPName.Text(), "Locked");
  EXPECT_TRUE(form.LstVwCMItems.Item(0).Checked);
  EXPECT_FALSE(form.LstVwCMItems.Enabled());
  EXPECT_FALSE(form.BtnCustomizeSave.Enabled());
  EXPECT_TRUE(form.BtnCustomizeApply.Enabled());
  EXPECT_EQ(form.OpenedCMPackage->valuesPath, "");

  Open("open");
  EXPECT_TRUE(form.LstVwCMItems.Item(0).Checked);
  EXPECT_TRUE(form.LstVwCMItems.Enabled());
  form.LstVwCMItems.SetChecked(0, false);
  form.BtnCustomizeSave.Click();
  EXPECT_EQ(Read(Customize("open@My.kcsv")), "Item0:F,\r\n");
  EXPECT_EQ(Read(Customize("open.kcpv")), "Item0:F,\r\n");  // untouched
  Open("open");
  EXPECT_FALSE(form.LstVwCMItems.Item(0).Checked);

  // With the entries gone, the row still names "open", so opening it reports kPackageMissing.
  form.CurrentSeal.Packages.clear();
  ui.messages.clear();
  Open("open");
  EXPECT_EQ(ui.messages, std::vector<std::string>{kPackageMissing});
}

// The lines a package's values file takes and gives.
TEST_F(KcpOpen, ValuesFileSavesAndAppliesByPosition) {
  AddPackage("v.kcp", Package("V", {Item("A", true, {}, {NumberParam("n", "500000", 5)}), Item("B", false, {})}));
  ListCustomPackages(form);
  Open("v");
  form.BtnCustomizeSave.Click();
  EXPECT_EQ(ui.messages, std::vector<std::string>{kSaved});
  // Each item is one CRLF line: "Item<index>:", then T or F and a comma, then each parameter value
  // and a comma. B has no parameters, so its line ends after "F,".
  EXPECT_EQ(Read(Customize("v.kcpv")), "Item0:T,5,\r\nItem1:F,\r\n");

  struct Case {
    const char* file;
    bool firstOn, secondOn;
    int value;
  };
  // Lines are read by position, not by the number after Item: in the first case, the Item7 line
  // sets the first item. An empty file leaves the package's own values: A on, B off, n at 5.
  const Case cases[] = {
      {"Item7:F,9,\r\nItem3:T,\r\n", false, true, 9},  // the numbers after Item are not read
      {"Item0:T\r\nItem1:T,\r\n", false, true, 5},      // a switch without its comma is off
      {"Item0:T,6,7,8,\r\nItem1:F,\r\nItem2:T,\r\n", true, false, 6},  // extra values and lines
      {"", true, false, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    Write(Customize("v.kcpv"), c.file);
    Open("v");
    const auto& items = form.OpenedCMPackage->package.Items;
    EXPECT_EQ(items[0].Enabled, c.firstOn);
    EXPECT_EQ(form.LstVwCMItems.Item(0).Checked, c.firstOn);
    EXPECT_EQ(items[1].Enabled, c.secondOn);
    EXPECT_EQ(items[0].Params[0].IntValue, c.value);
    EXPECT_EQ(form.LstVwCMItems.Item(0).SubItems[0], "n = " + std::to_string(c.value));
  }
}

// One bad value ("x" for m) rejects the whole file with one message. Item 0 stays off at 5 even
// though its own line was valid.
TEST_F(KcpOpen, AValuesFileWithABadNumberIsNotAppliedAtAll) {
  AddPackage("v.kcp", Package("V", {Item("A", false, {}, {NumberParam("n", "500000", 5)}),
                                    Item("B", true, {}, {NumberParam("m", "500000", 6)})}));
  Write(Customize("v.kcpv"), "Item0:T,7,\r\nItem1:F,x,\r\n");
  ListCustomPackages(form);
  Open("v");
  ASSERT_EQ(ui.messages.size(), 1u);
  const auto& items = form.OpenedCMPackage->package.Items;
  EXPECT_FALSE(items[0].Enabled);
  EXPECT_EQ(items[0].Params[0].IntValue, 5);
  EXPECT_TRUE(items[1].Enabled);
}

// The lowercase "number" type writes no field and is skipped on reading too, so the colour, the
// fourth field, reads back into Params[4]. Float is written with three decimals (0.12345 as
// 0.123). MultiCheck is written one digit per option, where "yes" gives 0, and the text is GBK.
TEST(PackageValues, FieldsOfEveryType) {
  CustomModifyItem item;
  item.Enabled = true;
  CustomModifyParam f;
  f.Type = "Float";
  f.FloatValue = 0.12345f;
  CustomModifyParam m;
  m.Type = "MultiCheck";
  m.ItemNames = {"a", "b", "c"};
  m.ItemValues = {"1", "yes", "1"};
  CustomModifyParam s;
  s.Type = "String";
  s.TextValue = "名字";
  CustomModifyParam other;
  other.Type = "number";
  CustomModifyParam color;
  color.Type = "Color";
  color.TextValue = "#0080FF";
  item.Params = {f, m, s, other, color};
  // A comma locale changes nothing: the separator is always ".".
  const char* previous = std::setlocale(LC_ALL, nullptr);
  // setlocale with nullptr may return null, in which case "C" is restored. If de_DE.UTF-8 is not
  // installed, the switch fails and the text is built under the current locale.
  const std::string saved = previous ? previous : "C";
  std::setlocale(LC_ALL, "de_DE.UTF-8");
  const std::string text = PackageValuesText({item});
  std::setlocale(LC_ALL, saved.c_str());
  EXPECT_EQ(text, GbkFromUtf8("Item0:T,0.123,101,名字,#0080FF,\r\n"));

  // Every value is changed before reading back, so the checks prove the values come from the text
  // and not from item.
  item.Params[0].FloatValue = 9;
  item.Params[1].ItemValues = {"0", "0", "0"};
  item.Params[4].TextValue = "";
  const auto back = WithPackageValues(text, {item});
  ASSERT_TRUE(back);
  EXPECT_EQ((*back)[0].Params[0].FloatValue, 0.123f);
  EXPECT_EQ((*back)[0].Params[1].ItemValues, (std::vector<std::string>{"1", "0", "1"}));
  EXPECT_EQ((*back)[0].Params[2].TextValue, "名字");
  EXPECT_EQ((*back)[0].Params[4].TextValue, "#0080FF");

  // A check list value shorter than its options switches the rest off.
  CustomModifyParam three = m;
  // "10" against three options sets the first two and switches the third off.
  ASSERT_TRUE(ReadParamValueField("10", three));
  EXPECT_EQ(three.ItemValues, (std::vector<std::string>{"1", "0", "0"}));
  CustomModifyParam number;
  number.Type = "Number";
  // Number rejects a decimal point and Float rejects a decimal comma.
  EXPECT_FALSE(ReadParamValueField("1.5", number));
  CustomModifyParam floating = f;
  EXPECT_FALSE(ReadParamValueField("1,5", floating));
}

}  // namespace
}  // namespace kelm
