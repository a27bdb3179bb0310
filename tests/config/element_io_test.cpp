// The lookups of the reading vocabulary against plain walks of the
// document: the first child element of a name, whatever the order and
// number of the lookups.

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "config/element_io.h"

namespace kelm::config {
namespace {

TEST(NameTable, KeepsEachNameAtItsFirstIndex) {
  NameTable table;
  EXPECT_EQ(table.Find("a"), NameTable::kNone) << "an empty table";
  const std::vector<std::string> names = {"Row1", "Row10", "Row1", "", "Row", "row1", "", "Row10"};
  const std::vector<bool> added = {true, true, false, true, true, true, false, false};
  for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(table.Add(names[i], i), added[i]) << i;
  EXPECT_EQ(table.Find("Row1"), 0u);
  EXPECT_EQ(table.Find("Row10"), 1u);
  EXPECT_EQ(table.Find(""), 3u);
  EXPECT_EQ(table.Find("Row"), 4u);
  EXPECT_EQ(table.Find("row1"), 5u);
  EXPECT_EQ(table.Find("Row2"), NameTable::kNone);
  EXPECT_EQ(table.Find("Row1 "), NameTable::kNone);
}

// Past the room reserved (or with none), the table grows and loses nothing.
TEST(NameTable, GrowsPastWhatWasReserved) {
  for (const std::size_t reserved : {std::size_t{0}, std::size_t{3}, std::size_t{5000}}) {
    SCOPED_TRACE(reserved);
    std::vector<std::string> names;
    for (int i = 0; i < 3000; ++i) names.push_back("Skill" + std::to_string(i));
    NameTable table;
    table.Reserve(reserved);
    for (std::size_t i = 0; i < names.size(); ++i) ASSERT_TRUE(table.Add(names[i], i)) << names[i];
    for (std::size_t i = 0; i < names.size(); ++i) {
      ASSERT_EQ(table.Find(names[i]), i) << names[i];
      ASSERT_FALSE(table.Add(names[i], i + 1)) << names[i];
    }
    EXPECT_EQ(table.Find("Skill3000"), NameTable::kNone);
  }
}

// The first child element of the name by a plain walk.
pugi::xml_node FirstChild(pugi::xml_node parent, const std::string& name) {
  for (pugi::xml_node c = parent.first_child(); c; c = c.next_sibling())
    if (c.type() == pugi::node_element && name == c.name()) return c;
  return {};
}

void ExpectLookups(const ElementReader& reader, pugi::xml_node parent, const std::vector<std::string>& asked) {
  for (const std::string& name : asked) {
    const auto found = reader.Child(name);
    const pugi::xml_node expected = FirstChild(parent, name);
    ASSERT_EQ(found.has_value(), static_cast<bool>(expected)) << name;
    if (found) {
      ASSERT_EQ(found->Node(), expected) << name;
    }
  }
}

// Rows with gaps, repeats and other nodes between them, asked for in
// document order, backwards, shuffled and each twice, by one reader.
TEST(ElementReaderChild, FindsTheFirstChildOfTheNameInAnyOrderOfLookups) {
  std::string text = "<T>";
  std::vector<std::string> names;
  for (int n = 0; n < 400; ++n) {
    if (n % 7 == 3) continue;  // no such row
    const std::string name = "Row" + std::to_string(n);
    names.push_back(name);
    text += "<" + name + " v=\"" + std::to_string(n) + "\"/>";
    if (n % 5 == 0) text += "text<!--c-->";
    if (n % 11 == 0) text += "<" + name + " v=\"again\"/>";            // a later one of the same name
    if (n % 13 == 0) text += "<Row" + std::to_string(n + 1) + " v=\"early\"/>";  // before its turn
  }
  text += "</T>";
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(text.c_str()));
  const pugi::xml_node parent = doc.document_element();

  std::vector<std::string> asked;
  for (int n = 0; n < 402; ++n) asked.push_back("Row" + std::to_string(n));
  std::vector<std::string> backwards(asked.rbegin(), asked.rend());
  std::vector<std::string> shuffled = asked;
  std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(7));
  std::vector<std::string> twice;
  for (const std::string& name : asked) twice.insert(twice.end(), {name, name, "Other"});

  for (const auto* order : {&asked, &backwards, &shuffled, &twice}) {
    const ElementReader reader(parent, nullptr);
    ExpectLookups(reader, parent, *order);
    ExpectLookups(reader, parent, asked);  // the same reader again
  }
  // Copies of a reader share what it walked.
  const ElementReader reader(parent, nullptr);
  ExpectLookups(reader, parent, {"Row5", "Row6"});
  const ElementReader copy = reader;
  ExpectLookups(copy, parent, {"Row6", "Row7", "Row5", "Row13", "Row14"});
  EXPECT_EQ(reader.Child("Row14")->AttrText("v"), "early");
  EXPECT_EQ(reader.Child("Row22")->AttrText("v"), "22");
}

TEST(ElementReaderChild, AnElementWithoutChildElementsFindsNothing) {
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string("<T><E>only text<!--and a comment--></E><F/></T>"));
  for (const char* element : {"E", "F"}) {
    const ElementReader reader(doc.document_element().child(element), nullptr);
    EXPECT_FALSE(reader.Child("E"));
    EXPECT_FALSE(reader.Child(""));
  }
}

}  // namespace
}  // namespace kelm::config
