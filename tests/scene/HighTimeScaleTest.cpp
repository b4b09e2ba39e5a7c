// Every ship type at the highest time-panel scale (0.8: each fixed step is
// 0.016 s of simulated time, eight times the game's start) for a simulated
// hour of hard manoeuvring stays finite and sensible: no faster, turning no
// quicker than the same orders give at the start scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/ShipCatalogue.h"
#include "platform/core/FrameLoop.h"
#include "platform/ui/Slider.h"
#include "scene/PlayerShip.h"
#include "ship/ShipMMG.h"

namespace sh {
namespace {

struct Extremes {
  float u = 0.0f, r = 0.0f;
  bool finite = true;
};

// Full ahead and hard to starboard for the first half, full astern and hard
// to port for the second, at the given scale.
Extremes manoeuvre(const ShipType& type, float scale, float seconds) {
  Scene scene;
  FrameLoop loop(scene);
  PlayerShipRig rig = buildPlayerShip(scene);
  scene.time().setTimeScale(scale);
  scene.time().setFixedDeltaTime(scale / 50.0f);
  scene.startPending();
  selectShipType(rig, type);
  auto engine = [&](bool ahead) {
    for (Slider* s : {rig.rpmset, rig.rpmBBset, rig.rpmSBset})
      if (s) s->setValue(ahead ? s->maxValue() : s->minValue());
  };
  const ShipMMG& s = *rig.smmg;
  const long steps = std::lround(seconds / (scale / 50.0f));
  Extremes e;
  for (long i = 0; i < steps && e.finite; i += 50) {
    if (i == 0) {
      engine(true);
      rig.rudderset->setValue(35.0f);
    } else if (i >= steps / 2 && i < steps / 2 + 50) {
      engine(false);
      rig.rudderset->setValue(-35.0f);
    }
    loop.runFixedSteps(50);
    e.finite = std::isfinite(s.x) && std::isfinite(s.y) && std::isfinite(s.ψ) &&
               std::isfinite(s.u) && std::isfinite(s.v) && std::isfinite(s.r);
    e.u = std::max(e.u, std::fabs(s.u));
    e.r = std::max(e.r, std::fabs(s.r));
  }
  return e;
}

TEST(HighTimeScale, EveryTypeStaysFiniteAndSensibleForAnHour) {
  for (const ShipType& type : shipTypes()) {
    SCOPED_TRACE(std::string(type.option));
    const Extremes fast = manoeuvre(type, 0.8f, 3600.0f);
    ASSERT_TRUE(fast.finite);
    const Extremes ref = manoeuvre(type, 0.1f, 600.0f);
    EXPECT_LE(fast.u, 1.1f * ref.u + 0.05f);
    EXPECT_LE(fast.r, 1.1f * ref.r + 0.002f);
  }
}

}  // namespace
}  // namespace sh
