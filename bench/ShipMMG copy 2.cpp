// The class ShipMMGcopy2: a bench controller on the fixed 7 m model.
#include "bench/ShipMMG copy 2.h"

#include "model/Mmg.h"
#include "platform/core/Scene.h"
#include "platform/jobs/JobSystem.h"

namespace sh {

void ShipMMGcopy2::Records::evaluate() const {
  sh::mmg::evaluateCopy2(inputState, outputState);
}

void ShipMMGcopy2::changerpm() {
  rpm = rpmset->value();
  // Before start the records do not exist yet; start clears them anyway.
  if (inputState_) inputState_[slots::snpm] = rpm;
}

void ShipMMGcopy2::changerudder() {
  rudderangle = rudderset->value();
  if (inputState_) inputState_[slots::sδ] = rudderangle;
}

void ShipMMGcopy2::start() {
  inputState_ = std::make_unique<float[]>(slots::kBench);  // zero-filled
  outputState_ = std::make_unique<float[]>(slots::kBench);
  job_ = mmg{inputState_.get(), outputState_.get()};
  motion_ = BenchMotion{};
}

void ShipMMGcopy2::fixedUpdate() {
  if (!inputState_) return;
  motion_.step(scene().time(), job_, inputState_.get(), outputState_.get(), ship);
}

void ShipMMGcopy2::onDestroy() {
  job_ = mmg{};
  inputState_.reset();
  outputState_.reset();
}

}  // namespace sh
