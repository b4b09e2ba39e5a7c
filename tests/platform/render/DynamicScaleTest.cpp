#include "platform/render/DynamicScale.h"

#include <gtest/gtest.h>

namespace sh {
namespace {

float run(DynamicScale& d, float frameMs, int frames) {
  float f = d.factor();
  for (int i = 0; i < frames; ++i) f = d.update(frameMs);
  return f;
}

TEST(DynamicScale, OffKeepsFullResolutionWhateverTheFrameTime) {
  DynamicScale d;
  EXPECT_EQ(run(d, 500.0f, 100), 1.0f);
}

TEST(DynamicScale, SlowFramesLowerTheScaleToItsFloorAndFastOnesRaiseItBack) {
  DynamicScale d;
  d.targetMs = 33.0f;
  d.minFactor = 0.6f;
  // Fewer frames than one step's are too few to act on.
  EXPECT_EQ(run(d, 60.0f, DynamicScale::kFramesPerStep - 1), 1.0f);
  const float first = run(d, 60.0f, 1);
  EXPECT_LT(first, 1.0f);
  EXPECT_GE(first, 0.8f);  // at most a fifth at a time
  EXPECT_FLOAT_EQ(run(d, 60.0f, 200), 0.6f);
  EXPECT_FLOAT_EQ(run(d, 10.0f, 200), 1.0f);
}

TEST(DynamicScale, FramesNearTheTargetLeaveTheScaleWhereItIs) {
  DynamicScale d;
  d.targetMs = 33.0f;
  const float low = run(d, 45.0f, 3 * DynamicScale::kFramesPerStep);
  ASSERT_LT(low, 1.0f);
  EXPECT_EQ(run(d, 30.0f, 100), low);  // inside 0.8–1.05 of the target: no change
}

TEST(DynamicScale, OneSlowFrameAmongQuickOnesDoesNotBlurThePicture) {
  DynamicScale d;
  d.targetMs = 33.0f;
  for (int i = 0; i < 50; ++i) {
    d.update(i % 25 == 24 ? 400.0f : 20.0f);
    if (i > 40) {
      EXPECT_EQ(d.factor(), 1.0f);
    }
  }
}

}  // namespace
}  // namespace sh
