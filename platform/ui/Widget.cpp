#include "platform/ui/Widget.h"

#include <algorithm>
#include <cmath>

namespace sh {

Rect Widget::rectIn(const Rect& p) const {
  const Vec2 ps = p.size();
  const Vec2 aMin = p.min + anchorMin * ps;
  const Vec2 aMax = p.min + anchorMax * ps;
  // Size: the anchors' span plus sizeDelta; the pivot sits at the anchors'
  // reference point moved by anchoredPosition.
  const Vec2 size = (aMax - aMin) + sizeDelta;
  const Vec2 ref = aMin + (aMax - aMin) * pivot + anchoredPosition;
  Rect r;
  r.min = ref - size * pivot * scale;
  r.max = r.min + size * scale;
  return r;
}

float Canvas::scaleFactor(Vec2 screen, float pixelRatio) const {
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0)
    return 1.0f;
  const float lw = std::log2(screen.x / referenceResolution.x);
  const float lh = std::log2(screen.y / referenceResolution.y);
  return std::max(std::exp2(lw + (lh - lw) * matchWidthOrHeight), minScale * pixelRatio);
}

Rect Canvas::canvasRect(Vec2 screen, float pixelRatio) const {
  const float s = scaleFactor(screen, pixelRatio);
  return Rect{Vec2(0.0f), screen / s};
}

}  // namespace sh
