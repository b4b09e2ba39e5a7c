#pragma once
// Small pieces the exercise goals share: when a ship counts as stopped, a
// timer for a condition that must hold, and number texts for the objective.
#include <cmath>
#include <string>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/text/NumberFormat.h"

namespace sh::goalparts {

// A ship lying this still over ground (read-out knots) for this many
// simulated seconds counts as stopped.
constexpr float kStillFor = 3.0f;
constexpr float kStillKnots = 0.15f;

inline std::string num(float v, std::string_view pattern = "0.0") {
  return NumberFormat::format(v, pattern);
}

inline Vec2 headingDir(float deg) {
  return Vec2(std::sin(deg * kDeg2Rad), std::cos(deg * kDeg2Rad));
}

// How long a condition has held without a break.
struct Hold {
  float since = -1.0f;
  bool held(bool now, float t, float forSeconds) {
    if (!now) {
      since = -1.0f;
      return false;
    }
    if (since < 0.0f) since = t;
    return t - since >= forSeconds;
  }
};

}  // namespace sh::goalparts
