#pragma once
// Test-bench ship controller like ShipMMGcopy2, but holding the particulars
// and coefficients of the 7 m KVLCC2 model as fields: on start it scales the
// ship up by `scale` and hands everything to the model in the read-only
// 54-slot record fixedinput.
#include <memory>

#include "bench/BenchMotion.h"
#include "platform/core/Component.h"
#include "platform/ui/Slider.h"

namespace sh {

class ShipMMGcopy3 : public Component {
 public:
  Node* ship = nullptr;
  Slider* rpmset = nullptr;
  Slider* rudderset = nullptr;
  float rpm = 0.0f;          // last rpm slider value, into slot npm unchanged
  float rudderangle = 0.0f;  // last rudder slider value, into slot δ unchanged (rad)

  // The model job: reads inputState and fixedinput, writes outputState slots
  // 0-7; the index is not used.
  struct mmg {
    const float* inputState = nullptr;
    const float* fixedinput = nullptr;
    float* outputState = nullptr;
    void Execute(int index);
    // Every index of the batch computes the same rates, so the batch
    // evaluates the model once.
    void ExecuteBatch(int begin, int) { Execute(begin); }
  };

  void changerpm();
  void changerudder();

  void start() override;
  void fixedUpdate() override;
  void onDestroy() override;

  // For inspection (null before start and after destroy).
  const BenchMotion& motion() const { return motion_; }
  const float* input() const { return inputState_.get(); }
  const float* output() const { return outputState_.get(); }
  const float* fixedInput() const { return fixedinput_.get(); }

 private:
  void fillFixedInput();

  BenchMotion motion_;
  std::unique_ptr<float[]> inputState_;
  std::unique_ptr<float[]> outputState_;
  std::unique_ptr<float[]> fixedinput_;
  mmg job_;

  // Particulars of the 7 m model (scaled in start) and the coefficients.
  float L_pp = 7.0f;
  float B = 1.27f;
  float d = 0.46f;
  float nabla = 3.27f;
  float x_G = 0.25f;
  float C_b = 0.81f;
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
  float scale = 7.5f;
};

}  // namespace sh
