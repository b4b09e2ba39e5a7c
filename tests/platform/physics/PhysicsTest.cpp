// Rigid bodies, colliders, gravity, contacts and ray casts on Bullet.
#include <gtest/gtest.h>

#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/ConvexCollider.h"
#include "platform/physics/Layers.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "support/SceneFixture.h"

namespace sh {
namespace {

// Counts the contact callbacks its node receives.
class ContactLog : public Component {
 public:
  int enters = 0;
  int stays = 0;
  Collision last;
  void onCollisionEnter(const Collision& c) override {
    ++enters;
    last = c;
  }
  void onCollisionStay(const Collision& c) override {
    ++stays;
    last = c;
  }
};

class PhysicsTest : public test::SceneFixture {
 protected:
  Node* box(const char* name, Vec3 pos, Vec3 size, bool body, bool gravity = false) {
    Node* n = scene.createNode(name);
    n->setPosition(pos);
    if (body) {
      auto* rb = scene.addComponent<RigidBody>(n);
      rb->setUseGravity(gravity);
    }
    auto* c = scene.addComponent<BoxCollider>(n);
    c->size = size;
    return n;
  }
};

TEST_F(PhysicsTest, NodePoseReachesTheBodyAndComesBack) {
  Node* n = box("ship", {10, 0, 20}, {2, 2, 6}, true);
  steps(1);
  EXPECT_EQ(scene.physics().bodyCount(), 1);
  // The controller moves the node between steps; the body follows it.
  n->setPosition({15, 0, 25});
  n->setEulerAngles({0, 30, 0});
  steps(1);
  EXPECT_NEAR(n->position().x, 15.0f, 1e-4f);
  EXPECT_NEAR(n->position().z, 25.0f, 1e-4f);
  EXPECT_NEAR(n->eulerAngles().y, 30.0f, 1e-3f);
}

TEST_F(PhysicsTest, GravityActsOnlyOnBodiesThatUseIt) {
  Node* floating = box("floating", {0, 0, 0}, {1, 1, 1}, true, false);
  Node* falling = box("falling", {10, 0, 0}, {1, 1, 1}, true, true);
  scene.physics().setGravity({0, -9.0f, 0});
  EXPECT_EQ(scene.physics().gravity(), Vec3(0, -9.0f, 0));
  steps(50);  // one second at time scale 1
  EXPECT_NEAR(floating->position().y, 0.0f, 1e-5f);
  EXPECT_LT(falling->position().y, -4.0f);
  EXPECT_NEAR(falling->getComponent<RigidBody>()->velocity().y, -9.0f, 0.1f);
}

TEST_F(PhysicsTest, VelocitySetIsReadBackAndMovesTheNode) {
  Node* n = box("ship", {0, 0, 0}, {1, 1, 1}, true);
  auto* rb = n->getComponent<RigidBody>();
  rb->setVelocity({3, 0, 4});  // before the body exists: kept on the component
  EXPECT_EQ(rb->velocity(), Vec3(3, 0, 4));
  steps(50);
  EXPECT_NEAR(rb->velocity().x, 3.0f, 1e-4f);
  EXPECT_NEAR(n->position().x, 3.0f, 0.01f);
  EXPECT_NEAR(n->position().z, 4.0f, 0.01f);
}

TEST_F(PhysicsTest, DragDecaysVelocityExponentially) {
  Node* n = box("ship", {0, 0, 0}, {1, 1, 1}, true);
  auto* rb = n->getComponent<RigidBody>();
  rb->drag = 1.0f;
  rb->setVelocity({10, 0, 0});
  steps(50);
  EXPECT_NEAR(rb->velocity().x, 10.0f * std::exp(-1.0f), 0.05f);
}

TEST_F(PhysicsTest, BoxDroppingOnStaticBoxEntersOnceThenStays) {
  box("quay", {0, -1, 0}, {10, 2, 10}, false);
  Node* crate = box("crate", {0, 0.6f, 0}, {1, 1, 1}, true, true);
  auto* log = scene.addComponent<ContactLog>(crate);
  steps(100);
  EXPECT_EQ(scene.physics().staticCount(), 1);
  EXPECT_EQ(log->enters, 1);
  EXPECT_GT(log->stays, 50);
  EXPECT_EQ(log->last.otherBody, nullptr);  // a static obstacle has no body
  EXPECT_EQ(log->last.otherNode, scene.find("quay"));
  EXPECT_NEAR(crate->position().y, 0.5f, 0.05f);  // resting on the top face at y = 0
}

TEST_F(PhysicsTest, BodiesMeetingHearOfEachOther) {
  Node* a = box("a", {-2, 0, 0}, {1, 1, 1}, true);
  Node* b = box("b", {2, 0, 0}, {1, 1, 1}, true);
  auto* la = scene.addComponent<ContactLog>(a);
  auto* lb = scene.addComponent<ContactLog>(b);
  a->getComponent<RigidBody>()->setVelocity({2, 0, 0});
  b->getComponent<RigidBody>()->setVelocity({-2, 0, 0});
  steps(50);
  EXPECT_EQ(la->enters, 1);
  EXPECT_EQ(lb->enters, 1);
  EXPECT_EQ(la->last.otherBody, b->getComponent<RigidBody>());
  EXPECT_EQ(lb->last.otherNode, a);
}

TEST_F(PhysicsTest, ContactsReachDisabledComponentsToo) {
  box("quay", {0, -1, 0}, {10, 2, 10}, false);
  Node* crate = box("crate", {0, 0.55f, 0}, {1, 1, 1}, true, true);
  auto* log = scene.addComponent<ContactLog>(crate);
  log->setEnabled(false);
  steps(20);
  EXPECT_EQ(log->enters, 1);
}

TEST_F(PhysicsTest, ALevelBodyIsNotTippedByContacts) {
  box("quay", {0, 0, 0}, {2, 4, 20}, false);
  Node* ship = box("ship", {-3, 0.5f, 0}, {2, 1, 6}, true, false);
  ship->getComponent<RigidBody>()->setVelocity({5, 0, 0});
  steps(50);
  const Vec3 e = ship->eulerAngles();
  EXPECT_NEAR(std::fmod(e.x + 180.0f, 360.0f) - 180.0f, 0.0f, 1e-3f);
  EXPECT_NEAR(std::fmod(e.z + 180.0f, 360.0f) - 180.0f, 0.0f, 1e-3f);
  EXPECT_LT(ship->position().x, -1.9f);  // stopped by the wall
}

TEST_F(PhysicsTest, CollidersOnChildrenFormOneCompoundBody) {
  Node* ship = scene.createNode("ship");
  scene.addComponent<RigidBody>(ship)->setUseGravity(false);
  Node* bow = scene.createNode("bow", ship);
  bow->setLocalPosition({0, 0, 5});
  auto* hull = scene.addComponent<ConvexCollider>(bow);
  hull->points = {{-1, -1, -1}, {1, -1, -1}, {0, -1, 1}, {-1, 1, -1}, {1, 1, -1}, {0, 1, 1}};
  scene.addComponent<BoxCollider>(ship)->size = {2, 2, 8};
  steps(1);
  EXPECT_EQ(scene.physics().bodyCount(), 1);
  EXPECT_EQ(scene.physics().staticCount(), 0);
  RayHit hit;
  ASSERT_TRUE(scene.physics().raycast({0, 0, 20}, {0, 0, -1}, 100, layers::bit(0), &hit));
  EXPECT_EQ(hit.node, bow);
  EXPECT_NEAR(hit.point.z, 6.0f, 0.05f);
  EXPECT_EQ(hit.body, ship->getComponent<RigidBody>());
}

TEST_F(PhysicsTest, RayCastsHonourLayerMasks) {
  Node* near = box("near", {0, 0, 5}, {1, 1, 1}, false);
  Node* far = box("far", {0, 0, 10}, {1, 1, 1}, false);
  near->setLayer(layers::kIgnoreRaycast);
  struct Case {
    uint32_t mask;
    Node* expect;
  };
  const std::vector<Case> cases = {
      {layers::mask({"Default"}), far},
      {layers::mask({"Ignore Raycast"}), near},
      {layers::mask({"Default", "Ignore Raycast"}), near},
      {layers::mask({"Water"}), nullptr},
  };
  for (const Case& c : cases) {
    RayHit hit;
    const bool got = scene.physics().raycast({0, 0, 0}, {0, 0, 2}, 100, c.mask, &hit);
    EXPECT_EQ(got, c.expect != nullptr) << c.mask;
    if (got) {
      EXPECT_EQ(hit.node, c.expect) << c.mask;
    }
  }
  RayHit hit;
  ASSERT_TRUE(scene.physics().raycast({0, 0, 0}, {0, 0, 1}, 100, layers::bit(0), &hit));
  EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
  EXPECT_FALSE(scene.physics().raycast({0, 0, 0}, {0, 0, 1}, 9.0f, layers::bit(0), &hit));
}

TEST_F(PhysicsTest, DeactivatedBodyLeavesTheWorldAndComesBack) {
  Node* n = box("tug", {0, 0, 0}, {1, 1, 1}, true);
  steps(1);
  EXPECT_EQ(scene.physics().bodyCount(), 1);
  n->setActive(false);
  steps(1);
  EXPECT_EQ(scene.physics().bodyCount(), 0);
  EXPECT_EQ(scene.physics().staticCount(), 0);
  RayHit hit;
  EXPECT_FALSE(scene.physics().raycast({0, 0, -5}, {0, 0, 1}, 10, ~0u, &hit));
  n->setActive(true);
  steps(1);
  EXPECT_EQ(scene.physics().bodyCount(), 1);
}

TEST_F(PhysicsTest, SwitchingGravityOnFreesTheRotation) {
  Node* n = box("wreck", {0, 0, 0}, {1, 1, 4}, true, false);
  auto* rb = n->getComponent<RigidBody>();
  steps(1);
  rb->setAngularVelocity({1, 0, 0});
  steps(1);
  EXPECT_NEAR(rb->angularVelocity().x, 0.0f, 1e-5f);
  rb->setUseGravity(true);
  rb->setAngularVelocity({1, 0, 0});
  steps(1);
  EXPECT_GT(rb->angularVelocity().x, 0.5f);
}

// Pushes its body each step and, when asked, enables a new buoy far away.
class PushAndSpawn : public Component {
 public:
  bool spawn = false;
  void fixedUpdate() override {
    getComponent<RigidBody>()->addForce(Vec3(100, 0, 0));
    if (!spawn) return;
    Node* n = scene().createNode("buoy");
    n->setPosition({0, 0, 500});
    scene().addComponent<BoxCollider>(n);
  }
};

// A collider joining the world rebuilds only what holds it: other bodies keep
// the forces applied to them this step (100 N on 1 kg for 10 steps of 0.02 s).
TEST_F(PhysicsTest, NewCollidersLeaveOtherBodiesAlone) {
  for (bool spawn : {false, true}) {
    Node* n = box("ship", {0, 0, 0}, {1, 1, 1}, true);
    auto* rb = n->getComponent<RigidBody>();
    rb->mass = 1.0f;
    scene.addComponent<PushAndSpawn>(n)->spawn = spawn;
    steps(1);
    const float v0 = rb->velocity().x;
    steps(10);
    EXPECT_NEAR(rb->velocity().x - v0, 20.0f, 1e-3f) << (spawn ? "spawning" : "alone");
    scene.destroy(n);
    frames(1);
  }
}

// A destroyed static leaves the world with its collider, even when a new
// collider of another shape is made at once (the allocator tends to hand it
// the freed addresses of the old node and collider).
TEST_F(PhysicsTest, DestroyedStaticStopsBlockingRays) {
  Node* wall = box("wall", {0, 0, 10}, {20, 4, 1}, false);
  steps(1);
  RayHit hit;
  ASSERT_TRUE(scene.physics().raycast({8, 0, 0}, {0, 0, 1}, 100, ~0u, &hit));
  scene.destroy(wall);
  frames(1);
  Node* buoy = box("buoy", {50, 0, 10}, {2, 2, 2}, false);
  for (int s = 0; s < 2; ++s) {
    EXPECT_FALSE(scene.physics().raycast({8, 0, 0}, {0, 0, 1}, 100, ~0u, &hit));
    EXPECT_FALSE(scene.physics().raycast({58, 0, 0}, {0, 0, 1}, 100, ~0u, &hit));
    ASSERT_TRUE(scene.physics().raycast({50, 0, 0}, {0, 0, 1}, 100, ~0u, &hit));
    EXPECT_EQ(hit.node, buoy);
    EXPECT_NEAR(hit.distance, 9.0f, 1e-3f);
    EXPECT_EQ(scene.physics().staticCount(), 1);
    steps(1);
  }
}

}  // namespace
}  // namespace sh
