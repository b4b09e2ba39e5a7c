#pragma once
// The simulation time scale as the time panel steps it: doubling up to 1.6
// (but not from 0.8), halving down to 0.05 (but not from 0.05), and a pause
// that keeps the running scale in `ot`. The label reads ten times the scale
// in the device's number format followed by "X" ("1X" at 0.1, "0X" paused).
#include <string>

namespace sh {

class Time;
class Text;

// Sets the scale and the fixed step that goes with it (scale / 50), so the
// first step after a resume already has the right length.
void setTimeScale(Time& time, float scale);
std::string timeLabel(float scale);

// `ot` is the caller's saved scale; `label` may be null.
void stepTimeUp(Time& time, float& ot, Text* label);
void stepTimeDown(Time& time, float& ot, Text* label);
void togglePause(Time& time, float& ot, Text* label);

// The scale a resume falls back to when nothing was saved (the start scale).
inline constexpr float kResumeTimeScale = 0.1f;

}  // namespace sh
