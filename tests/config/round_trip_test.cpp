// Writer and reader together over the sample group: nothing is lost, and
// the file is byte-stable.

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "common/file_io.h"
#include "sample_io.h"
#include "sample_state.h"

namespace kelm::config::sample {
namespace {

class RoundTrip : public ::testing::TestWithParam<bool> {};

TEST_P(RoundTrip, EveryControlComesBackInAFreshWindow) {
  SampleForm written;
  SetDistinctValues(written, GetParam());
  const std::string text = SaveText(written);

  SampleForm fresh;
  FakeUi ui;
  fresh.ui = &ui;
  ASSERT_NE(Snapshot(fresh), Snapshot(written)) << "the fixture must change the start state";
  LoadText(fresh, text);

  EXPECT_EQ(Snapshot(fresh), Snapshot(written));
  EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();
  EXPECT_EQ(SaveText(fresh), text) << "saving what was read gives the same file";
}

INSTANTIATE_TEST_SUITE_P(BothCheckPatterns, RoundTrip, ::testing::Bool());

TEST(RoundTrip, TwoSavesAreByteIdentical) {
  SampleForm form;
  SetDistinctValues(form);
  EXPECT_EQ(SaveText(form), SaveText(form));
}

// The layout of the file, fixed once: reverse writing order, first child on
// the parent's line, CR LF and two blanks per level, <X/> for an empty
// element, escapes. Set KELM_UPDATE_GOLDEN=1 to rewrite it after a
// deliberate change, then read the diff.
TEST(RoundTrip, SampleLayoutMatchesTheGoldenFile) {
  SampleForm form;
  SetDistinctValues(form);
  const std::string text = SaveText(form);
  const std::string path = std::string(KELM_CONFIG_GOLDEN_DIR) + "/sample.kelm";
  if (std::getenv("KELM_UPDATE_GOLDEN")) WriteFileAtomically(path, text);
  const auto golden = ReadFileBytes(path);
  ASSERT_TRUE(golden) << "missing " << path;
  EXPECT_EQ(text, *golden);
}

}  // namespace
}  // namespace kelm::config::sample
