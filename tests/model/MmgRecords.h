#pragma once
// Input records for the model tests, with the start-up particulars of the
// player ship, and a guard slot after every array so that a write past the
// record shows.
#include <array>
#include <cmath>
#include <limits>

#include "model/Mmg.h"
#include "model/MmgDetail.h"

namespace sh::test {

inline constexpr float kGuard = -12345.0f;
inline constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
inline constexpr float kInf = std::numeric_limits<float>::infinity();

// N slots followed by one guard slot.
template <int N>
struct Guarded {
  std::array<float, N + 1> a{};
  Guarded() { a[N] = kGuard; }
  float* data() { return a.data(); }
  float& operator[](int i) { return a[i]; }
  bool guardIntact() const { return a[N] == kGuard; }
};

// The player's record as start-up leaves it (slot d 0.3, D_p 0.216, A_R
// 0.0539, C_b 0.81, B 1.27), at the given scale.
inline Guarded<slots::kPlayerInput> playerRecord(float scale = 1.0f) {
  Guarded<slots::kPlayerInput> in;
  in[slots::scale] = scale;
  in[slots::d] = 0.3f;
  in[slots::D_p] = 0.216f;
  in[slots::A_R] = 0.0539f;
  in[slots::C_b] = 0.81f;
  in[slots::B] = 1.27f;
  return in;
}

struct Motion {
  float u = 0, v = 0, r = 0, ψ = 0, δ = 0, n = 0;
};

inline void setMotion(float* in, const Motion& m) {
  in[slots::u] = m.u;
  in[slots::v] = m.v;
  in[slots::r] = m.r;
  in[slots::ψ] = m.ψ;
  in[slots::δ] = m.δ;
  in[slots::npm] = m.n;  // slot 7 in every layout
}

// One evaluation of a variant through its detail entry point.
enum class Variant { Player, Npc, SingleScrew, Copy2 };
inline const char* variantName(Variant v) {
  switch (v) {
    case Variant::Player:
      return "Player";
    case Variant::Npc:
      return "Npc";
    case Variant::SingleScrew:
      return "SingleScrew";
    case Variant::Copy2:
      return "Copy2";
  }
  return "?";
}

struct Evaluation {
  mmg::Detail d{};
  std::array<float, slots::kOutput> out{};
};

// Evaluates `variant` on the motion (player at scale 1, single screw,
// T_bt the bow-thruster force).
inline Evaluation evaluateVariant(Variant variant, const Motion& m, float T_bt = 0.0f) {
  Evaluation e;
  if (variant == Variant::Player) {
    auto in = playerRecord();
    setMotion(in.data(), m);
    in[slots::bowThrusterForce] = T_bt;
    mmg::evaluatePlayerDetail(in.data(), e.out.data(), e.d);
  } else {
    std::array<float, slots::kNpcInput> in{};
    setMotion(in.data(), m);
    if (variant == Variant::Npc) mmg::evaluateNpcDetail(in.data(), T_bt, e.out.data(), e.d);
    if (variant == Variant::SingleScrew)
      mmg::evaluateSingleScrewDetail(in.data(), T_bt, e.out.data(), e.d);
    if (variant == Variant::Copy2) mmg::evaluateCopy2Detail(in.data(), e.out.data(), e.d);
  }
  return e;
}

}  // namespace sh::test
