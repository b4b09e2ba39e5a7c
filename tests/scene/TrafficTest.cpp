// The traffic around the sea start, run headless: ships sail their loops
// without hunting or running into one another or the harbour works; the tug
// is there but idle; a ship that meets the player's hull is hit.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "scene/ShipPhysics.h"
#include "scene/Traffic.h"
#include "ship/ShipMMG.h"
#include "ship/crash.h"
#include "support/SceneFixture.h"
#include "world/ShipMMG-NPC.h"
#include "world/autopilot-NPC.h"
#include "world/current.h"
#include "world/sterntug.h"

namespace sh {
namespace {

class TrafficTest : public test::SceneFixture {};

TEST_F(TrafficTest, ShipsSailTheirLoopsClearOfEachOtherAndTheHarbour) {
  Node* player = scene.createNode("ship");
  player->setPosition({734.2f, 0, -1148});
  Node* stern = scene.createNode("stern", player);
  stern->setLocalPosition({0, 0, -8});
  Traffic t = buildTraffic(scene, player, nullptr);
  scene.addComponent<current>(scene.createNode("current"));
  ASSERT_EQ(t.ships.size(), 5u);
  ASSERT_GE(t.obstacles.size(), 5u);
  ASSERT_NE(t.tug, nullptr);
  EXPECT_FALSE(t.tug->activeSelf());
  EXPECT_NEAR(t.tug->localPosition().z, -22.0f, 1e-4f);

  setTimeScale(1.0f);
  // Waypoints rounded, and restarts of the route (last waypoint passed within 1).
  std::vector<int> laps(t.ships.size(), 0), last(t.ships.size(), 0), restarts(t.ships.size(), 0);
  for (int second = 0; second < 1500; ++second) {
    steps(50);
    for (size_t i = 0; i < t.ships.size(); ++i) {
      const int idx = t.ships[i].pilot->currentWaypointIndex;
      if (idx != last[i]) ++laps[i];
      if (idx == 0 && last[i] == static_cast<int>(t.ships[i].waypoints.size()) - 1) ++restarts[i];
      last[i] = idx;
    }
  }
  EXPECT_EQ(scene.physics().staticCount(), static_cast<int>(t.obstacles.size()));
  for (size_t i = 0; i < t.ships.size(); ++i) {
    const TrafficShip& s = t.ships[i];
    SCOPED_TRACE(s.hull->name());
    EXPECT_FALSE(s.wreck->crashed);
    EXPECT_TRUE(s.mmg->enabled());
    EXPECT_GT(s.mmg->u, 0.25f * s.mmg->rpm);  // under way (0.5 · rpm on a straight leg)
    EXPECT_GE(laps[i], 5);
    EXPECT_GE(restarts[i], 1);  // not circling its last waypoint
    EXPECT_NEAR(s.hull->position().y, 0.0f, 1e-3f);
    EXPECT_NEAR(s.mmg->sog, s.mmg->stw, 1e-3f);
  }
}

// Whole scene: the bulker coming down the channel meets a player ship lying
// stopped across its track and wrecks on it; the player scores the impact.
TEST_F(TrafficTest, AMeetingAtSeaDamagesBothShips) {
  Node* p = scene.createNode("ship");
  p->setPosition({704.2f, 0, -800});
  p->setEulerAngles({0, 90, 0});
  auto* player = scene.addComponent<ShipMMG>(p);
  player->ship = p;
  player->player = true;
  addShipPhysics(scene, p, {2, 1.5f, 8}, {0, 0, 0});
  Traffic t = buildTraffic(scene, p, player);
  scene.addComponent<current>(scene.createNode("current"));
  setTimeScale(1.0f);
  const TrafficShip& bulker = t.ships[0];
  ASSERT_EQ(bulker.hull->name(), "NPC Bulker");
  for (int i = 0; i < 50 * 300 && player->damage == 0.0f; ++i) steps(1);
  EXPECT_GT(player->damage, 0.0f);
  // The bulker at some 4.5 over ground wrecks (2 km/h is enough).
  EXPECT_TRUE(bulker.wreck->crashed);
  EXPECT_FALSE(bulker.mmg->enabled());
  EXPECT_TRUE(bulker.body->useGravity());
  steps(50 * 20);
  EXPECT_LT(bulker.hull->position().y, -0.2f);  // sinking
}

TEST_F(TrafficTest, TheTugPullsOnlyWhenEnabled) {
  Node* p = scene.createNode("ship");
  auto* player = scene.addComponent<ShipMMG>(p);
  player->ship = p;
  player->player = true;
  Traffic t = buildTraffic(scene, p, player);
  setTimeScale(1.0f);
  steps(1);  // started: the controller's start-up zeroes the motion
  player->u = 10.0f;
  steps(5);
  EXPECT_EQ(player->X_T, 0.0f);
  t.tug->setActive(true);
  steps(1);
  EXPECT_TRUE(t.tugController->started());
  EXPECT_GT(t.tugController->tugForce, 0.0f) << player->u;
  EXPECT_GT(player->X_T, 0.0f);
  EXPECT_LE(player->X_T, 1000.0f);
}

}  // namespace
}  // namespace sh
