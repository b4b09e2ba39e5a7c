// Cost of the manoeuvring model: one evaluation of each variant called
// directly, and one controller step's job (a parallel-for over the record's
// slots in one batch) through the job system inline and on worker threads.
#include <benchmark/benchmark.h>

#include <array>

#include "DoubleReference.h"

#include "bench/ShipMMG copy 2.h"
#include "bench/ShipMMG copy.h"
#include "bench/ShipMMG1.h"
#include "bench/ShipMMGcopy 3.h"
#include "model/Mmg.h"
#include "model/MmgVariants.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Scene.h"
#include "platform/jobs/JobSystem.h"
#include "ship/ShipMMG.h"
#include "world/ShipMMG-NPC.h"

using namespace sh;

namespace {

// A ship under way in a turn, screws ahead.
std::array<float, slots::kPlayerInput> playerInput() {
  std::array<float, slots::kPlayerInput> in{};
  in[slots::u] = 0.8f;
  in[slots::v] = -0.03f;
  in[slots::r] = 0.02f;
  in[slots::scale] = 0.78f;
  in[slots::bowThrusterForce] = 10.0f;
  in[slots::ψ] = 1.2f;
  in[slots::δ] = 0.3f;
  in[slots::npm] = 9.0f;
  in[slots::X_T] = 50.0f;
  in[slots::d] = 0.3f;
  in[slots::D_p] = 0.216f;
  in[slots::A_R] = 0.0539f;
  in[slots::C_b] = 0.81f;
  in[slots::B] = 1.27f;
  in[slots::npm2] = 9.0f;
  in[slots::y_P] = 3.0f;
  return in;
}

std::array<float, slots::kNpcInput> shortInput() {
  std::array<float, slots::kNpcInput> in{};
  in[slots::su] = 0.8f;
  in[slots::sv] = -0.03f;
  in[slots::sr] = 0.02f;
  in[slots::sψ] = 1.2f;
  in[slots::sδ] = 0.3f;
  in[slots::snpm] = 9.0f;
  return in;
}

// The fixed-input record of ShipMMGcopy3 at its scale of 7.5: the non-player
// particulars, with copy3's own η (D_p / H_R, both scaled).
std::array<float, slots::kFixedInput> fixedInput() {
  mmg::Particulars p = mmg::core::kNpcParticulars;
  p.η = 0.6261f;
  const mmg::Hull hull{p.L_pp, 9.525f, p.d, 1397.42f, p.x_G, 0.81f, p.D_p, 2.5875f, p.A_R};
  std::array<float, slots::kFixedInput> f{};
  mmg::packFixedInput(hull, p, mmg::kKvlcc2, f.data());
  return f;
}

// The jobs the controllers schedule, as the controllers declare them: one
// evaluation per batch.
using PlayerJob = ShipMMG::MmgJob;
using NpcJob = ShipMMGNPC::MmgJob;
using SingleScrewJob = ShipMMG1::MmgJob;
using Copy2Job = ShipMMGcopy2::mmg;
using Copy3Job = ShipMMGcopy3::mmg;

// ---- one evaluation, called directly -------------------------------------

void BM_Player(benchmark::State& state) {
  auto in = playerInput();
  std::array<float, slots::kOutput> out{};
  for (auto _ : state) {
    mmg::evaluatePlayer(in.data(), out.data());
    benchmark::DoNotOptimize(out);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Player);

// The same equations in plain double precision, the same inputs.
void BM_PlayerDoubleReference(benchmark::State& state) {
  std::array<double, slots::kPlayerInput> in{};
  const auto f = playerInput();
  for (size_t i = 0; i < in.size(); ++i) in[i] = f[i];
  std::array<double, slots::kOutput> out{};
  for (auto _ : state) {
    reference::evaluatePlayerDouble(in.data(), out.data());
    benchmark::DoNotOptimize(out);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PlayerDoubleReference);

void BM_Npc(benchmark::State& state) {
  auto in = shortInput();
  std::array<float, slots::kOutput> out{};
  for (auto _ : state) {
    mmg::evaluateNpc(in.data(), 10.0f, out.data());
    benchmark::DoNotOptimize(out);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Npc);

void BM_SingleScrew(benchmark::State& state) {
  auto in = shortInput();
  std::array<float, slots::kOutput> out{};
  for (auto _ : state) {
    mmg::evaluateSingleScrew(in.data(), 10.0f, out.data());
    benchmark::DoNotOptimize(out);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_SingleScrew);

void BM_Copy2(benchmark::State& state) {
  auto in = shortInput();
  std::array<float, slots::kBench> out{};
  for (auto _ : state) {
    mmg::evaluateCopy2(in.data(), out.data());
    benchmark::DoNotOptimize(out);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Copy2);

void BM_Copy3(benchmark::State& state) {
  auto in = shortInput();
  auto fixed = fixedInput();
  std::array<float, slots::kBench> out{};
  for (auto _ : state) {
    mmg::evaluateCopy3(in.data(), fixed.data(), out.data());
    benchmark::DoNotOptimize(out);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Copy3);

void BM_Vopy(benchmark::State& state) {
  std::array<float, 8> X{0.8f, -0.03f, 0.02f, 10.0f, 5.0f, 1.2f, 0.3f, 9.0f}, dX{};
  mmg::VopyIntermediates w{};
  for (auto _ : state) {
    mmg::evaluateVopy(mmg::kKvlcc2, mmg::core::kCopy2Particulars, X.data(), dX.data(), &w);
    benchmark::DoNotOptimize(dX);
    benchmark::DoNotOptimize(w);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Vopy);

// ShipMMGvopy's own derivative function, fields and Vector8 included.
void BM_VopyDerivative(benchmark::State& state) {
  Scene scene;
  FrameLoop loop(scene);
  Node* n = scene.createNode("vopy");
  auto* vopy = scene.addComponent<ShipMMGvopy>(n);
  vopy->ship = n;
  vopy->rpm = 9.0f;
  vopy->rudderangle = 15.0f;
  loop.runFrame(0.0f);
  loop.runFixedSteps(100);
  for (auto _ : state) {
    Vector8 dX = vopy->MMG3DOF_EOM_Solve_IVP(0.0f, vopy->state());
    benchmark::DoNotOptimize(dX[0]);
  }
}
BENCHMARK(BM_VopyDerivative);

// ---- one controller step's job through the job system ---------------------
// Arg 1: inline; arg 0: worker threads. The job runs over the record's slots
// (16, 9 or 8) in one batch and evaluates the model once.

JobSystem& pool() {
  static JobSystem jobs(-1);  // default worker count
  return jobs;
}

template <class Job>
void runJob(benchmark::State& state, Job& job, int count) {
  JobSystem& jobs = pool();
  jobs.setInline(state.range(0) != 0);
  for (auto _ : state) {
    jobs.run(job, count, count);
    benchmark::ClobberMemory();
  }
  state.counters["workers"] = jobs.workerCount();
}

void BM_PlayerJob(benchmark::State& state) {
  auto in = playerInput();
  std::array<float, slots::kOutput> out{};
  PlayerJob job{in.data(), out.data()};
  runJob(state, job, slots::kPlayerInput);
}
BENCHMARK(BM_PlayerJob)->Arg(1)->Arg(0)->UseRealTime();

void BM_NpcJob(benchmark::State& state) {
  auto in = shortInput();
  const float bt[1] = {10.0f};
  std::array<float, slots::kOutput> out{};
  NpcJob job{in.data(), bt, out.data()};
  runJob(state, job, slots::kNpcInput);
}
BENCHMARK(BM_NpcJob)->Arg(1)->Arg(0)->UseRealTime();

void BM_SingleScrewJob(benchmark::State& state) {
  auto in = shortInput();
  const float bt[1] = {10.0f};
  std::array<float, slots::kOutput> out{};
  SingleScrewJob job{in.data(), bt, out.data()};
  runJob(state, job, slots::kNpcInput);
}
BENCHMARK(BM_SingleScrewJob)->Arg(1)->Arg(0)->UseRealTime();

void BM_Copy2Job(benchmark::State& state) {
  auto in = shortInput();
  std::array<float, slots::kBench> out{};
  Copy2Job job{in.data(), out.data()};
  runJob(state, job, slots::kBench);
}
BENCHMARK(BM_Copy2Job)->Arg(1)->Arg(0)->UseRealTime();

void BM_Copy3Job(benchmark::State& state) {
  auto in = shortInput();
  auto fixed = fixedInput();
  std::array<float, slots::kBench> out{};
  Copy3Job job{in.data(), fixed.data(), out.data()};
  runJob(state, job, slots::kBench);
}
BENCHMARK(BM_Copy3Job)->Arg(1)->Arg(0)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
