#pragma once
// ShipMMGcopy3, the class this file holds.
//
// Test-bench ship controller like ShipMMGcopy2, but holding the particulars
// and coefficients of the 7 m KVLCC2 model as fields: on start it scales the
// ship up by `scale` and hands everything to the model in the read-only
// 54-slot record fixedinput.
#include <memory>

#include "bench/BenchMotion.h"
#include "model/Coefficients.h"
#include "model/MmgJob.h"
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

  // The model job: reads inputState and fixedinput, writes outputState slots 0-7.
  struct Records {
    const float* inputState = nullptr;
    const float* fixedinput = nullptr;
    float* outputState = nullptr;
    void evaluate() const;
  };
  using mmg = sh::mmg::Job<Records>;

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

  // The hull of the 7 m model (scaled in start) and the KVLCC2 coefficients.
  sh::mmg::Hull hull_ = sh::mmg::kKvlcc2Hull;
  sh::mmg::Coefficients coefficients_ = sh::mmg::kKvlcc2;
  float scale = 7.5f;
};

}  // namespace sh
