#pragma once
// The planar state of a bench controller and the step its controllers share:
// one explicit Euler step from the increments of the model's output record,
// and the pose of the node at (y, 0, x) turned by ψ about the vertical.
#include "model/Slots.h"
#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/jobs/JobSystem.h"

namespace sh {

struct BenchMotion {
  float u = 0.0f, v = 0.0f, r = 0.0f;  // surge, sway, yaw rate
  float x = 0.0f, y = 0.0f, ψ = 0.0f;  // earth-fixed position and heading (rad)

  // out holds increments (rates times the step length) in slots du..dψ.
  void integrate(const float* out) {
    u += out[slots::du];
    v += out[slots::dv];
    r += out[slots::dr];
    x += out[slots::dx];
    y += out[slots::dy];
    ψ += out[slots::dψ];
  }
  // Writes the state into input slots u..ψ of the 8-slot layout.
  void writeInput(float* in) const {
    in[slots::su] = u;
    in[slots::sv] = v;
    in[slots::sr] = r;
    in[slots::sx] = x;
    in[slots::sy] = y;
    in[slots::sψ] = ψ;
  }

  // One fixed step of a bench controller: the step length becomes time scale
  // / 50; the model job runs over the 8 slots in one batch and is waited for;
  // every output slot becomes an increment; Euler step; the state goes back
  // into the input record; the node (if any) is placed.
  template <class Job>
  void step(Time& time, Job& job, float* in, float* out, Node* ship);
};

// Turns the node by ψ (rad) about the vertical, no pitch or roll, and stands it
// at (y, 0, x). The pose is the node's local one, so a bench ship under an
// offset parent sails in its own lane; at the root it is the scene pose.
void placeBenchShip(Node& ship, float x, float y, float ψ);

template <class Job>
void BenchMotion::step(Time& time, Job& job, float* in, float* out, Node* ship) {
  time.setFixedDeltaTime(time.timeScale() / 50.0f);
  const float dt = time.fixedDeltaTime();
  JobSystem::shared().run(job, slots::kBench, slots::kBench);
  for (int i = 0; i < slots::kBench; ++i) out[i] *= dt;
  integrate(out);
  writeInput(in);
  if (ship) placeBenchShip(*ship, x, y, ψ);
}

}  // namespace sh
