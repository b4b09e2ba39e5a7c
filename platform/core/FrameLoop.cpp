#include "platform/core/FrameLoop.h"

#include <algorithm>

namespace sh {

float FrameLoop::step(Scene& scene, float dt) {
  Time& t = scene.time();
  t.deltaTime_ = dt;
  scene.runSystemsBeforeFixed(dt);
  scene.runFixedUpdate();
  // A component may have changed the step length inside its fixed step; the
  // physics step and the time book-keeping use the length now in force.
  const float used = t.fixedDeltaTime_ > 0.0f ? t.fixedDeltaTime_ : dt;
  scene.runSystemsFixed(used);
  scene.runSystemsAfterFixed();
  t.fixedTime_ += used;
  ++t.fixedStepCount_;
  return used;
}

void FrameLoop::fixedStep(Scene& scene) {
  Time& t = scene.time();
  const bool was = t.inFixedStep_;
  const float frameDt = t.deltaTime_;
  t.inFixedStep_ = true;
  step(scene, t.fixedDeltaTime_);
  t.inFixedStep_ = was;
  t.deltaTime_ = frameDt;
}

void FrameLoop::runFrame(float realDt) {
  Time& t = scene_.time();
  realDt = std::clamp(realDt, 0.0f, kMaxFrameTime);
  t.unscaledDeltaTime_ = realDt;
  t.realtime_ += realDt;
  t.frameDeltaTime_ = realDt * t.timeScale_;
  t.deltaTime_ = t.frameDeltaTime_;

  scene_.startPending();

  accumulator_ += t.frameDeltaTime_ * t.fixedStepRate_;
  int steps = 0;
  t.inFixedStep_ = true;
  while (steps < kMaxFixedStepsPerFrame) {
    const float dt = t.fixedDeltaTime_;
    if (dt <= 0.0f || t.timeScale_ <= 0.0f || t.fixedStepRate_ <= 0.0f) break;
    // A small tolerance keeps float rounding from dropping a step that is due.
    if (accumulator_ + 1e-7 < dt) break;
    accumulator_ -= step(scene_, dt);
    ++steps;
  }
  if (steps == kMaxFixedStepsPerFrame) accumulator_ = 0.0;  // drop the backlog
  if (accumulator_ < 0.0) accumulator_ = 0.0;
  t.inFixedStep_ = false;
  fixedStepsLastFrame_ = steps;

  t.deltaTime_ = t.frameDeltaTime_;
  t.time_ += t.frameDeltaTime_;
  scene_.runUpdate();
  scene_.runLateUpdate();
  scene_.runSystemsLate(t.frameDeltaTime_);
  scene_.flushDestroyed();
  ++t.frameCount_;
}

void FrameLoop::runFixedSteps(int fixedSteps) {
  const long target = scene_.time().fixedStepCount() + fixedSteps;
  int guard = 0;
  while (scene_.time().fixedStepCount() < target && guard++ < fixedSteps * 4 + 100)
    runFrame(1.0f / 50.0f);
}

}  // namespace sh
