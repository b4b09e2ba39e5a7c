#pragma once
// ShipMMGvopy, the class this file holds.
//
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
  // Derived at start-up.
  float m_x = 0, m_y = 0, J_z = 0, m = 0, I_zG = 0, η = 0, x_R = 0, x_H = 0, l_R = 0, x_P = 0;

  // The hull and the coefficients of the 7 m KVLCC2 model, unscaled.
  mmg::Hull hull_ = mmg::kKvlcc2Hull;
  mmg::Coefficients coefficients_ = mmg::kKvlcc2;

  // Initial state, slot by slot.
  float u0 = 0, v0 = 0, r0 = 0, x0 = 0, y0 = 0, ψ0 = 0, δ0 = 0, npm0 = 0;

  Vector8 currentState;
  std::shared_ptr<float[]> derivative_;  // the array every derivative Vector8 shares
};

}  // namespace sh
