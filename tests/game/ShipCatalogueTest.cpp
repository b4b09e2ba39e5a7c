#include "game/ShipCatalogue.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/Slots.h"
#include "platform/ui/Slider.h"
#include "ship/ShipMMG.h"
#include "support/SceneFixture.h"

namespace sh {
namespace {

TEST(ShipCatalogue, SevenTypesInCatalogueOrder) {
  std::vector<std::string_view> options;
  for (const ShipType& t : shipTypes()) options.push_back(t.option);
  EXPECT_EQ(options, (std::vector<std::string_view>{"Battleship", "Cargo Ship", "Navy Supply Ship",
                                                    "Bulker - Loaded", "Bulker - Empty",
                                                    "Large Containership", "Cruiseship"}));
  for (const ShipType& t : shipTypes()) {
    EXPECT_EQ(findShipType(t.option), &t);
    EXPECT_EQ(findShipType(t.key), &t);
  }
  EXPECT_EQ(findShipType("cargo ship"), nullptr);  // exact text only
}

TEST(ShipCatalogue, TheTwoBulkersDifferOnlyInDraughtAndModelHeight) {
  const ShipType& a = *findShipType("Bulker - Loaded");
  const ShipType& b = *findShipType("Bulker - Empty");
  EXPECT_FLOAT_EQ(a.d, 0.457f);
  EXPECT_FLOAT_EQ(b.d, 0.243f);
  EXPECT_FLOAT_EQ(*a.modelHeight, 1.75f);
  EXPECT_FLOAT_EQ(*b.modelHeight, 2.77f);
  EXPECT_EQ(a.model, b.model);
  EXPECT_EQ(a.shiptype, b.shiptype);
  EXPECT_EQ(a.price, b.price);
  EXPECT_EQ(a.scale, b.scale);
  EXPECT_EQ(a.engineRange, b.engineRange);
  EXPECT_EQ(a.rpmAdjustmentSpeed, b.rpmAdjustmentSpeed);
  EXPECT_EQ(a.rudderAdjustmentSpeed, b.rudderAdjustmentSpeed);
  EXPECT_EQ(a.D_p, b.D_p);
  EXPECT_EQ(a.C_b, b.C_b);
  EXPECT_EQ(a.B, b.B);
  EXPECT_EQ(a.sternZ, b.sternZ);
  EXPECT_EQ(a.bowZ, b.bowZ);
}

TEST(ShipCatalogue, OnlyTheCruiseShipHasTwoScrews) {
  for (const ShipType& t : shipTypes()) {
    const bool cruise = t.option == "Cruiseship";
    EXPECT_EQ(t.twinPanel, cruise) << t.option;
    EXPECT_EQ(t.y_P, cruise ? 3.0f : 0.0f) << t.option;
    EXPECT_EQ(t.thrusterRange, cruise ? 300.0f : 200.0f) << t.option;
  }
  EXPECT_FLOAT_EQ(*findShipType("Large Containership")->thrusterZ, 26.9f);
  EXPECT_FALSE(findShipType("Cargo Ship")->thrusterZ.has_value());
}

TEST(ShipCatalogue, LocationsAndBerths) {
  const Location& sea = *findLocation("Sea");
  const Location& port = *findLocation("Port");
  const Location& lock = *findLocation("Lock");
  EXPECT_EQ(sea.position, Vec3(734.2f, 0.0f, -1148.0f));
  EXPECT_EQ(berthFor(port, *findShipType("Battleship")), Vec3(735.21f, 0.0f, 181.4f));
  EXPECT_EQ(berthFor(port, *findShipType("Large Containership")), Vec3(771.4f, 0.0f, 181.4f));
  EXPECT_EQ(berthFor(port, *findShipType("Cruiseship")), Vec3(733.66f, 0.0f, 181.4f));
  EXPECT_EQ(berthFor(sea, *findShipType("Battleship")), sea.position);
  EXPECT_FLOAT_EQ(lock.sceneYaw, -32.0f);
  EXPECT_NEAR(lock.ψ, 328.0f * kDeg2Rad, 1e-4f);
  EXPECT_EQ(findLocation("Harbour"), nullptr);
}

class ApplyShipType : public test::SceneFixture {
 protected:
  ShipMMG* s = nullptr;
  Slider* slider(float min, float max, bool whole) {
    Slider* sl = scene.addComponent<Slider>(scene.createNode("slider"));
    sl->setMinValue(min);
    sl->setMaxValue(max);
    sl->setWholeNumbers(whole);
    return sl;
  }
  void SetUp() override {
    s = scene.addComponent<ShipMMG>(scene.createNode("ship"));
    s->ship = &s->node();
    s->rpmset = slider(-75, 75, true);
    s->rpmsetactual = slider(-75, 75, false);
    s->bowThrusterset = slider(-200, 200, true);
    s->bowThrusteract = slider(-200, 200, false);
  }
};

TEST_F(ApplyShipType, WritesHelmValuesAndParticulars) {
  scene.startPending();
  applyShipType(*s, *findShipType("Large Containership"));
  s->showOrders();  // the frame's refresh: the sliders take the ranges
  EXPECT_FLOAT_EQ(s->scale, 2.22f);
  EXPECT_FLOAT_EQ(s->price, 250000000.0f);
  EXPECT_EQ(s->shiptype, "ulcc");
  EXPECT_FLOAT_EQ(s->rpmAdjustmentSpeed, 0.1f);
  EXPECT_FLOAT_EQ(s->rudderAdjustmentSpeed, 0.01f);
  EXPECT_EQ(s->rpmset->minValue(), -60);
  EXPECT_EQ(s->rpmsetactual->maxValue(), 60);
  EXPECT_EQ(s->bowThrusterset->maxValue(), 200);
  const float* in = s->inputState.data();
  EXPECT_FLOAT_EQ(in[slots::d], 0.262f);
  EXPECT_FLOAT_EQ(in[slots::D_p], 0.157f);
  EXPECT_FLOAT_EQ(in[slots::A_R], 0.0539f);
  EXPECT_FLOAT_EQ(in[slots::C_b], 0.7f);
  EXPECT_FLOAT_EQ(in[slots::B], 1.0f);
  EXPECT_FLOAT_EQ(in[slots::y_P], 0.0f);
  EXPECT_FLOAT_EQ(in[slots::npm2], 0.0f);

  applyShipType(*s, *findShipType("Cruiseship"));
  s->showOrders();
  EXPECT_FLOAT_EQ(s->inputState[slots::y_P], 3.0f);
  EXPECT_EQ(s->bowThrusteract->minValue(), -300);
  EXPECT_EQ(s->bowThrusterset->maxValue(), 300);
}

// A narrower range clamps an order in force; the slider follows.
TEST_F(ApplyShipType, NarrowerRangeClampsTheOrder) {
  scene.startPending();
  s->orderEngine(75);
  applyShipType(*s, *findShipType("Bulker - Loaded"));
  EXPECT_EQ(s->targetRpm(), 50);
  s->showOrders();
  EXPECT_EQ(s->rpmset->value(), 50);
}

TEST_F(ApplyShipType, BeforeStartUpOnlyTheFieldsAreWritten) {
  applyShipType(*s, *findShipType("Battleship"));
  s->showOrders();
  EXPECT_TRUE(s->inputState.empty());
  EXPECT_FLOAT_EQ(s->scale, 1.44f);
  EXPECT_EQ(s->rpmset->maxValue(), 80);
}

}  // namespace
}  // namespace sh
