#include "game/DepthGauge.h"

#include "game/HudOrientation.h"

#include "platform/text/NumberFormat.h"
#include "platform/ui/Widget.h"
#include "ship/ShipMMG.h"

namespace sh {

void DepthGauge::lateUpdate() {
  if (!label) return;
  bool shown = ship && ship->depthmap;
  const ShipMMG::Water* water = shown ? &ship->water : nullptr;
  const float clearance = water ? water->leastClearance() * kPlayerMetresPerSceneMetre : 0.0f;
  if (shown && orientation && orientation->shape() == HudShape::CompactPortrait)
    shown = water->aground || clearance < compactPortraitBelow;
  if (label->node().activeSelf() != shown) label->node().setActive(shown);
  if (!shown) return;
  const ShipMMG::Water& w = *water;
  const float depth = w.midship * kPlayerMetresPerSceneMetre;
  const float squat =
      (w.squatBow > w.squatStern ? w.squatBow : w.squatStern) * kPlayerMetresPerSceneMetre;
  const bool a = depth_.changed(depth, "0.0"), b = clearance_.changed(clearance, "0.0");
  const bool c = squat_.changed(squat, "0.0");
  if (a || b || c || shownAground_ != w.aground) {
    shownAground_ = w.aground;
    label->text = "DEPTH " + NumberFormat::format(depth, "0.0") + " m\n" +
                  (w.aground ? std::string("AGROUND")
                             : "UKC " + NumberFormat::format(clearance, "0.0") + " m") +
                  "\nSQUAT " + NumberFormat::format(squat, "0.0") + " m";
  }
  label->color = clearance < margin ? warning : normal;
}

}  // namespace sh
