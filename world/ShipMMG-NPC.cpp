#include "world/ShipMMG-NPC.h"

#include <algorithm>
#include <cmath>

#include "model/Mmg.h"
#include "model/Slots.h"
#include "platform/core/Scene.h"
#include "platform/jobs/JobSystem.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Renderers.h"
#include "ship/crash.h"

namespace sh {

namespace {

float yawRadians(const Node& n) {
  return normalizeDegrees(n.eulerAngles().y) * kDeg2Rad;
}

}  // namespace

void ShipMMGNPC::MmgJob::Execute(int) {
  mmg::evaluateNpc(inputState, inputStateBowThruster[0], outputState);
}

void ShipMMGNPC::start() {
  if (!ship) ship = &node();
  inputState.assign(slots::kNpcInput, 0.0f);
  outputState.assign(slots::kOutput, 0.0f);
  inputStateBowThruster.assign(1, 0.0f);
  mmg.inputState = inputState.data();
  mmg.outputState = outputState.data();
  mmg.inputStateBowThruster = inputStateBowThruster.data();
  scene().setTargetFrameRate(-1);

  if (shipmodel) {
    for (Node* c : shipmodel->children()) {
      if (c->name() == "steering") steering = c;
      if (c->name() == "propeller") propeller = c;
    }
  }
  u = v = r = 0.0f;
  x = node().position().z;
  y = node().position().x;
  ψ = yawRadians(*ship);
  inputState[slots::sx] = x;
  inputState[slots::sy] = y;
  inputState[slots::sψ] = ψ;
  if (!player) inputState[slots::snpm] = rpm;
}

void ShipMMGNPC::onDestroy() {
  inputState = {};
  outputState = {};
  inputStateBowThruster = {};
  mmg = {};
}

void ShipMMGNPC::fixedUpdate() {
  Time& time = scene().time();
  time.setFixedDeltaTime(time.timeScale() / 50.0f);
  const float dt = time.fixedDeltaTime();

  // Exponential approach, not the player's constant-rate slew.
  rudderangle +=
      (targetRudderAngle - rudderangle) * std::clamp(dt * rudderAdjustmentSpeed, 0.0f, 1.0f);
  inputState[slots::sδ] = rudderangle;
  // The blade turns relative to the hull, as on the player's ship.
  if (steering) steering->setLocalRotation(yawRotation(-rudderangle * kRad2Deg));

  if (propeller) propeller->rotateSelf(Vec3(0.0f, 0.0f, rpm * 10.0f * dt));

  bowThrusterForce +=
      (targetbt - bowThrusterForce) * std::clamp(dt * btAdjustmentSpeed, 0.0f, 1.0f);
  // Full thrust at rest, none from 3 (u · 0.9 / 1.852) upward.
  inputStateBowThruster[0] =
      bowThrusterForce * (1.0f - std::min(std::fabs(u) * 0.9f / 1.852f / 3.0f, 1.0f));
  if (foamcasterthruster && foamcasterthruster->node().parent())
    foamcasterthruster->node().parent()->setLocalEulerAngles(
        bowThrusterForce > 0.0f ? Vec3(90.0f, 90.0f, 0.0f) : Vec3(90.0f, 0.0f, -90.0f));

  if (foamcasterstern && foamcasterstern->material)
    foamcasterstern->material->setFloat("_Alpha", std::fabs(rpm) / 80.0f);

  modelStep(dt);
}

void ShipMMGNPC::modelStep(float dt) {
  float* in = inputState.data();
  float* out = outputState.data();
  in[slots::su] = u;
  in[slots::sv] = v;
  in[slots::sr] = r;
  in[slots::sx] = x;
  in[slots::sy] = y;
  in[slots::sψ] = ψ;
  JobSystem::shared().run(mmg, slots::kNpcInput, slots::kNpcInput);
  for (int i = slots::du; i <= slots::dnpm; ++i) out[i] *= dt;
  // Unscaled: the model works in scene units.
  u += out[slots::du];
  v += out[slots::dv];
  r += out[slots::dr];
  x += out[slots::dx];
  y += out[slots::dy];
  ψ += out[slots::dψ];
  β = out[slots::β];
  in[slots::su] = u;
  in[slots::sv] = v;
  in[slots::sr] = r;
  in[slots::sx] = x;
  in[slots::sy] = y;
  in[slots::sψ] = ψ;

  ship->setRotation(yawRotation(ψ * kRad2Deg));
  ship->setPosition(Vec3(y, 0.0f, x));
  ctw = std::atan2(out[slots::dy], out[slots::dx]);
  stw = std::sqrt(u * u + v * v);
}

void ShipMMGNPC::onCollisionEnter(const Collision&) {
  if (!enabled() || !ship) return;
  RigidBody* body = ship->getComponent<RigidBody>();
  if (body) body->setVelocity(u * headingVector(ψ - β));
  if (sog * 3.6f < 2.0f) return;
  if (auto* c = getComponent<crash>()) c->crashed = true;
  if (body) body->setUseGravity(true);
  crash::stopEffects(node());
  setEnabled(false);
}

void ShipMMGNPC::onCollisionStay(const Collision&) {
  if (auto* c = getComponent<crash>(); c && c->crashed) return;
  if (!ship) return;
  RigidBody* body = ship->getComponent<RigidBody>();
  const float dt = scene().time().fixedDeltaTime();
  const float speed = body ? glm::length(body->velocity()) : 0.0f;
  u -= (u >= 0.0f ? 1.0f : -1.0f) * speed * dt;
  ψ = yawRadians(*ship);
  x = ship->position().z;
  y = ship->position().x;
  r = 0.0f;
  v = 0.0f;
  if (body) body->setVelocity(u * headingVector(ψ - β));
}

}  // namespace sh
