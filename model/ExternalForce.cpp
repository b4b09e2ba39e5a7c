#include "model/ExternalForce.h"

#include "model/MmgVariants.h"
#include "model/Slots.h"

namespace sh::mmg {

// Step 9 of the model with only (X, Y, N) on the right-hand side and u, r
// left out (their terms are the evaluation's already):
//   du = X / (m + m_x)
//   dv = (Y·I − x_G·m·N) / ((m + m_y)·I − x_G²·m²)
//   dr = (N − x_G·m·dv) / I,  I = I_zG + J_z + x_G²·m
ExternalRates externalRates(const Particulars& p, const ExternalForce& f) {
  const float m = p.m, x_G = p.x_G;
  const float I = p.I_zG + p.J_z + x_G * x_G * m;
  const float xGm2 = x_G * x_G * m * m;
  const float du = f.X / (m + p.m_x);
  const float dv = (f.Y * I - x_G * m * f.N) / ((m + p.m_y) * I - xGm2);
  const float dr = (f.N - x_G * m * dv) / I;
  return {du, dv, dr};
}

namespace {
void add(const ExternalRates& k, float* out) {
  out[slots::du] += k.du;
  out[slots::dv] += k.dv;
  out[slots::dr] += k.dr;
}
}  // namespace

void addExternalPlayer(const float* in, const ExternalForce& f, float* out) {
  add(externalRates(core::playerParticulars(in), f), out);
}

// The non-player hull is the same for every such ship: its solve is made
// once, as factors of X, Y and N.
void addExternalNpc(const ExternalForce& f, float* out) {
  struct Solve {
    float du, dvY, dvN, drN, drDv;
  };
  static const Solve k = [] {
    const Particulars& p = core::kNpcParticulars;
    const float m = p.m, x_G = p.x_G;
    const float I = p.I_zG + p.J_z + x_G * x_G * m;
    const float det = (m + p.m_y) * I - x_G * x_G * m * m;
    return Solve{1.0f / (m + p.m_x), I / det, x_G * m / det, 1.0f / I, x_G * m / I};
  }();
  const float dv = f.Y * k.dvY - f.N * k.dvN;
  out[slots::du] += f.X * k.du;
  out[slots::dv] += dv;
  out[slots::dr] += f.N * k.drN - dv * k.drDv;
}

}  // namespace sh::mmg
