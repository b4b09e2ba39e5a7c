#pragma once
// The depth gauge's label under the read-out, and the gauge that fills it.
#include "platform/core/Scene.h"

namespace sh {

class DepthGauge;
class ShipMMG;

// Adds the gauge for `ship` with its label on the read-out's canvas
// `dataCanvas` (top right, below the read-out, so it moves with it between
// landscape and portrait).
DepthGauge* buildDepthGauge(Scene& scene, Node* dataCanvas, ShipMMG* ship);

}  // namespace sh
