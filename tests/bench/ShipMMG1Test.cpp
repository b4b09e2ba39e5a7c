// The single-screw controller: notch tables, exponential easing, the
// thruster fading with speed, the read-out and the wreck rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "bench/ShipMMG1.h"
#include "model/Slots.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Widget.h"
#include "ship/crash.h"
#include "support/SceneFixture.h"
#include "world/ShipMMG-NPC.h"

namespace sh {
namespace {

TEST(ShipMMG1Notches, StepButtonsFollowTheirTables) {
  struct Case {
    float (*rule)(float);
    const char* name;
    float v, expect;
  };
  // A value between notches goes to the next one in the direction pressed: 45 goes up to 60 and 15
  // down to 10. At the end of a table the value stays, and so does 75, which lies above the top
  // notch. Rudder notches are 10 apart and the thruster moves by 250000.
  const std::vector<Case> cases = {
      {ShipMMG1::rpmUp, "rpmUp", 30, 60},
      {ShipMMG1::rpmUp, "rpmUp", 60, 60},
      {ShipMMG1::rpmUp, "rpmUp", -60, -30},
      {ShipMMG1::rpmUp, "rpmUp", -5, 0},
      {ShipMMG1::rpmUp, "rpmUp", 0, 10},
      {ShipMMG1::rpmUp, "rpmUp", 45, 60},
      {ShipMMG1::rpmDown, "rpmDown", -30, -60},
      {ShipMMG1::rpmDown, "rpmDown", -60, -60},
      {ShipMMG1::rpmDown, "rpmDown", 0, -10},
      {ShipMMG1::rpmDown, "rpmDown", 60, 30},
      {ShipMMG1::rpmDown, "rpmDown", 75, 75},
      {ShipMMG1::rpmDown, "rpmDown", 15, 10},
      {ShipMMG1::rudderPort, "rudderPort", 0, -10},
      {ShipMMG1::rudderPort, "rudderPort", -40, -40},
      {ShipMMG1::rudderPort, "rudderPort", 40, 30},
      {ShipMMG1::rudderPort, "rudderPort", -25, -30},
      {ShipMMG1::rudderSb, "rudderSb", 0, 10},
      {ShipMMG1::rudderSb, "rudderSb", 40, 40},
      {ShipMMG1::rudderSb, "rudderSb", -40, -30},
      {ShipMMG1::rudderSb, "rudderSb", 35, 40},
      {ShipMMG1::btSb, "btSb", 1000000, 1000000},
      {ShipMMG1::btSb, "btSb", 0, 250000},
      {ShipMMG1::btSb, "btSb", -1000000, -750000},
      {ShipMMG1::btPort, "btPort", -1000000, -1000000},
      {ShipMMG1::btPort, "btPort", 0, -250000},
      {ShipMMG1::btPort, "btPort", 1000000, 750000},
  };
  for (const Case& c : cases) EXPECT_EQ(c.rule(c.v), c.expect) << c.name << "(" << c.v << ")";
}

class ShipMMG1Test : public test::SceneFixture {
 protected:
  ShipMMG1* s = nullptr;
  Node* hull = nullptr;
  RigidBody* body = nullptr;
  crash* wreck = nullptr;

  // Each slider gets a node of its own. Order sliders use whole numbers, while those showing
  // actual values must not, since eased values are fractions such as 0.18.
  Slider* slider(float lo, float hi, bool whole) {
    auto* sl = scene.addComponent<Slider>(scene.createNode("slider"));
    sl->setMinValue(lo);
    sl->setMaxValue(hi);
    sl->setWholeNumbers(whole);
    return sl;
  }

