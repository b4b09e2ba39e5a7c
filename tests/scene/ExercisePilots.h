#pragma once
// Scripted pilots for the exercises: each is called once per frame before the
// frame runs and works the helm through the order sliders, as a player would.
#include <algorithm>
#include <cmath>

#include "platform/ui/Slider.h"
#include "scene/PlayerShip.h"
#include "ship/ShipMMG.h"

namespace sh::test {

// Williamson turn to starboard: hard over, counter-rudder hard at `counterAt`
// degrees off the original course, then a heading-hold rudder onto the
// reciprocal.
struct WilliamsonPilot {
  PlayerShipRig& rig;
  float counterAt = 60.0f;
  float ψ0 = rig.smmg->ψ;
  int stage = 0;

  void operator()() {
    const ShipMMG& s = *rig.smmg;
    const float off = (s.ψ - ψ0) * kRad2Deg;
    if (stage == 0 && off >= counterAt) stage = 1;
    if (stage == 0) return rig.rudderset->setValue(35.0f);
    // Counter-rudder until the swing has come back near the reciprocal.
    const float err = std::remainder(s.ψ * kRad2Deg - (ψ0 * kRad2Deg + 180.0f), 360.0f);
    if (stage == 1 && std::fabs(err) > 25.0f) return rig.rudderset->setValue(-35.0f);
    stage = 2;
    rig.rudderset->setValue(
        std::round(std::clamp(-err * 1.5f - s.r * kRad2Deg * 3.0f, -35.0f, 35.0f)));
  }
};

}  // namespace sh::test
