#pragma once
// A force and yaw moment from outside the manoeuvring model (wind, a tug, a
// line), in the body axes of the model's own frame: X forward, Y to
// starboard, N turning the bow to starboard, taken about midship like the
// model's hull, rudder and propeller forces (newtons, newton-metres).
//
// The equations of motion are linear in the force, so the rates a force adds
// are the model's own solve of (X, Y, N) alone, and adding them to the rates
// of the evaluation is the same as adding the force inside it. A zero force
// adds nothing, so a ship with none moves exactly as without the hook.
#include "model/Coefficients.h"

namespace sh::mmg {

struct ExternalForce {
  float X = 0.0f, Y = 0.0f, N = 0.0f;
  bool any() const { return X != 0.0f || Y != 0.0f || N != 0.0f; }
  ExternalForce& operator+=(const ExternalForce& o) {
    X += o.X;
    Y += o.Y;
    N += o.N;
    return *this;
  }
};

// The accelerations (du, dv, dr per second) that `f` gives a ship of
// particulars `p`: surge against m + m_x, sway and yaw solved together with
// the centre of gravity x_G forward of midship, as the model solves them.
struct ExternalRates {
  float du, dv, dr;
};
ExternalRates externalRates(const Particulars& p, const ExternalForce& f);

// Adds the rates of `f` to output slots du, dv, dr of an evaluation (rates
// per second, before the caller multiplies them by the step): for the player
// ship from its 16-slot input record, for the non-player ships' fixed hull.
void addExternalPlayer(const float* input16, const ExternalForce& f, float* output9);
void addExternalNpc(const ExternalForce& f, float* output9);

}  // namespace sh::mmg
