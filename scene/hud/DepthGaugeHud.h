#pragma once
// The depth gauge's label under the read-out, and the gauge that fills it.
#include "platform/core/Scene.h"

namespace sh {

class DepthGauge;
class HudOrientation;
class ShipMMG;

// Adds the gauge for `ship` with its label on the HUD canvas: top right, left
// of the read-out in landscape, under the speed row in portrait (`o` moves it).
DepthGauge* buildDepthGauge(Scene& scene, Node* hud, ShipMMG* ship, HudOrientation& o);

}  // namespace sh
