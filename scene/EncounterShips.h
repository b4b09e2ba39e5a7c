#pragma once
// The encounter ships of an exercise: each one named in its plan is put to
// sea at her place and course (at rest on the water, refloated if an earlier
// run sank her, her wake started afresh) and every other one is hidden.
#include <span>

#include "game/ExerciseCatalogue.h"
#include "scene/Traffic.h"

namespace sh {

void placeEncounterShips(std::span<const TrafficShip> ships, const Exercise& e);
void hideEncounterShips(std::span<const TrafficShip> ships);

}  // namespace sh
