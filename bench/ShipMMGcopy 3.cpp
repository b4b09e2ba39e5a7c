#include "bench/ShipMMGcopy 3.h"

#include "model/Mmg.h"
#include "platform/core/Scene.h"
#include "platform/jobs/JobSystem.h"

namespace sh {

void ShipMMGcopy3::mmg::Execute(int) {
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
  L_pp *= scale;
  B *= scale;
  d *= scale;
  x_G *= scale;
  D_p *= scale;
  H_R *= scale;
  A_R *= scale;
  nabla = L_pp * B * d * C_b;
  fixedinput_ = std::make_unique<float[]>(slots::kFixedInput);
  inputState_ = std::make_unique<float[]>(slots::kBench);  // zero-filled
  outputState_ = std::make_unique<float[]>(slots::kBench);
  fillFixedInput();
  job_ = mmg{inputState_.get(), fixedinput_.get(), outputState_.get()};
  motion_ = BenchMotion{};
}

void ShipMMGcopy3::fillFixedInput() {
  float* f = fixedinput_.get();
  const float particulars[] = {L_pp, B, d, nabla, x_G, D_p, H_R, A_R};
  const float coefficients[] = {w_P0,     m_x_dash, m_y_dash,   J_z_dash,   t_R,        x_R_dash,
                                a_H,      x_H_dash, γ_R_minus,  γ_R_plus,   l_r_dash,   x_P_dash,
                                ϵ,        κ,        f_α,        ρ,          k_0,        k_1,
                                k_2,      R_0_dash, X_vv_dash,  X_vr_dash,  X_rr_dash,  X_vvvv_dash,
                                Y_v_dash, Y_r_dash, Y_vvv_dash, Y_vvr_dash, Y_vrr_dash, Y_rrr_dash,
                                N_v_dash, N_r_dash, N_vvv_dash, N_vvr_dash, N_vrr_dash, N_rrr_dash};
  int i = 0;
  for (float p : particulars) f[i++] = p;   // slots 0-7
  for (float c : coefficients) f[i++] = c;  // slots 8-43
  const float halfρL2 = 0.5f * ρ * L_pp * L_pp;
  const float m = ρ * nabla;
  f[44] = L_pp * x_R_dash;                        // x_R
  f[45] = L_pp * x_H_dash;                        // x_H
  f[46] = m_x_dash * d * halfρL2;                 // m_x
  f[47] = m_y_dash * d * halfρL2;                 // m_y
  f[48] = J_z_dash * d * halfρL2 * L_pp * L_pp;   // J_z = J_z′·d·½ρL⁴
  f[49] = D_p / H_R;                              // η
  f[50] = m * ((0.25f * L_pp) * (0.25f * L_pp));  // I_zG
  f[51] = m;                                      // m
  f[52] = l_r_dash;
  f[53] = x_P_dash;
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
