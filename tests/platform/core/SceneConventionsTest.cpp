#include <gtest/gtest.h>

#include "platform/core/Math.h"
#include "support/SceneFixture.h"

namespace sh {
namespace {

using test::SceneFixture;

TEST(SceneConventions, HeadingHalfPiPointsToPlusX) {
  const Vec3 h = headingVector(kPi / 2);
  EXPECT_NEAR(h.x, 1.0f, 1e-6f);
  EXPECT_NEAR(h.z, 0.0f, 1e-6f);
  // A positive yaw turns +Z toward +X.
  const Vec3 f = yawRotation(90.0f) * Vec3(0, 0, 1);
  EXPECT_NEAR(f.x, 1.0f, 1e-6f);
  EXPECT_NEAR(f.z, 0.0f, 1e-6f);
}

struct EulerCase {
  Vec3 set;
  Vec3 readBack;
};

TEST(SceneConventions, EulerAnglesReadBackInZeroTo360) {
  const EulerCase cases[] = {
      {{0, -30, 0}, {0, 330, 0}},  // a node yawed -30 degrees
      {{-10, 0, 0}, {350, 0, 0}},  // a camera pitched 10 degrees up
      {{20, 90, 0}, {20, 90, 0}},  // looking down 20 degrees, east
      {{0, 0, -5}, {0, 0, 355}},   // rolled to starboard
      {{30, 200, 10}, {30, 200, 10}}, {{0, 720 + 45, 0}, {0, 45, 0}},
  };
  for (const auto& c : cases) {
    const Vec3 e = eulerFromQuat(quatFromEuler(c.set));
    for (int i = 0; i < 3; ++i) {
      float d = std::fabs(e[i] - c.readBack[i]);
      d = std::min(d, 360.0f - d);
      EXPECT_LT(d, 1e-3f) << "axis " << i << " of (" << c.set.x << "," << c.set.y << "," << c.set.z
                          << ") read " << e[i];
    }
  }
}

TEST(SceneConventions, PositivePitchLooksDownAndRollIsAboutForward) {
  const Vec3 down = quatFromEuler({10, 0, 0}) * Vec3(0, 0, 1);
  EXPECT_LT(down.y, 0.0f);
  // Roll first, then pitch, then yaw: a rolled and yawed ship keeps its bow on the yaw.
  const Vec3 bow = quatFromEuler({0, 90, 15}) * Vec3(0, 0, 1);
  EXPECT_NEAR(bow.x, 1.0f, 1e-5f);
}

class NodeTest : public SceneFixture {};

TEST_F(NodeTest, WorldAndLocalPoseThroughParents) {
  Node* ship = scene.createNode("ship");
  Node* bow = scene.createNode("bow", ship);
  ship->setPosition({734.2f, 0, -1148});
  ship->setEulerAngles({0, 90, 0});
  bow->setLocalPosition({0, 0, 10});
  EXPECT_NEAR(bow->position().x, 744.2f, 1e-3f);
  EXPECT_NEAR(bow->position().z, -1148.0f, 1e-3f);
  bow->setPosition({0, 0, 0});
  EXPECT_NEAR(glm::length(bow->position()), 0.0f, 1e-3f);
  // Reparenting keeps the world pose.
  bow->setParent(nullptr);
  EXPECT_NEAR(glm::length(bow->position()), 0.0f, 1e-3f);
  EXPECT_EQ(scene.find("bow"), bow);
}

TEST_F(NodeTest, FindChildAndWalkDescendants) {
  Node* model = scene.createNode("model");
  scene.createNode("steering", model);
  Node* a = scene.createNode("aft", model);
  scene.createNode("PropellerA", a);
  EXPECT_NE(model->child("steering"), nullptr);
  EXPECT_EQ(model->child("PropellerA"), nullptr);
  EXPECT_NE(model->findDescendant("PropellerA"), nullptr);
  int n = 0;
  model->forEachDescendant([&](Node&) { ++n; });
  EXPECT_EQ(n, 3);
}

TEST_F(NodeTest, TranslateAndRotateAboutOwnAxes) {
  Node* n = scene.createNode("n");
  n->setEulerAngles({0, 90, 0});
  n->translateSelf({0, 0, 5});
  EXPECT_NEAR(n->position().x, 5.0f, 1e-4f);
  n->rotateSelf({0, 0, 30});  // roll about its own forward axis
  EXPECT_NEAR(n->eulerAngles().y, 90.0f, 1e-3f);
  EXPECT_NEAR(n->eulerAngles().z, 30.0f, 1e-3f);
  n->lookAt(n->position() + Vec3(0, 0, -1));
  EXPECT_NEAR(n->eulerAngles().y, 180.0f, 1e-3f);
}

}  // namespace
}  // namespace sh
