// The tidal current field: the map lookup and its edges, the easing toward
// the map's current, the drift of ships and wakes, the predicted path and the
// field following the camera.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/render/Renderers.h"
#include "ship/ShipMMG.h"
#include "support/SceneFixture.h"
#include "world/ShipMMG-NPC.h"
#include "world/current.h"

namespace sh {
namespace {

// A 1024×1024 map of one colour: red = direction / 360, green = speed fraction.
TexturePtr uniformMap(float directionDeg, float green) {
  auto map = std::make_shared<Texture>(current::kMapSize, current::kMapSize,
                                       Color(directionDeg / 360.0f, green, 0.0f, 1.0f));
  map->repeat = false;
  return map;
}

// The direction a map pixel really holds after 8-bit quantisation.
float mapDirection(const Texture& map) {
  return map.getPixel(0, 0).r * 360.0f;
}

class CurrentTest : public test::SceneFixture {
 protected:
  // A non-player ship at rest (no engine order) and the field over `map`.
  current* field(TexturePtr map, float set) {
    auto* f = scene.addComponent<current>(scene.createNode("current"));
    f->currentmap = std::move(map);
    f->currentset = set;
    return f;
  }
};

TEST(CurrentMapLookup, PixelEdgesAndFarPositionsClampToTheSquare) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    float coordinate;
    int pixel;
  } cases[] = {{1000.0f, 1023}, {-1000.0f, 0}, {0.0f, 511},   {999.0f, 1022},
               {-999.0f, 0},    {-1148.0f, 0}, {1e30f, 1023}, {-1e30f, 0},
               {inf, 1023},     {-inf, 0},     {nan, 0},      {2500.0f, 1023}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.coordinate);
    EXPECT_EQ(current::pixelIndex(c.coordinate), c.pixel);
  }
}

TEST_F(CurrentTest, WithoutCurrentGroundEqualsWater) {
  Node* p = scene.createNode("ship");
  p->setPosition({734.2f, 0, -1148});
  auto* player = scene.addComponent<ShipMMG>(p);
  player->ship = p;
  player->player = true;
  Node* n = scene.createNode("npc");
  n->setPosition({100, 0, 50});
  n->setEulerAngles({0, 120, 0});
  auto* npc = scene.addComponent<ShipMMGNPC>(n);
  npc->rpm = 10.0f;
  npc->currentspeed = 1.5f;  // eases away to the map's 0 · currentset
  Node* inactive = scene.createNode("hidden");
  scene.addComponent<ShipMMGNPC>(inactive);
  inactive->setActive(false);
  auto* f = field(uniformMap(90.0f, 1.0f), 0.0f);
  setTimeScale(1.0f);
  player->u = 7.0f;
  steps(200);
  ASSERT_EQ(f->mmg, player);
  ASSERT_EQ(f->mmgnpc.size(), 1u);  // only active ships are bound
  EXPECT_GT(npc->stw, 0.3f);
  EXPECT_EQ(npc->currentspeed, 0.0f);
  EXPECT_NEAR(npc->sog, npc->stw, 1e-4f);
  EXPECT_NEAR(npc->cog, npc->ctw, 1e-4f);
  EXPECT_NEAR(player->sog, player->stw, 1e-4f);
  EXPECT_NEAR(player->cog, player->ctw, 1e-4f);
  EXPECT_FLOAT_EQ(npc->x, n->position().z);
  EXPECT_FLOAT_EQ(npc->y, n->position().x);
  EXPECT_FLOAT_EQ(player->x, p->position().z);
}

// Ebb keeps the map's vector, flood reverses it: red 0.25 flows east on the
// ebb and west on the flood, and a stopped ship drifts with it.
TEST_F(CurrentTest, TheSignOfTheSettingChoosesEbbOrFlood) {
  struct Case {
    float set;
    float east;  // expected sign of the drift in X
  } cases[] = {{2.0f, 1.0f}, {-2.0f, -1.0f}};
  for (const Case& c : cases) {
    Scene s;
    FrameLoop loop{s};
    s.time().setTimeScale(1.0f);
    s.time().setFixedDeltaTime(0.02f);
    Node* n = s.createNode("npc");
    auto* ship = s.addComponent<ShipMMGNPC>(n);
    auto* f = s.addComponent<current>(s.createNode("current"));
    f->currentmap = uniformMap(90.0f, 1.0f);
    f->currentset = c.set;
    loop.runFixedSteps(1);
    ship->currentdir = mapDirection(*f->currentmap);  // skip the turn toward it
    loop.runFixedSteps(200);                          // 4 s: the speed has eased to ±2
    SCOPED_TRACE(c.set);
    EXPECT_NEAR(ship->currentspeed, c.set, 1e-4f);
    const float x0 = n->position().x;
    loop.runFixedSteps(50);
    EXPECT_NEAR(n->position().x - x0, c.east * 2.0f, 0.02f);  // 2 units in one second
    EXPECT_NEAR(ship->sog, 2.0f, 1e-3f);
    EXPECT_NEAR(ship->cog, c.east * kPi / 2, 0.02f);
    EXPECT_FLOAT_EQ(ship->y, n->position().x);
  }
}

