#include "game/ExerciseTrack.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace sh {
namespace {

// A ship on a circle of radius R to starboard from heading north at the origin.
std::vector<TrackSample> circle(float R, float degPerSample, float turnDeg) {
  std::vector<TrackSample> t;
  for (float a = 0.0f; a <= turnDeg + 1e-3f; a += degPerSample) {
    TrackSample s;
    const float r = a * kDeg2Rad;
    s.ψ = r;
    s.p = Vec2(R * (1.0f - std::cos(r)), R * std::sin(r));
    t.push_back(s);
  }
  return t;
}

TEST(ExerciseTrack, TurningFiguresOfACircle) {
  // Coarse samples: the crossings at 90° and 180° fall between them.
  const auto t = circle(100.0f, 7.0f, 200.0f);
  const TurnFigures f = turnFigures(t, 0);
  EXPECT_NEAR(f.advance, 100.0f, 1.5f);
  EXPECT_NEAR(f.transfer, 100.0f, 1.5f);
  EXPECT_NEAR(f.tacticalDiameter, 200.0f, 1.5f);

  const TurnFigures partial = turnFigures(circle(100.0f, 5.0f, 120.0f), 0);
  EXPECT_NEAR(partial.advance, 100.0f, 1.0f);
  EXPECT_TRUE(std::isnan(partial.tacticalDiameter));
}

// The centre of gravity on the circle, midship 10 aft of it: at 90° midship
// lies 10 further along the approach (it started 10 back) and 10 less across,
// as the sea trials measure advance and transfer; at 180° both lie abreast.
TEST(ExerciseTrack, AdvanceAndTransferAtMidship) {
  const TurnFigures f = turnFigures(circle(100.0f, 7.0f, 200.0f), 0, 10.0f);
  EXPECT_NEAR(f.advance, 110.0f, 1.5f);
  EXPECT_NEAR(f.transfer, 90.0f, 1.5f);
  EXPECT_NEAR(f.tacticalDiameter, 200.0f, 1.5f);
}

TEST(ExerciseTrack, CrossAndAlongTrackSigns) {
  // Heading east from the origin: north of the track is to port.
  const float east = 90.0f * kDeg2Rad;
  EXPECT_NEAR(crossTrack({10, 5}, {0, 0}, east), -5.0f, 1e-4f);
  EXPECT_NEAR(crossTrack({10, -5}, {0, 0}, east), 5.0f, 1e-4f);
  EXPECT_NEAR(alongTrack({10, 5}, {0, 0}, east), 10.0f, 1e-4f);
  EXPECT_FLOAT_EQ(angleDiffDegrees(10.0f, 350.0f), 20.0f);
  EXPECT_FLOAT_EQ(angleDiffDegrees(350.0f, 10.0f), -20.0f);
  EXPECT_FLOAT_EQ(angleDiffDegrees(180.0f, 0.0f), 180.0f);
}

TEST(ExerciseTrack, TrackReachRunsToTheStopAndNeverStoppedIsUnmeasured) {
  std::vector<TrackSample> t(5);
  for (int i = 0; i < 5; ++i) {
    t[i].p = Vec2(0.0f, 10.0f * i);
    t[i].aheadKnots = 3.0f - i;
  }
  EXPECT_FLOAT_EQ(trackReach(t, 1), 20.0f);  // no headway at sample 3
  t[3].aheadKnots = t[4].aheadKnots = 0.5f;
  EXPECT_TRUE(std::isnan(trackReach(t, 1)));
}

TEST(ExerciseTrack, ChannelShareAndClosestApproach) {
  const ChannelGate gates[] = {{{-50, 0}, {50, 0}}, {{-50, 100}, {50, 100}}};
  std::vector<TrackSample> t;
  for (int i = -2; i <= 12; ++i) {
    TrackSample s;
    // Inside but for two samples well out to starboard; outside the gates'
    // stretch nothing counts.
    s.p = Vec2(i == 4 || i == 5 ? 60.0f : 0.0f, 10.0f * i);
    t.push_back(s);
  }
  EXPECT_NEAR(fractionInChannel(t, gates, 5.0f), 9.0f / 11.0f, 1e-5f);
  EXPECT_TRUE(std::isnan(fractionInChannel(t, std::span(gates, 1), 5.0f)));

  OtherTrack other;
  for (const TrackSample& s : t) other.p.push_back(s.p + Vec2(30.0f, 40.0f - s.p.y * 0.5f));
  // Closest where the other's offset shrinks to (30, 0): at p.y = 80.
  EXPECT_NEAR(closestApproach(t, other), 30.0f, 1e-4f);
}

}  // namespace
}  // namespace sh