  void SetUp() override {
    // The read-outs are compared as text, so the number format must not depend on the machine's
    // locale.
    NumberFormat::setLocale("en_US");
    hull = scene.createNode("single");
    s = scene.addComponent<ShipMMG1>(hull);
    s->ship = hull;
    s->player = true;
    s->rpmset = slider(-60, 60, true);
    s->rudderset = slider(-40, 40, true);
    s->bowThrusterset = slider(-1000000, 1000000, true);
    s->rpmsetactual = slider(-60, 60, false);
    s->rudderactual = slider(-40, 40, false);
    s->bowThrusteract = slider(-1000000, 1000000, false);
    s->speedact = slider(-100, 100, false);
    s->infotekst = scene.addComponent<Text>(scene.createNode("info"));
    s->bttext = scene.addComponent<Text>(scene.createNode("bt"));
    ShipMMG1* c = s;
    s->rpmset->onValueChanged.addListener([c](float) { c->changerpm(); });
    s->rudderset->onValueChanged.addListener([c](float) { c->changerudder(); });
    s->bowThrusterset->onValueChanged.addListener([c](float) { c->changeBowThruster(); });
    body = scene.addComponent<RigidBody>(hull);
    body->setUseGravity(false);
    scene.addComponent<BoxCollider>(hull)->size = {9, 6, 52.5f};
    wreck = scene.addComponent<crash>(hull);
    setTimeScale(1.0f);
    // Starting comes last, so that the component finds its sliders, texts, body and wreck part
    // already in place. The tests can then step at once, with a step of 0.02.
    scene.startPending();
  }
};

TEST_F(ShipMMG1Test, ButtonsMoveTheSliderAndTheOrder) {
  // The button takes the next notch and moves the slider, whose listener updates the order. Slider
  // and order must therefore agree after a press.
  s->rpmbuttonup();
  EXPECT_EQ(s->rpmset->value(), 10.0f);
  EXPECT_EQ(s->targetRpm, 10.0f);
  s->rudderbuttonsb();
  s->rudderbuttonsb();
  // The rudder slider is in degrees but the order is in radians: two presses give 20, stored as
  // about 0.349.
  EXPECT_NEAR(s->targetRudderAngle, 20.0f * kPi / 180.0f, 1e-6f);
  s->btbuttonport();
  EXPECT_EQ(s->targetbt, -250000.0f);
  s->rudderset->setValue(40);
  s->rudderbuttonsb();  // no notch above: left, order re-read
  EXPECT_EQ(s->rudderset->value(), 40.0f);
  EXPECT_NEAR(s->targetRudderAngle, 40.0f * kPi / 180.0f, 1e-6f);
}

TEST_F(ShipMMG1Test, OrdersEaseExponentially) {
  // Setting the targets directly bypasses the sliders and their whole numbers.
  s->targetRpm = 30.0f;
  s->targetRudderAngle = 0.5f;
  steps(1);
  // A step closes the gap to the order by step length times rate. From zero the gap is the whole
  // order, giving 30 × 0.02 × 0.3 = 0.18 for the revolutions and 0.5 × 0.02 × 2 = 0.02 for the
  // rudder.
  EXPECT_NEAR(s->rpm, 30.0f * 0.02f * 0.3f, 1e-5f);
  EXPECT_NEAR(s->rudderangle, 0.5f * 0.02f * 2.0f, 1e-6f);
  EXPECT_EQ(s->input()[slots::snpm], s->rpm);  // every step
  EXPECT_NEAR(s->rpmsetactual->value(), s->rpm, 1e-6f);
  EXPECT_NEAR(s->rudderactual->value(), s->rudderangle * kRad2Deg, 1e-4f);
}

TEST_F(ShipMMG1Test, ThrusterFadesWithSpeed) {
  struct Case {
    float u, share;
  };
  const float knot = 1.852f / 0.9f;  // u per unit of u · 0.9 / 1.852
  // The share falls linearly from 1 at rest to 0 at 3 knots, so 1.5 knots leaves half, or 125000.
  // It uses the size of the speed and stops at 0, which is why 5 knots astern gives nothing rather
  // than a negative force.
  for (const Case& c : std::vector<Case>{
           {0.0f, 1.0f}, {1.5f * knot, 0.5f}, {3.0f * knot, 0.0f}, {-5.0f * knot, 0.0f}}) {
    // Force and order are set equal so that easing has no gap to close, and the motion is reset
    // because the previous case's step changed it.
    s->bowThrusterForce = 250000.0f;
    s->targetbt = 250000.0f;
    s->u = c.u;
    s->v = s->r = 0.0f;
    steps(1);
    EXPECT_NEAR(s->bowThrusterInput(), 250000.0f * c.share, 1.0f) << c.u;
  }
  // The last case has a share of 0, yet the text still reads 2500%, so it does not follow the
  // faded input.
  EXPECT_EQ(s->bttext->text, "2500%");
}

TEST_F(ShipMMG1Test, ReadOutHasThreeLines) {
  s->u = 1.852f / 0.9f * 4.0f;
  steps(1);
  const std::string& t = s->infotekst->text;
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test.
  EXPECT_EQ(t.rfind("Sog: ", 0), 0u);
  EXPECT_NE(t.find(" kts\nHdg: 000.0 deg.\nROT: "), std::string::npos) << t;
  EXPECT_EQ(t.substr(t.size() - 8), " deg/min");
  // Two line breaks make three lines, with none after the last.
  EXPECT_EQ(std::count(t.begin(), t.end(), '\n'), 2);
}

TEST_F(ShipMMG1Test, WreckRuleUsesTheFasterOfTheTwoShips) {
  Node* other = scene.createNode("npc");
  other->setPosition({0, 0, 200});
  auto* npc = scene.addComponent<ShipMMGNPC>(other);
  auto* otherBody = scene.addComponent<RigidBody>(other);
  scene.startPending();
  // The other ship is switched off once started, so its speed stays what the case sets.
  npc->setEnabled(false);
  struct Case {
    float own, npcU;
    bool withShip, wrecks;
  };
  // The larger speed by size decides, and exactly 2.0 already counts as a wreck. In the last case
  // 2.2 astern outweighs the other ship's 1.0.
  const std::vector<Case> cases = {
      {1.9f, 0.0f, false, false},  // a wall at 1.9: no wreck
      {2.0f, 0.0f, false, true},
      {1.0f, 2.5f, true, true},  // a ship at 2.5: wreck though this one is slower
      {1.0f, 1.5f, true, false},
      {-2.2f, 1.0f, true, true},  // astern counts by its size
  };
  for (const Case& c : cases) {
    // A wreck disables the component and sets the flag, so both are restored before the next case.
    s->setEnabled(true);
    wreck->crashed = false;
    s->u = c.own;
    s->β = 0.0f;
    npc->u = c.npcU;
    Collision hit;
    hit.otherBody = c.withShip ? otherBody : nullptr;
    s->onCollisionEnter(hit);
    EXPECT_EQ(wreck->crashed, c.wrecks) << c.own << " " << c.npcU;
    EXPECT_EQ(s->enabled(), !c.wrecks);
    if (c.withShip) {
      // The other ship faces along z, and its body must carry its speed after the hit whether or
      // not a wreck followed.
      EXPECT_NEAR(otherBody->velocity().z, c.npcU, 1e-5f);
    }
  }
  // SetUp turned gravity off, so a wreck must have switched it on.
  EXPECT_TRUE(body->useGravity());
  EXPECT_EQ(s->rpmsetactual->value(), 0.0f);
}

TEST_F(ShipMMG1Test, PresetRevolutionsOfANonPlayerSetup) {
  Node* n = scene.createNode("preset");
  auto* p = scene.addComponent<ShipMMG1>(n);
  p->player = false;
  // The revolutions must be set before the start, which copies them into the order. Without that
  // copy the order would differ from 40 and easing would pull the preset away. This setup has no
  // sliders, so its start has to manage without them.
  p->rpm = 40.0f;
  scene.startPending();
  EXPECT_EQ(p->targetRpm, 40.0f);
  EXPECT_EQ(p->input()[slots::snpm], 40.0f);
}

}  // namespace
}  // namespace sh
