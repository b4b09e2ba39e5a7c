// Cost of one whole fixed step of the player ship: the frame around it, the
// helm slews, instruments and labels, the model job and the pose update, in a
// headless scene with the full rig (ship, models, helm HUD).
#include <benchmark/benchmark.h>

#include "platform/core/FrameLoop.h"
#include "platform/ui/Slider.h"
#include "scene/PlayerShip.h"
#include "ship/ShipMMG.h"

namespace {

void shipFixedStep(benchmark::State& state, const char* type, bool turning) {
  sh::Scene scene;
  sh::FrameLoop loop(scene);
  sh::PlayerShipRig rig = sh::buildPlayerShip(scene);
  scene.time().setTimeScale(0.1f);
  scene.time().setFixedDeltaTime(0.1f / 50.0f);
  scene.startPending();
  sh::selectShipType(rig, *sh::findShipType(type));
  if (rig.type->twinPanel) {
    rig.rpmBBset->setValue(rig.rpmBBset->maxValue());
    rig.rpmSBset->setValue(rig.rpmSBset->maxValue());
  } else {
    rig.rpmset->setValue(rig.rpmset->maxValue());
  }
  loop.runFixedSteps(5000);  // under way
  if (turning) rig.rudderset->setValue(35);
  for (auto _ : state) {
    loop.runFixedSteps(1);
    benchmark::DoNotOptimize(rig.smmg->ψ);
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_CargoStraight(benchmark::State& s) {
  shipFixedStep(s, "cargo", false);
}
void BM_CargoTurning(benchmark::State& s) {
  shipFixedStep(s, "cargo", true);
}
void BM_CruiseTurning(benchmark::State& s) {
  shipFixedStep(s, "cruise", true);
}
BENCHMARK(BM_CargoStraight);
BENCHMARK(BM_CargoTurning);
BENCHMARK(BM_CruiseTurning);

// The controller's fixedUpdate alone, without the frame around it.
void BM_ShipMMGFixedUpdateOnly(benchmark::State& state) {
  sh::Scene scene;
  sh::FrameLoop loop(scene);
  sh::PlayerShipRig rig = sh::buildPlayerShip(scene);
  scene.time().setTimeScale(0.1f);
  scene.time().setFixedDeltaTime(0.1f / 50.0f);
  scene.startPending();
  sh::selectShipType(rig, *sh::findShipType("cargo"));
  rig.rpmset->setValue(75);
  rig.rudderset->setValue(35);
  loop.runFixedSteps(5000);
  for (auto _ : state) {
    rig.smmg->fixedUpdate();
    benchmark::DoNotOptimize(rig.smmg->ψ);
  }
}
BENCHMARK(BM_ShipMMGFixedUpdateOnly);

}  // namespace

BENCHMARK_MAIN();
