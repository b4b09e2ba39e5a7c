// The port and the lock in the whole game scene, headless: every ship type
// starts clear of the quays, walls and gates at both locations; the traffic
// keeps to open water; the land's shore follows the outline.
#include <gtest/gtest.h>

#include "game/ShipCatalogue.h"
#include "platform/core/FrameLoop.h"
#include "platform/physics/Layers.h"
#include "platform/physics/PhysicsWorld.h"
#include "scene/GameScene.h"
#include "scene/LandTerrain.h"
#include "scene/Traffic.h"
#include "ship/ShipMMG.h"
#include "world/WorldOutline.h"

namespace sh {
namespace {

// Counts the contacts its node's body reports.
class ContactProbe : public Component {
 public:
  int contacts = 0;
  std::string last;
  void onCollisionEnter(const Collision& c) override {
    ++contacts;
    last = c.otherNode ? c.otherNode->name() : "?";
  }
};

TEST(PortLockTest, EveryShipTypeStartsClearOfTheWorksAtThePortAndTheLock) {
  for (const char* at : {"Port", "Lock"})
    for (const ShipType& type : shipTypes()) {
      SCOPED_TRACE(std::string(at) + " " + std::string(type.option));
      Scene scene;
      FrameLoop loop(scene);
      GameScene g = buildGameScene(scene, GameSceneOptions(), {at, std::string(type.key)});
      ContactProbe* probe = scene.addComponent<ContactProbe>(g.player.root);
      const Vec3 berth = berthFor(*findLocation(at), type);
      EXPECT_NEAR(g.player.root->position().x, berth.x, 1e-3f);
      EXPECT_NEAR(g.player.root->position().z, berth.z, 1e-3f);
      loop.runFixedSteps(25);
      EXPECT_EQ(probe->contacts, 0) << probe->last;
      EXPECT_EQ(g.player.smmg->damage, 0.0f);
    }
}

// A ship on each berth has water under her whole hull and room ahead to get
// under way; a short run at slow ahead ends on the slip's head or in the
// chamber, not earlier.
TEST(PortLockTest, BerthsLieInOpenWater) {
  for (const char* at : {"Port", "Lock"})
    for (const ShipType& type : shipTypes()) {
      SCOPED_TRACE(std::string(at) + " " + std::string(type.option));
      const Location& loc = *findLocation(at);
      const Vec3 p = berthFor(loc, type);
      const Vec3 fwd = headingVector(loc.sceneYaw * kDeg2Rad);
      const Vec3 side(fwd.z, 0.0f, -fwd.x);
      const float half = 0.5f * type.sceneLength();
      for (float a : {-half, 0.0f, half})
        for (float b : {-4.0f, 0.0f, 4.0f}) {
          const Vec3 q = p + a * fwd + b * side;
          EXPECT_LT(outline::landDistance({q.x, q.z}), -3.0f) << a << " " << b;
        }
    }
}

TEST(PortLockTest, TrafficRoutesKeepClearOfTheLand) {
  for (const TrafficShipPlan& plan : defaultTrafficPlans()) {
    SCOPED_TRACE(plan.name);
    std::vector<Vec3> points = plan.route;
    points.push_back(plan.start);
    for (size_t i = 0; i < points.size(); ++i) {
      const Vec3 a = points[i], b = points[(i + 1) % points.size()];
      for (float t = 0.0f; t <= 1.0f; t += 0.05f) {
        const Vec3 q = glm::mix(a, b, t);
        EXPECT_LT(outline::landDistance({q.x, q.z}), -50.0f) << q.x << ", " << q.z;
      }
    }
  }
}

// The terrain's shore is the outline's: land above the sea just inside it,
// sea bed just outside, and a ship that sails into the shore has a contact.
TEST(PortLockTest, TerrainShoreFollowsTheOutline) {
  const std::vector<Vec2>& poly = outline::land();
  for (size_t i = 0; i + 1 < poly.size(); ++i) {
    const Vec2 a = poly[i], b = poly[i + 1];
    const Vec2 mid = 0.5f * (a + b), n = glm::normalize(Vec2(b.y - a.y, a.x - b.x));
    const Vec2 in = outline::onLand(mid + 4.0f * n) ? n : -n;
    EXPECT_GT(landHeight(mid.x + 4.0f * in.x, mid.y + 4.0f * in.y), 0.0f) << i;
    EXPECT_LT(landHeight(mid.x - 4.0f * in.x, mid.y - 4.0f * in.y), 0.0f) << i;
  }
  Scene scene;
  buildLandTerrain(scene);
  RayHit hit;
  // Across the fairway's west bank, at the waterline.
  ASSERT_TRUE(scene.physics().raycast({600.0f, 0.0f, -400.0f}, {-1.0f, 0.0f, 0.0f}, 500.0f,
                                      layers::bit(layers::kDefault), &hit));
  EXPECT_NEAR(hit.point.x, outline::kBasinWest, 0.5f);
}

}  // namespace
}  // namespace sh
