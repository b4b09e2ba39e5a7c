#include <gtest/gtest.h>

#include <cmath>

#include "ShipRig.h"
#include "model/Slots.h"

namespace sh {
namespace {

class ShipMMGStartup : public test::ShipFixture {};

TEST_F(ShipMMGStartup, NonPlayerShipKeepsItsPresetRevolutions) {
  build([](ShipMMG& m) {
    m.player = false;
    m.rpm = 40.0f;
  });
  EXPECT_FLOAT_EQ(s->targetRpm(), 40.0f);
  EXPECT_FLOAT_EQ(s->inputState[slots::npm], 40.0f);
}

TEST_F(ShipMMGStartup, PlayerShipStartsWithScrewStoppedWhateverRpmHolds) {
  build([](ShipMMG& m) { m.rpm = 40.0f; });
  EXPECT_FLOAT_EQ(s->targetRpm(), 0.0f);
  EXPECT_FLOAT_EQ(s->inputState[slots::npm], 0.0f);
}

TEST_F(ShipMMGStartup, HeadingAndPositionComeFromTheNode) {
  build([this](ShipMMG&) {
    shipNode->setEulerAngles({0.0f, -30.0f, 0.0f});
    shipNode->setPosition({734.2f, 0.0f, -1148.0f});
  });
  EXPECT_NEAR(s->ψ, 330.0f * kDeg2Rad, 1e-4f);
  EXPECT_FLOAT_EQ(s->inputState[slots::ψ], s->ψ);
  EXPECT_FLOAT_EQ(s->x, -1148.0f);
  EXPECT_FLOAT_EQ(s->y, 734.2f);
}

TEST_F(ShipMMGStartup, RecordsHoldTheDefaultHull) {
  build([](ShipMMG& m) { m.scale = 1.44f; });
  ASSERT_EQ(s->inputState.size(), 16u);
  ASSERT_EQ(s->outputState.size(), 9u);
  const float* in = s->inputState.data();
  EXPECT_FLOAT_EQ(in[slots::scale], 1.44f);
  EXPECT_FLOAT_EQ(in[slots::d], 0.3f);
  EXPECT_FLOAT_EQ(in[slots::D_p], 0.216f);
  EXPECT_FLOAT_EQ(in[slots::A_R], 0.0539f);
  EXPECT_FLOAT_EQ(in[slots::C_b], 0.81f);
  EXPECT_FLOAT_EQ(in[slots::B], 1.27f);
  EXPECT_FLOAT_EQ(in[slots::y_P], 0.0f);
  for (float o : s->outputState) EXPECT_EQ(o, 0.0f);
  EXPECT_EQ(scene.targetFrameRate(), -1);
}

TEST_F(ShipMMGStartup, FindsRudderAndPropellersAmongTheModelsDirectChildren) {
  Node* second = nullptr;
  Node* nested = nullptr;
  build([&](ShipMMG&) {
    scene.createNode("PropellerSB", model);
    second = scene.createNode("steering", model);
    nested = scene.createNode("Propeller", scene.createNode("hub", model));
    scene.createNode("propeller", model);  // lower case: not a propeller
  });
  EXPECT_EQ(s->steering, second);  // the last "steering" child wins
  ASSERT_EQ(s->propeller.size(), 2u);
  EXPECT_EQ(s->propeller[0]->name(), "Propeller");
  EXPECT_EQ(s->propeller[1]->name(), "PropellerSB");
  for (Node* p : s->propeller) EXPECT_NE(p, nested);
}

TEST_F(ShipMMGStartup, DestroyReleasesTheRecords) {
  build();
  s->onDestroy();
  EXPECT_TRUE(s->inputState.empty());
  EXPECT_TRUE(s->outputState.empty());
}

}  // namespace
}  // namespace sh
