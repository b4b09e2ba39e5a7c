#pragma once
// A long headless session of the whole game: the game scene on the null face
// with 100 extra non-player ships, driven by a scripted random player (helm
// orders, thruster, time-panel steps, pause, the settings panel, camera
// modes, restarts at every location with every ship type). After every fixed
// step every ship's state is checked (finite, inside the world); resident
// memory and the scene's node and component counts are sampled and must not
// grow. Behind app/shiphandler-soak and its short run in the tests.
#include <ostream>
#include <string>
#include <vector>

namespace sh {

class Scene;
struct GameScene;

struct SoakOptions {
  double hours = 0.05;  // simulated hours to run
  unsigned seed = 1;
  int extraShips = 100;
  // Random-player actions are this many frames (of 1/50 s) apart on average.
  int framesPerAction = 150;
};

struct SoakReport {
  double simulatedHours = 0.0;
  long steps = 0, frames = 0, actions = 0, restarts = 0, contacts = 0;
  int ships = 0;  // checked each step, the player's included
  long rssStartKb = 0, rssEndKb = 0, rssPeakKb = 0;
  size_t nodesStart = 0, nodesEnd = 0, componentsStart = 0, componentsEnd = 0;
  double realSeconds = 0.0;
  std::vector<std::string> faults;  // empty when the session was sound
  bool ok() const { return faults.empty(); }
};

// The check of one step: every ship finite and within the world; faults are
// appended (at most a few, then the run stops). Exposed for the tests.
bool checkShips(const GameScene& game, const Scene& scene, std::vector<std::string>& faults);

SoakReport runSoak(const SoakOptions& options, std::ostream& progress);
void printSoakReport(std::ostream& out, const SoakReport& r);

}  // namespace sh
