#pragma once
// Intermediate quantities of one model evaluation, for tests and tools that
// need to see inside it (drift, advance ratio, thrust coefficient, hull and
// rudder forces). The game's controllers use the plain entry points of Mmg.h.
#include "model/Coefficients.h"

namespace sh::mmg {

struct Detail {
  float v_m, U, β, v_dash, r_dash;  // speed and drift (v′, r′ as used, after any limits)
  float w_P;                        // wake fraction at the propeller
  float J_P, J_S, K_T_P, K_T_S;  // advance ratio and thrust coefficient, port/single and starboard
  float u_R_P, u_R_S, u_R;       // rudder inflow per screw and as used
  float β_R, γ_R, v_R, U_R, α_R, F_N;
  float X_H, Y_H, N_H;                    // hull
  float F_t_P, F_t_S, X_P_P, X_P_S, X_P;  // propellers
  float X_R, Y_R, N_R;                    // rudder
  float Y_W, N_W;                         // propeller walk and twin-screw moment
  float X, Y, N, I;                       // totals and the yaw inertia of the equations of motion
  float dr_bt;                            // yaw acceleration of the bow thruster
  Particulars p;                          // the particulars the evaluation used
};

// As the entry points of Mmg.h (same outputs, same slots written), also
// filling `detail`.
void evaluatePlayerDetail(const float* input16, float* output9, Detail& detail);
void evaluateNpcDetail(const float* input9, float bowThrusterForce, float* output9, Detail& detail);
void evaluateSingleScrewDetail(const float* input9, float bowThrusterForce, float* output9,
                               Detail& detail);
void evaluateCopy2Detail(const float* input8, float* output8, Detail& detail);
void evaluateCopy3Detail(const float* input8, const float* fixedInput54, float* output8,
                         Detail& detail);

}  // namespace sh::mmg
