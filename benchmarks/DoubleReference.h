#pragma once
// The player ship's model equations in plain double precision, straight from
// the MMG structure with the KVLCC2 coefficients: the yardstick the float
// evaluation (model/Mmg.h) is timed against. Not used by the game.
#include <algorithm>
#include <cmath>

namespace sh::reference {

// in: the 16 input slots of the player layout; out: the 9 output slots.
inline void evaluatePlayerDouble(const double* in, double* out) {
  const double u = in[0], v = in[1], r = in[2], s = in[3], T_bt = in[4], ψ = in[5], δ = in[6];
  const double n_P = in[7], X_T = in[8], n_S = in[14], y_P = in[15];
  const double ρ = 1025.0, L = 7.0 * s, x_G = 0.25 * s, d = s * in[9], D_p = s * in[10];
  const double A_R = s * in[11], B = s * in[13];
  const double m = ρ * in[12] * L * B * d;
  const double m_x = 0.5 * ρ * L * L * d * 0.022, m_y = 0.5 * ρ * L * L * d * 0.223;
  const double J_z = 0.5 * ρ * L * L * L * L * d * 0.011, I_zG = m * (0.25 * L) * (0.25 * L);
  const double η = D_p / 0.345, x_R = -0.5 * L, x_H = -0.464 * L;

  const double v_m = v - x_G * r;
  const double U = (u < 0.0 ? -1.0 : 1.0) * std::sqrt(u * u + v_m * v_m);
  double β = 0.0, vd = 0.0, rd = 0.0;
  if (U != 0.0) {
    β = std::asin(-v_m / U);
    if (std::isnan(β)) β = 0.0;
    vd = std::clamp(v / U, -100.0, 100.0);
    rd = std::clamp(r * L / U, -20.0, 20.0);
  }
  const double w_P = 0.4 * std::exp(-4.0 * (β + 0.48 * rd) * (β + 0.48 * rd));
  const double u_P = u * (1.0 - w_P);
  auto J = [&](double n) { return n == 0.0 ? 0.0 : std::clamp(u_P / (n * D_p), -2.0, 2.0); };
  auto K_T = [&](double j, double n) {
    const double k = 0.2931 - 0.2753 * j - 0.1385 * j * j;
    return k > 0.0 && n < 0.0 ? -0.5 * k : k;
  };
  auto u_R_of = [&](double j, double k, double n) {
    if (!(n > 0.0 && j != 0.0)) return u;
    const double slip = std::sqrt(1.0 + 8.0 * std::fabs(k) / (M_PI * j * j)) - 1.0;
    const double a = 1.0 + 0.5 * slip;
    return u_P * 1.09 * std::sqrt(η * a * a + (1.0 - η));
  };
  const double J_P = J(n_P), J_S = J(n_S), K_P = K_T(J_P, n_P), K_S = K_T(J_S, n_S);
  const double u_R_P = u_R_of(J_P, K_P, n_P), u_R_S = u_R_of(J_S, K_S, n_S);
  const double u_R = u_R_S > 0.0 ? (u_R_P + u_R_S) / 2.0 : u_R_P;
  const double β_R = β + 0.71 * rd;
  const double v_R = U * (β_R < 0.0 ? 0.395 : 0.64) * β_R;
  const double U_R = (u < 0.0 ? -1.0 : 1.0) * std::sqrt(u_R * u_R + v_R * v_R);
  const double F_N =
      0.5 * ρ * A_R * 2.747 * U_R * std::fabs(U_R) * std::sin(δ - std::atan2(v_R, u_R));

  const double q = 0.5 * ρ * L * d * U * std::fabs(U), q_N = q * L;
  const double A = U < 0.0 ? -0.2 * U * U : 0.0;
  const double v2 = vd * vd, r2 = rd * rd;
  const double X_H = q * (A - 0.022 - 0.04 * v2 + 0.002 * vd * rd + 0.011 * r2 + 0.771 * v2 * v2);
  const double Y_H = q * (-0.315 * vd + 0.083 * rd - 1.607 * v2 * vd + 0.379 * v2 * rd -
                          0.391 * vd * r2 + 0.008 * r2 * rd);
  const double N_H = q_N * (-0.137 * vd - 0.049 * rd - 0.03 * v2 * vd - 0.294 * v2 * rd +
                            0.055 * vd * r2 - 0.013 * r2 * rd);
  const double D4 = D_p * D_p * D_p * D_p;
  auto F_t = [](double j) { return 0.8411 - 2.314 * j - 2.712 * j * j; };
  const double X_P_P = F_t(J_P) * ρ * K_P * n_P * n_P * D4;
  const double X_P_S = F_t(J_S) * ρ * K_S * n_S * n_S * D4;
  const double sδ = std::sin(δ), cδ = std::cos(δ);
  const double X_R = -(1.0 - 0.387) * F_N * sδ, Y_R = -(1.0 + 0.312) * F_N * cδ;
  const double N_R = -(x_R + 0.312 * x_H) * F_N * cδ;
  const double Y_W =
      (n_P < 0.0 ? -0.02 * s * n_P * n_P : 0.0) + (n_S < 0.0 ? 0.02 * s * n_S * n_S : 0.0);
  const double N_W =
      ((n_P < 0.0 && y_P == 0.0) ? 0.005 * s * n_P * n_P : y_P * X_P_P) - y_P * X_P_S;
  const double X = X_H + X_R + X_P_P + X_P_S - X_T, Y = Y_H + Y_R + Y_W, N = N_H + N_R + N_W;
  const double I = I_zG + J_z + x_G * x_G * m, xGm2 = x_G * x_G * m * m;
  const double du = (X + (m + m_y) * v * r + x_G * m * r * r) / (m + m_x);
  const double dv =
      (xGm2 * u * r - x_G * m * N + (Y - (m + m_x) * u * r) * I) / ((m + m_y) * I - xGm2);
  const double dr = (0.4 * L) * (0.4 * s * T_bt) / I + (N - x_G * m * (u * r + dv)) / I;
  out[0] = du;
  out[1] = dv;
  out[2] = dr;
  out[3] = u * std::cos(ψ) - v * std::sin(ψ);
  out[4] = u * std::sin(ψ) + v * std::cos(ψ);
  out[5] = r;
  out[6] = 0.0;
  out[7] = 0.0;
  out[8] = β;
}

}  // namespace sh::reference
