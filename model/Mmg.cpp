#include "model/Mmg.h"

#include "model/MmgVariants.h"

namespace sh::mmg {

namespace {

using namespace core;

Inputs playerInputs(const float* in) {
  return Inputs{in[slots::u],   in[slots::v],     in[slots::r],    in[slots::ψ],
                in[slots::δ],   in[slots::npm],   in[slots::npm2], in[slots::bowThrusterForce],
                in[slots::X_T], in[slots::scale], in[slots::y_P]};
}

// The 9- and 8-slot layouts: x, y are not read.
Inputs shortInputs(const float* in, float T_bt) {
  return Inputs{
      in[slots::su], in[slots::sv], in[slots::sr], in[slots::sψ], in[slots::sδ], in[slots::snpm],
      0.0f,          T_bt,          0.0f,          0.0f,          0.0f};
}

// ShipMMGcopy3's fixed-input record: particulars, coefficients and the
// quantities derived from them at start-up.
Coefficients copy3Coefficients(const float* f) {
  Coefficients c;
  c.ρ = f[23];
  c.w_P0 = f[8];
  c.x_P_dash = f[53];
  c.k_0 = f[24];
  c.k_1 = f[25];
  c.k_2 = f[26];
  c.ϵ = f[20];
  c.κ = f[21];
  c.l_r_dash = f[52];
  c.γ_R_minus = f[16];
  c.γ_R_plus = f[17];
  c.f_α = f[22];
  c.t_R = f[12];
  c.a_H = f[14];
  c.x_H_dash = f[15];
  c.x_R_dash = f[13];
  c.m_x_dash = f[9];
  c.m_y_dash = f[10];
  c.J_z_dash = f[11];
  c.R_0_dash = f[27];
  c.X_vv_dash = f[28];
  c.X_vr_dash = f[29];
  c.X_rr_dash = f[30];
  c.X_vvvv_dash = f[31];
  c.Y_v_dash = f[32];
  c.Y_r_dash = f[33];
  c.Y_vvv_dash = f[34];
  c.Y_vvr_dash = f[35];
  c.Y_vrr_dash = f[36];
  c.Y_rrr_dash = f[37];
  c.N_v_dash = f[38];
  c.N_r_dash = f[39];
  c.N_vvv_dash = f[40];
  c.N_vvr_dash = f[41];
  c.N_vrr_dash = f[42];
  c.N_rrr_dash = f[43];
  return c;
}

Particulars copy3Particulars(const float* f) {
  return Particulars{f[0],  f[4],  f[2],  f[5],  f[7],  f[51], f[46],
                     f[47], f[48], f[50], f[49], f[44], f[45]};
}

// Slots 0-6, the rates and a zero rudder rate, as every variant writes them.
void writeRates(const Rates& k, float* out) {
  out[slots::du] = k.du;
  out[slots::dv] = k.dv;
  out[slots::dr] = k.dr;
  out[slots::dx] = k.dx;
  out[slots::dy] = k.dy;
  out[slots::dψ] = k.dψ;
  out[slots::dδ] = 0.0f;
}

void writePlayer(const Rates& k, float* out) {
  writeRates(k, out);
  out[slots::dnpm] = 0.0f;
  out[slots::β] = k.β;
}

// Slots 0-6 and 8; slot 7 keeps what it holds.
void writeNpc(const Rates& k, float* out) {
  writeRates(k, out);
  out[slots::β] = k.β;
}

void writeBench(const Rates& k, float* out) {
  writeRates(k, out);
  out[slots::dnpm] = 0.0f;
}

template <bool kProbe>
void player(const float* in, float* out, Detail* det) {
  writePlayer(evaluate<PlayerTraits, kProbe>(kKvlcc2, playerParticulars(in), playerInputs(in), det),
              out);
}
template <class T, bool kProbe>
void npcLike(const float* in, float T_bt, float* out, Detail* det) {
  writeNpc(evaluate<T, kProbe>(kKvlcc2, kNpcParticulars, shortInputs(in, T_bt), det), out);
}
template <bool kProbe>
void copy2(const float* in, float* out, Detail* det) {
  writeBench(evaluate<BenchTraits, kProbe>(kKvlcc2, kCopy2Particulars, shortInputs(in, 0.0f), det),
             out);
}
template <bool kProbe>
void copy3(const float* in, const float* fixed, float* out, Detail* det) {
  writeBench(evaluate<BenchTraits, kProbe>(copy3Coefficients(fixed), copy3Particulars(fixed),
                                           shortInputs(in, 0.0f), det),
             out);
}

}  // namespace

void packFixedInput(const Hull& h, const Particulars& p, const Coefficients& c, float* f) {
  const float hull[] = {h.L_pp, h.B, h.d, h.nabla, h.x_G, h.D_p, h.H_R, h.A_R};
  const float coefficients[] = {
      c.w_P0,     c.m_x_dash, c.m_y_dash,   c.J_z_dash,   c.t_R,        c.x_R_dash,
      c.a_H,      c.x_H_dash, c.γ_R_minus,  c.γ_R_plus,   c.l_r_dash,   c.x_P_dash,
      c.ϵ,        c.κ,        c.f_α,        c.ρ,          c.k_0,        c.k_1,
      c.k_2,      c.R_0_dash, c.X_vv_dash,  c.X_vr_dash,  c.X_rr_dash,  c.X_vvvv_dash,
      c.Y_v_dash, c.Y_r_dash, c.Y_vvv_dash, c.Y_vvr_dash, c.Y_vrr_dash, c.Y_rrr_dash,
      c.N_v_dash, c.N_r_dash, c.N_vvv_dash, c.N_vvr_dash, c.N_vrr_dash, c.N_rrr_dash};
  const float derived[] = {p.x_R, p.x_H,  p.m_x, p.m_y,      p.J_z,
                           p.η,   p.I_zG, p.m,   c.l_r_dash, c.x_P_dash};
  int i = 0;
  for (float v : hull) f[i++] = v;          // slots 0-7
  for (float v : coefficients) f[i++] = v;  // slots 8-43
  for (float v : derived) f[i++] = v;       // slots 44-53
}

void evaluatePlayer(const float* in, float* out) {
  player<false>(in, out, nullptr);
}
void evaluateNpc(const float* in, float T_bt, float* out) {
  npcLike<NpcTraits, false>(in, T_bt, out, nullptr);
}
void evaluatePlayer(const float* in, float* out, const ShallowWater* w) {
  if (!w) return evaluatePlayer(in, out);
  writePlayer(evaluate<PlayerTraits, false>(w->c, playerParticulars(in), playerInputs(in), nullptr),
              out);
}
SwayYawMass playerMasses(const float* in) {
  const Particulars p = playerParticulars(in);
  return SwayYawMass{p.m + p.m_y, p.I_zG + p.J_z + p.x_G * p.x_G * p.m};
}
float playerSurgeMass(const float* in) {
  const Particulars p = playerParticulars(in);
  return p.m + p.m_x;
}
void evaluateNpc(const float* in, float T_bt, float* out, const ShallowWater* w) {
  if (!w) return evaluateNpc(in, T_bt, out);
  writeNpc(evaluate<NpcTraits, false>(w->c, kNpcParticulars, shortInputs(in, T_bt), nullptr), out);
}
void evaluateSingleScrew(const float* in, float T_bt, float* out) {
  npcLike<SingleScrewTraits, false>(in, T_bt, out, nullptr);
}
void evaluateCopy2(const float* in, float* out) {
  copy2<false>(in, out, nullptr);
}
void evaluateCopy3(const float* in, const float* fixed, float* out) {
  copy3<false>(in, fixed, out, nullptr);
}

void evaluatePlayerDetail(const float* in, float* out, Detail& d) {
  player<true>(in, out, &d);
}
void evaluateNpcDetail(const float* in, float T_bt, float* out, Detail& d) {
  npcLike<NpcTraits, true>(in, T_bt, out, &d);
}
void evaluateSingleScrewDetail(const float* in, float T_bt, float* out, Detail& d) {
  npcLike<SingleScrewTraits, true>(in, T_bt, out, &d);
}
void evaluateCopy2Detail(const float* in, float* out, Detail& d) {
  copy2<true>(in, out, &d);
}
void evaluateCopy3Detail(const float* in, const float* fixed, float* out, Detail& d) {
  copy3<true>(in, fixed, out, &d);
}

void evaluateVopy(const Coefficients& c, const Particulars& p, const float* X, float* dX,
                  VopyIntermediates* out) {
  Detail d;
  const Rates k = evaluate<VopyTraits, true>(c, p, shortInputs(X, 0.0f), &d);
  dX[0] = k.du;
  dX[1] = k.dv;
  dX[2] = k.dr;
  dX[3] = k.dx;
  dX[4] = k.dy;
  dX[5] = k.dψ;
  dX[6] = X[6];
  dX[7] = X[7];
  if (out)
    *out = VopyIntermediates{d.F_N, d.U_R, d.u_R, d.v_R, d.X_R, d.Y_R, d.N_R, d.X_H, d.J_P, d.β};
}

}  // namespace sh::mmg
