#include "platform/audio/MenuMusic.h"

#include <algorithm>
#include <cmath>

namespace sh {
namespace {

constexpr double kTwoPi = 6.283185307179586;

// Equal temperament from MIDI note numbers (69 = A4 = 440 Hz).
double hz(int midi) {
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

struct Chord {
  int root, third, fifth;  // MIDI notes of the pad, around middle C
};
// D, B minor, G, A.
constexpr Chord kChords[] = {{62, 66, 69}, {59, 62, 66}, {55, 59, 62}, {57, 61, 64}};
constexpr double kChordSeconds = kMenuMusicSeconds / 4.0;
constexpr double kBeat = 60.0 / 80.0;

// Adds a note that starts at `start` seconds and rings for `length`, wrapped
// around the loop. `shape` gives the envelope at a time into the note.
template <class Shape>
void addNote(std::vector<double>& buf, int rate, double start, double length, double f, double gain,
             int harmonics, Shape shape) {
  const size_t n = buf.size();
  const size_t first = static_cast<size_t>(start * rate);
  const size_t count = static_cast<size_t>(length * rate);
  for (size_t k = 0; k < count; ++k) {
    const double t = static_cast<double>(k) / rate;
    double s = 0.0;
    for (int h = 1; h <= harmonics; ++h) s += std::sin(kTwoPi * f * h * t) / (h * h);
    buf[(first + k) % n] += gain * shape(t) * s;
  }
}

}  // namespace

std::vector<int16_t> synthesizeMenuMusic(int sampleRate) {
  const int rate = std::max(sampleRate, 8000);
  std::vector<double> buf(static_cast<size_t>(kMenuMusicSeconds * rate), 0.0);

  for (int c = 0; c < 4; ++c) {
    const Chord& ch = kChords[c];
    const double t0 = c * kChordSeconds;
    // Pad: each chord swells in and fades into the next one.
    const double padLength = kChordSeconds * 1.5;
    auto pad = [padLength](double t) {
      const double x = t / padLength;
      return std::sin(3.141592653589793 * x) * std::sin(3.141592653589793 * x);
    };
    for (int note : {ch.root, ch.third, ch.fifth})
      addNote(buf, rate, t0, padLength, hz(note), 0.10, 2, pad);

    // Arpeggio an octave up: root, fifth, octave, third, fifth, octave, third, fifth.
    const int pattern[] = {ch.root,       ch.fifth,     ch.root + 12,  ch.third + 12,
                           ch.fifth + 12, ch.root + 12, ch.third + 12, ch.fifth};
    for (int i = 0; i < 8; ++i) {
      auto pluck = [](double t) { return std::min(1.0, t * 200.0) * std::exp(-3.2 * t); };
      addNote(buf, rate, t0 + i * kBeat / 2.0, 1.4, hz(pattern[i] + 12), 0.16, 3, pluck);
    }
    // Bass on each of the four beats, an octave below the pad's root.
    for (int b = 0; b < 4; ++b) {
      auto soft = [](double t) { return std::min(1.0, t * 40.0) * std::exp(-2.0 * t); };
      addNote(buf, rate, t0 + b * kBeat, 1.2, hz(ch.root - 12), b == 0 ? 0.30 : 0.18, 2, soft);
    }
  }

  double peak = 1e-9;
  for (double v : buf) peak = std::max(peak, std::fabs(v));
  std::vector<int16_t> out(buf.size());
  for (size_t i = 0; i < buf.size(); ++i)
    out[i] = static_cast<int16_t>(std::lround(buf[i] / peak * 0.7 * 32767.0));
  return out;
}

}  // namespace sh
