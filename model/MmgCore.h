#pragma once
// The one MMG algorithm that every variant evaluates, step for step. A variant
// is a traits struct of compile-time switches (see MmgVariants.h); the
// particulars and coefficients come in as values, so the same code serves the
// constant sets and the records that carry their own.
//
// Internal to model/: include Mmg.h or MmgDetail.h instead.
#include <cmath>

#include "model/Coefficients.h"
#include "model/MmgDetail.h"

namespace sh::mmg::core {

enum class AsternHull {
  Bracket,  // A = −0.2·U² added inside X_H's bracket where U < 0
  Times8,   // X_H multiplied by 8 where u < 0
};
enum class BowThruster {
  None,
  Scaled,  // force 0.4·s·T_bt at the lever 0.4·L_pp
  Fixed,   // force T unscaled at the lever 21 (0.4·52.5)
};

// The state and helm one evaluation reads. Slots a variant lacks stay 0.
struct Inputs {
  float u, v, r, ψ, δ;
  float n_P, n_S;  // revolutions of the port (or single) and the starboard screw
  float T_bt;      // bow-thruster force
  float X_T;       // external longitudinal force
  float s;         // scale
  float y_P;       // twin-screw moment arm; 0 on a single-screw ship
};

struct Rates {
  float du, dv, dr, dx, dy, dψ, β;
};

// Transcendentals: in double and rounded to float, or (kDouble false) in float.
template <bool kDouble>
struct Fn {
  static float exp(float x) {
    if constexpr (kDouble)
      return static_cast<float>(std::exp(static_cast<double>(x)));
    else
      return std::exp(x);
  }
  static float asin(float x) {
    if constexpr (kDouble)
      return static_cast<float>(std::asin(static_cast<double>(x)));
    else
      return std::asin(x);
  }
  static float atan2(float y, float x) {
    if constexpr (kDouble)
      return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)));
    else
      return std::atan2(y, x);
  }
  static float sin(float x) {
    if constexpr (kDouble)
      return static_cast<float>(std::sin(static_cast<double>(x)));
    else
      return std::sin(x);
  }
  static float cos(float x) {
    if constexpr (kDouble)
      return static_cast<float>(std::cos(static_cast<double>(x)));
    else
      return std::cos(x);
  }
  // Squares are exact in double, so the float product rounds the same way.
  static float pow2(float x) { return x * x; }
  // Cubes and fourth powers: the double products round once, as pow would.
  static float pow3(float x) {
    if constexpr (kDouble) {
      const double d = x;
      return static_cast<float>(d * d * d);
    } else {
      return x * x * x;
    }
  }
  static float pow4(float x) {
    if constexpr (kDouble) {
      const double d2 = static_cast<double>(x) * x;
      return static_cast<float>(d2 * d2);
    } else {
      const float x2 = x * x;
      return x2 * x2;
    }
  }
};

// −1 where x < 0, else +1 (also for 0 and for a value that is not a number).
inline float sgn(float x) {
  return x < 0.0f ? -1.0f : 1.0f;
}

// Limits x to [lo, hi]; a value that is not a number becomes hi.
inline float limitHigh(float x, float lo, float hi) {
  if (!(x <= hi)) return hi;
  return x < lo ? lo : x;
}

constexpr float kPi = 3.14159265358979323846f;

