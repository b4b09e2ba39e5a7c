// Frames of the game at 1280×720 (under Xvfb in CI): the whole frame and its
// split into CPU work (HUD input and the frame loop: fixed steps, the model
// jobs, components) and rendering (the scene, the HUD with ImGui, the swap).
// Without a display the benchmarks report an error and skip.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "game/ShipCatalogue.h"
#include "game/gamemanager.h"
#include "platform/hud/GameFrame.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Slider.h"
#include "platform/window/GameWindow.h"
#include "scene/GameScene.h"
#include "ship/ShipMMG.h"

namespace sh {
namespace {

struct Game {
  GameWindow window;
  std::unique_ptr<Scene> scene;
  std::unique_ptr<GameScene> game;
  std::unique_ptr<GameFrame> frame;
  bool ok = false;
  Game() {
    WindowOptions o;
    o.width = 1280;
    o.height = 720;
    o.vsync = false;
    if (!window.open(o)) return;
    scene = std::make_unique<Scene>();
    game = std::make_unique<GameScene>(buildGameScene(*scene));
    frame = std::make_unique<GameFrame>(window, *scene);
    // Under way with the rudder over, so every part of the step has work.
    game->player.rpmset->setValue(game->player.rpmset->maxValue());
    game->player.rudderset->setValue(20.0f);
    for (int i = 0; i < 100; ++i) frame->frame(1.0f / 50.0f);
    ok = true;
  }
};

Game& game() {
  static Game g;
  return g;
}

void BM_GameFrame(benchmark::State& state) {
  Game& g = game();
  if (!g.ok) {
    state.SkipWithError("no display for a GLES 3.0 window");
    return;
  }
  double sim = 0, scene = 0, hud = 0, swap = 0;
  for (auto _ : state) {
    g.frame->frame(1.0f / 50.0f);
    sim += g.frame->simulateMs;
    scene += g.frame->sceneMs;
    hud += g.frame->hudMs;
    swap += g.frame->swapMs;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["fps"] = benchmark::Counter(n, benchmark::Counter::kIsRate);
  state.counters["cpu_sim_ms"] = sim / n;
  state.counters["render_scene_ms"] = scene / n;
  state.counters["render_hud_ms"] = hud / n;
  state.counters["swap_ms"] = swap / n;
}
BENCHMARK(BM_GameFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

// The whole frame at each graphics quality (0 LOW, 1 MEDIUM, 2 HIGH), chosen
// with the settings button's handler as a player would.
void BM_GameFrameAtQuality(benchmark::State& state) {
  Game& g = game();
  if (!g.ok) {
    state.SkipWithError("no display for a GLES 3.0 window");
    return;
  }
  gamemanager& gm = *g.game->gm;
  gm.quality = (static_cast<int>(state.range(0)) + 2) % 3;
  gm.changewaterhq();
  for (int i = 0; i < 10; ++i) g.frame->frame(1.0f / 50.0f);
  double scene = 0;
  for (auto _ : state) {
    g.frame->frame(1.0f / 50.0f);
    scene += g.frame->sceneMs;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["fps"] = benchmark::Counter(n, benchmark::Counter::kIsRate);
  state.counters["render_scene_ms"] = scene / n;
  state.counters["triangles"] = static_cast<double>(g.window.renderer().triangles());
  gm.quality = 0;  // back to MEDIUM for the benchmarks that follow
  gm.changewaterhq();
}
BENCHMARK(BM_GameFrameAtQuality)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0)
    ->UseRealTime();

// The whole frame with the ship lying stopped at each location (0 Sea,
// 1 Port, 2 Lock), the orbit camera on her: what the port's and the lock's
// scenery cost against the open sea. Run after the others (it stops the ship).
void BM_GameFrameAtLocation(benchmark::State& state) {
  Game& g = game();
  if (!g.ok) {
    state.SkipWithError("no display for a GLES 3.0 window");
    return;
  }
  const Location& at = locations()[static_cast<size_t>(state.range(0))];
  PlayerShipRig& p = g.game->player;
  ShipMMG& ship = *p.smmg;
  p.rpmset->setValue(0.0f);
  p.rudderset->setValue(0.0f);
  const Vec3 berth = berthFor(at, *p.type);
  p.root->setPosition(berth);
  p.root->setRotation(yawRotation(at.sceneYaw));
  ship.x = berth.z;
  ship.y = berth.x;
  ship.ψ = at.ψ;
  ship.u = ship.v = ship.r = 0.0f;
  for (int i = 0; i < 60; ++i) g.frame->frame(1.0f / 50.0f);
  double scene = 0;
  for (auto _ : state) {
    g.frame->frame(1.0f / 50.0f);
    scene += g.frame->sceneMs;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["fps"] = benchmark::Counter(n, benchmark::Counter::kIsRate);
  state.counters["render_scene_ms"] = scene / n;
  state.counters["triangles"] = static_cast<double>(g.window.renderer().triangles());
  state.counters["draw_calls"] = static_cast<double>(g.window.renderer().drawCalls());
  state.SetLabel(std::string(at.option));
}
BENCHMARK(BM_GameFrameAtLocation)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0)
    ->UseRealTime();

void BM_SimulationOnly(benchmark::State& state) {
  Game& g = game();
  if (!g.ok) {
    state.SkipWithError("no display for a GLES 3.0 window");
    return;
  }
  for (auto _ : state) {
    g.frame->pollInput();
    g.frame->simulate(1.0f / 50.0f);
  }
}
BENCHMARK(BM_SimulationOnly)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace sh

BENCHMARK_MAIN();
