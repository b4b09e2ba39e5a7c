#pragma once
// The hydrodynamic coefficient set of the KVLCC2 tanker model (L_pp 7 m) in
// the MMG structure, and the particulars derived from it that one evaluation
// needs. All single precision.

namespace sh::mmg {

// Fixed constants of the model; non-dimensional unless a unit is given.
struct Coefficients {
  float ρ = 1025.0f;        // water density, kg/m³
  float w_P0 = 0.4f;        // wake fraction in straight motion
  float x_P_dash = -0.48f;  // propeller position / L_pp
  float k_0 = 0.2931f;      // K_T = k_0 + k_1·J + k_2·J²
  float k_1 = -0.2753f;
  float k_2 = -0.1385f;
  float ϵ = 1.09f;           // wake fraction at the rudder over that at the propeller
  float κ = 0.5f;            // propeller-slipstream factor
  float l_r_dash = -0.71f;   // effective longitudinal rudder position / L_pp
  float γ_R_minus = 0.395f;  // flow straightening for β_R < 0
  float γ_R_plus = 0.64f;    // ... and for β_R >= 0
  float f_α = 2.747f;        // rudder lift gradient
  float t_R = 0.387f;        // steering-resistance deduction
  float a_H = 0.312f;        // rudder-force increase factor
  float x_H_dash = -0.464f;  // position of the hull's additional lateral force / L_pp
  float x_R_dash = -0.5f;    // rudder position / L_pp
  float m_x_dash = 0.022f;   // added mass in surge
  float m_y_dash = 0.223f;   // added mass in sway
  float J_z_dash = 0.011f;   // added moment of inertia
  float R_0_dash = 0.022f;   // straight-ahead resistance
  float X_vv_dash = -0.04f;
  float X_vr_dash = 0.002f;
  float X_rr_dash = 0.011f;
  float X_vvvv_dash = 0.771f;
  float Y_v_dash = -0.315f;
  float Y_r_dash = 0.083f;
  float Y_vvv_dash = -1.607f;
  float Y_vvr_dash = 0.379f;
  float Y_vrr_dash = -0.391f;
  float Y_rrr_dash = 0.008f;
  float N_v_dash = -0.137f;
  float N_r_dash = -0.049f;
  float N_vvv_dash = -0.03f;
  float N_vvr_dash = -0.294f;
  float N_vrr_dash = 0.055f;
  float N_rrr_dash = -0.013f;
  // (1 − t_P) in shallow water over its deep-water value, on the propeller
  // thrust; exactly 1 in deep water (model/Shallow.h).
  float F_t_ratio = 1.0f;
};

inline constexpr Coefficients kKvlcc2{};

// The hull of the 7 m model as built, unscaled (metres, m³ for the
// displacement ∇); the bench controllers scale it up from here.
struct Hull {
  float L_pp = 7.0f;    // length between perpendiculars
  float B = 1.27f;      // beam
  float d = 0.46f;      // draught
  float nabla = 3.27f;  // displaced volume
  float x_G = 0.25f;    // centre of gravity forward of midship
  float C_b = 0.81f;    // block coefficient
  float D_p = 0.216f;   // propeller diameter
  float H_R = 0.345f;   // rudder span
  float A_R = 0.0539f;  // rudder area
};

inline constexpr Hull kKvlcc2Hull{};

// Unscaled rudder span of the 7 m model; η = D_p / kH_R in every variant that
// does not carry its own η.
inline constexpr float kH_R = kKvlcc2Hull.H_R;

// Particulars of one ship as the evaluation uses them (metres, kilograms).
struct Particulars {
  float L_pp;  // length between perpendiculars
  float x_G;   // centre of gravity forward of midship
  float d;     // draught
  float D_p;   // propeller diameter
  float A_R;   // rudder area
  float m;     // mass
  float m_x;   // added mass in surge
  float m_y;   // added mass in sway
  float J_z;   // added moment of inertia
  float I_zG;  // moment of inertia about the centre of gravity
  float η;     // propeller diameter over rudder span
  float x_R;   // rudder position
  float x_H;   // position of the hull's additional lateral force
};

}  // namespace sh::mmg
