#pragma once
// ShipMMGcopy2, the class this file holds.
//
// Test-bench ship controller: drives the MMG model of the 7 m model ship (all
// particulars constant) straight from an rpm slider and a rudder slider, and
// moves one node with the result. No slewing, thruster, current or contacts.
#include <memory>

#include "bench/BenchMotion.h"
#include "model/MmgJob.h"
#include "platform/core/Component.h"
#include "platform/ui/Slider.h"

namespace sh {

class ShipMMGcopy2 : public Component {
 public:
  Node* ship = nullptr;
  Slider* rpmset = nullptr;
  Slider* rudderset = nullptr;
  float rpm = 0.0f;          // last rpm slider value, into slot npm unchanged
  float rudderangle = 0.0f;  // last rudder slider value, into slot δ unchanged (rad)

  // The model job: reads inputState, writes outputState slots 0-7.
  struct Records {
    const float* inputState = nullptr;
    float* outputState = nullptr;
    void evaluate() const;
  };
  using mmg = sh::mmg::Job<Records>;

  // Bound to the sliders' value-changed events.
  void changerpm();
  void changerudder();

  void start() override;
  void fixedUpdate() override;
  void onDestroy() override;

  // For inspection: the state and the records (null before start and after destroy).
  const BenchMotion& motion() const { return motion_; }
  const float* input() const { return inputState_.get(); }
  const float* output() const { return outputState_.get(); }

 private:
  BenchMotion motion_;
  std::unique_ptr<float[]> inputState_;
  std::unique_ptr<float[]> outputState_;
  mmg job_;
};

}  // namespace sh
