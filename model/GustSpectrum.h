#pragma once
// Gusts: the along-wind turbulence of the NPD (Frøya) wind spectrum, as the
// Norwegian Petroleum Directorate's regulations, ISO 19901-1 and DNV-RP-C205
// (section 2.3.4) give it for winds over the sea:
//   S(f) = 320·(U₀/10)²·(z/10)^0.45 / (1 + f̃ⁿ)^(5/(3n))
//   f̃ = 172·f·(z/10)^(2/3)·(U₀/10)^(−0.75),  n = 0.468
// with U₀ the one-hour mean speed at 10 m (m/s), z the height (m), f in Hz
// and S in (m/s)² per Hz. Its whole integral, the gusts' variance, is
//   σ² = 320·(U₀/10)²·(z/10)^0.45 / (172·(z/10)^(2/3)·(U₀/10)^(−0.75))
//        · Γ(1 + 1/n)·Γ(2/(3n)) / Γ(5/(3n)).
//
// A series is drawn as a sum of cosines over the band from one cycle an hour
// (slower changes are the hour's mean, not gusts) to 1 Hz: one cosine per
// band of equal width in log f, at a frequency drawn inside its band, with
// the amplitude √(2·S(f)·Δf) and a phase drawn from the seed. So a seed
// gives the same gusts on every platform, the time average of the series is
// 0 and its variance over a long run is Σ S(f)·Δf over the bands.
#include <cstdint>

namespace sh::mmg {

double npdSpectrum(double f, double U0, double z = 10.0);
double npdVariance(double U0, double z = 10.0);

class GustSeries {
 public:
  static constexpr int kHarmonics = 48;
  static constexpr double kLowest = 1.0 / 3600.0;  // Hz
  static constexpr double kHighest = 1.0;          // Hz

  GustSeries() = default;
  // U0: the mean speed (m/s) at 10 m; seed: any number.
  GustSeries(double U0, std::uint64_t seed);

  // The gust (m/s, along the mean wind) at time t (s).
  double at(double t) const;
  // The series' variance: Σ S(f)·Δf over its bands ((m/s)²).
  double variance() const { return variance_; }

 private:
  double frequency_[kHarmonics] = {};  // rad/s
  double amplitude_[kHarmonics] = {};
  double phase_[kHarmonics] = {};
  double variance_ = 0.0;
};

}  // namespace sh::mmg