// The easing runs at 25° and 1.25 units per simulated second at any time
// scale; the direction is a plain number, so 350° → 10° goes back through 180°.
TEST_F(CurrentTest, EasingRatesPerSimulatedSecondAtAnyTimeScale) {
  for (float scale : {1.0f, 0.1f, 2.0f}) {
    Scene s;
    FrameLoop loop{s};
    s.time().setTimeScale(scale);
    s.time().setFixedDeltaTime(scale / 50.0f);
    auto* ship = s.addComponent<ShipMMGNPC>(s.createNode("npc"));
    auto* f = s.addComponent<current>(s.createNode("current"));
    f->currentmap = uniformMap(10.0f, 1.0f);
    f->currentset = 2.0f;
    loop.runFixedSteps(1);
    ship->currentdir = 350.0f;
    ship->currentspeed = 2.0f;
    f->currentset = -2.0f;
    const int perSecond = static_cast<int>(std::lround(50.0f / scale));  // fixed steps
    SCOPED_TRACE(scale);
    float lowest = 360.0f, afterOneSecond = 0.0f;
    std::vector<float> speeds;  // every 0.8 s for 4 s
    for (int t = 1; t <= 16 * perSecond; ++t) {
      loop.runFixedSteps(1);
      lowest = std::min(lowest, ship->currentdir);
      EXPECT_LE(ship->currentdir, 350.0f);
      if (t == perSecond) afterOneSecond = ship->currentdir;
      if (t % (perSecond * 4 / 5) == 0 && speeds.size() < 5) speeds.push_back(ship->currentspeed);
    }
    const float target = mapDirection(*f->currentmap);
    EXPECT_NEAR(afterOneSecond, 325.0f, 0.01f);  // 25° back, not across north
    EXPECT_FLOAT_EQ(lowest, target);
    EXPECT_FLOAT_EQ(ship->currentdir, target);
    ASSERT_EQ(speeds.size(), 5u);
    EXPECT_NEAR(speeds[0], 1.0f, 1e-3f);   // 0.8 s at 1.25/s
    EXPECT_NEAR(speeds[1], 0.0f, 1e-3f);   // through 0 at 1.6 s
    EXPECT_NEAR(speeds[2], -1.0f, 1e-3f);  // linearly on
    EXPECT_NEAR(speeds[3], -2.0f, 1e-3f);  // and held at the target
    EXPECT_NEAR(speeds[4], -2.0f, 1e-3f);
  }
}

// Start-up turns the player's current direction to the map's at once and
// leaves its speed; a restart's start-up binds ships activated since.
TEST_F(CurrentTest, StartupSetsThePlayersDirectionAndRebindsTheLists) {
  Node* p = scene.createNode("ship");
  auto* player = scene.addComponent<ShipMMG>(p);
  player->ship = p;
  player->currentspeed = 0.7f;
  Node* later = scene.createNode("later");
  scene.addComponent<ShipMMGNPC>(later);
  later->setActive(false);
  Node* wake = scene.createNode("wake");
  scene.addComponent<TrailRenderer>(wake);
  wake->setActive(false);
  auto* line = scene.addComponent<LineRenderer>(scene.createNode("Line"));
  auto* f = field(uniformMap(200.0f, 0.5f), 1.0f);
  f->prediction = line;
  scene.startPending();
  EXPECT_FLOAT_EQ(player->currentdir, mapDirection(*f->currentmap));
  EXPECT_FLOAT_EQ(player->currentspeed, 0.7f);
  EXPECT_EQ(line->positions.size(), 15u);
  EXPECT_EQ(f->mmgnpc.size(), 0u);
  EXPECT_EQ(f->trails.size(), 0u);
  later->setActive(true);
  wake->setActive(true);
  f->startup();
  EXPECT_EQ(f->mmgnpc.size(), 1u);
  EXPECT_EQ(f->trails.size(), 1u);
}

// A wreck is not drifted but still served; a ship whose node has been
// deactivated since the start-up is drifted all the same (its controller is
// still enabled); without a map every ship keeps the current it had.
TEST_F(CurrentTest, TheEnabledFlagNotTheNodeDecidesTheDrift) {
  Node* wreckNode = scene.createNode("wreck");
  auto* wreck = scene.addComponent<ShipMMGNPC>(wreckNode);
  Node* hiddenNode = scene.createNode("hidden");
  auto* hidden = scene.addComponent<ShipMMGNPC>(hiddenNode);
  field(nullptr, 3.0f);
  setTimeScale(1.0f);
  steps(1);
  wreck->setEnabled(false);
  hiddenNode->setActive(false);
  for (ShipMMGNPC* s : {wreck, hidden}) {
    s->currentspeed = 2.0f;
    s->currentdir = 90.0f;
  }
  steps(50);
  EXPECT_NEAR(wreckNode->position().x, 0.0f, 1e-6f);
  EXPECT_NEAR(wreck->sog, 2.0f, 1e-4f);
  EXPECT_NEAR(wreck->cog, kPi / 2, 1e-4f);
  EXPECT_NEAR(hiddenNode->position().x, 2.0f, 1e-3f);
  EXPECT_FLOAT_EQ(hidden->currentspeed, 2.0f);
  EXPECT_FLOAT_EQ(hidden->currentdir, 90.0f);
}

