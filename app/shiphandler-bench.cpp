// The model bench. In a 1280×720 resizable window by default: the three
// slider-driven bench ships and the single-screw ShipMMG1 on the open sea,
// each with its panel. With --headless, no window: the bench ships sail for
// 60 simulated seconds at time scale 1 and their tracks are printed once per
// simulated second (t, x, y, ψ in degrees, u).
#include <cstdio>
#include <memory>

#include "app/bench/BenchScene.h"
#include "app/bench/BenchWindowScene.h"
#include "platform/core/CommandLine.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Math.h"
#include "platform/hud/GameFrame.h"
#include "platform/window/GameWindow.h"

using namespace sh;

namespace {

constexpr int kSeconds = 60;
constexpr int kStepsPerSecond = 50;  // at time scale 1 each step is 0.02 s

void printTrack(const char* name, float t, float x, float y, float ψ, float u) {
  std::printf("%-14s t=%5.1f  x=%9.2f  y=%9.2f  psi=%8.2f  u=%7.3f\n", name, t, x, y, ψ * kRad2Deg,
              u);
}

void printTracks(const BenchScene& b, float t) {
  const auto& m2 = b.copy2->motion();
  printTrack("ShipMMGcopy2", t, m2.x, m2.y, m2.ψ, m2.u);
  const auto& m3 = b.copy3->motion();
  printTrack("ShipMMGcopy3", t, m3.x, m3.y, m3.ψ, m3.u);
  const Vector8& X = b.vopy->state();
  printTrack("ShipMMGvopy", t, X[3], X[4], X[5], X[0]);
}

int runHeadless() {
  Scene scene;
  const BenchScene bench = buildBenchScene(scene);
  FrameLoop loop(scene);
  scene.time().setTimeScale(bench.vopy->ts);  // ShipMMGvopy imposes its ts every step
  scene.time().setFixedDeltaTime(bench.vopy->ts / 50.0f);
  loop.runFrame(0.0f);  // start the components; the presets reach the records
  printTracks(bench, 0.0f);
  for (int s = 1; s <= kSeconds; ++s) {
    loop.runFixedSteps(kStepsPerSecond);
    printTracks(bench, static_cast<float>(scene.time().fixedTime()));
  }
  return 0;
}

int runWindowed() {
  WindowOptions options;
  options.width = 1280;
  options.height = 720;
  options.title = "Shiphandler bench";
  options.vsync = true;
  return runInWindow(options, "shiphandler-bench", "; use --headless for the printed tracks",
                     [](Scene& scene) {
                       return std::make_shared<BenchWindowScene>(buildBenchWindowScene(scene));
                     });
}

}  // namespace

int main(int argc, char** argv) {
  bool headless = false;
  CLI::App app(
      "The model bench: in a window the bench ships on the open sea with their panels (drag to "
      "orbit, wheel to zoom, Escape quits).",
      "shiphandler-bench");
  app.add_flag("--headless", headless,
               "no window: print the bench ships' tracks for 60 simulated seconds");
  const int status = parseCommandLine(app, argc, argv);
  if (status >= 0) return status;
  return headless ? runHeadless() : runWindowed();
}
