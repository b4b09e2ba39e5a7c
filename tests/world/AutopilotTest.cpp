// Waypoint autopilots and the stern tug.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/ui/Slider.h"
#include "ship/ShipMMG.h"
#include "support/SceneFixture.h"
#include "world/ShipMMG-NPC.h"
#include "world/WaypointSteering.h"
#include "world/autopilot-NPC.h"
#include "world/autopilot.h"
#include "world/autpilot.h"
#include "world/sterntug.h"

namespace sh {
namespace {

TEST(HeadingError, WrapsIntoMinus180To180) {
  struct Case {
    float yaw, bearing, error;
  };
  const std::vector<Case> cases = {
      {350, 10, 20}, {10, 190, 180}, {0, 90, 90}, {90, 0, -90},   {180, 0, 180},
      {0, 180, 180}, {10, 350, -20}, {45, 45, 0}, {270, 80, 170}, {270, 100, -170},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(steering::wrapError(c.bearing, c.yaw), c.error) << c.yaw << " -> " << c.bearing;
    // The bearing from positions: 0 along +z, 90 along +x.
    const float b = c.bearing * kDeg2Rad;
    const Vec3 w(10.0f + 100.0f * std::sin(b), 0.0f, 20.0f + 100.0f * std::cos(b));
    if (std::fabs(std::fabs(c.error) - 180.0f) > 0.01f) {
      EXPECT_NEAR(steering::headingError(Vec3(10, 5, 20), c.yaw, w), c.error, 1e-3f);
    }
  }
}

class AutopilotTest : public test::SceneFixture {
 protected:
  Node* wp(Vec3 p) {
    Node* n = scene.createNode("waypoint");
    n->setPosition(p);
    return n;
  }
  // A non-player hull with its autopilot; the ship controller is not stepped
  // (disabled) so that tests place the hull themselves.
  autopilotNPC* npc(Vec3 pos, float yawDeg) {
    Node* h = scene.createNode("npc");
    h->setPosition(pos);
    h->setEulerAngles({0, yawDeg, 0});
    ship = scene.addComponent<ShipMMGNPC>(h);
    ship->setEnabled(false);
    auto* ap = scene.addComponent<autopilotNPC>(h);
    ap->mmg = ship;
    return ap;
  }
  ShipMMGNPC* ship = nullptr;
};

TEST_F(AutopilotTest, NpcRudderOrderIsClampedTo40Degrees) {
  autopilotNPC* ap = npc({0, 0, 0}, 0);
  struct Case {
    float output, rudder;
  };
  for (const Case& c :
       std::vector<Case>{{-75, -0.6981317f}, {75, 0.6981317f}, {20, 20 * kPi / 180}}) {
    ap->ApplyRudder(c.output);
    EXPECT_FLOAT_EQ(ship->targetRudderAngle, c.rudder) << c.output;
  }
}

TEST_F(AutopilotTest, PidOnTheHeadingErrorWithADerivativeKickAtFirst) {
  autopilotNPC* ap = npc({0, 0, 0}, 0);
  ap->kP = 0.1f;
  ap->kI = 0.1f;
  ap->kD = 0.0001f;
  ap->waypoints = {wp({100, 0, 100})};  // 45° to starboard
  setTimeScale(1.0f);
  steps(1);
  const float dt = 0.02f;
  const float out = 0.1f * 45 + 0.1f * 45 * dt + 0.0001f * 45 / dt;
  EXPECT_NEAR(ship->targetRudderAngle, out * kPi / 180, 1e-5f);
  steps(1);
  const float out2 = 0.1f * 45 + 0.1f * 90 * dt;
  EXPECT_NEAR(ship->targetRudderAngle, out2 * kPi / 180, 1e-5f);
}

TEST_F(AutopilotTest, TheLastWaypointIsKeptUntilReachedWithinOneUnit) {
  autopilotNPC* ap = npc({0, 0, 0}, 0);
  ap->waypoints = {wp({0, 0, 30}), wp({0, 0, 40})};
  setTimeScale(1.0f);
  steps(1);
  EXPECT_EQ(ap->currentWaypointIndex, 1);  // within 50 of the first: early advance
  steps(5);
  EXPECT_EQ(ap->currentWaypointIndex, 1);  // never past the last by that rule
  ap->node().setPosition({0, 0, 39.5f});
  steps(1);
  EXPECT_EQ(ap->currentWaypointIndex, 0);  // arrival at the last restarts the route
}

TEST_F(AutopilotTest, AOneWaypointRouteOnlyRestartsOnArrival) {
  autopilotNPC* ap = npc({0, 0, 0}, 0);
  ap->waypoints = {wp({0, 0, 20})};
  setTimeScale(1.0f);
  steps(3);
  EXPECT_EQ(ap->currentWaypointIndex, 0);
  ap->node().setPosition({0, 0, 19.2f});
  steps(1);
  EXPECT_EQ(ap->currentWaypointIndex, 0);
}

TEST_F(AutopilotTest, BadRoutesLeaveTheLastOrder) {
  autopilotNPC* ap = npc({0, 0, 0}, 0);
  ship->targetRudderAngle = 0.123f;
  setTimeScale(1.0f);
  steps(2);  // empty route
  EXPECT_EQ(ship->targetRudderAngle, 0.123f);

  Node* gone = wp({100, 0, 0});
  ap->waypoints = {gone};
  scene.destroy(gone);
  frames(1);  // destroyed at the end of the frame, after it was steered for once more
  ship->targetRudderAngle = 0.123f;
  steps(3);
  EXPECT_EQ(ship->targetRudderAngle, 0.123f);

  ap->waypoints = {wp({100, 0, 0})};
  ap->currentWaypointIndex = 5;  // outside the route
  steps(1);
  EXPECT_EQ(ship->targetRudderAngle, 0.123f);
  ap->currentWaypointIndex = 0;
  steps(1);
  EXPECT_GT(ship->targetRudderAngle, 0.5f);
  ap->mmg = nullptr;  // an autopilot wired to no ship does nothing
  steps(1);
}

// Whole scene: a non-player ship under its autopilot reaches a waypoint
// abeam and then turns for the next one.
TEST_F(AutopilotTest, ANonPlayerShipFollowsItsRoute) {
  autopilotNPC* ap = npc({0, 0, 0}, 0);
  ship->setEnabled(true);
  ship->rpm = 10.0f;
  // Damped gains: the default integral winds up and the ship circles.
  ap->kP = 0.5f;
  ap->kI = 0.0f;
  ap->kD = 10.0f;
  ap->waypoints = {wp({0, 0, 800}), wp({800, 0, 800}), wp({800, 0, 0})};
  setTimeScale(1.0f);
  steps(50 * 300);
  EXPECT_EQ(ap->currentWaypointIndex, 1);
  const Vec3 p = ap->node().position();
  EXPECT_NEAR(p.z, 800.0f, 80.0f);  // steering along the second leg
  EXPECT_GT(p.x, 300.0f);
  EXPECT_NEAR(ap->node().eulerAngles().y, 90.0f, 20.0f);
}

// The player's autopilots give rudder orders, which the rudder's range limits;
// the rudder slider shows them.
class PlayerAutopilotTest : public AutopilotTest {
 protected:
  ShipMMG* player = nullptr;
  Slider* rudderset = nullptr;
  void SetUp() override {
    Node* h = scene.createNode("ship");
    player = scene.addComponent<ShipMMG>(h);
    player->setEnabled(false);
    rudderset = scene.addComponent<Slider>(scene.createNode("rudderset"));
    rudderset->setMinValue(-35);
    rudderset->setMaxValue(35);
    rudderset->setWholeNumbers(true);
    player->rudderset = rudderset;
    player->helmRanges.rudder = {-35, 35};
    rudderset->onValueChanged.addListener([this](float) { player->changerudder(); });
    setTimeScale(1.0f);
  }
  // The slider after the frame's refresh (the disabled controller has no frame of its own).
  float shownRudder() {
    player->showOrders();
    return rudderset->value();
  }
};

TEST_F(PlayerAutopilotTest, AutopilotMovesTheRudderSlider) {
  auto* ap = scene.addComponent<autopilot>(&player->node());
  ap->mmg = player;
  ap->kI = 0.0f;
  ap->kD = 0.0f;
  ap->waypoints = {wp({-100, 0, 100}), wp({0, 0, 5000})};
  steps(1);
  EXPECT_EQ(shownRudder(), -35.0f);  // -45 limited by the range
  EXPECT_NEAR(player->targetRudderAngle(), -35.0f * kDeg2Rad, 1e-6f);
  ap->kP = 0.1f;
  steps(1);
  EXPECT_EQ(shownRudder(), -4.0f);  // -4.5 rounded to the even whole number
}

TEST_F(PlayerAutopilotTest, ShipAutopilotCarriesItsNodeAndHasNoEarlyAdvance) {
  auto* ap = scene.addComponent<ShipAutopilot>(&player->node());
  ap->mmg = player;
  ap->waypoints = {wp({0, 0, 10}), wp({0, 0, 500})};
  steps(50);
  EXPECT_NEAR(player->node().position().z, 5.0f, 1e-3f);  // speed 5 for one second
  EXPECT_EQ(ap->waypointIndex(), 0);                      // within 50 but not within 1
  steps(51);
  EXPECT_EQ(ap->waypointIndex(), 1);
  EXPECT_EQ(shownRudder(), 0.0f);
}

TEST_F(PlayerAutopilotTest, SternTugPullsBetweenZeroAndAThousand) {
  auto* tug = scene.addComponent<sterntug>(scene.createNode("tug"));
  tug->mmg = player;
  tug->targetSpeed = 2.0f;
  struct Case {
    float kP, u, X_T;
  };
  const float knots = 1.852f / 0.9f;  // u per unit of targetSpeed
  const std::vector<Case> cases = {
      {100.0f, 3.0f * knots, 100.0f},  // one too fast: pull 100
      {100.0f, 1.0f * knots, 0.0f},    // too slow: the tug never pushes
      {1e5f, 4.0f * knots, 1000.0f},   // limited
      {100.0f, 2.0f * knots, 0.0f},
  };
  for (const Case& c : cases) {
    tug->kP = c.kP;
    player->u = c.u;
    steps(1);
    EXPECT_NEAR(player->X_T, c.X_T, 1e-2f) << c.kP << " " << c.u;
  }
  // A large integral keeps the tug pulling after the ship has slowed below the target.
  tug->kP = 0.0f;
  tug->kI = 100.0f;
  player->u = 10.0f * knots;
  steps(50);
  player->u = 1.9f * knots;
  steps(1);
  EXPECT_GT(player->X_T, 0.0f);
  EXPECT_GT(tug->tugForce, 0.0f);
}

}  // namespace
}  // namespace sh
