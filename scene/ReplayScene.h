#pragma once
// A headless game scene for a recorded run: the game built in play for the
// run's ship and place, preferences in memory, ready for a ReplayPlayer to
// restore the run's first keyframe into it.
#include "game/ReplayFile.h"
#include "scene/GameScene.h"

namespace sh {

GameScene buildReplayScene(Scene& scene, const ReplayScenario& scenario);

}  // namespace sh
