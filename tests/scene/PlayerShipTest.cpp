#include "scene/PlayerShip.h"

#include <gtest/gtest.h>

#include "model/Slots.h"
#include "platform/audio/SoundSource.h"
#include "platform/render/Renderers.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Widget.h"
#include "ship/ShipMMG.h"
#include "support/SceneFixture.h"

namespace sh {
namespace {

class PlayerShip : public test::SceneFixture {
 protected:
  PlayerShipRig rig;
  void SetUp() override {
    rig = buildPlayerShip(scene);
    scene.startPending();
    selectShipType(rig, *findShipType("Cargo Ship"));
  }
};

TEST_F(PlayerShip, CarriesTheControllerWiredToItsNodesAndHud) {
  ShipMMG& s = *rig.smmg;
  EXPECT_EQ(rig.root->name(), "ship");
  EXPECT_EQ(s.ship, rig.root);
  EXPECT_TRUE(s.player);
  EXPECT_EQ(s.shipmodel, rig.cargo);
  EXPECT_NE(s.steering, nullptr);
  EXPECT_EQ(s.propeller.size(), 1u);
  EXPECT_EQ(rig.foamcasterthruster->node().parent(), rig.thruster);
  EXPECT_EQ(rig.foamcasterprop->node().parent(), rig.stern);
  EXPECT_EQ(s.enginesound, rig.enginesound);
  EXPECT_NE(rig.canvas->getComponent<Canvas>(), nullptr);
  for (Slider* sl : {rig.rpmset, rig.rpmBBset, rig.rpmSBset, rig.rudderset, rig.bowThrusterset})
    EXPECT_TRUE(sl->wholeNumbers()) << sl->node().name();
  EXPECT_EQ(rig.rudderset->minValue(), -40);
  EXPECT_EQ(rig.rudderset->maxValue(), 40);
  EXPECT_FALSE(rig.rudderset->vertical());
  EXPECT_TRUE(rig.rpmset->vertical());
  EXPECT_FALSE(rig.rpmsetactual->interactable);
}

TEST_F(PlayerShip, AppliesTheCatalogueType) {
  ShipMMG& s = *rig.smmg;
  EXPECT_EQ(s.shiptype, "cargoship");
  EXPECT_FLOAT_EQ(s.scale, 0.78f);
  EXPECT_EQ(rig.rpmset->maxValue(), 75);
  EXPECT_EQ(rig.rpmsetactual->minValue(), -75);
  EXPECT_EQ(rig.bowThrusterset->maxValue(), 200);
  EXPECT_FLOAT_EQ(s.inputState[slots::d], 0.375f);
  EXPECT_FLOAT_EQ(s.inputState[slots::C_b], 0.72f);
  EXPECT_TRUE(rig.cargo->activeSelf());
  EXPECT_FALSE(rig.cruise->activeSelf());
  EXPECT_TRUE(rig.singleproppanel->activeSelf());
  EXPECT_FALSE(rig.twinproppanel->activeSelf());
  EXPECT_TRUE(rig.btbutton->activeSelf());
  // The catalogue's points are in the model's own units.
  EXPECT_FLOAT_EQ(rig.stern->localPosition().z, -7.9f * rig.cargo->localScale().z);

  selectShipType(rig, *findShipType("Cruiseship"));
  EXPECT_EQ(s.shiptype, "cruise");
  EXPECT_FLOAT_EQ(s.inputState[slots::y_P], 3.0f);
  EXPECT_EQ(rig.bowThrusterset->minValue(), -300);
  EXPECT_TRUE(rig.twinproppanel->activeSelf());
  EXPECT_FALSE(rig.singleproppanel->activeSelf());
  EXPECT_EQ(s.propeller.size(), 2u);
  const float cruise = rig.cruise->localScale().z;
  EXPECT_FLOAT_EQ(rig.thruster->localPosition().z, 11.9f * cruise);
  EXPECT_FLOAT_EQ(rig.stern->localScale().y, 3.0f * 1.4f);

  selectShipType(rig, *findShipType("Bulker - Empty"));
  EXPECT_FLOAT_EQ(rig.bulker->localPosition().y, 2.77f * rig.bulker->localScale().z);
  EXPECT_FALSE(rig.btbutton->activeSelf());
  // No thruster z: left in place.
  EXPECT_FLOAT_EQ(rig.thruster->localPosition().z, 11.9f * cruise);
}

TEST_F(PlayerShip, ControlsCallTheirHandlers) {
  ShipMMG& s = *rig.smmg;
  rig.rpmUp->click();
  frames(1);  // the lever shows the order
  EXPECT_EQ(rig.rpmset->value(), 15);
  EXPECT_FLOAT_EQ(s.targetRpm(), 15);
  rig.rpmStop->click();
  EXPECT_FLOAT_EQ(s.targetRpm(), 0);
  rig.rudderStbd->click();
  EXPECT_FLOAT_EQ(s.targetRudderAngle(), 10 * kDeg2Rad);
  rig.rudderPort->click();
  rig.rudderPort->click();
  EXPECT_FLOAT_EQ(s.targetRudderAngle(), -10 * kDeg2Rad);
  rig.rudderMid->click();
  EXPECT_EQ(s.targetRudderAngle(), 0);
  rig.btStbd->click();
  EXPECT_FLOAT_EQ(s.targetbt(), 67);
  rig.btMid->click();
  EXPECT_FLOAT_EQ(s.targetbt(), 0);
  rig.rpmBBUp->click();  // the twin panel is hidden for a single-screw ship
  EXPECT_FLOAT_EQ(s.targetRpmBB(), 0);
  selectShipType(rig, *findShipType("Cruiseship"));
  rig.rpmBBUp->click();
  rig.rpmSBDown->click();
  EXPECT_FLOAT_EQ(s.targetRpmBB(), 15);
  EXPECT_FLOAT_EQ(s.targetRpmSB(), -15);
  rig.rpmBBStop->click();
  rig.rpmSBStop->click();
  EXPECT_FLOAT_EQ(s.targetRpmBB(), 0);
  EXPECT_FLOAT_EQ(s.targetRpmSB(), 0);
}

// The whole scene: full ahead, then a starboard rudder turns the bow to
// starboard (ψ grows) and the ship node follows the model.
TEST_F(PlayerShip, TurnsToStarboardUnderStarboardRudder) {
  ShipMMG& s = *rig.smmg;
  setTimeScale(1.0f);
  rig.rpmset->setValue(75);
  steps(50 * 30);
  EXPECT_GT(s.u, 1.0f);
  const float ψ0 = s.ψ;
  rig.rudderset->setValue(35);
  steps(50 * 10);
  EXPECT_GT(s.r, 0.0f);
  EXPECT_GT(s.ψ, ψ0 + 0.2f);
  EXPECT_NEAR(rig.root->eulerAngles().y, normalizeDegrees(s.ψ * kRad2Deg), 1e-2f);
  EXPECT_EQ(rig.root->position(), Vec3(s.y, 0.0f, s.x));
  EXPECT_GT(s.y, 0.0f);  // moved toward scene +x, starboard of the start heading
  EXPECT_NE(rig.infotekst->text.find("Hdg: "), std::string::npos);
  EXPECT_GT(rig.speedact->value(), 0.0f);
}

}  // namespace
}  // namespace sh