template <class T, bool kProbe>
inline Rates evaluate(const Coefficients& c, const Particulars& p, const Inputs& in, Detail* det) {
  using F = Fn<T::kDoubleMath>;
  const float u = in.u, v = in.v, r = in.r;

  // 1. Speed and drift.
  const float v_m = v - p.x_G * r;
  const float U = sgn(u) * std::sqrt(u * u + v_m * v_m);
  float β = 0.0f, v_dash = 0.0f, r_dash = 0.0f;
  if (U != 0.0f) {
    β = F::asin(-v_m / U);
    if (T::kBetaNaNToZero && std::isnan(β)) β = 0.0f;
    v_dash = v / U;
    r_dash = r * p.L_pp / U;
    if constexpr (T::kLimitRates) {
      v_dash = limitHigh(v_dash, -100.0f, 100.0f);
      r_dash = limitHigh(r_dash, -20.0f, 20.0f);
    }
  }

  // 2. Wake and advance ratio, thrust coefficient, per screw.
  const float wake = β - c.x_P_dash * r_dash;
  const float w_P = c.w_P0 * F::exp(-4.0f * F::pow2(wake));
  const float u_P = u * (1.0f - w_P);  // propeller inflow
  auto advance = [&](float n) {
    if (n == 0.0f) return 0.0f;
    const float J = u_P / (n * p.D_p);
    if constexpr (T::kLimitJ) return limitHigh(J, -2.0f, 2.0f);
    return J;
  };
  auto thrustCoefficient = [&](float J, float n) {
    float K_T = c.k_0 + c.k_1 * J + c.k_2 * F::pow2(J);
    if (K_T > 0.0f && n < 0.0f) K_T = T::kAsternKT * K_T;
    return K_T;
  };
  const float n_P = in.n_P;
  const float n_S = T::kTwin ? in.n_S : 0.0f;
  const float J_P = advance(n_P);
  const float K_T_P = thrustCoefficient(J_P, n_P);
  float J_S = 0.0f, K_T_S = 0.0f;
  if constexpr (T::kTwin) {
    J_S = advance(n_S);
    K_T_S = thrustCoefficient(J_S, n_S);
  }

  // 3. Rudder inflow and normal force.
  auto rudderInflow = [&](float J, float K_T, float n) {
    if (!(n > 0.0f && J != 0.0f)) return u;
    const float slip = std::sqrt(1.0f + 8.0f * std::fabs(K_T) / (kPi * F::pow2(J))) - 1.0f;
    return u_P * c.ϵ * std::sqrt(p.η * F::pow2(1.0f + c.κ * slip) + (1.0f - p.η));
  };
  const float u_R_P = rudderInflow(J_P, K_T_P, n_P);
  float u_R_S = 0.0f, u_R = u_R_P;
  if constexpr (T::kTwin) {
    u_R_S = rudderInflow(J_S, K_T_S, n_S);
    if (u_R_S > 0.0f) u_R = (u_R_P + u_R_S) / 2.0f;
  }
  const float β_R = β - c.l_r_dash * r_dash;
  const float γ_R = β_R < 0.0f ? c.γ_R_minus : c.γ_R_plus;
  const float v_R = U * γ_R * β_R;
  const float U_R = sgn(u) * std::sqrt(u_R * u_R + v_R * v_R);
  // F_N = ½ρ·A_R·f_α·U_R·|U_R|·sin α_R with α_R = δ − atan2(v_R, u_R). As
  // sin(δ − θ) = sin δ·cos θ − cos δ·sin θ with cos θ = u_R/|U_R| and
  // sin θ = v_R/|U_R|, the |U_R| cancels: F_N = ½ρ·A_R·f_α·U_R·(sin δ·u_R −
  // cos δ·v_R), with neither the arc tangent nor its sine (and no 0/0 when
  // the rudder sees no flow: then u_R = v_R = 0 and F_N = 0 as before).
  const float sinδ = F::sin(in.δ), cosδ = F::cos(in.δ);
  const float F_N = 0.5f * c.ρ * p.A_R * c.f_α * U_R * (sinδ * u_R - cosδ * v_R);

  // 4. Hull.
  const float UU = U * std::fabs(U);
  const float q = 0.5f * c.ρ * p.L_pp * p.d * UU;
  const float q_N = 0.5f * c.ρ * F::pow2(p.L_pp) * p.d * UU;
  const float v2 = F::pow2(v_dash), r2 = F::pow2(r_dash);
  float A = 0.0f;
  if constexpr (T::kAstern == AsternHull::Bracket) {
    if (U < 0.0f) A = -0.2f * F::pow2(U);
  }
  float X_H = q * (A - c.R_0_dash + c.X_vv_dash * v2 + c.X_vr_dash * v_dash * r_dash +
                   c.X_rr_dash * r2 + c.X_vvvv_dash * F::pow4(v_dash));
  if constexpr (T::kAstern == AsternHull::Times8) {
    if (u < 0.0f) X_H = X_H * 8.0f;
  }
  const float Y_H = q * (c.Y_v_dash * v_dash + c.Y_r_dash * r_dash +
                         c.Y_vvv_dash * F::pow3(v_dash) + c.Y_vvr_dash * v2 * r_dash +
                         c.Y_vrr_dash * v_dash * r2 + c.Y_rrr_dash * F::pow3(r_dash));
  const float N_H = q_N * (c.N_v_dash * v_dash + c.N_r_dash * r_dash +
                           c.N_vvv_dash * F::pow3(v_dash) + c.N_vvr_dash * v2 * r_dash +
                           c.N_vrr_dash * v_dash * r2 + c.N_rrr_dash * F::pow3(r_dash));

  // 5. Propellers; F_t(J) takes the place of 1 − t_P.
  const float D_p4 = F::pow4(p.D_p);
  auto deduction = [&](float J) { return 0.8411f - 2.314f * J - 2.712f * F::pow2(J); };
  const float F_t_P = deduction(J_P);
  const float X_P_P = F_t_P * c.ρ * K_T_P * F::pow2(n_P) * D_p4 * c.F_t_ratio;
  float F_t_S = 0.0f, X_P_S = 0.0f;
  if constexpr (T::kTwin) {
    F_t_S = deduction(J_S);
    X_P_S = F_t_S * c.ρ * K_T_S * F::pow2(n_S) * D_p4 * c.F_t_ratio;
  }
  const float X_P = X_P_P + X_P_S;

  // 6. Rudder.
  const float X_R = -(1.0f - c.t_R) * F_N * sinδ;
  const float Y_R = -(1.0f + c.a_H) * F_N * cosδ;
  const float N_R = -(p.x_R + c.a_H * p.x_H) * F_N * cosδ;

  // 7. Propeller walk (a screw turning astern pushes the stern sideways) and
  // the twin-screw moment of the port-starboard thrust difference.
  float Y_W = 0.0f, N_W = 0.0f;
  if constexpr (T::kTwin) {
    const float s = in.s, y_P = in.y_P;
    Y_W = (n_P < 0.0f ? -0.02f * s * F::pow2(n_P) : 0.0f) +
          (n_S < 0.0f ? 0.02f * s * F::pow2(n_S) : 0.0f);
    const float portTerm = (n_P < 0.0f && y_P == 0.0f) ? 0.005f * s * F::pow2(n_P) : y_P * X_P_P;
    N_W = portTerm - y_P * X_P_S;
  } else if (n_P < 0.0f) {
    Y_W = -T::kWalkY * F::pow2(n_P);
    N_W = T::kWalkN * F::pow2(n_P);
  }

  // 8. Totals.
  float X = X_H + X_R + X_P;
  if constexpr (T::kExternalForce) X = X - in.X_T;
  const float Y = Y_H + Y_R + Y_W;
  const float N = N_H + N_R + N_W;

  // 9. Equations of motion (body axes, centre of gravity x_G forward of midship).
  const float m = p.m, x_G = p.x_G;
  const float I = p.I_zG + p.J_z + F::pow2(x_G) * m;
  const float xGm2 = F::pow2(x_G) * F::pow2(m);
  const float du = (X + (m + p.m_y) * v * r + x_G * m * F::pow2(r)) / (m + p.m_x);
  const float dv =
      (xGm2 * u * r - x_G * m * N + (Y - (m + p.m_x) * u * r) * I) / ((m + p.m_y) * I - xGm2);
  // The bow thruster acts in yaw only.
  float dr_bt = 0.0f;
  if constexpr (T::kBow == BowThruster::Scaled) {
    dr_bt = (0.4f * p.L_pp) * (0.4f * in.s * in.T_bt) / I;
  } else if constexpr (T::kBow == BowThruster::Fixed) {
    dr_bt = in.T_bt * 21.0f / I;
  }
  const float dr_hull = (N - x_G * m * (u * r + dv)) / I;
  const float dr = T::kBow == BowThruster::None ? dr_hull : dr_bt + dr_hull;

  // 10. Kinematics.
  const float sinψ = F::sin(in.ψ), cosψ = F::cos(in.ψ);
  Rates out{du, dv, dr, u * cosψ - v * sinψ, u * sinψ + v * cosψ, r, β};

  if constexpr (kProbe) {
    const float α_R = in.δ - F::atan2(v_R, u_R);  // the rudder's angle of attack, for the probe
    *det = Detail{v_m, U,   β,   v_dash, r_dash, w_P, J_P, J_S, K_T_P, K_T_S, u_R_P, u_R_S, u_R,
                  β_R, γ_R, v_R, U_R,    α_R,    F_N, X_H, Y_H, N_H,   F_t_P, F_t_S, X_P_P, X_P_S,
                  X_P, X_R, Y_R, N_R,    Y_W,    N_W, X,   Y,   N,     I,     dr_bt, p};
  }
  return out;
}

}  // namespace sh::mmg::core
