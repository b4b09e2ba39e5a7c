// The scenery components: the buoyancy force at a point's height over a
// water collider on layer 2 (flat and sloping), the windmill's turn per step
// at two time scales, and the current arrow's two ends.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/DebugDraw.h"
#include "support/SceneFixture.h"
#include "world/buoyancy.h"
#include "world/stroomvector.h"
#include "world/windmill.h"

namespace sh {
namespace {

class BuoyancyTest : public test::SceneFixture {
 protected:
  RigidBody* body = nullptr;
  buoyancy* b = nullptr;

  // A water slab on layer 2 whose top face passes through the origin, tilted
  // about Z; rays only.
  void water(float tiltDeg = 0.0f) {
    Node* w = scene.createNode("water");
    w->setLayer(2);
    w->setRotation(quatFromEuler({0.0f, 0.0f, tiltDeg}));
    auto* c = scene.addComponent<BoxCollider>(w);
    c->queryOnly = true;
    c->size = Vec3(400.0f, 10.0f, 400.0f);
    c->center = Vec3(0.0f, -5.0f, 0.0f);
  }
  // A 1 kg body without gravity or drag whose three points stand at `height`
  // above its origin, which is placed at `at`.
  void floater(Vec3 at, float height) {
    Node* n = scene.createNode("float");
    n->setPosition(at);
    auto* c = scene.addComponent<BoxCollider>(n);
    c->size = Vec3(0.2f);
    body = scene.addComponent<RigidBody>(n);
    body->mass = 1.0f;
    body->angularDrag = 0.0f;
    body->setUseGravity(false);
    b = scene.addComponent<buoyancy>(n);
    for (Node** p : {&b->bowTransform, &b->centerTransform, &b->sternTransform}) {
      *p = scene.createNode("point", n);
      (*p)->setLocalPosition({0.0f, height, 0.0f});
    }
  }
  // The velocity one fixed step of 1/50 s leaves: the step's total force.
  Vec3 stepForce() {
    setTimeScale(1.0f);
    steps(1);
    return body->velocity() * 50.0f;
  }
};

TEST(BuoyancyForce, FallsLinearlyWithHeightToNothingAtThree) {
  const Vec3 up(0, 1, 0);
  const struct {
    float d, expected;
  } cases[] = {{0.0f, 10.0f}, {1.5f, 5.0f}, {3.0f, 0.0f}, {4.5f, 0.0f}};
  for (const auto& c : cases)
    EXPECT_NEAR(buoyancy::pointForce(c.d, up, 10.0f).y, c.expected, 1e-5f) << c.d;
}

TEST_F(BuoyancyTest, ThreePointsOverTheWaterTakeTheTableForce) {
  water();
  // Heights over the surface: at it, halfway, at the limit, below it (the ray
  // starts inside the water and meets nothing).
  const struct {
    float height, perPoint;
  } cases[] = {{0.0f, 10.0f}, {0.02f, 9.9333f}, {1.5f, 5.0f}, {3.0f, 0.0f}, {-0.5f, 0.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.height);
    floater({0.0f, 0.0f, 0.0f}, c.height);
    const Vec3 f = stepForce();
    EXPECT_NEAR(f.y, 3.0f * c.perPoint, 0.05f);
    EXPECT_NEAR(f.x, 0.0f, 1e-3f);
    scene.destroy(&body->node());
    frames(1);
  }
}

TEST_F(BuoyancyTest, ASlopingSurfacePushesAlongItsTiltedNormal) {
  water(20.0f);
  floater({0.0f, 1.0f, 0.0f}, 0.0f);
  const Vec3 f = stepForce();
  const Vec3 n = quatFromEuler({0.0f, 0.0f, 20.0f}) * Vec3(0, 1, 0);
  EXPECT_GT(glm::length(f), 1.0f);
  EXPECT_NEAR(glm::dot(glm::normalize(f), n), 1.0f, 1e-4f);
  EXPECT_LT(f.x, -0.1f);  // downhill
}

class WindmillTest : public test::SceneFixture {};

// 10 × the time scale degrees a step: 500° in one simulated second at any scale.
TEST_F(WindmillTest, BladesTurnFiveHundredDegreesPerSimulatedSecond) {
  for (float s : {0.1f, 2.0f}) {
    SCOPED_TRACE(s);
    Node* mill = scene.createNode("mill");
    Node* blades = scene.createNode("blades", mill);
    blades->setLocalEulerAngles({0.0f, 30.0f, 0.0f});  // its own X is not the world's
    const Vec3 shaft = blades->right();
    scene.addComponent<windmill>(mill)->blades = blades;
    setTimeScale(s);
    const Quat before = blades->rotation();
    steps(1);
    const Quat one = blades->rotation() * glm::inverse(before);
    EXPECT_NEAR(std::abs(glm::dot(one, glm::angleAxis(10.0f * s * kDeg2Rad, shaft))), 1.0f, 1e-6f);
    steps(static_cast<int>(std::lround(50.0f / s)) - 1);  // one simulated second
    const Quat second = blades->rotation() * glm::inverse(before);
    EXPECT_NEAR(std::abs(glm::dot(second, glm::angleAxis(500.0f * kDeg2Rad, shaft))), 1.0f, 1e-4f);
    // Paused: no fixed steps, no turning.
    setTimeScale(0.0f);
    const Quat held = blades->rotation();
    frames(20);
    EXPECT_NEAR(std::abs(glm::dot(blades->rotation(), held)), 1.0f, 1e-6f);
    scene.destroy(mill);
    frames(1);
  }
}

TEST(CurrentArrow, EndsFollowDirectionStrengthAndHeight) {
  const struct {
    Vec3 p;
    float dir, spd;
    Vec3 to;
  } cases[] = {
      {{10, 0, 5}, 90.0f, 1.0f, {60, 0, 5}},   // 50 units toward +X
      {{0, 0, 0}, 180.0f, 0.5f, {0, 0, -25}},  // south, half strength
      {{0, 1, 0},
       0.0f,
       1.0f,
       {0, 1 + 50 / std::sqrt(2.0f), 50 / std::sqrt(2.0f)}},  // height tilts it
  };
  for (const auto& c : cases) {
    Vec3 a, b;
    stroomvector::arrow(c.p, c.dir, c.spd, a, b);
    EXPECT_EQ(a, c.p);
    EXPECT_NEAR(glm::length(b - c.to), 0.0f, 1e-3f) << c.dir;
  }
}

TEST_F(WindmillTest, TheArrowDrawsOnlyInTheDevelopmentView) {
  Node* n = scene.createNode("arrow");
  auto* a = scene.addComponent<stroomvector>(n);
  a->dir = 90.0f;
  a->spd = 1.0f;
  clearDebugLines();
  setDevelopmentView(false);
  frames(1);
  EXPECT_TRUE(debugLines().empty());
  setDevelopmentView(true);
  frames(1);
  setDevelopmentView(false);
  ASSERT_EQ(debugLines().size(), 1u);
  EXPECT_EQ(debugLines()[0].color, Color(1, 0, 1, 1));
  EXPECT_NEAR(debugLines()[0].b.x, 50.0f, 1e-4f);
  clearDebugLines();
}

}  // namespace
}  // namespace sh
