#include "scene/ReplayScene.h"

namespace sh {

GameScene buildReplayScene(Scene& scene, const ReplayScenario& scenario) {
  GameStart start;
  start.location = scenario.location;
  start.ship = scenario.ship;
  return buildGameScene(scene, GameSceneOptions{}, start);
}

}  // namespace sh
