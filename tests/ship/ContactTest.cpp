// Contacts of the player ship: damage from the impact speed, the wreck and
// its HUD reactions, scraping along a quay.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ShipRig.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "ship/crash.h"
#include "world/ShipMMG-NPC.h"
#include "world/current.h"

namespace sh {
namespace {

class ContactTest : public test::ShipFixture {
 protected:
  RigidBody* body = nullptr;
  crash* wreck = nullptr;
  int wrecks = 0;  // announcements of the wreck
  TrailRenderer* trail = nullptr;
  LineRenderer* line = nullptr;

  void SetUp() override {
    setTimeScale(0.1f);
    build();
    s->onWrecked.addListener([this] {
      ++wrecks;
      EXPECT_TRUE(s->enabled());  // announced before the controller stops
    });
    body = scene.addComponent<RigidBody>(shipNode);
    body->setUseGravity(false);
    scene.addComponent<BoxCollider>(shipNode)->size = {10, 6, 40};
    wreck = scene.addComponent<crash>(shipNode);
    trail = scene.addComponent<TrailRenderer>(scene.createNode("Trail", shipNode));
    line = scene.addComponent<LineRenderer>(scene.createNode("Line", shipNode));
    scene.startPending();
  }

  // A non-player ship with a body, moving through the water at u along ψ.
  RigidBody* npc(float u, float ψ) {
    Node* n = scene.createNode("npc");
    n->setPosition({200, 0, 0});
    auto* c = scene.addComponent<ShipMMGNPC>(n);
    auto* rb = scene.addComponent<RigidBody>(n);
    rb->setUseGravity(false);
    scene.addComponent<BoxCollider>(n)->size = {8, 5, 50};
    scene.startPending();
    c->u = u;
    c->ψ = ψ;
    c->β = 0.0f;
    steps(1);  // the body enters the world
    c->u = u;
    c->ψ = ψ;
    c->β = 0.0f;
    c->setEnabled(false);  // keeps its state for the contact
    return rb;
  }

