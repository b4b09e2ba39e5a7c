#include "platform/render/DynamicScale.h"

#include <algorithm>
#include <cmath>

namespace sh {

float DynamicScale::update(float frameMs) {
  if (!(targetMs > 0.0f)) {
    factor_ = 1.0f;
    frames_ = 0;
    return factor_;
  }
  recent_[static_cast<size_t>(frames_)] = frameMs;
  if (++frames_ < kFramesPerStep) return factor_;
  frames_ = 0;
  std::array<float, kFramesPerStep> sorted = recent_;
  std::nth_element(sorted.begin(), sorted.begin() + kFramesPerStep / 2, sorted.end());
  const float median = sorted[kFramesPerStep / 2];
  if (median > 1.05f * targetMs) {
    // Down by the pixel share the target leaves, but by at most a fifth at a time.
    const float step = std::clamp(std::sqrt(targetMs / median), 0.8f, 0.97f);
    factor_ = std::max(minFactor, factor_ * step);
  } else if (median < 0.8f * targetMs) {
    factor_ = std::min(1.0f, factor_ * 1.05f);
  }
  return factor_;
}

}  // namespace sh
