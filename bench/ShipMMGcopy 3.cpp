// The class ShipMMGcopy3: a bench controller that hands its particulars to the model.
#include "bench/ShipMMGcopy 3.h"

#include "model/Mmg.h"
#include "platform/core/Scene.h"
#include "platform/jobs/JobSystem.h"

namespace sh {

void ShipMMGcopy3::Records::evaluate() const {
  sh::mmg::evaluateCopy3(inputState, fixedinput, outputState);
}

void ShipMMGcopy3::changerpm() {
  rpm = rpmset->value();
  // Before start the records do not exist yet; start clears them anyway.
  if (inputState_) inputState_[slots::snpm] = rpm;
}

void ShipMMGcopy3::changerudder() {
  rudderangle = rudderset->value();
  if (inputState_) inputState_[slots::sδ] = rudderangle;
}

void ShipMMGcopy3::start() {
  // The rudder area grows once with scale, like the lengths.
  sh::mmg::Hull& h = hull_;
  h.L_pp *= scale;
  h.B *= scale;
  h.d *= scale;
  h.x_G *= scale;
  h.D_p *= scale;
  h.H_R *= scale;
  h.A_R *= scale;
  h.nabla = h.L_pp * h.B * h.d * h.C_b;
  fixedinput_ = std::make_unique<float[]>(slots::kFixedInput);
  inputState_ = std::make_unique<float[]>(slots::kBench);  // zero-filled
  outputState_ = std::make_unique<float[]>(slots::kBench);
  fillFixedInput();
  job_ = mmg{inputState_.get(), fixedinput_.get(), outputState_.get()};
  motion_ = BenchMotion{};
}

// The particulars derived from the scaled hull, as the record carries them:
// m = ρ∇, the added masses from ½ρL²·d (and ½ρL⁴·d for J_z), I_zG with a
// radius of gyration of L/4, η the ratio D_p / H_R.
void ShipMMGcopy3::fillFixedInput() {
  const sh::mmg::Hull& h = hull_;
  const sh::mmg::Coefficients& c = coefficients_;
  const float halfρL2 = 0.5f * c.ρ * h.L_pp * h.L_pp;
  const float m = c.ρ * h.nabla;
  const sh::mmg::Particulars p{h.L_pp,
                               h.x_G,
                               h.d,
                               h.D_p,
                               h.A_R,
                               m,
                               c.m_x_dash * h.d * halfρL2,
                               c.m_y_dash * h.d * halfρL2,
                               c.J_z_dash * h.d * halfρL2 * h.L_pp * h.L_pp,
                               m * ((0.25f * h.L_pp) * (0.25f * h.L_pp)),
                               h.D_p / h.H_R,
                               h.L_pp * c.x_R_dash,
                               h.L_pp * c.x_H_dash};
  sh::mmg::packFixedInput(h, p, c, fixedinput_.get());
}

void ShipMMGcopy3::fixedUpdate() {
  if (!inputState_) return;
  motion_.step(scene().time(), job_, inputState_.get(), outputState_.get(), ship);
}

void ShipMMGcopy3::onDestroy() {
  job_ = mmg{};
  inputState_.reset();
  outputState_.reset();
  fixedinput_.reset();
}

}  // namespace sh
