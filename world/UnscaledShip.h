#pragma once
// The steps shared by the two controllers that run the model unscaled, in
// scene units, on the 9-slot input record with a separate one-slot
// bow-thruster record: the non-player ShipMMGNPC and the single-screw
// ShipMMG1. Each controller keeps its own fields; these templates read and
// write them by name (`ship`, `shipmodel`, `steering`, `propeller`, `mmg`,
// `u`, `v`, `r`, `x`, `y`, `ψ`, `β`) and take its private records as
// arguments. Model coordinates: x = scene z, y = scene x, ψ = 0 faces +z.
#include <algorithm>
#include <cmath>
#include <vector>

#include "model/ExternalForce.h"
#include "model/Slots.h"
#include "platform/core/Math.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/jobs/JobSystem.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Renderers.h"
#include "ship/crash.h"

namespace sh::unscaled {

// A node's yaw in degrees, brought into [0, 360), as radians.
inline float yawRadians(const Node& n) {
  return normalizeDegrees(n.eulerAngles().y) * kDeg2Rad;
}

// The exponential approach of the orders: the share of the gap closed in one
// step of gain × dt, at most all of it.
inline float ease(float gainDt) {
  return std::clamp(gainDt, 0.0f, 1.0f);
}

// The bow-thruster force handed to the model: all of it at rest, none from
// u · 0.9 / 1.852 = 3 upward (the thruster loses grip as the ship gathers way).
inline float thrusterInput(float bowThrusterForce, float u) {
  return bowThrusterForce * (1.0f - std::min(std::fabs(u) * 0.9f / 1.852f / 3.0f, 1.0f));
}

// The thruster wash's parent turned to the side the force pushes to.
inline void turnThrusterWash(ParticleEmitter* foamcasterthruster, float bowThrusterForce) {
  if (!foamcasterthruster) return;
  if (Node* p = foamcasterthruster->node().parent())
    p->setLocalEulerAngles(bowThrusterForce > 0.0f ? Vec3(90.0f, 90.0f, 0.0f)
                                                   : Vec3(90.0f, 0.0f, -90.0f));
}

// The state into input slots u..ψ.
template <class Ship>
void writeState(const Ship& s, float* in) {
  in[slots::su] = s.u;
  in[slots::sv] = s.v;
  in[slots::sr] = s.r;
  in[slots::sx] = s.x;
  in[slots::sy] = s.y;
  in[slots::sψ] = s.ψ;
}

// Start-up: the three records made and zeroed and handed to the job, the
// platform's default frame rate, the "steering" and "propeller" children of
// `shipmodel` (a later match replaces an earlier one; none found keeps the
// scene's reference), and the state taken from the scene: at rest, at the
// controller's node, heading as `ship` is turned. The engine order is the
// caller's to hand over.
template <class Ship>
void start(Ship& s, std::vector<float>& inputState, std::vector<float>& outputState,
           std::vector<float>& inputStateBowThruster) {
  if (!s.ship) s.ship = &s.node();
  inputState.assign(slots::kNpcInput, 0.0f);
  outputState.assign(slots::kOutput, 0.0f);
  inputStateBowThruster.assign(1, 0.0f);
  s.mmg.inputState = inputState.data();
  s.mmg.outputState = outputState.data();
  s.mmg.inputStateBowThruster = inputStateBowThruster.data();
  s.scene().setTargetFrameRate(-1);
  if (s.shipmodel) {
    for (Node* c : s.shipmodel->children()) {
      if (c->name() == "steering") s.steering = c;
      if (c->name() == "propeller") s.propeller = c;
    }
  }
  s.u = s.v = s.r = 0.0f;
  s.x = s.node().position().z;
  s.y = s.node().position().x;
  s.ψ = yawRadians(*s.ship);
  writeState(s, inputState.data());
}

// On destruction: the records released and the job pointing at nothing.
template <class Ship>
void release(Ship& s, std::vector<float>& inputState, std::vector<float>& outputState,
             std::vector<float>& inputStateBowThruster) {
  inputState = {};
  outputState = {};
  inputStateBowThruster = {};
  s.mmg = {};
}

// One model step over dt: the state into the input record, the job over the
// record's 9 indices in one batch, rates times dt in output slots du..dnpm
// (slot β is an angle and stays as it is), one explicit Euler step with no
// scale factor, and the new state back into the input record. `out` keeps
// this step's increments for the caller. A force from outside the model
// (null: none) adds its rates to the evaluation's (model/ExternalForce.h).
template <class Ship>
void modelStep(Ship& s, float* in, float* out, float dt,
               const mmg::ExternalForce* external = nullptr) {
  writeState(s, in);
  JobSystem::shared().run(s.mmg, slots::kNpcInput, slots::kNpcInput);
  if (external) mmg::addExternalNpc(*external, out);
  for (int i = slots::du; i <= slots::dnpm; ++i) out[i] *= dt;
  s.u += out[slots::du];
  s.v += out[slots::dv];
  s.r += out[slots::dr];
  s.x += out[slots::dx];
  s.y += out[slots::dy];
  s.ψ += out[slots::dψ];
  s.β = out[slots::β];
  writeState(s, in);
}

// The pose: `ship` turned by ψ about the vertical, no pitch or roll, and
// standing at (y, 0, x) in the scene.
template <class Ship>
void place(Ship& s) {
  s.ship->setRotation(yawRotation(s.ψ * kRad2Deg));
  s.ship->setPosition(Vec3(s.y, 0.0f, s.x));
}

// The velocity a ship's body is given on a contact: u along ψ − β.
template <class Ship>
Vec3 contactVelocity(const Ship& s) {
  return s.u * headingVector(s.ψ - s.β);
}

// While in contact, until the ship is wrecked: it loses surge speed by its
// body's speed times dt, stops turning and sliding, takes over the pose the
// physics engine gave `ship`, and its body moves on along ψ − β.
template <class Ship>
void contactStay(Ship& s) {
  if (auto* c = s.template getComponent<crash>(); c && c->crashed) return;
  if (!s.ship) return;
  RigidBody* body = s.ship->template getComponent<RigidBody>();
  const float dt = s.scene().time().fixedDeltaTime();
  const float speed = body ? glm::length(body->velocity()) : 0.0f;
  s.u -= (s.u >= 0.0f ? 1.0f : -1.0f) * speed * dt;
  s.ψ = yawRadians(*s.ship);
  s.x = s.ship->position().z;
  s.y = s.ship->position().x;
  s.r = 0.0f;
  s.v = 0.0f;
  if (body) body->setVelocity(contactVelocity(s));
}

}  // namespace sh::unscaled
