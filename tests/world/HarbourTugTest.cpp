// Harbour tugs on the player ship: the force's lag, the turn each station
// gives pushing and pulling, and a ship whose tugs do nothing sailing exactly
// as one without them.
#include <gtest/gtest.h>

#include <cmath>

#include "ship/ShipRig.h"
#include "world/HarbourTug.h"

namespace sh {
namespace {

class HarbourTugTest : public test::ShipFixture {
 protected:
  // The large container ship's particulars (the catalogue's, at scale 2.22).
  void buildContainerShip() {
    build([](ShipMMG& s) { s.scale = 2.22f; });
    float* in = s->inputState.data();
    in[slots::d] = 0.262f;
    in[slots::D_p] = 0.157f;
    in[slots::C_b] = 0.7f;
    in[slots::B] = 1.0f;
  }
  HarbourTug* addTug(TugStation st, TugMode mode, float power) {
    HarbourTug* t = scene.addComponent<HarbourTug>(scene.createNode("tug"));
    t->type = findTugType("asd");
    t->order.station = st;
    t->order.mode = mode;
    t->order.bearingDeg = starboardSide(st) ? 90.0f : 270.0f;
    t->order.power = power;
    t->attach(s);
    t->setInService(true);
    return t;
  }
};

// One time constant after a step order the force has come 63 % of the way,
// at every time scale (the lag is exact for any step length).
TEST_F(HarbourTugTest, ForceFollowsItsOrderWithTheTypesTimeConstant) {
  buildContainerShip();
  HarbourTug* t = addTug(TugStation::ForwardPort, TugMode::Push, 1.0f);
  const float τ = t->type->timeConstant / kClockSecondsPerSimulatedSecond;
  for (float timeScale : {0.05f, 0.1f, 0.8f}) {
    t->setInService(true);
    const float dt = timeScale / 50.0f;
    const int n = static_cast<int>(std::lround(τ / dt));
    for (int i = 0; i < n; ++i) t->step(*s, dt);
    // n steps cover τ to within half a step.
    EXPECT_NEAR(t->force() / t->type->bollardPull, 1.0f - std::exp(-n * dt / τ), 1e-4f)
        << timeScale;
    EXPECT_NEAR(t->force() / t->type->bollardPull, 1.0f - std::exp(-1.0f), 0.01f);
    for (int i = 0; i < 20 * n; ++i) t->step(*s, dt);
    EXPECT_EQ(t->force(), t->type->bollardPull);
  }
}

struct TurnCase {
  TugStation station;
  TugMode mode;
  float turn;  // sign of the yaw rate: + the bow to starboard
  float sway;  // sign of the sway: + to starboard
};

// Square to the hull from rest: pushing moves the ship away from the tug,
// pulling toward it, and the end it works on swings that way.
TEST_F(HarbourTugTest, PushAndPullTurnTheShipTheWayTheyWork) {
  const TurnCase cases[] = {
      {TugStation::ForwardStarboard, TugMode::Push, -1, -1},
      {TugStation::ForwardStarboard, TugMode::Pull, +1, +1},
      {TugStation::ForwardPort, TugMode::Push, +1, +1},
      {TugStation::ForwardPort, TugMode::Pull, -1, -1},
      {TugStation::AftStarboard, TugMode::Push, +1, -1},
      {TugStation::AftStarboard, TugMode::Pull, -1, +1},
      {TugStation::AftPort, TugMode::Push, -1, +1},
      {TugStation::AftPort, TugMode::Pull, +1, -1},
  };
  buildContainerShip();
  setTimeScale(0.1f);
  HarbourTug* t = addTug(TugStation::ForwardPort, TugMode::Push, 1.0f);
  for (const TurnCase& c : cases) {
    s->u = s->v = s->r = 0.0f;
    s->x = s->y = s->ψ = 0.0f;
    t->order.station = c.station;
    t->order.mode = c.mode;
    t->order.bearingDeg = starboardSide(c.station) ? 90.0f : 270.0f;
    t->setInService(true);
    steps(500);  // ten simulated seconds, a hundred on the 1X clock
    const char* what = c.mode == TugMode::Push ? "push" : "pull";
    EXPECT_TRUE(t->onStation()) << static_cast<int>(c.station) << what;
    EXPECT_GT(s->r * c.turn, 1e-4f) << static_cast<int>(c.station) << what << " r " << s->r;
    // The ship's sway through her centre of gravity, in the ship's frame.
    EXPECT_GT(s->v * c.sway, 0.0f) << static_cast<int>(c.station) << what << " v " << s->v;
  }
}

// A tug standing by at no power and a ship with no tug at all sail the same
// track to the last bit.
TEST_F(HarbourTugTest, ATugAtNoPowerLeavesTheModelAsItIs) {
  buildContainerShip();
  setTimeScale(0.1f);
  ShipMMG* lone = s;
  const auto run = [&](ShipMMG& ship) {
    ship.u = 3.0f;
    ship.rpm = ship.orders.engine = 40.0f;
    ship.orders.rudder = 0.3f * kRad2Deg;
  };
  run(*lone);
  steps(300);
  const float x = lone->x, y = lone->y, ψ = lone->ψ, u = lone->u;

  lone->u = lone->v = lone->r = lone->x = lone->y = lone->ψ = 0.0f;
  lone->rudderangle = 0.0f;
  lone->rpm = 0.0f;
  HarbourTug* t = addTug(TugStation::AftPort, TugMode::Pull, 0.0f);
  run(*lone);
  steps(300);
  EXPECT_EQ(t->force(), 0.0f);
  EXPECT_EQ(lone->x, x);
  EXPECT_EQ(lone->y, y);
  EXPECT_EQ(lone->ψ, ψ);
  EXPECT_EQ(lone->u, u);
}

// A tug ordered to the other side goes round the end of the ship, never
// through the hull, and works only once it is there.
TEST_F(HarbourTugTest, ChangingSidesGoesRoundTheBow) {
  buildContainerShip();
  HarbourTug* t = addTug(TugStation::ForwardPort, TugMode::Push, 1.0f);
  t->setStation(TugStation::ForwardStarboard);
  EXPECT_FLOAT_EQ(t->order.bearingDeg, 90.0f);
  const HullFrame f = hullFrame(*s);
  bool onStationBefore = false;
  for (int i = 0; i < 5000; ++i) {
    t->step(*s, 0.002f);
    const Vec2 p = t->position();
    // Inside the hull's box is never visited.
    EXPECT_FALSE(std::fabs(p.x) < 0.5f * f.length && std::fabs(p.y) < 0.5f * f.beam) << i;
    if (t->onStation()) break;
    onStationBefore = onStationBefore || t->force() > 0.5f;
  }
  EXPECT_TRUE(t->onStation());
  EXPECT_GT(t->position().y, 0.0f);
  EXPECT_FALSE(onStationBefore);
}

}  // namespace
}  // namespace sh
