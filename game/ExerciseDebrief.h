#pragma once
// Fills the debrief from a finished run: the grade and each criterion's value
// against its limits, a chart of the track over ground (the fixed features,
// the exercise's marks, the other ships' tracks, the ship's outline every so
// often) and graphs of speed, rudder and engine orders over time (with tugs
// and lines: speed, the tugs' forces and the lines' tensions).
#include <vector>

#include "game/ExerciseRunner.h"
#include "platform/ui/Plot.h"

namespace sh {

class Text;
struct Chart;

struct DebriefWidgets {
  Text* title = nullptr;
  Text* grades = nullptr;
  Plot* track = nullptr;
  Plot* graphs[3] = {};       // speed over ground, rudder order, engine order
  Text* graphRanges[3] = {};  // "0 to 14.4" beside each
  Text* graphTitles[3] = {};  // what each shows (the berthing with tugs shows tugs and lines)
  const std::vector<PlotLine>* background = nullptr;
};

void fillDebrief(const ExerciseResult& r, const DebriefWidgets& w);

// The grade table as text, one criterion to a line pair.
std::string gradesText(const ExerciseResult& r);

// The exercise's own marks (berth, lock walls and gates, channel buoys).
std::vector<PlotLine> exerciseMarks(const Exercise& e);

// The chart's fixed features as lines: coastlines, land outlines and the
// solid structures (quays, breakwaters, lock walls).
std::vector<PlotLine> chartFeatures(const Chart& chart);

// The hull's outline at a pose: a pointed bow, square stern, scene metres.
std::vector<Vec2> hullOutline(Vec2 p, float ψ, float length, float beam);

}  // namespace sh
