// Cost of one second's round of the bridge interfaces with N other ships in
// range: the own ship's sentences and one AIS position report per ship
// (static data on the first round only, so the steady state is timed), built
// alone and built and sent as UDP datagrams to a loopback port where nothing
// listens. The round runs once a second of the game's clock in the frame
// update, never in a fixed step.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "game/NmeaOut.h"
#include "platform/core/FrameLoop.h"
#include "platform/net/UdpSender.h"
#include "scene/Traffic.h"

namespace sh {
namespace {

struct Fleet {
  Scene scene;
  FrameLoop loop{scene};
  NmeaOut* out = nullptr;
  explicit Fleet(int n) {
    Node* routes = scene.createNode("Traffic Routes");
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    for (int i = 0; i < n; ++i) {
      const Vec3 c(100.0f * (i % side), 0.0f, 100.0f * (i / side));
      TrafficShipPlan plan;
      plan.name = "NPC " + std::to_string(i);
      plan.model = "";
      plan.start = c;
      plan.route = {c + Vec3(0, 0, 100), c + Vec3(50, 0, 100)};
      addTrafficShip(scene, routes, plan);
    }
    out = scene.addComponent<NmeaOut>(scene.createNode("NmeaOut"));
    scene.time().setTimeScale(1.0f);
    scene.time().setFixedDeltaTime(0.02f);
    loop.runFixedSteps(50);
    out->fixRound();  // every ship's static data goes out with the first round
  }
};

void BM_NmeaFixRoundBuild(benchmark::State& state) {
  Fleet fleet(static_cast<int>(state.range(0)));
  size_t datagrams = 0;
  for (auto _ : state) {
    const auto d = fleet.out->fixRound();
    datagrams = d.size();
    benchmark::DoNotOptimize(d.data());
  }
  state.counters["datagrams"] = static_cast<double>(datagrams);
}
BENCHMARK(BM_NmeaFixRoundBuild)
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->ArgName("ships")
    ->Unit(benchmark::kMicrosecond);

void BM_NmeaFixRoundSend(benchmark::State& state) {
  Fleet fleet(static_cast<int>(state.range(0)));
  UdpSender sender;
  sender.open({0x7F000001u, 9}, false);  // the discard port: nothing listens
  for (auto _ : state)
    for (const std::string& d : fleet.out->fixRound()) sender.send(d);
}
BENCHMARK(BM_NmeaFixRoundSend)
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->ArgName("ships")
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sh

BENCHMARK_MAIN();
