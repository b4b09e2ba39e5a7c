#include "game/TimeControl.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Widget.h"

namespace sh {
namespace {
void refresh(const Time& time, Text* label) {
  if (label) label->text = timeLabel(time.timeScale());
}
}  // namespace

void setTimeScale(Time& time, float scale) {
  time.setTimeScale(scale);
  if (scale > 0.0f) time.setFixedDeltaTime(scale / 50.0f);
}

std::string timeLabel(float scale) {
  if (scale == 0.0f) return "0X";
  return NumberFormat::format(scale * 10.0f, "") + "X";
}

void stepTimeUp(Time& time, float& ot, Text* label) {
  const float s = time.timeScale();
  if (s == 0.8f) return;
  if (s == 0.0f) return togglePause(time, ot, label);
  setTimeScale(time, std::min(s * 2.0f, 1.6f));
  refresh(time, label);
}

void stepTimeDown(Time& time, float& ot, Text* label) {
  const float s = time.timeScale();
  if (s == 0.05f) return;
  if (s == 0.0f) return togglePause(time, ot, label);
  setTimeScale(time, std::max(s * 0.5f, 0.05f));
  refresh(time, label);
}

void togglePause(Time& time, float& ot, Text* label) {
  const float s = time.timeScale();
  if (s != 0.0f) {
    ot = s;
    setTimeScale(time, 0.0f);
    if (label) label->text = "0X";
    return;
  }
  // A pause that saved nothing (the scale was set to 0 from outside) resumes
  // at the start scale rather than staying stopped for good.
  setTimeScale(time, ot > 0.0f ? ot : kResumeTimeScale);
  refresh(time, label);
}

}  // namespace sh