// Wakes drift with the player's current; an empty trail stays empty; the
// history trail never moves, even in a strong current.
TEST_F(CurrentTest, WakesDriftAndTheHistoryTrailStaysOnTheGround) {
  Node* p = scene.createNode("ship");
  auto* player = scene.addComponent<ShipMMG>(p);
  player->ship = p;
  auto* wake = scene.addComponent<TrailRenderer>(scene.createNode("wake"));
  auto* empty = scene.addComponent<TrailRenderer>(scene.createNode("empty"));
  auto* history = scene.addComponent<TrailRenderer>(scene.createNode("Trail", p));
  auto* f = field(uniformMap(0.0f, 1.0f), 3.0f);
  f->history = history;
  wake->emitting = empty->emitting = history->emitting = false;
  setTimeScale(1.0f);
  steps(1);
  player->currentspeed = 3.0f;
  player->currentdir = mapDirection(*f->currentmap);
  wake->points = {{{5, 0, 5}, 0.0}, {{6, 0, 9}, 0.0}};
  history->points = {{{1, 0, 1}, 0.0}, {{2, 0, 2}, 0.0}};
  steps(50);
  EXPECT_NEAR(wake->points[0].position.z, 8.0f, 1e-3f);  // 3 units north in one second
  EXPECT_NEAR(wake->points[1].position.z, 12.0f, 1e-3f);
  EXPECT_NEAR(wake->points[1].position.x, 6.0f, 1e-4f);
  EXPECT_TRUE(empty->points.empty());
  EXPECT_EQ(history->points[0].position, Vec3(1, 0, 1));
  EXPECT_EQ(history->points[1].position, Vec3(2, 0, 2));
  EXPECT_NEAR(p->position().z, 3.0f, 1e-3f);  // the ship itself drifted
}

// The prediction: point 0 half a unit above the ship, one second per leg,
// the heading of each leg taken at its middle.
TEST_F(CurrentTest, PredictedPathStraightAndTurning) {
  struct Case {
    float r;
  } cases[] = {{0.0f}, {0.05f}};
  for (const Case& c : cases) {
    Scene s;
    FrameLoop loop{s};
    s.time().setTimeScale(1.0f);
    s.time().setFixedDeltaTime(0.02f);
    Node* p = s.createNode("ship");
    p->setPosition({10, 0, 20});
    auto* player = s.addComponent<ShipMMG>(p);
    player->ship = p;
    auto* line = s.addComponent<LineRenderer>(s.createNode("Line", p));
    auto* f = s.addComponent<current>(s.createNode("current"));
    f->prediction = line;
    loop.runFixedSteps(1);
    player->setEnabled(false);  // hold its motion as set here; it is not drifted either
    player->stw = 4.0f;
    player->ctw = 0.3f;
    player->r = c.r;
    player->currentspeed = 1.0f;
    player->currentdir = 90.0f;
    loop.runFixedSteps(1);
    SCOPED_TRACE(c.r);
    const auto& pts = line->positions;
    ASSERT_EQ(pts.size(), 15u);
    EXPECT_EQ(pts[0], Vec3(10, 0.5f, 20));
    const Vec3 cv = headingVector(kPi / 2);
    for (int k = 1; k < 15; ++k) {
      const Vec3 leg = 4.0f * headingVector(0.3f + 0.5f * c.r + c.r * (k - 1)) + cv;
      EXPECT_NEAR(glm::length(pts[k] - pts[k - 1] - leg), 0.0f, 1e-4f) << k;
    }
  }
}

// The field's node stays under the camera: a camera 250 units straight above
// it (more than 200 away) pulls it to the camera's X and Z at height 0.
TEST_F(CurrentTest, TheFieldFollowsTheCamera) {
  Node* holder = scene.createNode("Current");
  Node* child = scene.createNode("carrier", holder);
  scene.addComponent<current>(child);
  holder->setPosition({0, 5, 0});
  Node* cam = scene.createNode("Main Camera");
  scene.setMainCamera(cam);
  cam->setPosition({0, 255, 0});  // straight above: the height counts
  steps(1);
  EXPECT_EQ(holder->position(), Vec3(0, 0, 0));
  cam->setPosition({300, 250, -40});
  steps(1);
  EXPECT_EQ(holder->position(), Vec3(300, 0, -40));
  cam->setPosition({350, 20, -40});  // 53 away: stays
  steps(1);
  EXPECT_EQ(holder->position(), Vec3(300, 0, -40));
}

}  // namespace
}  // namespace sh
