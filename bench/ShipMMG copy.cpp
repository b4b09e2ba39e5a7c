#include "bench/ShipMMG copy.h"

#include "model/Mmg.h"
#include "model/Slots.h"
#include "platform/core/Math.h"
#include "platform/core/Scene.h"

namespace sh {

namespace {
constexpr std::size_t kStateLength = 8;
}

void ShipMMGvopy::changerpm() {
  rpm = rpmset->value();
  // Before start there is no state yet; start takes rpm as its initial value.
  if (currentState.Length() > 0) currentState[slots::snpm] = rpm;
}

void ShipMMGvopy::changerudder() {
  rudderangle = rudderset->value();
  if (currentState.Length() > 0) currentState[slots::sδ] = rudderangle * kDeg2Rad;
}

void ShipMMGvopy::start() {
  const float L = L_pp;
  const float halfρL2 = 0.5f * ρ * L * L;
  m_x = m_x_dash * halfρL2 * d;
  m_y = m_y_dash * halfρL2 * d;
  J_z = J_z_dash * (halfρL2 * L * L) * d;
  m = ρ * nabla;
  I_zG = ρ * nabla * ((0.25f * L) * (0.25f * L));
  η = D_p / 0.345f;  // the unscaled rudder span, not the field H_R
  x_R = L * x_R_dash;
  x_H = L * x_H_dash;
  l_R = l_r_dash;
  x_P = x_P_dash;

  δ0 = rudderangle * kDeg2Rad;
  npm0 = rpm;
  std::shared_ptr<float[]> values(new float[kStateLength]{u0, v0, r0, x0, y0, ψ0, δ0, npm0});
  currentState = Vector8(std::move(values), kStateLength);
  derivative_ = std::shared_ptr<float[]>(new float[kStateLength]());
  currentTime = 0.0f;
}

void ShipMMGvopy::fixedUpdate() {
  if (currentState.Length() == 0) return;
  Time& time = scene().time();
  time.setTimeScale(ts);
  time.setFixedDeltaTime(time.timeScale() / 50.0f);
  MMG3DOF_EOM_Solve_IVP();
  poseUpdate();
}

void ShipMMGvopy::MMG3DOF_EOM_Solve_IVP() {
  const float dt = scene().time().fixedDeltaTime();
  Vector8& X = currentState;
  const Vector8 dX = MMG3DOF_EOM_Solve_IVP(currentTime, X);
  for (std::size_t i = 0; i < X.Length(); ++i) X[i] = X[i] + dX[i] * dt;
  currentTime += dt;
}

Vector8 ShipMMGvopy::MMG3DOF_EOM_Solve_IVP(float, const Vector8& X) {
  mmg::VopyIntermediates w{};
  mmg::evaluateVopy(coefficients(), particulars(), X.Values().data(), derivative_.get(), &w);
  F_N = w.F_N;
  U_R = w.U_R;
  u_R = w.u_R;
  v_R = w.v_R;
  X_R = w.X_R;
  Y_R = w.Y_R;
  N_R = w.N_R;
  X_H = w.X_H;
  J = w.J;
  β = w.β;
  return Vector8(derivative_, kStateLength);
}

void ShipMMGvopy::poseUpdate() {
  Vector8& X = currentState;
  X[slots::sδ] = rudderangle * kDeg2Rad;
  X[slots::snpm] = rpm;
  const float ψ = X[slots::sψ];
  if (ship) {
    ship->setLocalRotation(yawRotation(ψ * kRad2Deg));
    ship->setLocalPosition(Vec3(X[slots::sy], 0.0f, X[slots::sx]));
  }
  cs5 = ψ * kRad2Deg;
}

mmg::Particulars ShipMMGvopy::particulars() const {
  return mmg::Particulars{L_pp, x_G, d, D_p, A_R, m, m_x, m_y, J_z, I_zG, η, x_R, x_H};
}

mmg::Coefficients ShipMMGvopy::coefficients() const {
  return mmg::Coefficients{ρ,        w_P0,     x_P,        k_0,        k_1,        k_2,
                           ϵ,        κ,        l_R,        γ_R_minus,  γ_R_plus,   f_α,
                           t_R,      a_H,      x_H_dash,   x_R_dash,   m_x_dash,   m_y_dash,
                           J_z_dash, R_0_dash, X_vv_dash,  X_vr_dash,  X_rr_dash,  X_vvvv_dash,
                           Y_v_dash, Y_r_dash, Y_vvv_dash, Y_vvr_dash, Y_vrr_dash, Y_rrr_dash,
                           N_v_dash, N_r_dash, N_vvv_dash, N_vvr_dash, N_vrr_dash, N_rrr_dash,
                           1.0f};
}

}  // namespace sh
