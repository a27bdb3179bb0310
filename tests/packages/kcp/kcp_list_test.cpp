/*
 * Tests the package list on the custom modify tab through KcpFixture: which files become rows, how
 * bundle and folder rows combine, the four order buttons, refresh and the busy guard. Each test
 * fills the customize folder or the current seal, then builds the rows with ListCustomPackages or
 * ListSealPackages. It then presses buttons or double clicks and reads back names and "name:order"
 * strings through the fixture's helpers.
 */
#include "packages/kcp/kcp_fixture.h"

namespace kelm {
namespace {

namespace fs = std::filesystem;

using test::KcpFixture;

using KcpList = KcpFixture;

// Only files whose extension is .kcp in any letter case become rows: .kcpv, .txt and a directory
// named d.kcp are skipped. Each row is named by its file's stem.
TEST_F(KcpList, FolderListsKcpFilesInAnyCaseAndOpensThemByTheirOwnName) {
  AddPackage("a.kcp", test::OneCodePackage("A", "500000"));
  AddPackage("a.kcpv", "Item0:T,\r\n");
  AddPackage("b.KCP", test::OneCodePackage("B", "500000"));
  AddPackage("c.txt", "x");
  fs::create_directories(Customize("d.kcp"));
  ListCustomPackages(form);
  EXPECT_EQ(Names(), (std::vector<std::string>{"a", "b"}));
  // The second column holds "F" for a folder row and the third the file name with its case as on
  // disk, and the opened file path keeps that case.
  EXPECT_EQ(form.LstVwCMPackage.Item(1).SubItems, (std::vector<std::string>{"", "F", "b.KCP"}));
  Open("b");
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(form.EdCMPName.Text(), "B");
  EXPECT_NE(form.EdCMPFile.Text().find("b.KCP"), std::string::npos);
}

// Bundle rows come first. A folder package whose name matches a bundle row regardless of case
// (Shared against shared) is left out, and folder rows appear only once UseCustomPackages is set.
// The entry added by AddConfig gets no row.
TEST_F(KcpList, BundlePackagesComeFirstAndHideFolderPackagesOfTheirName) {
  AddPackage("Shared.kcp", test::OneCodePackage("folder", "500000"));
  AddPackage("own.kcp", test::OneCodePackage("own", "500000"));
  form.CurrentSeal.AddConfig("<Config/>", "c");
  form.CurrentSeal.AddPackage(test::OneCodePackage("bundle", "500000"), "shared");
  form.CurrentSeal.AddPackage(test::OneCodePackage("x", "500000"), "x");
  ListSealPackages(form);
  EXPECT_EQ(Names(), (std::vector<std::string>{"shared", "x"}));
  form.CurrentSeal.UseCustomPackages = true;
  ListSealPackages(form);
  EXPECT_EQ(Names(), (std::vector<std::string>{"shared", "x", "own"}));
  EXPECT_EQ(form.LstVwCMPackage.Item(0).SubItems.at(1), "S");
  EXPECT_EQ(form.LstVwCMPackage.Item(2).SubItems.at(1), "F");
}

// The order buttons on the rows a b c d e; each case sets the orders,
// selects a row, presses a button and expects the orders in list order.
TEST_F(KcpList, OrderButtons) {
  for (const char* name : {"a", "b", "c", "d", "e"}) AddPackage(std::string(name) + ".kcp", "<P/>");
  struct Case {
    const char* what;
    std::vector<std::pair<const char*, const char*>> orders;
    const char* selected;
    void (*press)(TMainForm&);
    std::vector<std::string> expected;
  };
  // The cases show the rules. Auto gives one more than the highest order (1 and 5 give 6, none
  // gives 1) and leaves a row that already has one. Manual clears the row's order and closes the
  // gap, so c goes from 3 to 2. Up and down swap with the neighbouring order and do nothing at 1
  // or at the highest.
  const Case cases[] = {
      {"auto after 1 and 2", {{"a", "1"}, {"b", "2"}}, "c", SpBtnCMPAutoClick,
       {"a:1", "b:2", "c:3", "d:", "e:"}},
      {"auto with no order", {}, "d", SpBtnCMPAutoClick, {"d:1", "a:", "b:", "c:", "e:"}},
      {"auto after 1 and 5", {{"a", "1"}, {"b", "5"}}, "e", SpBtnCMPAutoClick,
       {"a:1", "b:5", "e:6", "c:", "d:"}},
      {"auto on a row with an order", {{"a", "1"}}, "a", SpBtnCMPAutoClick, {"a:1", "b:", "c:", "d:", "e:"}},
      {"manual on 2 of 1 2 3", {{"a", "1"}, {"b", "2"}, {"c", "3"}}, "b", SpBtnCMPManualClick,
       {"a:1", "c:2", "b:", "d:", "e:"}},
      {"up on 1", {{"a", "1"}, {"b", "2"}}, "a", SpBtnCMPUpGradeClick, {"a:1", "b:2", "c:", "d:", "e:"}},
      {"down on the highest", {{"a", "1"}, {"b", "2"}}, "b", SpBtnCMPDownGradeClick,
       {"a:1", "b:2", "c:", "d:", "e:"}},
      {"up on 2", {{"a", "1"}, {"b", "2"}}, "b", SpBtnCMPUpGradeClick, {"b:1", "a:2", "c:", "d:", "e:"}},
      {"down on 1", {{"a", "1"}, {"b", "2"}, {"c", "3"}}, "a", SpBtnCMPDownGradeClick,
       {"b:1", "a:2", "c:3", "d:", "e:"}},
  };
  // Each case rebuilds the rows, so no order carries over. Sort puts ordered rows first by order
  // and the rest by name, which is why "e:6" comes before "c:".
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ListCustomPackages(form);
    for (const auto& [name, order] : c.orders) SetOrder(name, order);
    form.LstVwCMPackage.Sort();
    form.LstVwCMPackage.Selected = RowOf(c.selected);
    c.press(form);
    EXPECT_EQ(Orders(), c.expected);
  }
  EXPECT_TRUE(ui.messages.empty());
}

// In seal mode, pressing a button on the bundle row, or swapping another row with it, is refused
// with kNotInSealMessage, and both orders stay as they were.
TEST_F(KcpList, BundleRowsRefuseTheOrderButtons) {
  AddPackage("own.kcp", "<P/>");
  form.SealMode = true;
  form.CurrentSeal.UseCustomPackages = true;
  form.CurrentSeal.AddPackage("<P/>", "sealed");
  ListSealPackages(form);
  SetOrder("sealed", "1");
  SetOrder("own", "2");
  form.LstVwCMPackage.Sort();
  // The bundle's own row, and a swap with it.
  using Press = void (*)(TMainForm&);
  for (auto [row, press] : {std::pair<const char*, Press>{"sealed", SpBtnCMPManualClick},
                            std::pair<const char*, Press>{"own", SpBtnCMPUpGradeClick}}) {
    ui.messages.clear();
    form.LstVwCMPackage.Selected = RowOf(row);
    press(form);
    EXPECT_EQ(ui.messages, std::vector<std::string>{kNotInSealMessage}) << row;
    EXPECT_EQ(Orders(), (std::vector<std::string>{"sealed:1", "own:2"}));
  }
}

// Refresh rereads the folder: the removed a loses its row, the new e comes without an order, and c
// and d keep their orders without renumbering.
TEST_F(KcpList, RefreshKeepsTheOrdersOfThePackagesStillThere) {
  for (const char* name : {"a", "b", "c", "d"}) AddPackage(std::string(name) + ".kcp", "<P/>");
  ListCustomPackages(form);
  SetOrder("c", "1");
  SetOrder("a", "2");
  SetOrder("d", "3");
  fs::remove(Customize("a.kcp"));
  AddPackage("e.kcp", "<P/>");
  SpBtnCMPRefreshClick(form);
  EXPECT_EQ(Orders(), (std::vector<std::string>{"c:1", "d:3", "b:", "e:"}));  // a gap where a was
}

// With Busy set, neither the auto button nor a double click acts: no order is given and nothing is
// opened.
TEST_F(KcpList, TheTabIsRefusedWhileTheWindowIsBusy) {
  AddPackage("a.kcp", test::OneCodePackage("A", "500000"));
  ListCustomPackages(form);
  form.Busy = true;
  form.LstVwCMPackage.Selected = 0;
  SpBtnCMPAutoClick(form);
  form.LstVwCMPackage.DblClick();
  EXPECT_EQ(Orders(), std::vector<std::string>{"a:"});
  EXPECT_FALSE(form.OpenedCMPackage);
}

}  // namespace
}  // namespace kelm
