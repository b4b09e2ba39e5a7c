// The wreck component: gravity steered from the bow and stern heights, and the
// player's speed indicator while sinking.
#include <gtest/gtest.h>

#include <vector>

#include "ShipRig.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "ship/crash.h"

namespace sh {
namespace {

class CrashTest : public test::ShipFixture {};

TEST_F(CrashTest, GravityFollowsTheMeanHeightOfBowAndStern) {
  struct Case {
    float bow, stern, gravity;
  };
  const std::vector<Case> cases = {
      {0.1f, -0.6f, -0.2f},    // mean -0.25: settling slowly
      {0.0f, 0.0f, -9.0f},     // afloat: dropping fast
      {-0.1f, -0.29f, -9.0f},  // mean -0.195, still above -0.2
      {-1.0f, -2.0f, -0.2f},
  };
  Node* n = scene.createNode("wreck");
  auto* c = scene.addComponent<crash>(n);
  c->bow = scene.createNode("bow", n);
  c->stern = scene.createNode("stern", n);
  frames(1);
  for (const Case& k : cases) {
    c->bow->setLocalPosition({0, k.bow, 10});
    c->stern->setLocalPosition({0, k.stern, -10});
    c->crashed = false;
    scene.physics().setGravity({0, -1, 0});
    frames(1);
    EXPECT_EQ(scene.physics().gravity().y, -1.0f) << "afloat: nothing is touched";
    c->crashed = true;
    frames(1);
    EXPECT_EQ(scene.physics().gravity(), Vec3(0, k.gravity, 0)) << k.bow << " " << k.stern;
  }
}

TEST_F(CrashTest, SinkingPlayerShipShowsItsBodySpeed) {
  build();
  auto* rb = scene.addComponent<RigidBody>(shipNode);
  scene.addComponent<BoxCollider>(shipNode)->size = {10, 5, 40};
  auto* c = scene.addComponent<crash>(shipNode);
  c->bow = scene.createNode("bow", shipNode);
  c->stern = scene.createNode("stern", shipNode);
  s->setEnabled(false);
  frames(1);
  rb->setVelocity({0, -3, 4});
  c->crashed = true;
  frames(1);
  EXPECT_NEAR(s->speedact->value(), glm::length(rb->velocity()) / 10.0f, 1e-4f);
}

TEST_F(CrashTest, AWreckSinksUnderTheGravityItSteers) {
  build();
  auto* rb = scene.addComponent<RigidBody>(shipNode);
  rb->drag = 1.0f;
  scene.addComponent<BoxCollider>(shipNode)->size = {10, 5, 40};
  auto* c = scene.addComponent<crash>(shipNode);
  c->bow = scene.createNode("bow", shipNode);
  c->bow->setLocalPosition({0, 0, 20});
  c->stern = scene.createNode("stern", shipNode);
  c->stern->setLocalPosition({0, 0, -20});
  setTimeScale(1.0f);
  s->setEnabled(false);
  rb->setUseGravity(true);
  c->crashed = true;
  frames(25);
  const float fast = shipNode->position().y;
  EXPECT_LT(fast, -0.2f);
  EXPECT_EQ(scene.physics().gravity().y, -0.2f);
  frames(50);
  EXPECT_LT(shipNode->position().y, fast);  // still settling, slowly
}

TEST_F(CrashTest, ANonPlayerWreckSkipsTheIndicator) {
  Node* n = scene.createNode("npc");
  scene.addComponent<RigidBody>(n);
  auto* c = scene.addComponent<crash>(n);  // no bow or stern: its own height counts
  c->crashed = true;
  frames(2);
  EXPECT_EQ(scene.physics().gravity().y, -9.0f);
}

}  // namespace
}  // namespace sh
