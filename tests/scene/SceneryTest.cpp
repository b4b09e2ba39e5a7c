// The scenery behaviours in the whole game scene, headless: the floating
// buoys and boats settle on their waterline and stay upright, a ship that
// runs into a buoy shoves it aside and it floats on, and the windmills turn.
#include <gtest/gtest.h>

#include "platform/core/FrameLoop.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Slider.h"
#include "scene/GameScene.h"
#include "ship/ShipMMG.h"
#include "world/buoyancy.h"
#include "world/current.h"
#include "world/windmill.h"

namespace sh {
namespace {

class SceneryTest : public ::testing::Test {
 protected:
  Scene scene;
  FrameLoop loop{scene};
  GameScene g = buildGameScene(scene, GameSceneOptions(), {"Port", "cargo"});

  void SetUp() override {
    scene.time().setTimeScale(1.0f);
    scene.time().setFixedDeltaTime(1.0f / 50.0f);
    g.field->currentset = 0.0f;
  }
  void seconds(float s) {
    for (int i = 0; i < static_cast<int>(s * 50.0f); ++i) loop.runFrame(1.0f / 50.0f);
  }
  Node* floater(const std::string& name) {
    for (buoyancy* b : g.scenery.floating)
      if (b->node().name() == name) return &b->node();
    ADD_FAILURE() << name;
    return nullptr;
  }
};

TEST_F(SceneryTest, FloatingThingsRideTheirWaterlineUpright) {
  ASSERT_GE(g.scenery.floating.size(), 5u);
  std::vector<Vec3> start;
  for (buoyancy* b : g.scenery.floating) start.push_back(b->node().position());
  seconds(20.0f);
  for (size_t i = 0; i < g.scenery.floating.size(); ++i) {
    const Node& n = g.scenery.floating[i]->node();
    SCOPED_TRACE(n.name());
    EXPECT_NEAR(n.position().y, start[i].y, 0.15f);
    EXPECT_GT(n.up().y, 0.99f);
    EXPECT_LT(glm::length(Vec2(n.position().x, n.position().z) - Vec2(start[i].x, start[i].z)),
              0.5f);
    EXPECT_LT(glm::length(n.getComponent<RigidBody>()->velocity()), 0.05f);
  }
}

TEST_F(SceneryTest, AShipRunningIntoABuoyShovesItAsideAndItFloatsOn) {
  Node* buoy = floater("Fairway Buoy Red 1");
  ASSERT_NE(buoy, nullptr);
  seconds(2.0f);
  const Vec3 at = buoy->position();
  // The ship 60 m south of the buoy, heading to pass it close enough for her
  // bow to catch it, slow ahead.
  ShipMMG& ship = *g.player.smmg;
  const Vec3 from = at + Vec3(1.8f, 0.0f, -60.0f);
  g.player.root->setPosition({from.x, 0.0f, from.z});
  ship.x = from.z;
  ship.y = from.x;
  g.player.rpmset->setValue(20.0f);
  for (int i = 0; i < 50 * 40; ++i) loop.runFrame(1.0f / 50.0f);
  const Vec3 moved = buoy->position() - at;
  EXPECT_GT(glm::length(Vec2(moved.x, moved.z)), 2.0f);
  g.player.rpmset->setValue(0.0f);
  // A hull from keel to deck strikes the whole buoy at once; a push on its
  // topsides alone heels it (over 1.4°): it is free to rock, not held level.
  RigidBody* body = buoy->getComponent<RigidBody>();
  ASSERT_NE(body, nullptr);
  float tilt = 1.0f;
  for (int i = 0; i < 10; ++i) {
    body->addForceAtPosition(Vec3(2.0f * body->mass, 0.0f, 0.0f),
                             buoy->position() + Vec3(0.0f, 3.0f, 0.0f));
    loop.runFrame(1.0f / 50.0f);
    tilt = std::min(tilt, buoy->up().y);
  }
  EXPECT_LT(tilt, 0.9997f);
  seconds(30.0f);
  EXPECT_NEAR(buoy->position().y, at.y, 0.3f);
  EXPECT_GT(buoy->up().y, 0.95f);
}

TEST_F(SceneryTest, TheWindmillsTurn) {
  ASSERT_GE(g.scenery.windmills.size(), 4u);
  const Quat before = g.scenery.windmills[0]->blades->localRotation();
  seconds(0.1f);  // 5 steps of 10°
  const Quat after = g.scenery.windmills[0]->blades->localRotation();
  EXPECT_NEAR(glm::degrees(glm::angle(after * glm::inverse(before))), 50.0f, 0.01f);
}

}  // namespace
}  // namespace sh
