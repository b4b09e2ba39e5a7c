#pragma once
// Holds a frame-time target by lowering the 3D scene's resolution while
// frames come slowly and raising it again once they come quickly: a factor
// on the render scale (Renderer::setDynamicScale), moved at most once every
// kFramesPerStep frames from the median of those frames' times, so that a
// lone slow frame (a restart, a shader built on first use) does not blur the
// picture. A scene's pixel work goes with the square of the scale, so a
// step down takes the square root of target over median.
#include <array>

namespace sh {

class DynamicScale {
 public:
  static constexpr int kFramesPerStep = 10;

  // Milliseconds a frame may take; 0 leaves the factor at 1.
  float targetMs = 0.0f;
  // The lowest factor it may choose.
  float minFactor = 0.6f;

  // One frame's real time in milliseconds; returns the factor for the next.
  float update(float frameMs);
  float factor() const { return factor_; }

 private:
  float factor_ = 1.0f;
  std::array<float, kFramesPerStep> recent_{};
  int frames_ = 0;
};

}  // namespace sh
