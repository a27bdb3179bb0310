/*
 * Tests how package load orders are written to and read back from the CMPAutoOrder config element.
 * The fixture writes five packages a to e and lists them. SetOrder sets a row's order,
 * ConfigDocumentText saves, and LoadConfigBytes reads the element back. Orders() then shows each
 * row as name:order in list order. Only the package order group is saved or loaded here.
 */
#include "config/config_file.h"
#include "config/writer.h"
#include "packages/kcp/config.h"
#include "packages/kcp/kcp_fixture.h"
#include "rules/support/config_tab.h"

namespace kelm {
namespace {

const config::ElementGroup* const kGroups[] = {&config::PackageOrderElements()};

struct PackageOrders : test::KcpFixture {
  PackageOrders() {
    for (const char* name : {"a", "b", "c", "d", "e"}) AddPackage(std::string(name) + ".kcp", "<P/>");
    ListCustomPackages(form);
  }
  // Wraps the element in a config document and loads only the package order group.
  void Load(const std::string& element) { config::LoadConfigBytes(form, test::Doc(element), kGroups); }
};

TEST_F(PackageOrders, WrittenHighestFirstWithoutThePackagesLoadedByHand) {
  // With no orders set, the element is still written, but empty.
  EXPECT_NE(config::ConfigDocumentText(form, kGroups).find("<CMPAutoOrder/>"), std::string::npos);
  SetOrder("d", "1");
  SetOrder("b", "2");
  SetOrder("a", "3");
  const std::string text = config::ConfigDocumentText(form, kGroups);
  const std::size_t third = text.find("<Order3>a</Order3>"), second = text.find("<Order2>b</Order2>"),
                    first = text.find("<Order1>d</Order1>");
  ASSERT_NE(first, std::string::npos) << text;
  // Orders are written from the highest number down, so Order3 comes first in the text.
  EXPECT_LT(third, second);
  EXPECT_LT(second, first);
  // A row without an order is not written at all.
  EXPECT_EQ(text.find(">c<"), std::string::npos);
  EXPECT_EQ(Orders(), (std::vector<std::string>{"d:1", "b:2", "a:3", "c:", "e:"}));  // saving sorts the list
}

TEST_F(PackageOrders, ReadEveryOrderWhateverNumbersAreMissing) {
  struct Case {
    const char* what;
    std::string element;
    std::vector<std::string> orders;
  };
  // After loading, numbered rows come first in ascending order and unnumbered rows follow in name
  // order. A name matches whatever its case, as A reaches a. Order02 is not taken as Order2.
  const Case cases[] = {
      {"a gap keeps its number", "<CMPAutoOrder><Order1>c</Order1><Order3>A</Order3></CMPAutoOrder>",
       {"c:1", "a:3", "b:", "d:", "e:"}},
      {"only Order2", "<CMPAutoOrder><Order2>b</Order2></CMPAutoOrder>", {"b:2", "a:", "c:", "d:", "e:"}},
      {"a package named twice takes the higher", "<CMPAutoOrder><Order2>e</Order2><Order1>e</Order1></CMPAutoOrder>",
       {"e:2", "a:", "b:", "c:", "d:"}},
      {"unknown names and other children are skipped",
       "<CMPAutoOrder><Order1>zz</Order1><Order2>ab</Order2><Other>b</Other><Order02>c</Order02>"
       "<Order4>d</Order4></CMPAutoOrder>",
       {"d:4", "a:", "b:", "c:", "e:"}},
      {"no children", "<CMPAutoOrder/>", {"a:", "b:", "c:", "d:", "e:"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Relisting before each case clears the orders that the previous case loaded.
    ListCustomPackages(form);
    Load(c.element);
    EXPECT_EQ(Orders(), c.orders);
    EXPECT_TRUE(ui.messages.empty());
  }
}

TEST_F(PackageOrders, AnEmptyOrderEndsTheElementUnsorted) {
  // Reading stops at the empty Order2 with one message. c keeps order 1, b's Order3 is never read,
  // and the list keeps its listed order.
  Load("<CMPAutoOrder><Order1>c</Order1><Order2/><Order3>b</Order3></CMPAutoOrder>");
  EXPECT_EQ(Orders(), (std::vector<std::string>{"a:", "b:", "c:1", "d:", "e:"}));
  EXPECT_EQ(ui.messages.size(), 1u);
}

TEST_F(PackageOrders, OrdersSurviveSaveAndLoad) {
  SetOrder("e", "1");
  SetOrder("c", "2");
  const std::string text = config::ConfigDocumentText(form, kGroups);
  // Relisting clears every order, so only the load can bring them back.
  ListCustomPackages(form);
  config::LoadConfigBytes(form, text, kGroups);
  EXPECT_EQ(Orders(), (std::vector<std::string>{"e:1", "c:2", "a:", "b:", "d:"}));
}

TEST(PackageOrderGroup, IsTheFirstGroupWritten) {
  // An empty first neighbour means no group is written before this one.
  EXPECT_EQ(test::CatalogueNeighbours(config::PackageOrderElements()).first, "");
  EXPECT_TRUE(config::CatalogueProblems(kGroups).empty());
}

}  // namespace
}  // namespace kelm
