#pragma once
// The start menu's music, synthesised: a calm twelve-second loop in D major at
// 80 beats a minute (D, B minor, G, A; three seconds each) of a soft pad, a
// plucked arpeggio in eighth notes and a bass on every beat. Every note that
// rings past the end continues from the start, so the loop has no seam.
#include <cstdint>
#include <vector>

namespace sh {

constexpr double kMenuMusicSeconds = 12.0;

std::vector<int16_t> synthesizeMenuMusic(int sampleRate);

}  // namespace sh
