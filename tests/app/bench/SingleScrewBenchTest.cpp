// The single-screw ship on the bench: its helm panel drives it, its read-out
// shows three lines, and a hard contact wrecks it.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/bench/SingleScrewBench.h"
#include "bench/ShipMMG1.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Widget.h"
#include "ship/crash.h"
#include "support/SceneFixture.h"

namespace sh {
namespace {

class SingleScrewBenchTest : public test::SceneFixture {};

TEST_F(SingleScrewBenchTest, HelmPanelDrivesTheShip) {
  SingleScrewBench b = buildSingleScrewBench(scene, nullptr, {120, 0, 0});
  setTimeScale(1.0f);
  steps(1);
  Button* up = b.panel->findDescendant("rpmup")->getComponent<Button>();
  up->click();
  up->click();
  EXPECT_EQ(b.rpmset->value(), 20.0f);
  EXPECT_EQ(b.smmg->targetRpm, 20.0f);
  b.panel->findDescendant("rudderup")->getComponent<Button>()->click();
  EXPECT_EQ(b.rudderset->value(), 10.0f);
  steps(50 * 120);
  EXPECT_GT(b.smmg->u, 3.0f);
  EXPECT_GT(b.smmg->r, 0.0f);  // turning to starboard
  EXPECT_NEAR(b.rpmsetactual->value(), b.smmg->rpm, 1e-4f);
  const std::string& t = b.infotekst->text;
  EXPECT_EQ(std::count(t.begin(), t.end(), '\n'), 2);
  EXPECT_EQ(t.rfind("Sog: ", 0), 0u);
}

TEST_F(SingleScrewBenchTest, AHardContactWrecksIt) {
  SingleScrewBench b = buildSingleScrewBench(scene, nullptr, {0, 0, 0});
  Node* wall = scene.createNode("wall");
  wall->setPosition({0, 0, 150});
  scene.addComponent<BoxCollider>(wall)->size = {200, 20, 10};
  setTimeScale(1.0f);
  steps(1);
  b.rpmset->setValue(30.0f);
  steps(50 * 200);
  auto* c = b.ship->getComponent<crash>();
  EXPECT_TRUE(c->crashed);
  EXPECT_FALSE(b.smmg->enabled());
  EXPECT_LT(b.ship->position().y, -0.2f);
  EXPECT_EQ(b.rpmsetactual->value(), 0.0f);
}

}  // namespace
}  // namespace sh
