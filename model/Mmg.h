#pragma once
// The MMG three-degree-of-freedom manoeuvring model (surge, sway, yaw) with
// the KVLCC2 coefficients, in the six variants the ship controllers use.
// Every evaluation is allocation-free, reads only its input record(s) and
// writes only the output slots its variant writes. Arithmetic is float; the
// powers, exponentials and trigonometric functions of intermediate values are
// evaluated in double precision and rounded to float (ShipMMGvopy: float
// throughout).
#include "model/Coefficients.h"
#include "model/Shallow.h"
#include "model/Slots.h"

namespace sh::mmg {

// The player ship (ShipMMG): 16 input slots, writes output slots 0-8.
void evaluatePlayer(const float* input16, float* output9);

// The player ship in shallow water: the same with the corrected coefficients
// of `shallow` (model/Shallow.h); null is deep water, the plain evaluation.
void evaluatePlayer(const float* input16, float* output9, const ShallowWater* shallow);

// What a force from outside the model (the bank effect) works against on the
// player ship: m + m_y in sway and I_zG + J_z + x_G²·m in yaw, kg and kg·m².
struct SwayYawMass {
  float sway, yaw;
};
SwayYawMass playerMasses(const float* input16);
// And in surge: m + m_x, kg.
float playerSurgeMass(const float* input16);

// Non-player ships (ShipMMGNPC): 9-slot input plus the bow-thruster force
// (slot 0 of inputStateBowThruster); writes output slots 0-6 and 8.
void evaluateNpc(const float* input9, float bowThrusterForce, float* output9);

// Non-player ships in shallow water (null: deep water, as evaluateNpc).
void evaluateNpc(const float* input9, float bowThrusterForce, float* output9,
                 const ShallowWater* shallow);

// The older single-screw player controller (ShipMMG1): as evaluateNpc but with
// its own propeller-walk coefficients.
void evaluateSingleScrew(const float* input9, float bowThrusterForce, float* output9);

// Bench controller with fixed 7 m model particulars (ShipMMGcopy2): writes slots 0-7.
void evaluateCopy2(const float* input8, float* output8);

// Bench controller whose particulars and coefficients come from its 54-slot
// fixed-input record (ShipMMGcopy3): writes slots 0-7.
void evaluateCopy3(const float* input8, const float* fixedInput54, float* output8);

// Fills that 54-slot record: slots 0-7 the hull (L_pp, B, d, ∇, x_G, D_p, H_R,
// A_R; C_b is not carried), 8-43 the coefficients (w_P0, m_x′, m_y′, J_z′,
// t_R, x_R′, a_H, x_H′, γ_R−, γ_R+, l_r′, x_P′, ϵ, κ, f_α, ρ, k_0 … k_2, R_0′,
// then X, Y and N′ as Coefficients lists them), 44-51 the particulars derived
// from them (x_R, x_H, m_x, m_y, J_z, η, I_zG, m) and 52-53 l_r′ and x_P′.
void packFixedInput(const Hull& hull, const Particulars& p, const Coefficients& c,
                    float* fixedInput54);

// The intermediate values ShipMMGvopy's derivative function leaves for inspection.
struct VopyIntermediates {
  float F_N, U_R, u_R, v_R, X_R, Y_R, N_R, X_H, J, β;
};
// ShipMMGvopy's derivative, from its own coefficient fields (`c`, with its l_R
// and x_P as l_r_dash and x_P_dash) and derived particulars (`p`).
// X: u, v, r, x, y, ψ, δ, npm. dX receives the rates of slots 0-5, with
// dX[6] = δ and dX[7] = npm unchanged. X and dX may not overlap.
void evaluateVopy(const Coefficients& c, const Particulars& p, const float* X8, float* dX8,
                  VopyIntermediates* out);

}  // namespace sh::mmg
