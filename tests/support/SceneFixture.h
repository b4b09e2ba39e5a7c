#pragma once
// A headless scene that tests build content into and step frame by frame.
#include <gtest/gtest.h>

#include "platform/core/FrameLoop.h"
#include "platform/core/Scene.h"

namespace sh::test {

class SceneFixture : public ::testing::Test {
 protected:
  Scene scene;
  FrameLoop loop{scene};

  // Sets the time scale and the matching fixed step (time scale / 50), as the
  // ship controllers do, so that every frame of 1/50 s runs one fixed step.
  void setTimeScale(float s) {
    scene.time().setTimeScale(s);
    scene.time().setFixedDeltaTime(s / 50.0f);
  }
  void steps(int n) { loop.runFixedSteps(n); }
  void frames(int n, float realDt = 1.0f / 50.0f) {
    for (int i = 0; i < n; ++i) loop.runFrame(realDt);
  }
};

}  // namespace sh::test
