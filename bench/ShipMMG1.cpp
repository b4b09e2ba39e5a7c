#include "bench/ShipMMG1.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "model/Mmg.h"
#include "model/Slots.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Scene.h"
#include "platform/jobs/JobSystem.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Renderers.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Widget.h"
#include "ship/crash.h"
#include "world/ShipMMG-NPC.h"

namespace sh {

namespace {

float yawRadians(const Node& n) {
  return normalizeDegrees(n.eulerAngles().y) * kDeg2Rad;
}
float ease(float gainDt) {
  return std::clamp(gainDt, 0.0f, 1.0f);
}

}  // namespace

void ShipMMG1::MmgJob::Execute(int) {
  mmg::evaluateSingleScrew(inputState, inputStateBowThruster[0], outputState);
}

void ShipMMG1::start() {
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
  if (!player) {
    targetRpm = rpm;
    inputState[slots::snpm] = rpm;
  }
}

void ShipMMG1::onDestroy() {
  inputState = {};
  outputState = {};
  inputStateBowThruster = {};
  mmg = {};
}

void ShipMMG1::fixedUpdate() {
  Time& time = scene().time();
  time.setFixedDeltaTime(time.timeScale() / 50.0f);
  const float dt = time.fixedDeltaTime();
  showHelm(dt);
  modelStep(dt);
  readout();
  ship->setRotation(yawRotation(ψ * kRad2Deg));
  ship->setPosition(Vec3(y, 0.0f, x));
}

void ShipMMG1::showHelm(float dt) {
  rudderangle += (targetRudderAngle - rudderangle) * ease(dt * rudderAdjustmentSpeed);
  inputState[slots::sδ] = rudderangle;
  if (rudderactual) {
    rudderactual->setValue(rudderangle * kRad2Deg);
    rudderactual->fillColor = rudderactual->value() >= 0.0f ? green : red;
    if (ruddertext) ruddertext->text = NumberFormat::format(rudderactual->value(), "0°");
  }
  if (steering) steering->setLocalRotation(yawRotation(-rudderangle * kRad2Deg));

  rpm += (targetRpm - rpm) * ease(dt * rpmAdjustmentSpeed);
  inputState[slots::snpm] = rpm;
  if (rpmsetactual) {
    rpmsetactual->setValue(rpm);
    rpmsetactual->fillColor = rpmsetactual->value() >= 0.0f ? green : purple;
  }
  if (rpmtext) rpmtext->text = NumberFormat::format(rpm, "0");
  if (enginesound) enginesound->pitch = std::fabs(rpm) / 120.0f;
  if (propeller) propeller->rotateSelf(Vec3(0.0f, 0.0f, rpm * 10.0f * dt));

  bowThrusterForce += (targetbt - bowThrusterForce) * ease(dt * btAdjustmentSpeed);
  if (bowThrusteract) {
    bowThrusteract->setValue(bowThrusterForce);
    if (bttext) bttext->text = NumberFormat::format(bowThrusteract->value() / 10000.0f, "0%");
    bowThrusteract->fillColor = bowThrusterForce >= 0.0f ? green : red;
  }
  inputStateBowThruster[0] =
      bowThrusterForce * (1.0f - std::min(std::fabs(u) * 0.9f / 1.852f / 3.0f, 1.0f));
  if (foamcasterthruster) {
    const float top =
        bowThrusterset && bowThrusterset->maxValue() != 0.0f ? bowThrusterset->maxValue() : 1.0f;
    foamcasterthruster->startSpeed = bowThrusterForce * 10.0f / top;
    foamcasterthruster->maxParticles = bowThrusterForce == 0.0f ? 0 : 30;
    if (Node* p = foamcasterthruster->node().parent())
      p->setLocalEulerAngles(bowThrusterForce > 0.0f ? Vec3(90.0f, 90.0f, 0.0f)
                                                     : Vec3(90.0f, 0.0f, -90.0f));
  }
  if (foamcasterstern && foamcasterstern->material)
    foamcasterstern->material->setFloat("_Alpha", std::fabs(rpm) / 80.0f);
  if (speedact) {
    speedact->setValue(u * 3.6f);
    speedact->fillColor = speedact->value() > 0.0f ? Color(0, 0, 1, 1) : Color(1, 0, 0, 1);
  }
}

void ShipMMG1::modelStep(float dt) {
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
}

void ShipMMG1::readout() {
  if (!infotekst) return;
  float hdg = std::fmod(ψ * kRad2Deg, 360.0f);
  if (hdg < 0.0f) hdg += 360.0f;
  std::string t;
  t.reserve(64);
  t += "Sog: ";
  t += NumberFormat::format(u * 0.9f / 1.852f, "0.0");
  t += " kts\nHdg: ";
  t += NumberFormat::format(hdg, "000.0");
  t += " deg.\nROT: ";
  t += NumberFormat::format(r * 180.0f, "0.0");
  t += " deg/min";
  infotekst->text = std::move(t);
}

void ShipMMG1::onCollisionEnter(const Collision& collision) {
  if (!enabled()) return;
  RigidBody* own = ship ? ship->getComponent<RigidBody>() : nullptr;
  const Vec3 ownVelocity = u * headingVector(ψ - β);
  if (own) own->setVelocity(ownVelocity);
  const float ownSpeed = glm::length(own ? own->velocity() : ownVelocity);
  ShipMMGNPC* other =
      collision.otherBody ? collision.otherBody->node().getComponent<ShipMMGNPC>() : nullptr;
  bool wrecked = false;
  if (other) {
    collision.otherBody->setVelocity(other->u * headingVector(other->ψ - other->β));
    wrecked = glm::length(collision.otherBody->velocity()) >= 2.0f;
  }
  if (!wrecked) wrecked = ownSpeed >= 2.0f;
  if (wrecked) wreck(own);
}

void ShipMMG1::wreck(RigidBody* body) {
  if (auto* c = getComponent<crash>()) c->crashed = true;
  if (body) body->setUseGravity(true);
  crash::stopEffects(node());
  if (bowThrusteract) bowThrusteract->setValue(0.0f);
  if (rudderactual) rudderactual->setValue(0.0f);
  if (rpmsetactual) rpmsetactual->setValue(0.0f);
  if (enginesound) enginesound->pitch = 0.0f;
  setEnabled(false);
}

void ShipMMG1::onCollisionStay(const Collision&) {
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
