#include "platform/ui/Plot.h"

#include <algorithm>
#include <limits>

namespace sh {

void Plot::fitView(float margin) {
  Vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
  for (const Series& s : series)
    for (Vec2 p : s.points) {
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
  if (lo.x > hi.x) return;  // nothing to fit
  Vec2 size = glm::max(hi - lo, Vec2(1e-3f));
  view = Rect{lo - size * margin, hi + size * margin};
}

Vec2 Plot::toRect(Vec2 p, const Rect& rect) const {
  Vec2 lo = view.min, span = glm::max(view.size(), Vec2(1e-6f));
  if (equalAspect) {
    // One scale for both axes: the view grows on the axis that has room.
    const Vec2 box = glm::max(rect.size(), Vec2(1e-6f));
    const float k = std::max(span.x / box.x, span.y / box.y);
    const Vec2 grown = box * k;
    lo -= (grown - span) * 0.5f;
    span = grown;
  }
  return rect.min + (p - lo) / span * rect.size();
}

}  // namespace sh
