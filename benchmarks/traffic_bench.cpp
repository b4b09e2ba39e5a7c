// Cost of one fixed step with N non-player ships under way: the model job,
// the autopilot, the current field and the physics step with its contact
// diff, together. The ships sail loops in their own 300 m cells of a grid, so
// the broadphase has N bodies to keep apart and no pair to resolve. The cost
// per ship should stay flat from 10 to 1000 ships (a dynamic AABB tree
// broadphase, no all-pairs work). The current field runs over the game's
// current map with a tide set, so every ship's current is looked up and eased
// and every wake drifts; BM_CurrentFieldStep times the field's own step alone,
// BM_TrafficFixedStepWind the step with a gusty wind on every ship.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "model/ExternalForce.h"
#include "model/Slots.h"
#include "platform/core/FrameLoop.h"
#include "platform/physics/PhysicsWorld.h"
#include "scene/Traffic.h"
#include "ship/DepthMap.h"
#include "ship/WindField.h"
#include "world/ShipMMG-NPC.h"
#include "world/TrafficRules.h"
#include "world/current.h"

namespace sh {
namespace {

struct Fleet {
  Scene scene;
  FrameLoop loop{scene};
  current* field = nullptr;
  TrafficRules* rules = nullptr;
  std::vector<ShipMMGNPC*> ships;
  // meeting: instead of the loops, groups of four ships 2.4 km apart run in
  // toward one point from north, east, south and west (every ship in a
  // head-on and two crossing encounters at once).
  // depth 0: none (deep water, the model as without depth); 1: the game's
  // map (the grid reaches far past it, so most ships are in open sea);
  // 2: every ship in water 1.5 times her draught.
  Fleet(int n, bool tide, bool keepRules = false, bool meeting = false, int depth = 0) {
    Node* routes = scene.createNode("Traffic Routes");
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    const int places = (n + 3) / 4,
              placeSide = static_cast<int>(std::ceil(std::sqrt(places * 1.0f)));
    for (int i = 0; i < n; ++i) {
      TrafficShipPlan plan;
      plan.name = "NPC " + std::to_string(i);
      plan.model = "";  // no mesh: the benchmark measures the simulation only
      plan.rpm = 10.0f;
      if (meeting) {
        const int place = i / 4;
        const Vec3 c(2400.0f * (place % placeSide), 0.0f, 2400.0f * (place / placeSide));
        const Vec3 from = c + 500.0f * headingVector(kPi * 0.5f * (i % 4) + 0.05f);
        plan.start = from;
        plan.route = {from + 20.0f * (c - from)};
      } else {
        const Vec3 c(300.0f * (i % side), 0.0f, 300.0f * (i / side));
        plan.start = c + Vec3(-60, 0, -100);
        plan.route = {c + Vec3(-60, 0, 100), c + Vec3(60, 0, 100), c + Vec3(60, 0, -100),
                      c + Vec3(-60, 0, -100)};
      }
      TrafficShip t = addTrafficShip(scene, routes, plan);
      if (depth == 1) t.mmg->depthmap = DepthMap::game();
      if (depth == 2) t.mmg->depthmap = DepthMap::uniform(1.5f * ShipMMGNPC::kDraught);
      ships.push_back(t.mmg);
    }
    field = scene.addComponent<current>(scene.createNode("current"));
    if (tide) {
      field->currentmap = current::loadGameMap();
      field->currentset = 1.0f;
    }
    if (keepRules) rules = scene.addComponent<TrafficRules>(scene.createNode("Rules of the Road"));
    scene.time().setTimeScale(1.0f);
    scene.time().setFixedDeltaTime(0.02f);
    if (meeting) {
      // Under way at once, so that the encounters begin in the first seconds.
      loop.runFixedSteps(1);
      for (ShipMMGNPC* s : ships) s->u = 0.506f * s->rpm;
    }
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

// The same fleet keeping the rules of the road: once a simulated second
// every ship looks round through the grid (each sees the few ships of the
// cells next to hers). Timed over whole seconds (50 steps) so that every
// look-round is in the figure; items_per_second is fixed steps per second.
void BM_TrafficRulesStep(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  auto fleet = std::make_unique<Fleet>(n, true, state.range(1) != 0, state.range(2) != 0);
  for (auto _ : state) fleet->loop.runFixedSteps(50);
  state.SetItemsProcessed(state.iterations() * 50);  // fixed steps
  int holding = 0;
  if (fleet->rules)
    for (const TrafficRules::Vessel& v : fleet->rules->vessels()) holding += v.alterations > 0;
  state.counters["altered"] = holding;
}
BENCHMARK(BM_TrafficRulesStep)
    ->ArgsProduct({{1000}, {0, 1}, {0, 1}})
    ->ArgNames({"ships", "rules", "meeting"})
    ->Unit(benchmark::kMillisecond);

// One look round by every ship alone (the fixed step runs it once a
// simulated second, so its share of a step is this over 50 at time scale 1).
void BM_TrafficRulesDecide(benchmark::State& state) {
  auto fleet =
      std::make_unique<Fleet>(static_cast<int>(state.range(0)), true, true, state.range(1) != 0);
  for (auto _ : state) fleet->rules->decide();
}
BENCHMARK(BM_TrafficRulesDecide)
    ->ArgsProduct({{1000}, {0, 1}})
    ->ArgNames({"ships", "meeting"})
    ->Unit(benchmark::kMicrosecond);

// The same with depth (arg 2: 0 none, 1 the game's map, 2 all in shallow water).
void BM_TrafficFixedStepDepth(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  auto fleet = std::make_unique<Fleet>(n, true, false, false, static_cast<int>(state.range(1)));
  for (auto _ : state) fleet->loop.runFixedSteps(1);
}
BENCHMARK(BM_TrafficFixedStepDepth)
    ->ArgsProduct({{1000}, {0, 1, 2}})
    ->ArgNames({"ships", "depth"})
    ->Unit(benchmark::kMicrosecond);

// The same in a gusty 25 kn wind over every ship (arg 1: 0 calm, 1 wind):
// each ship's relative wind and Isherwood load, the gusts once a step.
void BM_TrafficFixedStepWind(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  auto fleet = std::make_unique<Fleet>(n, true);
  if (state.range(1) != 0) {
    auto wind = std::make_shared<WindField>(WindSetting{250.0f, 25.0f, true, 5});
    for (ShipMMGNPC* s : fleet->ships) s->wind = wind;
    fleet->loop.runFixedSteps(50);
  }
  for (auto _ : state) fleet->loop.runFixedSteps(1);
}
BENCHMARK(BM_TrafficFixedStepWind)
    ->ArgsProduct({{1000}, {0, 1}})
    ->ArgNames({"ships", "wind"})
    ->Unit(benchmark::kMicrosecond);

// The wind's own share of that step: the gusts once, then each ship's
// relative wind, load and rates, for 1000 ships on headings all round.
void BM_WindOnShips(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  WindField field(WindSetting{250.0f, 25.0f, true, 5});
  std::vector<ShipWind> ships(static_cast<size_t>(n));
  const mmg::Windage windage{108.0f, 18.0f, 300.0f, 1000.0f, 300.0f, 140.0f, 55.0f, 2.0f};
  const ModelFrame frame{0.4f, 2.0576f};
  float out[slots::kOutput] = {};
  double t = 0.0;
  for (auto _ : state) {
    const TrueWind& w = field.at(t += 0.02);
    for (int i = 0; i < n; ++i) {
      const float ψ = 0.0063f * static_cast<float>(i);
      const Vec3 ahead = headingVector(ψ);
      const mmg::ExternalForce f =
          ships[static_cast<size_t>(i)].load(w, 2.0f * ahead, ahead, windage, frame);
      mmg::addExternalNpc(f, out);
    }
    benchmark::DoNotOptimize(out);
  }
}
BENCHMARK(BM_WindOnShips)->Arg(1000)->ArgName("ships")->Unit(benchmark::kMicrosecond);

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
