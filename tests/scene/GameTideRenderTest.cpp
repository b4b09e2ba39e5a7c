// The tide on screen: the predicted path reads on a bright day sea and at
// dusk, a ship holding station in a strong stream leaves its wake drifting
// off the ground track, and the sea state roughens each of the three water
// materials. Each run also saves its screenshots (tide-*.png).
#include <cmath>
#include <string>

#include "GameWindowFixture.h"
#include "camera/orbittarget.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderers.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Widget.h"
#include "ship/ShipMMG.h"
#include "world/current.h"

namespace sh {
namespace {

using test::Pixels;

class GameTideRenderTest : public test::GameWindowFixture {
 protected:
  void play() {
    open(1280, 720);
    game->startmenu.start->click();
    simulate(5);
    scene->time().setTimeScale(1.0f);
  }
  void dusk() {
    game->env.settings->skyMaterial = game->env.dusk;
    game->env.sun->setEulerAngles({8.0f, 250.0f, 0.0f});
    Light* l = game->env.sun->getComponent<Light>();
    l->intensity = 0.9f;
    l->colorTemperature = 2600.0f;
  }
};

// Pixels that differ by more than `by` between two frames (every other row and column).
int changed(const Pixels& a, const Pixels& b, float by) {
  int n = 0;
  for (int y = 0; y < a.h; y += 2)
    for (int x = 0; x < a.w; x += 2)
      if (glm::length(a.at(x, y) - b.at(x, y)) > by) ++n;
  return n;
}

// Spread of the brightness over a patch of sea below the ship.
float roughness(const Pixels& p) {
  double sum = 0.0, sq = 0.0;
  int n = 0;
  for (int y = 40; y < 200; y += 2)
    for (int x = 700; x < 1200; x += 2) {
      const Vec3 c = p.at(x, y);
      const double l = 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
      sum += l;
      sq += l * l;
      ++n;
    }
  const double mean = sum / n;
  return static_cast<float>(std::sqrt(std::max(0.0, sq / n - mean * mean)));
}

TEST_F(GameTideRenderTest, PredictedPathOfATurningShipReadsByDayAndAtDusk) {
  play();
  game->player.rpmset->setValue(60.0f);
  game->player.rudderset->setValue(35.0f);
  // From astern and above, so that the curve of the path shows.
  game->orbit->yDeg = 30.0f;
  game->orbit->desiredDistance = 45.0f;
  simulate(1500);
  showPredictedPath(game->track, true);
  for (const char* sky : {"day", "dusk"}) {
    SCOPED_TRACE(sky);
    if (std::string(sky) == "dusk") dusk();
    game->hud->setActive(false);
    game->track.prediction->setEnabled(false);
    const Pixels bare = renderAndRead();
    game->track.prediction->setEnabled(true);
    const Pixels shot = renderAndRead();
    EXPECT_GT(changed(bare, shot, 0.25f), 600) << "the path does not stand out";
    game->hud->setActive(true);
    renderAndRead(std::string("tide-path-") + sky + ".png");
  }
}

// Heading into a strong stream, slowed until she barely makes way over the
// ground: the history trail stays where she sailed, the wake streams away
// down-tide.
TEST_F(GameTideRenderTest, AShipHoldingStationInAStrongStream) {
  play();
  game->seaConditions.current->setValue(3.0f);
  showHistoryTrail(game->track, true);
  ShipMMG& s = *game->player.smmg;
  // Bows upstream.
  float dir = 0.0f, speed = 0.0f;
  ASSERT_TRUE(game->field->lookup(game->player.root->position(), dir, speed));
  s.ψ = (dir - 180.0f) * kDeg2Rad;
  game->player.rpmset->setValue(15.0f);
  simulate(1500);
  // Then slow to hold station: trim the order on the speed over ground ahead.
  game->player.rpmset->setValue(6.0f);
  for (int second = 0; second < 240; second += 2) {
    simulate(100);
    const float ahead = s.sog * std::cos(s.cog - s.ψ);
    const float order = game->player.rpmset->value() - std::round(ahead);
    game->player.rpmset->setValue(std::clamp(order, 0.0f, 75.0f));
  }
  // Stemming the tide: through the water faster than over the ground.
  EXPECT_LT(s.sog, 0.8f * s.stw);
  EXPECT_GT(s.stw, 0.8f);
  // Look down on her from astern, high enough to see the track and the wake.
  game->orbit->yDeg = 35.0f;
  game->orbit->desiredDistance = 70.0f;
  simulate(100);
  const auto& wake = game->track.wake->points;
  const auto& track = game->track.history->points;
  ASSERT_GT(wake.size(), 5u);
  ASSERT_GT(track.size(), 5u);
  // The wake left the ship with the water: its oldest point lies far down-tide
  // of where the ship has been.
  float nearest = 1e9f;
  for (const auto& p : track)
    nearest = std::min(nearest, glm::length(p.position - wake[wake.size() / 2].position));
  EXPECT_GT(nearest, 10.0f);
  renderAndRead("tide-holding-station.png");
}

TEST_F(GameTideRenderTest, TheSeaStateRoughensEveryWaterMaterial) {
  play();
  game->hud->setActive(false);
  auto* sea = game->env.sea->getComponent<MeshRenderer>();
  for (const MaterialPtr& m :
       {game->env.waternormal, game->env.watermedium, game->env.watertesselation}) {
    SCOPED_TRACE(m->name);
    sea->material = m;
    float last = -1.0f;
    for (float s : {0.0f, 3.0f, 9.0f}) {
      game->seaConditions.seastate->setValue(s);
      simulate(2);
      const Pixels p = renderAndRead("tide-sea-" + m->name + "-" + std::to_string(int(s)) + ".png");
      const float r = roughness(p);
      EXPECT_GT(r, last) << "sea state " << s;
      if (s == 0.0f) {
        EXPECT_LT(r, 0.02f) << "not glassy at 0";
      }
      if (s == 9.0f) {
        EXPECT_GT(r, 0.05f) << "not rough at 9";
      }
      last = r;
    }
  }
}

}  // namespace
}  // namespace sh
