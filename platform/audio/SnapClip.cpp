#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/audio/EngineClip.h"

namespace sh {

std::vector<int16_t> synthesizeSnapClip(int sampleRate) {
  const int n = std::max(sampleRate, 1);
  std::vector<int16_t> out(static_cast<size_t>(n), 0);
  // A fixed linear congruential noise: the same clip on every run.
  uint32_t seed = 0x2545F491u;
  double low = 0.0;
  for (int i = 0; i < n; ++i) {
    const double t = double(i) / n;
    seed = seed * 1664525u + 1013904223u;
    const double white = double(seed >> 8) / double(1u << 24) * 2.0 - 1.0;
    // The crack: bright noise, 4 ms rise, gone in about 30 ms.
    const double crack = std::min(1.0, t / 0.004) * std::exp(-t / 0.012);
    // The whip: noise smoothed ever more heavily as it falls away.
    const double k = 0.5 - 0.45 * std::min(1.0, t / 0.6);
    low += k * (white - low);
    const double whip = t > 0.02 ? 0.5 * std::exp(-(t - 0.02) / 0.25) : 0.0;
    const double v = 0.9 * crack * white + whip * low * 2.0;
    out[size_t(i)] = int16_t(std::lround(std::clamp(v, -1.0, 1.0) * 0.8 * 32767.0));
  }
  return out;
}

}  // namespace sh
