#pragma once
// Fills the debrief from a finished run: the grade and each criterion's value
// against its limits, a chart of the track over ground (the fixed features,
// the exercise's marks, the other ships' tracks, the ship's outline every so
// often) and graphs of speed, rudder and engine orders over time.
#include <vector>

#include "game/ExerciseRunner.h"
#include "platform/ui/Chart.h"

namespace sh {

class Text;

struct DebriefWidgets {
  Text* title = nullptr;
  Text* grades = nullptr;
  Chart* track = nullptr;
  Chart* speed = nullptr;
  Chart* rudder = nullptr;
  Chart* engine = nullptr;
  const std::vector<ChartLine>* background = nullptr;
};

void fillDebrief(const ExerciseResult& r, const DebriefWidgets& w);

// The grade table as text, one criterion to a line pair.
std::string gradesText(const ExerciseResult& r);

// The exercise's own marks (berth, lock walls and gates, channel buoys).
std::vector<ChartLine> exerciseMarks(const Exercise& e);

// The hull's outline at a pose: a pointed bow, square stern, scene metres.
std::vector<Vec2> hullOutline(Vec2 p, float ψ, float length, float beam);

}  // namespace sh
