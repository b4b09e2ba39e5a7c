// The class ShipMMGvopy: a bench controller with its own integrator.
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
  const mmg::Hull& h = hull_;
  const mmg::Coefficients& c = coefficients_;
  const float L = h.L_pp;
  const float halfρL2 = 0.5f * c.ρ * L * L;
  m_x = c.m_x_dash * halfρL2 * h.d;
  m_y = c.m_y_dash * halfρL2 * h.d;
  J_z = c.J_z_dash * (halfρL2 * L * L) * h.d;
  m = c.ρ * h.nabla;
  I_zG = c.ρ * h.nabla * ((0.25f * L) * (0.25f * L));
  η = h.D_p / mmg::kH_R;  // the unscaled rudder span
  x_R = L * c.x_R_dash;
  x_H = L * c.x_H_dash;
  l_R = c.l_r_dash;
  x_P = c.x_P_dash;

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
  mmg::evaluateVopy(coefficients_, particulars(), X.Values().data(), derivative_.get(), &w);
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
  const mmg::Hull& h = hull_;
  return mmg::Particulars{h.L_pp, h.x_G, h.d, h.D_p, h.A_R, m, m_x, m_y, J_z, I_zG, η, x_R, x_H};
}

}  // namespace sh
