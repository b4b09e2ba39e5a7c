// Cost of one fixed step with N non-player ships under way: the model job,
// the autopilot, the current field and the physics step with its contact
// diff, together. The ships sail loops in their own 300 m cells of a grid, so
// the broadphase has N bodies to keep apart and no pair to resolve. The cost
// per ship should stay flat from 10 to 1000 ships (a dynamic AABB tree
// broadphase, no all-pairs work). The current field runs over the game's
// current map with a tide set, so every ship's current is looked up and eased
// and every wake drifts; BM_CurrentFieldStep times the field's own step alone.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "platform/core/FrameLoop.h"
#include "platform/physics/PhysicsWorld.h"
#include "scene/Traffic.h"
#include "world/DepthMap.h"
#include "world/ShipMMG-NPC.h"
#include "world/current.h"

namespace sh {
namespace {

struct Fleet {
  Scene scene;
  FrameLoop loop{scene};
  current* field = nullptr;
  // depth 0: none (deep water, the model as without depth); 1: the game's
  // map (the grid reaches far past it, so most ships are in open sea);
  // 2: every ship in water 1.5 times her draught.
  Fleet(int n, bool tide, int depth = 0) {
    Node* routes = scene.createNode("Traffic Routes");
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    for (int i = 0; i < n; ++i) {
      const Vec3 c(300.0f * (i % side), 0.0f, 300.0f * (i / side));
      TrafficShipPlan plan;
      plan.name = "NPC " + std::to_string(i);
      plan.model = "";  // no mesh: the benchmark measures the simulation only
      plan.rpm = 10.0f;
      plan.start = c + Vec3(-60, 0, -100);
      plan.route = {c + Vec3(-60, 0, 100), c + Vec3(60, 0, 100), c + Vec3(60, 0, -100),
                    c + Vec3(-60, 0, -100)};
      TrafficShip t = addTrafficShip(scene, routes, plan);
      if (depth == 1) t.mmg->depthmap = DepthMap::game();
      if (depth == 2) t.mmg->depthmap = DepthMap::uniform(1.5f * ShipMMGNPC::kDraught);
    }
    field = scene.addComponent<current>(scene.createNode("current"));
    if (tide) {
      field->currentmap = current::loadGameMap();
      field->currentset = 1.0f;
    }
    scene.time().setTimeScale(1.0f);
    scene.time().setFixedDeltaTime(0.02f);
    loop.runFixedSteps(250);  // under way and turning
  }
};

// Arg 1: the tide on (map and setting) or off (no map: the field only turns
// each ship's water motion into ground motion, as its first form did).
void BM_TrafficFixedStep(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  auto fleet = std::make_unique<Fleet>(n, state.range(1) != 0);
  for (auto _ : state) fleet->loop.runFixedSteps(1);
  state.SetComplexityN(n);
  state.counters["bodies"] = fleet->scene.physics().bodyCount();
  state.counters["contacts"] = fleet->scene.physics().contactPairCount();
}
BENCHMARK(BM_TrafficFixedStep)
    ->ArgsProduct({{1, 10, 100, 1000}, {0, 1}})
    ->ArgNames({"ships", "tide"})
    ->Unit(benchmark::kMicrosecond);

// The same with depth (arg 2: 0 none, 1 the game's map, 2 all in shallow water).
void BM_TrafficFixedStepDepth(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  auto fleet = std::make_unique<Fleet>(n, true, static_cast<int>(state.range(1)));
  for (auto _ : state) fleet->loop.runFixedSteps(1);
}
BENCHMARK(BM_TrafficFixedStepDepth)
    ->ArgsProduct({{1000}, {0, 1, 2}})
    ->ArgNames({"ships", "depth"})
    ->Unit(benchmark::kMicrosecond);

void BM_CurrentFieldStep(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  auto fleet = std::make_unique<Fleet>(n, state.range(1) != 0);
  for (auto _ : state) fleet->field->fixedUpdate();
}
BENCHMARK(BM_CurrentFieldStep)
    ->ArgsProduct({{1, 10, 100, 1000}, {0, 1}})
    ->ArgNames({"ships", "tide"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sh

BENCHMARK_MAIN();
