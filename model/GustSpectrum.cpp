#include "model/GustSpectrum.h"

#include <cmath>

namespace sh::mmg {
namespace {

constexpr double kN = 0.468;
constexpr double kTwoPi = 6.283185307179586;

// SplitMix64: a small generator whose output is the same everywhere (the
// standard library's distributions are not).
struct SplitMix {
  std::uint64_t state;
  double next() {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<double>(z >> 11) * 0x1.0p-53;  // [0, 1)
  }
};

}  // namespace

double npdSpectrum(double f, double U0, double z) {
  const double ftilde = 172.0 * f * std::pow(z / 10.0, 2.0 / 3.0) * std::pow(U0 / 10.0, -0.75);
  return 320.0 * (U0 / 10.0) * (U0 / 10.0) * std::pow(z / 10.0, 0.45) /
         std::pow(1.0 + std::pow(ftilde, kN), 5.0 / (3.0 * kN));
}

double npdVariance(double U0, double z) {
  if (U0 <= 0.0) return 0.0;
  const double scale = 172.0 * std::pow(z / 10.0, 2.0 / 3.0) * std::pow(U0 / 10.0, -0.75);
  const double level = 320.0 * (U0 / 10.0) * (U0 / 10.0) * std::pow(z / 10.0, 0.45);
  // ∫₀^∞ (1 + xⁿ)^(−p) dx = Γ(1 + 1/n)·Γ(p − 1/n) / Γ(p), p = 5/(3n).
  const double p = 5.0 / (3.0 * kN);
  const double shape = std::tgamma(1.0 + 1.0 / kN) * std::tgamma(p - 1.0 / kN) / std::tgamma(p);
  return level / scale * shape;
}

GustSeries::GustSeries(double U0, std::uint64_t seed) {
  if (!(U0 > 0.0)) return;
  SplitMix rng{seed};
  const double step = std::log(kHighest / kLowest) / kHarmonics;
  for (int i = 0; i < kHarmonics; ++i) {
    const double lo = kLowest * std::exp(step * i), hi = kLowest * std::exp(step * (i + 1));
    const double f = lo * std::exp(step * rng.next());
    const double S = npdSpectrum(f, U0);
    frequency_[i] = kTwoPi * f;
    amplitude_[i] = std::sqrt(2.0 * S * (hi - lo));
    phase_[i] = kTwoPi * rng.next();
    variance_ += S * (hi - lo);
  }
}

double GustSeries::at(double t) const {
  double sum = 0.0;
  for (int i = 0; i < kHarmonics; ++i)
    sum += amplitude_[i] * std::cos(frequency_[i] * t + phase_[i]);
  return sum;
}

}  // namespace sh::mmg
