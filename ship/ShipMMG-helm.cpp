// Helm handlers of ShipMMG: order sliders and the step buttons beside them.
// The order sliders hold whole numbers (halves round to even); R() applies the
// same rounding to a telegraph threshold, so a step button lands exactly where
// a slider set to that fraction would.
#include <cmath>

#include "platform/ui/Slider.h"
#include "ship/ShipMMG.h"

namespace sh {
namespace {

float R(float a) {
  return std::nearbyint(a);
}

}  // namespace

void ShipMMG::changerpm() {
  if (rpmset) targetRpm = rpmset->value();
}
void ShipMMG::changerpmBB() {
  if (rpmBBset) targetRpmBB = rpmBBset->value();
}
void ShipMMG::changerpmSB() {
  if (rpmSBset) targetRpmSB = rpmSBset->value();
}
void ShipMMG::changerudder() {
  if (rudderset) targetRudderAngle = rudderset->value() * kDeg2Rad;
}
void ShipMMG::changeBowThruster() {
  if (bowThrusterset) targetbt = bowThrusterset->value();
}

// Engine telegraph: full, half, slow, dead slow astern, stop, dead slow, slow,
// half, full ahead = m, m/2, m/3, m/5, 0, M/5, M/3, M/2, M.
void ShipMMG::rpmbuttonup(Slider* s) {
  if (s) {
    const float v = s->value();
    const float m = s->minValue();
    const float M = s->maxValue();
    if (v < R(m / 2))
      s->setValue(m / 2);
    else if (v < R(m / 3))
      s->setValue(m / 3);
    else if (v < R(m / 5))
      s->setValue(m / 5);
    else if (v < 0.0f)
      s->setValue(0.0f);
    else if (v < R(M / 5))
      s->setValue(M / 5);
    else if (v < R(M / 3))
      s->setValue(M / 3);
    else if (v < R(M / 2))
      s->setValue(M / 2);
    else if (v < M)
      s->setValue(M);
  }
  changerpm();
}

void ShipMMG::rpmbuttondown(Slider* s) {
  if (s) {
    const float v = s->value();
    const float m = s->minValue();
    const float M = s->maxValue();
    if (v <= R(m / 2))
      s->setValue(m);
    else if (v <= R(m / 3))
      s->setValue(m / 2);
    else if (v <= R(m / 5))
      s->setValue(m / 3);
    else if (v <= 0.0f)
      s->setValue(m / 5);
    else if (v <= R(M / 5))
      s->setValue(0.0f);
    else if (v <= R(M / 3))
      s->setValue(M / 5);
    else if (v <= R(M / 2))
      s->setValue(M / 3);
    else if (v <= M)
      s->setValue(M / 2);
  }
  changerpm();
}

void ShipMMG::rpmsinglebuttonup() {
  rpmbuttonup(rpmset);
}
void ShipMMG::rpmbbbuttonup() {
  rpmbuttonup(rpmBBset);
}
void ShipMMG::rpmbsbuttonup() {
  rpmbuttonup(rpmSBset);
}
void ShipMMG::rpmsinglebuttondown() {
  rpmbuttondown(rpmset);
}
void ShipMMG::rpmbbbuttondown() {
  rpmbuttondown(rpmBBset);
}
void ShipMMG::rpmbsbuttondown() {
  rpmbuttondown(rpmSBset);
}

// The twin-screw centre buttons refresh only targetRpm; the port and starboard
// orders follow through the sliders' change handlers.
void ShipMMG::rpmcenter() {
  if (rpmset) rpmset->setValue(0.0f);
  changerpm();
}
void ShipMMG::rmpbbcenter() {
  if (rpmBBset) rpmBBset->setValue(0.0f);
  changerpm();
}
void ShipMMG::rmpsbcenter() {
  if (rpmSBset) rpmSBset->setValue(0.0f);
  changerpm();
}

// Rudder: 10° steps; a value between multiples of 10 goes to the next one.
void ShipMMG::rudderbuttonport() {
  if (!rudderset) return;
  const float v = rudderset->value();
  for (float t = -30.0f; t <= 40.0f; t += 10.0f) {
    if (v <= t) {
      rudderset->setValue(t - 10.0f);
      break;
    }
  }
  changerudder();
}

void ShipMMG::rudderbuttonsb() {
  if (!rudderset) return;
  const float v = rudderset->value();
  for (float t = -30.0f; t <= 40.0f; t += 10.0f) {
    if (v < t) {
      rudderset->setValue(t);
      break;
    }
  }
  changerudder();
}

void ShipMMG::rudderbuttoncenter() {
  if (rudderset) rudderset->setValue(0.0f);
  targetRudderAngle = 0.0f;
}

// Bow thruster: m, 2m/3, m/3, 0, M/3, 2M/3, M; positive turns the bow to starboard.
void ShipMMG::btbuttonsb() {
  if (!bowThrusterset) return;
  Slider* s = bowThrusterset;
  const float v = s->value();
  const float m = s->minValue();
  const float M = s->maxValue();
  if (v < R(2 * m / 3))
    s->setValue(2 * m / 3);
  else if (v < R(m / 3))
    s->setValue(m / 3);
  else if (v < 0.0f)
    s->setValue(0.0f);
  else if (v < R(M / 3))
    s->setValue(M / 3);
  else if (v < R(2 * M / 3))
    s->setValue(2 * M / 3);
  else if (v < M)
    s->setValue(M);
  changeBowThruster();
}

void ShipMMG::btbuttonport() {
  if (!bowThrusterset) return;
  Slider* s = bowThrusterset;
  const float v = s->value();
  const float m = s->minValue();
  const float M = s->maxValue();
  if (v <= R(2 * m / 3))
    s->setValue(m);
  else if (v <= R(m / 3))
    s->setValue(2 * m / 3);
  else if (v <= 0.0f)
    s->setValue(m / 3);
  else if (v <= R(M / 3))
    s->setValue(0.0f);
  else if (v <= R(2 * M / 3))
    s->setValue(M / 3);
  else if (v <= M)
    s->setValue(2 * M / 3);
  changeBowThruster();
}

void ShipMMG::btbuttoncenter() {
  if (bowThrusterset) bowThrusterset->setValue(0.0f);
  changeBowThruster();
}

}  // namespace sh
