// The non-player ship controller: start-up, rudder easing, the model step in
// scene units, and its contacts.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/Slots.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Renderers.h"
#include "ship/crash.h"
#include "support/SceneFixture.h"
#include "world/ShipMMG-NPC.h"
#include "world/current.h"

namespace sh {
namespace {

class NpcShipTest : public test::SceneFixture {
 protected:
  Node* hull = nullptr;
  ShipMMGNPC* npc = nullptr;
  RigidBody* body = nullptr;
  crash* wreck = nullptr;

  void build(Vec3 pos, float yawDeg, float rpm, bool player = false) {
    hull = scene.createNode("npc");
    hull->setPosition(pos);
    hull->setEulerAngles({0, yawDeg, 0});
    npc = scene.addComponent<ShipMMGNPC>(hull);
    npc->ship = hull;
    npc->shipmodel = scene.createNode("model", hull);
    scene.createNode("steering", npc->shipmodel);
    scene.createNode("propeller", npc->shipmodel);
    npc->rpm = rpm;
    npc->player = player;
    body = scene.addComponent<RigidBody>(hull);
    body->setUseGravity(false);
    scene.addComponent<BoxCollider>(hull)->size = {9, 6, 52.5f};
    wreck = scene.addComponent<crash>(hull);
    scene.startPending();
  }
};

TEST_F(NpcShipTest, StartsFromItsNodeAndKeepsItsEngineOrder) {
  build({734.2f, 0, -1148}, -30.0f, 40.0f);
  EXPECT_FLOAT_EQ(npc->x, -1148.0f);
  EXPECT_FLOAT_EQ(npc->y, 734.2f);
  EXPECT_NEAR(npc->ψ, 330.0f * kDeg2Rad, 1e-5f);
  EXPECT_EQ(npc->input()[slots::snpm], 40.0f);
  EXPECT_EQ(npc->input()[slots::sx], -1148.0f);
  EXPECT_EQ(npc->steering, npc->shipmodel->child("steering"));
  EXPECT_EQ(npc->propeller, npc->shipmodel->child("propeller"));
}

TEST_F(NpcShipTest, AShipMarkedPlayerLiesStopped) {
  build({0, 0, 0}, 0.0f, 40.0f, true);
  EXPECT_EQ(npc->input()[slots::snpm], 0.0f);
  setTimeScale(1.0f);
  steps(100);
  EXPECT_NEAR(npc->u, 0.0f, 1e-6f);
}

TEST_F(NpcShipTest, RudderEasesExponentially) {
  build({0, 0, 0}, 0.0f, 0.0f);
  setTimeScale(1.0f);
  npc->targetRudderAngle = 0.5f;
  steps(1);
  EXPECT_NEAR(npc->rudderangle, 0.01f, 1e-6f);  // 0.5 · 0.02
  steps(1);
  EXPECT_NEAR(npc->rudderangle, 0.01f + 0.49f * 0.02f, 1e-6f);
  EXPECT_EQ(npc->input()[slots::sδ], npc->rudderangle);
}

TEST_F(NpcShipTest, SailsInSceneUnitsAtItsEngineOrder) {
  build({0, 0, 0}, 90.0f, 40.0f);
  setTimeScale(1.0f);
  steps(50 * 300);  // five minutes
  EXPECT_GT(npc->u, 1.0f);
  EXPECT_NEAR(hull->position().x, npc->y, 1e-3f);
  EXPECT_GT(npc->y, 300.0f);  // heading east
  EXPECT_NEAR(npc->stw, std::sqrt(npc->u * npc->u + npc->v * npc->v), 1e-5f);
  EXPECT_NEAR(npc->ctw, kPi / 2, 1e-3f);
  EXPECT_EQ(npc->bowThrusterInput(), 0.0f);  // nothing orders the thruster
}

TEST_F(NpcShipTest, AContactWrecksFromTwoKilometresPerHourOverGround) {
  struct Case {
    float sog;
    bool wrecks;
  };
  for (const Case& c : std::vector<Case>{{0.55f, false}, {0.56f, true}}) {
    SCOPED_TRACE(c.sog);
    build({c.sog * 1000, 0, 0}, 0.0f, 0.0f);
    npc->u = 3.0f;
    npc->sog = c.sog;
    npc->onCollisionEnter(Collision{});
    EXPECT_NEAR(body->velocity().z, 3.0f, 1e-5f);
    EXPECT_EQ(wreck->crashed, c.wrecks);
    EXPECT_EQ(body->useGravity(), c.wrecks);
    EXPECT_EQ(npc->enabled(), !c.wrecks);
  }
}

TEST_F(NpcShipTest, AWreckIgnoresContacts) {
  build({0, 0, 0}, 0.0f, 0.0f);
  npc->sog = 5.0f;
  npc->onCollisionEnter(Collision{});
  ASSERT_FALSE(npc->enabled());
  body->setVelocity({0, 0, 0});
  npc->u = 2.0f;
  npc->onCollisionEnter(Collision{});
  npc->onCollisionStay(Collision{});
  EXPECT_EQ(body->velocity(), Vec3(0.0f));
  EXPECT_EQ(npc->u, 2.0f);
}

TEST_F(NpcShipTest, PressedAgainstAnObstacleItLosesWayAndTurn) {
  build({0, 0, 0}, 0.0f, 0.0f);
  setTimeScale(1.0f);
  steps(1);
  struct Case {
    float u, after;
  };
  // |V| = 5, dt = 0.02: 0.1 off the surge speed either way.
  for (const Case& c : std::vector<Case>{{3.0f, 2.9f}, {-3.0f, -2.9f}}) {
    npc->u = c.u;
    npc->r = 0.1f;
    npc->v = 0.2f;
    body->setVelocity({3, 0, 4});
    npc->onCollisionStay(Collision{});
    EXPECT_NEAR(npc->u, c.after, 1e-5f);
    EXPECT_EQ(npc->r, 0.0f);
    EXPECT_EQ(npc->v, 0.0f);
    EXPECT_NEAR(body->velocity().z, c.after, 1e-5f);
  }
}

// Whole scene: with the current field serving it, a ship that runs into a
// pier at speed is wrecked and sinks; without the field its sog stays 0.
TEST_F(NpcShipTest, RunningIntoAPierWrecksAndSinksOnlyWithTheCurrentField) {
  for (bool field : {true, false}) {
    SCOPED_TRACE(field);
    Scene local;
    FrameLoop loop(local);
    local.time().setTimeScale(1.0f);
    local.time().setFixedDeltaTime(0.02f);
    Node* pier = local.createNode("pier");
    pier->setPosition({0, 0, 120});
    local.addComponent<BoxCollider>(pier)->size = {100, 10, 10};
    Node* h = local.createNode("npc");
    auto* s = local.addComponent<ShipMMGNPC>(h);
    s->rpm = 60.0f;
    auto* rb = local.addComponent<RigidBody>(h);
    rb->setUseGravity(false);
    rb->drag = 0.5f;
    local.addComponent<BoxCollider>(h)->size = {9, 6, 52.5f};
    auto* w = local.addComponent<crash>(h);
    w->bow = local.createNode("bow", h);
    w->bow->setLocalPosition({0, 0, 26});
    w->stern = local.createNode("stern", h);
    w->stern->setLocalPosition({0, 0, -26});
    auto* trail = local.addComponent<TrailRenderer>(local.createNode("Trail", h));
    if (field) local.addComponent<current>(local.createNode("current"));
    loop.runFixedSteps(50 * 200);
    EXPECT_EQ(w->crashed, field);
    EXPECT_EQ(trail->emitting, !field);
    if (field) {
      EXPECT_LT(h->position().y, -0.2f);
    } else {
      EXPECT_NEAR(h->position().y, 0.0f, 1e-4f);
      // Held at the pier face (at 115, the bow 26.25 ahead of the node): the
      // engine keeps pushing the hull a little into it each step.
      EXPECT_GT(h->position().z, 115.0f - 26.25f - 0.5f);
      EXPECT_LT(h->position().z, 115.0f - 26.25f + 3.0f);
    }
  }
}

}  // namespace
}  // namespace sh
