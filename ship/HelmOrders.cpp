#include "ship/HelmOrders.h"

#include <algorithm>
#include <cmath>

namespace sh {
namespace {

// The whole-number rounding applied to a threshold, so that a step lands
// exactly where a lever set to that fraction of its range would.
float R(float a) {
  return std::nearbyint(a);
}

// The first stop of `stops` (ascending) that a step from v reaches: upward the
// first stop s with v < R(s); downward the stop below the first s with
// v ≤ R(s). None reached: v itself.
template <size_t N>
float step(float v, const float (&stops)[N], int dir, OrderRange range) {
  if (dir > 0) {
    for (size_t i = 1; i < N; ++i)
      if (v < R(stops[i])) return range.take(stops[i]);
  } else {
    for (size_t i = 1; i < N; ++i)
      if (v <= R(stops[i])) return range.take(stops[i - 1]);
  }
  return v;
}

}  // namespace

float OrderRange::take(float v) const {
  if (std::isnan(v)) v = min;
  // nearbyint in the default rounding mode rounds halves to even.
  return std::nearbyint(std::clamp(v, min, max));
}

float nextEngineStop(float v, OrderRange r, int dir) {
  const float m = r.min, M = r.max;
  const float stops[] = {m, m / 2, m / 3, m / 5, 0.0f, M / 5, M / 3, M / 2, M};
  return step(v, stops, dir, r);
}

float nextRudderStop(float v, int dir) {
  const float stops[] = {-40.0f, -30.0f, -20.0f, -10.0f, 0.0f, 10.0f, 20.0f, 30.0f, 40.0f};
  return step(v, stops, dir, OrderRange{-40.0f, 40.0f});
}

float nextThrusterStop(float v, OrderRange r, int dir) {
  const float m = r.min, M = r.max;
  const float stops[] = {m, 2 * m / 3, m / 3, 0.0f, M / 3, 2 * M / 3, M};
  return step(v, stops, dir, r);
}

}  // namespace sh
