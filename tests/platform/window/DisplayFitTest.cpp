// The game's first window on displays of every shape: the wished 1280 × 720
// turned to the display's orientation, kept where it fits, else the whole
// usable area (never a window cut off at the display's edges).
#include <gtest/gtest.h>

#include "platform/window/GameWindow.h"

namespace sh {
namespace {

TEST(DisplayFitTest, FitsTheUsableAreaInItsOrientation) {
  struct Case {
    Vec2 usable, want;
  };
  for (const Case& c : {
           Case{{1920, 1040}, {1280, 720}},  // a desktop less its task bar
           Case{{1280, 720}, {1280, 720}},   // exactly the wish
           Case{{390, 844}, {390, 844}},     // a phone-sized display, upright
           Case{{844, 390}, {844, 390}},     // the same held sideways
           Case{{1080, 1920}, {720, 1280}},  // an upright monitor: the wish turned
           Case{{1366, 700}, {1366, 700}},   // too short: the whole area, not a cut-off window
           Case{{0, 0}, {1280, 720}},        // no display information: the wish
       }) {
    const Vec2 got = fitWindowSize({1280, 720}, c.usable);
    EXPECT_EQ(got, c.want) << c.usable.x << "x" << c.usable.y;
  }
}

}  // namespace
}  // namespace sh