  void hit(RigidBody* other = nullptr) {
    Collision c;
    c.otherBody = other;
    c.otherNode = other ? &other->node() : scene.find("quay");
    s->onCollisionEnter(c);
  }
  void moving(float sog, float cog = 0.0f) {
    s->sog = sog;
    s->cog = cog;
  }
};

TEST_F(ContactTest, DamageGrowsWithTheSquareOfTheImpactSpeed) {
  struct Case {
    float sog;
    float damage;
  };
  for (const Case& c : std::vector<Case>{{10.0f, 100.0f / 300.0f}, {3.0f, 0.03f}, {0.0f, 0.0f}}) {
    s->damage = 0.0f;
    moving(c.sog, 1.0f);
    hit();
    EXPECT_NEAR(s->damage, c.damage, 1e-5f) << c.sog;
    EXPECT_NEAR(glm::length(body->velocity()), c.sog, 1e-4f);
    EXPECT_TRUE(s->enabled());
  }
  // The body takes the course over ground.
  EXPECT_NEAR(body->velocity().x, 0.0f, 1e-6f);
}

TEST_F(ContactTest, TheThirdQuayContactAtTenWrecks) {
  moving(10.0f);
  hit();
  hit();
  EXPECT_TRUE(s->enabled());
  EXPECT_FALSE(wreck->crashed);
  hit();
  EXPECT_GE(s->damage, 1.0f);
  EXPECT_FALSE(s->enabled());
  EXPECT_TRUE(wreck->crashed);
  EXPECT_TRUE(body->useGravity());
  EXPECT_EQ(wrecks, 1);
  EXPECT_FALSE(trail->emitting);
  EXPECT_FALSE(line->enabled());
  EXPECT_FALSE(s->foamcasterprop->emissionEnabled);
  EXPECT_EQ(s->rpmsetactual->value(), 0.0f);
  EXPECT_EQ(s->enginesound->pitch, 0.0f);
  EXPECT_NE(s->infotekst->text.find("damage: "), std::string::npos);
}

TEST_F(ContactTest, AFirstContactAtRootThreeHundredWrecks) {
  struct Case {
    float sog;
    bool wrecks;
  };
  for (const Case& c :
       std::vector<Case>{{std::sqrt(300.0f) + 1e-4f, true}, {17.3f, false}, {25.0f, true}}) {
    s->damage = 0.0f;
    s->setEnabled(true);
    wreck->crashed = false;
    moving(c.sog);
    hit();
    EXPECT_EQ(!s->enabled(), c.wrecks) << c.sog;
    EXPECT_EQ(wreck->crashed, c.wrecks) << c.sog;
  }
}

TEST_F(ContactTest, ShipsMeetingHeadOnScoreTheirClosingSpeed) {
  moving(5.0f, 0.0f);
  RigidBody* other = npc(5.0f, kPi);
  hit(other);
  EXPECT_NEAR(s->damage, 100.0f / 300.0f, 1e-4f);
  EXPECT_NEAR(other->velocity().z, -5.0f, 1e-4f);
}

TEST_F(ContactTest, ShipsOnParallelCoursesAddAlmostNothing) {
  moving(5.0f, 0.0f);
  RigidBody* other = npc(5.0f, 0.0f);
  hit(other);
  EXPECT_LT(s->damage, 1e-6f);
}

TEST_F(ContactTest, ABodyWithoutAShipIsScoredOnOwnSpeed) {
  Node* n = scene.createNode("buoy");
  auto* rb = scene.addComponent<RigidBody>(n);
  rb->setVelocity({0, 0, -20});
  moving(6.0f);
  hit(rb);
  EXPECT_NEAR(s->damage, 36.0f / 300.0f, 1e-5f);
}

TEST_F(ContactTest, AWreckHandlesNoMoreContacts) {
  // A disabled controller ignores contact begin...
  s->setEnabled(false);
  moving(10.0f);
  hit();
  EXPECT_EQ(s->damage, 0.0f);
  // ...and a crashed ship ignores contacts in progress.
  wreck->crashed = true;
  s->u = 8.0f;
  body->setVelocity({0, 0, 5});
  s->onCollisionStay(Collision{});
  EXPECT_EQ(s->u, 8.0f);
}

TEST_F(ContactTest, ScrapingBleedsSurgeSpeedAndTakesThePhysicsPose) {
  steps(1);
  shipNode->setPosition({12, 0, 34});
  shipNode->setEulerAngles({0, 30, 0});
  body->setVelocity({3, 0, 4});  // |V| = 5
  s->u = 10.0f;
  s->v = 2.0f;
  s->r = 0.01f;
  moving(2.0f, kPi / 2);
  const float dt = scene.time().fixedDeltaTime();
  s->onCollisionStay(Collision{});
  EXPECT_NEAR(s->u, 10.0f * (1.0f - 5.0f * dt), 1e-5f);
  EXPECT_EQ(s->v, 0.0f);
  EXPECT_EQ(s->r, 0.01f);
  EXPECT_NEAR(s->x, 34.0f, 1e-4f);
  EXPECT_NEAR(s->y, 12.0f, 1e-4f);
  EXPECT_NEAR(s->ψ, 30.0f * kDeg2Rad, 1e-5f);
  EXPECT_NEAR(body->velocity().x, 2.0f, 1e-5f);
}

TEST_F(ContactTest, AShipWithoutCrashComponentIsStillStoppedByAWreck) {
  // A second ship rig without the wreck component.
  Node* n = scene.createNode("bare");
  auto* bare = scene.addComponent<ShipMMG>(n);
  bare->ship = n;
  scene.startPending();
  bare->sog = 20.0f;
  bare->onCollisionEnter(Collision{});
  EXPECT_FALSE(bare->enabled());
  bare->u = 4.0f;
  bare->onCollisionStay(Collision{});  // no crash flag to stop it
  EXPECT_EQ(bare->u, 4.0f);            // no body: |V| = 0
}

// Whole scene: a ship with way on runs into a quay; the current field gives
// it its speed over ground, so the contact scores.
TEST_F(ContactTest, RunningIntoAQuayScoresTheSpeedOverGround) {
  Node* quay = scene.createNode("quay");
  quay->setPosition({0, 0, 60});
  scene.addComponent<BoxCollider>(quay)->size = {200, 20, 10};
  scene.addComponent<current>(scene.createNode("current"));
  s->u = 14.0f;  // scene units per second
  scene.startPending();
  float sogBefore = 0.0f;
  for (int i = 0; i < 4000 && s->damage == 0.0f; ++i) {
    sogBefore = s->sog;
    steps(1);
  }
  ASSERT_GT(s->damage, 0.0f);
  EXPECT_NEAR(s->damage, sogBefore * sogBefore / 300.0f, 0.02f);
  const float u0 = s->u;
  steps(20);
  EXPECT_LT(s->u, u0);                                      // bleeding speed against the quay
  EXPECT_LT(shipNode->position().z, 60.0f - 5.0f - 19.0f);  // held off by the quay face
}

}  // namespace
}  // namespace sh
