// The wind on the player's ship in the game's own controller: no field and a
// calm one step exactly alike; a beam wind sets her to leeward and turns her
// bow up into it,
// and a gusty one repeats from its seed.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/FrameLoop.h"
#include "platform/ui/Slider.h"
#include "scene/PlayerShip.h"
#include "ship/ShipMMG.h"
#include "ship/WindField.h"

namespace sh {
namespace {

struct Sailed {
  float x, y, ψ, u, v, r;
  bool operator==(const Sailed&) const = default;
};

// The container ship half ahead for 60 simulated seconds in `wind` (null: none).
Sailed sail(std::shared_ptr<WindField> wind) {
  Scene scene;
  FrameLoop loop(scene);
  PlayerShipRig rig = buildPlayerShip(scene);
  scene.time().setTimeScale(0.1f);
  scene.time().setFixedDeltaTime(0.002f);
  scene.startPending();
  selectShipType(rig, *findShipType("ulcc"));
  rig.smmg->wind = std::move(wind);
  rig.rpmset->setValue(0.5f * rig.rpmset->maxValue());
  loop.runFixedSteps(30000);
  const ShipMMG& s = *rig.smmg;
  return {s.x, s.y, s.ψ, s.u, s.v, s.r};
}

TEST(WindShip, CalmIsNoWindAndABeamWindSetsHerToLeeward) {
  const Sailed still = sail(nullptr);
  EXPECT_EQ(sail(std::make_shared<WindField>()), still);
  EXPECT_EQ(sail(std::make_shared<WindField>(WindSetting{90.0f, 0.0f, true, 3})), still);

  // 35 kn from the east, on her starboard beam as she heads north with the
  // rudder midships: under way her pivot point lies forward, the wind's
  // centre of effort aft of it, so her stern falls off to leeward and the
  // bow comes up into the wind, while she slides to leeward (v < 0, to port).
  const Sailed blown = sail(std::make_shared<WindField>(WindSetting{90.0f, 35.0f, false, 1}));
  EXPECT_GT(blown.ψ, still.ψ + 0.3f);
  EXPECT_LT(blown.ψ, 90.0f * kDeg2Rad);
  EXPECT_LT(blown.v, 0.0f);

  const auto gusty = [] {
    return sail(std::make_shared<WindField>(WindSetting{90.0f, 35.0f, true, 11}));
  };
  const Sailed g = gusty();
  EXPECT_EQ(gusty(), g);
  EXPECT_NE(g, blown);
}

}  // namespace
}  // namespace sh
