// The scene renderer at 1280×720 (under Xvfb in CI): the open sea with one
// ship seen from where a restart puts the camera, per water quality (0 LOW,
// 1 MEDIUM with the planar reflection, 2 HIGH with waves), and the six ship
// models together. Each iteration is one renderScene, finished on the GPU.
// Without a display the benchmarks report an error and skip.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/core/FrameLoop.h"
#include "platform/render/PlanarReflection.h"
#include "platform/render/Renderers.h"
#include "platform/window/GameWindow.h"
#include "scene/Environment.h"
#include "scene/SeaLocation.h"
#include "scene/ShipModels.h"

namespace sh {
namespace {

const Vec3 kStart(734.2f, 0.0f, -1148.0f);

struct View {
  GameWindow window;
  std::unique_ptr<Scene> scene;
  Environment env;
  bool ok = false;
  View() {
    WindowOptions o;
    o.width = 1280;
    o.height = 720;
    o.vsync = false;
    o.title = "render bench";
    window.finishAfterScene = true;  // the iteration time is the scene's, the GPU included
    if (!window.open(o)) return;
    scene = std::make_unique<Scene>();
    env = buildEnvironment(*scene);
    buildSeaLocation(*scene);
    Node* cam = scene->createNode("Main Camera");
    scene->addComponent<Camera>(cam);
    scene->setMainCamera(cam);
    cam->setPosition(kStart + Vec3(20, 20, 50));
    cam->lookAt(kStart);
    ok = true;
  }
  void quality(int q) {
    MaterialPtr m[] = {env.waternormal, env.watermedium, env.watertesselation};
    env.sea->getComponent<MeshRenderer>()->material = m[q];
    env.reflection->setEnabled(q != 0);
    env.dynamic->setActive(q != 0);
  }
};

View& view() {
  static View v;
  return v;
}

void BM_SeaWithOneShip(benchmark::State& state) {
  View& v = view();
  if (!v.ok) {
    state.SkipWithError("no display with GLES 3.0");
    return;
  }
  static Node* ship = nullptr;
  if (!ship) {
    ship = v.scene->createNode("ship");
    ship->setPosition(kStart);
    buildShipModel(*v.scene, ship, "cargo");
  }
  ship->setActive(true);
  v.quality(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    v.window.beginFrame();
    v.window.renderScene(*v.scene);
    v.window.swap();
    state.SetIterationTime(v.window.lastRenderMs() / 1000.0);
  }
  ship->setActive(false);
}
BENCHMARK(BM_SeaWithOneShip)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_SixShipModels(benchmark::State& state) {
  View& v = view();
  if (!v.ok) {
    state.SkipWithError("no display with GLES 3.0");
    return;
  }
  static bool built = false;
  if (!built) {
    const char* keys[] = {"supply", "cargo", "battleship", "bulker", "ulcc", "cruise"};
    for (int i = 0; i < 6; ++i) {
      Node* holder = v.scene->createNode("models");
      holder->setPosition(kStart + Vec3(-40.0f + 16.0f * i, 0, 0));
      buildShipModel(*v.scene, holder, keys[i]);
    }
    built = true;
  }
  v.quality(1);
  for (auto _ : state) {
    v.window.beginFrame();
    v.window.renderScene(*v.scene);
    v.window.swap();
    state.SetIterationTime(v.window.lastRenderMs() / 1000.0);
  }
}
BENCHMARK(BM_SixShipModels)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sh

BENCHMARK_MAIN();
