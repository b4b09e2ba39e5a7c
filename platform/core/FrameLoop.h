#pragma once
// The frame, in the usual engine order:
//   1. poll input (the face's job, before runFrame)
//   2. start components that have not started
//   3. fixed steps: while the accumulated scaled time covers a fixed step, run
//      every fixedUpdate, then the systems' fixed step (physics), then the
//      contact callbacks. The step length is re-read before every step.
//   4. update, lateUpdate, the systems' late frame
//   5. destroy what was marked for destruction
// Rendering follows, done by the face that drives the loop.
#include "platform/core/Scene.h"

namespace sh {

class FrameLoop {
 public:
  explicit FrameLoop(Scene& scene) : scene_(scene) {}

  // A real frame time longer than this is cut short, so that one slow frame
  // (a window drag, a breakpoint) cannot set off a spiral of catch-up steps.
  static constexpr float kMaxFrameTime = 1.0f / 3.0f;
  // At most this many fixed steps in one frame, whatever the step length.
  static constexpr int kMaxFixedStepsPerFrame = 25;

  // Runs one frame that took realDt seconds of real time.
  void runFrame(float realDt);
  // Runs frames of 1/50 s real time until `fixedSteps` fixed steps have run
  // (headless drivers and tests: one fixed step per frame at any time scale
  // whose step length is time scale / 50).
  void runFixedSteps(int fixedSteps);

  // One fixed step of the length now in force, as runFrame runs them
  // (systems before, fixedUpdate, physics, contacts, the clock), whatever
  // the time scale: a replay's seek steps forward with it between frames.
  static void fixedStep(Scene& scene);

  int fixedStepsLastFrame() const { return fixedStepsLastFrame_; }

 private:
  // One fixed step of length dt; returns the length used.
  static float step(Scene& scene, float dt);
  Scene& scene_;
  double accumulator_ = 0.0;
  int fixedStepsLastFrame_ = 0;
};

}  // namespace sh
