// Helm handlers and the step buttons' notch tables of the single-screw ship.
#include <array>

#include "bench/ShipMMG1.h"
#include "platform/ui/Slider.h"

namespace sh {

namespace {

// "Up" buttons: the first notch above v.
template <size_t N>
float firstAbove(float v, const std::array<float, N>& notches) {
  for (float n : notches)
    if (v < n) return n;
  return v;
}

// "Down" buttons: for the first notch at or above v, the notch below it
// (`lowest` below the first).
template <size_t N>
float belowFirstAtOrAbove(float v, const std::array<float, N>& notches, float lowest) {
  for (size_t i = 0; i < N; ++i)
    if (v <= notches[i]) return i == 0 ? lowest : notches[i - 1];
  return v;
}

constexpr std::array<float, 8> kRpm = {-30, -20, -10, 0, 10, 20, 30, 60};
constexpr std::array<float, 8> kRudder = {-30, -20, -10, 0, 10, 20, 30, 40};
constexpr std::array<float, 8> kBt = {-750000, -500000, -250000, 0,
                                      250000,  500000,  750000,  1000000};

// Sets the slider (its change handler runs where one is bound) and returns the
// value it now holds.
float step(Slider* s, float (*rule)(float)) {
  if (!s) return 0.0f;
  s->setValue(rule(s->value()));
  return s->value();
}

}  // namespace

float ShipMMG1::rpmUp(float v) {
  return firstAbove(v, kRpm);
}
float ShipMMG1::rpmDown(float v) {
  return belowFirstAtOrAbove(v, kRpm, -60.0f);
}
float ShipMMG1::rudderPort(float v) {
  return belowFirstAtOrAbove(v, kRudder, -40.0f);
}
float ShipMMG1::rudderSb(float v) {
  return firstAbove(v, kRudder);
}
float ShipMMG1::btPort(float v) {
  return belowFirstAtOrAbove(v, kBt, -1000000.0f);
}
float ShipMMG1::btSb(float v) {
  return firstAbove(v, kBt);
}

void ShipMMG1::changerpm() {
  if (rpmset) targetRpm = rpmset->value();
}
void ShipMMG1::changerudder() {
  if (rudderset) targetRudderAngle = rudderset->value() * kPi / 180.0f;
}
void ShipMMG1::changeBowThruster() {
  if (bowThrusterset) targetbt = bowThrusterset->value();
}

void ShipMMG1::rpmbuttonup() {
  if (rpmset) targetRpm = step(rpmset, rpmUp);
}
void ShipMMG1::rpmbuttondown() {
  if (rpmset) targetRpm = step(rpmset, rpmDown);
}
void ShipMMG1::rudderbuttonport() {
  if (rudderset) targetRudderAngle = step(rudderset, rudderPort) * kPi / 180.0f;
}
void ShipMMG1::rudderbuttonsb() {
  if (rudderset) targetRudderAngle = step(rudderset, rudderSb) * kPi / 180.0f;
}
void ShipMMG1::btbuttonport() {
  if (bowThrusterset) targetbt = step(bowThrusterset, btPort);
}
void ShipMMG1::btbuttonsb() {
  if (bowThrusterset) targetbt = step(bowThrusterset, btSb);
}

}  // namespace sh
