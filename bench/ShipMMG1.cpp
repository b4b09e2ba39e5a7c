#include "bench/ShipMMG1.h"

#include <cmath>
#include <string>

#include "model/Mmg.h"
#include "model/Slots.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Scene.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Renderers.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Widget.h"
#include "ship/HullMotion.h"
#include "ship/crash.h"
#include "world/UnscaledShip.h"

namespace sh {

using unscaled::ease;

void ShipMMG1::MmgRecords::evaluate() const {
  mmg::evaluateSingleScrew(inputState, inputStateBowThruster[0], outputState);
}

void ShipMMG1::start() {
  unscaled::start(*this, inputState, outputState, inputStateBowThruster);
  if (!player) {
    targetRpm = rpm;
    inputState[slots::snpm] = rpm;
  }
}

void ShipMMG1::onDestroy() {
  unscaled::release(*this, inputState, outputState, inputStateBowThruster);
}

void ShipMMG1::fixedUpdate() {
  Time& time = scene().time();
  time.setFixedDeltaTime(time.timeScale() / 50.0f);
  const float dt = time.fixedDeltaTime();
  showHelm(dt);
  unscaled::modelStep(*this, inputState.data(), outputState.data(), dt);
  readout();
  unscaled::place(*this);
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
  inputStateBowThruster[0] = unscaled::thrusterInput(bowThrusterForce, u);
  if (foamcasterthruster) {
    const float top =
        bowThrusterset && bowThrusterset->maxValue() != 0.0f ? bowThrusterset->maxValue() : 1.0f;
    foamcasterthruster->startSpeed = bowThrusterForce * 10.0f / top;
    foamcasterthruster->maxParticles = bowThrusterForce == 0.0f ? 0 : 30;
  }
  unscaled::turnThrusterWash(foamcasterthruster, bowThrusterForce);
  if (foamcasterstern && foamcasterstern->material)
    foamcasterstern->material->setFloat("_Alpha", std::fabs(rpm) / 80.0f);
  if (speedact) {
    speedact->setValue(u * 3.6f);
    speedact->fillColor = speedact->value() > 0.0f ? Color(0, 0, 1, 1) : Color(1, 0, 0, 1);
  }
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
  const Vec3 ownVelocity = unscaled::contactVelocity(*this);
  if (own) own->setVelocity(ownVelocity);
  const float ownSpeed = glm::length(own ? own->velocity() : ownVelocity);
  const HullMotion* other =
      collision.otherBody ? collision.otherBody->node().getComponent<HullMotion>() : nullptr;
  bool wrecked = false;
  if (other) {
    collision.otherBody->setVelocity(other->motionThroughWater());
    wrecked = glm::length(collision.otherBody->velocity()) >= 2.0f;
  }
  if (!wrecked) wrecked = ownSpeed >= 2.0f;
  if (wrecked) wreck(own);
}

void ShipMMG1::wreck(RigidBody* body) {
  crash::wreck(node(), body, node());
  if (bowThrusteract) bowThrusteract->setValue(0.0f);
  if (rudderactual) rudderactual->setValue(0.0f);
  if (rpmsetactual) rpmsetactual->setValue(0.0f);
  if (enginesound) enginesound->pitch = 0.0f;
  setEnabled(false);
}

void ShipMMG1::onCollisionStay(const Collision&) {
  unscaled::contactStay(*this);
}

}  // namespace sh
