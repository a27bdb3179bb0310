// The technique-point rules: the points of military actions by mode, the
// mode the radio buttons choose, and the constant of the military code.
#include "tech/params/technique_points.h"

#include <gtest/gtest.h>

#include "tech/params/tech_param_writer.h"
#include "tech/params/tech_params_fixture.h"

namespace kelm::tech {
namespace {

using test::TechWindow;

TEST(MilitaryPoints, HalvedAndClearedKeepTheActionsThatAlwaysEarnTheirPoints) {
  const auto normal = MilitaryPoints(MilitaryMode::Normal);
  const auto half = MilitaryPoints(MilitaryMode::Half);
  const auto zero = MilitaryPoints(MilitaryMode::Zero);
  // The normal table: a head of six, 25 triples v v 0, six 5s, six 10s.
  EXPECT_EQ((std::vector<std::uint8_t>(normal.begin(), normal.begin() + 9)),
            (std::vector<std::uint8_t>{10, 0, 10, 0, 1, 1, 30, 30, 0}));
  EXPECT_EQ(normal[6 + 3 * 17], 0);  // the eighteenth triple is 0 0 0
  EXPECT_EQ(normal[6 + 3 * 24], 20);
  struct Row {
    std::size_t i;
    std::uint8_t normal, half, zero;
  };
  const Row rows[] = {{0, 10, 5, 0},  {2, 10, 5, 0},  {4, 1, 1, 0},   {5, 1, 1, 0},   {6, 30, 15, 0},
                      {10, 30, 15, 0}, {8, 0, 0, 0},  {81, 5, 5, 5},  {86, 5, 5, 5},  {87, 10, 5, 0},
                      {92, 10, 5, 0}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.i);
    EXPECT_EQ(normal[r.i], r.normal);
    EXPECT_EQ(half[r.i], r.half);
    EXPECT_EQ(zero[r.i], r.zero);
  }
}

TEST(MilitaryPoints, TheModeIsNormalWhileTheBoxIsOffWhicheverButtonIsChecked) {
  TMainForm form;
  form.RdBtnMilitarySPGainZero.SetChecked(true);
  EXPECT_EQ(ChosenMilitaryMode(form), MilitaryMode::Normal);
  form.CkBxMilitarySPGain.SetChecked(true);
  EXPECT_EQ(ChosenMilitaryMode(form), MilitaryMode::Zero);
  form.RdBtnMilitarySPGainHalf.SetChecked(true);
  EXPECT_EQ(ChosenMilitaryMode(form), MilitaryMode::Half);
  form.RdBtnMilitarySPGainHalf.SetChecked(false);  // none checked
  EXPECT_EQ(ChosenMilitaryMode(form), MilitaryMode::Normal);
}

TEST(MilitaryPoints, ClearedPointsReachTheTableAndTheCode) {
  TechWindow w;
  w.form.CkBxMilitarySPGain.SetChecked(true);
  w.form.RdBtnMilitarySPGainZero.SetChecked(true);
  WriteTechParameters(w.form);
  for (std::uint32_t i = 0; i < 93; ++i)
    EXPECT_EQ(w.game->Peek(0x84a9be + 16 * i, 1)[0], (i >= 81 && i <= 86) ? 5 : 0) << i;
  EXPECT_EQ(w.game->Peek(0x4bf156, 16),
            (platform::Bytes{0x31, 0xC0, 0x40, 0x6B, 0xC0, 0x00, 0x6B, 0xFF, 0x32, 0x01, 0xF8, 0x8B, 0x7C, 0x24, 0x1C, 0x53}));
  w.form.RdBtnMilitarySPGainHalf.SetChecked(true);
  WriteTechParameters(w.form);
  EXPECT_EQ(w.game->Peek(0x4bf15b, 1)[0], 0x19);
}

TEST(GainDivisor, IsTenThousandOverTheRateTruncated) {
  EXPECT_EQ(GainDivisor(1), 10000);
  EXPECT_EQ(GainDivisor(3), 3333);
  EXPECT_EQ(GainDivisor(50), 200);
  EXPECT_EQ(GainDivisor(500), 20);
}

}  // namespace
}  // namespace kelm::tech
