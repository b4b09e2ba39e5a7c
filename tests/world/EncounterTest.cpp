// Closest point of approach, the encounter a ship sees and the velocity
// obstacle, against figures worked by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "world/Encounter.h"

namespace sh {
namespace {

using encounter::Kind;
using encounter::Ship;

constexpr float kNorth = 0.0f, kEast = 0.5f * kPi, kSouth = kPi, kWest = 1.5f * kPi;

Ship ship(Vec2 p, float ψ, float speed) {
  return {p, speed * encounter::direction(ψ), ψ};
}

TEST(EncounterTest, ClosestApproachMatchesHandFigures) {
  struct Case {
    const char* what;
    Ship other;
    float cpa, tcpa;
  } cases[] = {
      // d = (1000, 1000), w = (−5, −5): t = 10000 / 50 = 200 s, a hit.
      {"crossing, collision course", ship({1000, 1000}, kWest, 5), 0.0f, 200.0f},
      // d = (300, 1000), w = (−5, −5): t = 6500 / 50 = 130 s, d + wt = (−350, 350).
      {"crossing ahead", ship({300, 1000}, kWest, 5), 494.9747f, 130.0f},
      // d = (100, 2000), w = (0, −10): t = 200 s, 100 m abeam.
      {"head-on, offset", ship({100, 2000}, kSouth, 5), 100.0f, 200.0f},
      // d = (50, −100), w = (0, −10): the closest was 10 s ago, 50 m abeam.
      {"drawing apart", ship({50, -100}, kSouth, 5), 50.0f, -10.0f},
      // The same velocity: nothing changes, tcpa 0, cpa the range now.
      {"in company", ship({300, 400}, kNorth, 5), 500.0f, 0.0f},
  };
  const Ship own = ship({0, 0}, kNorth, 5);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const encounter::Approach a = encounter::closestApproach(own, c.other);
    EXPECT_NEAR(a.cpa, c.cpa, 1e-2f);
    EXPECT_NEAR(a.tcpa, c.tcpa, 1e-3f);
  }
}

TEST(EncounterTest, RelativeBearingIsFromTheBow) {
  EXPECT_NEAR(encounter::relativeBearing({0, 0}, kNorth, {100, 100}), 45.0f, 1e-4f);
  EXPECT_NEAR(encounter::relativeBearing({0, 0}, kEast, {100, 100}), 315.0f, 1e-4f);
  EXPECT_NEAR(encounter::relativeBearing({0, 0}, kWest, {0, -50}), 270.0f, 1e-4f);
  EXPECT_NEAR(encounter::headingDifference(0.1f, 2.0f * kPi - 0.1f), 0.2f, 1e-5f);
  EXPECT_NEAR(encounter::headingDifference(kSouth, 0.0f), kPi, 1e-6f);
}

TEST(EncounterTest, ClassifiesEachEncounterFromBothSides) {
  struct Case {
    const char* what;
    Ship own, other;
    Kind ownKind, otherKind;
  } cases[] = {
      {"reciprocal courses, dead ahead", ship({0, 0}, kNorth, 5), ship({0, 1000}, kSouth, 5),
       Kind::HeadOn, Kind::HeadOn},
      {"nearly reciprocal, 10° on the bow", ship({0, 0}, kNorth, 5),
       ship({170, 1000}, kSouth + 0.05f, 5), Kind::HeadOn, Kind::HeadOn},
      {"crossing from starboard", ship({0, 0}, kNorth, 5), ship({1000, 1000}, kWest, 5),
       Kind::CrossingGiveWay, Kind::CrossingStandOn},
      {"crossing from port", ship({0, 0}, kNorth, 5), ship({-1000, 800}, kEast, 5),
       Kind::CrossingStandOn, Kind::CrossingGiveWay},
      {"overtaking from dead astern", ship({0, 0}, kNorth, 7), ship({0, 500}, kNorth, 3),
       Kind::Overtaking, Kind::Overtaken},
      // She sees the other 25° abaft her beam (115°): overtaking.
      {"overtaking, 25° abaft the beam", ship({0, 0}, kNorth, 7),
       ship({0, 500}, 65.0f * kDeg2Rad, 3), Kind::Overtaking, Kind::Overtaken},
      // She bears 105.7° from the other's bow, within her starboard
      // sidelight's arc: a crossing, and the other has her to starboard.
      {"less than 22.5° abaft the beam is a crossing", ship({0, 0}, kNorth, 7),
       ship({-20, 500}, 72.0f * kDeg2Rad, 3), Kind::CrossingStandOn, Kind::CrossingGiveWay},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(encounter::classify(c.own, c.other), c.ownKind);
    EXPECT_EQ(encounter::classify(c.other, c.own), c.otherKind);
  }
  EXPECT_TRUE(encounter::givesWay(Kind::HeadOn));
  EXPECT_TRUE(encounter::givesWay(Kind::CrossingGiveWay));
  EXPECT_TRUE(encounter::givesWay(Kind::Overtaking));
  EXPECT_FALSE(encounter::givesWay(Kind::CrossingStandOn));
  EXPECT_FALSE(encounter::givesWay(Kind::Overtaken));
}

TEST(EncounterTest, VelocityObstacleAndTheRulesSide) {
  // Head-on at 5 m/s each, 1000 m apart.
  const Ship other = ship({0, 1000}, kSouth, 5);
  const Vec2 p(0, 0);
  const Vec2 ahead = 5.0f * encounter::direction(kNorth);
  const Vec2 starboard = 5.0f * encounter::direction(30.0f * kDeg2Rad);
  const Vec2 port = 5.0f * encounter::direction(-30.0f * kDeg2Rad);
  EXPECT_TRUE(encounter::insideObstacle(p, ahead, other, 150.0f, 200.0f));
  // 30° to starboard: w = (2.5, −9.33), d = (0, 1000); t* = 9330 / 93.3 ≈ 100 s,
  // passing 1000 · sin(15°) = 259 m off.
  EXPECT_NEAR(encounter::passingDistance(p, starboard, other, 200.0f), 258.8f, 0.5f);
  EXPECT_FALSE(encounter::insideObstacle(p, starboard, other, 150.0f, 200.0f));
  // Truncated: within 50 s they only close to 1000 − 50 · 10 = 500 m.
  EXPECT_NEAR(encounter::passingDistance(p, ahead, other, 50.0f), 500.0f, 0.5f);
  EXPECT_TRUE(encounter::passesOnStarboardSide(p, starboard, other));
  EXPECT_FALSE(encounter::passesOnStarboardSide(p, port, other));
  // Crossing from starboard: passing astern of her (to starboard) is the rules' side.
  const Ship crosser = ship({800, 800}, kWest, 5);
  EXPECT_TRUE(encounter::passesOnStarboardSide(p, 5.0f * encounter::direction(kEast), crosser));
  EXPECT_FALSE(encounter::passesOnStarboardSide(p, 5.0f * encounter::direction(-0.5f), crosser));
}

}  // namespace
}  // namespace sh
