#pragma once
// Test-bench ship controller with its own integrator: the whole state in one
// Vector8 (u, v, r, x, y, ψ, δ, npm), the model evaluated on the main thread
// by its own derivative function, one explicit Euler step per fixed step, and
// the model's intermediate quantities left in public fields for inspection.
// It imposes its own time scale `ts` at every fixed step.
#include <memory>

#include "bench/Vector8.h"
#include "model/Coefficients.h"
#include "platform/core/Component.h"
#include "platform/ui/Slider.h"

namespace sh {

class ShipMMGvopy : public Component {
 public:
  Node* ship = nullptr;
  Slider* rpmset = nullptr;
  Slider* rudderset = nullptr;
  float rudderangle = 0.0f;  // degrees, from the rudder slider
  float rpm = 0.0f;          // from the rpm slider, into state slot npm unchanged
  float ts = 1.0f;           // time scale imposed at every fixed step; must be positive
  float cs5 = 0.0f;          // heading in degrees, not wrapped
  float currentTime = 0.0f;  // simulated seconds since start

  // Intermediate quantities of the last derivative evaluation.
  float F_N = 0, U_R = 0, u_R = 0, v_R = 0, X_R = 0, Y_R = 0, N_R = 0, X_H = 0, J = 0, β = 0;

  void changerpm();
  void changerudder();

  // One Euler step of the state over the fixed step length.
  void MMG3DOF_EOM_Solve_IVP();
  // The time derivative of X (t does not enter it). X is only read. The result
  // shares one array kept by the controller: the next call overwrites it.
  Vector8 MMG3DOF_EOM_Solve_IVP(float t, const Vector8& X);
  // Writes the helm into state slots δ and npm, moves the node, updates cs5.
  void poseUpdate();

  void start() override;
  void fixedUpdate() override;

  // For inspection: the state vector (empty before start) and the derived particulars.
  const Vector8& state() const { return currentState; }
  mmg::Particulars particulars() const;

 private:
  mmg::Coefficients coefficients() const;

  // Derived at start-up.
  float m_x = 0, m_y = 0, J_z = 0, m = 0, I_zG = 0, η = 0, x_R = 0, x_H = 0, l_R = 0, x_P = 0;

  // Particulars and coefficients of the 7 m KVLCC2 model, unscaled.
  float L_pp = 7.0f;
  float B = 1.27f;
  float d = 0.46f;
  float nabla = 3.27f;
  float x_G = 0.25f;
  float D_p = 0.216f;
  float H_R = 0.345f;
  float A_R = 0.0539f;
  float w_P0 = 0.4f;
  float m_x_dash = 0.022f;
  float m_y_dash = 0.223f;
  float J_z_dash = 0.011f;
  float t_R = 0.387f;
  float x_R_dash = -0.5f;
  float a_H = 0.312f;
  float x_H_dash = -0.464f;
  float γ_R_minus = 0.395f;
  float γ_R_plus = 0.64f;
  float l_r_dash = -0.71f;
  float x_P_dash = -0.48f;
  float ϵ = 1.09f;
  float κ = 0.5f;
  float f_α = 2.747f;
  float ρ = 1025.0f;
  float k_0 = 0.2931f;
  float k_1 = -0.2753f;
  float k_2 = -0.1385f;
  float R_0_dash = 0.022f;
  float X_vv_dash = -0.04f;
  float X_vr_dash = 0.002f;
  float X_rr_dash = 0.011f;
  float X_vvvv_dash = 0.771f;
  float Y_v_dash = -0.315f;
  float Y_r_dash = 0.083f;
  float Y_vvv_dash = -1.607f;
  float Y_vvr_dash = 0.379f;
  float Y_vrr_dash = -0.391f;
  float Y_rrr_dash = 0.008f;
  float N_v_dash = -0.137f;
  float N_r_dash = -0.049f;
  float N_vvv_dash = -0.03f;
  float N_vvr_dash = -0.294f;
  float N_vrr_dash = 0.055f;
  float N_rrr_dash = -0.013f;

  // Initial state, slot by slot.
  float u0 = 0, v0 = 0, r0 = 0, x0 = 0, y0 = 0, ψ0 = 0, δ0 = 0, npm0 = 0;

  Vector8 currentState;
  std::shared_ptr<float[]> derivative_;  // the array every derivative Vector8 shares
};

}  // namespace sh
