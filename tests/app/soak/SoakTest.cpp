#include "app/soak/Soak.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>

#include "platform/core/Scene.h"
#include "scene/GameScene.h"
#include "ship/ShipMMG.h"
#include "world/ShipMMG-NPC.h"

namespace sh {
namespace {

// A few simulated minutes of the whole game with the random player and the
// 100 extra ships: sound, with restarts, and nothing grows.
TEST(Soak, AShortSessionIsSound) {
  SoakOptions o;
  o.hours = 0.05;
  o.framesPerAction = 50;
  std::ostringstream progress;
  const SoakReport r = runSoak(o, progress);
  std::ostringstream summary;
  printSoakReport(summary, r);
  EXPECT_TRUE(r.ok()) << summary.str();
  EXPECT_GE(r.simulatedHours, 0.05);
  EXPECT_GT(r.restarts, 3) << summary.str();
  EXPECT_GE(r.ships, 101);
  EXPECT_NE(summary.str().find("soak: sound"), std::string::npos);
}

// The step check catches a state that is not finite and a ship that left the world.
TEST(Soak, TheCheckCatchesBrokenStates) {
  Scene scene;
  GameScene g = buildGameScene(scene);
  std::vector<std::string> faults;
  EXPECT_TRUE(checkShips(g, scene, faults));
  g.player.smmg->r = std::numeric_limits<float>::quiet_NaN();
  EXPECT_FALSE(checkShips(g, scene, faults));
  g.player.smmg->r = 0.0f;
  ASSERT_FALSE(g.traffic.ships.empty());
  g.traffic.ships[0].mmg->y = 1e6f;
  EXPECT_FALSE(checkShips(g, scene, faults));
  g.traffic.ships[0].mmg->y = 0.0f;
  g.traffic.ships[0].mmg->u = std::numeric_limits<float>::infinity();
  EXPECT_FALSE(checkShips(g, scene, faults));
  EXPECT_EQ(faults.size(), 3u);
}

}  // namespace
}  // namespace sh
