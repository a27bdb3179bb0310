// The schema's own checks, the registered groups and the shipped default
// configuration.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/file_io.h"
#include "config/default_config.h"
#include "sample_group.h"

namespace kelm::config::sample {
namespace {

// CatalogueProblems returns one message per fault, so an empty list means the sample group passes
// its checks.
TEST(Catalogue, SampleGroupIsWellFormed) {
  EXPECT_EQ(CatalogueProblems(SampleCatalogue()), std::vector<std::string>{});
}

// The same check runs over the program's registered groups, so a fault in any of them fails here.
TEST(Catalogue, RegisteredGroupsAreWellFormed) {
  EXPECT_EQ(CatalogueProblems(ConfigGroups()), std::vector<std::string>{});
}

// Each element of the bad group breaks one rule. The expected list shows each message as
// group/element plus the fault, in element order.
TEST(Catalogue, ReportsWhatWouldBreakAFile) {
  static const ElementGroup bad{
      "Bad",
      {
          {"Plain", Own(&SampleForm::CkBxPlain)},  // also in the sample group
          {"Twice", nullptr, {Attr("a", Own(&SampleForm::EdTexted)), Attr("a", Own(&SampleForm::EdMixedName))}},
          {"RunClash", Own(&SampleForm::CkBxRun), {Attr("Val2", Own(&SampleForm::EdTexted)), Cells("Val", Own(&SampleForm::VLERun), 4)}},
          {"1st", nullptr},
          {"Spaced", nullptr, {Attr("a b", Own(&SampleForm::EdTexted))}},
          {"NoControl", nullptr, {Text(Member<TEdit>{})}},
          {"Order", nullptr, {Text(Own(&SampleForm::EdTexted)), Attr("x", Own(&SampleForm::EdMixedName))}, {0, 0}},
      }};
  // The sample group goes first, so Bad/Plain is reported as the second use of a name already
  // taken there.
  static const ElementGroup* const groups[] = {&SampleElements(), &bad};
  EXPECT_EQ(CatalogueProblems(groups), (std::vector<std::string>{
                                           "Bad/Plain: element name used twice",
                                           "Bad/Twice: attribute a used twice",
                                           "Bad/RunClash: attribute Val2 used twice",
                                           "Bad/1st: element name is no XML name",
                                           "Bad/Spaced: attribute a b is no XML name",
                                           "Bad/NoControl: step 0 is incomplete",
                                           "Bad/Order: readOrder is no order of the steps",
                                       }));
}

// appdir/default.kelm is what the writer makes of a freshly built window.
// When a tab adds or changes elements, regenerate it:
//   cmake --build <build dir> --target default_kelm
TEST(DefaultConfig, ShippedFileMatchesAFreshWindow) {
  // KELM_SOURCE_DIR is joined to the literal, so the shipped file is read from the source tree,
  // not the build folder.
  const auto shipped = ReadFileBytes(KELM_SOURCE_DIR "/appdir/default.kelm");
  ASSERT_TRUE(shipped) << "appdir/default.kelm is missing; cmake --build <build dir> --target default_kelm";
  // EXPECT_TRUE on the byte comparison instead of EXPECT_EQ, so a mismatch prints the regenerate
  // hint rather than both whole files.
  EXPECT_TRUE(*shipped == DefaultConfigText())
      << "appdir/default.kelm is out of date; regenerate it with: cmake --build <build dir> --target default_kelm";
}

}  // namespace
}  // namespace kelm::config::sample
