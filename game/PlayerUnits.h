#pragma once
// The player's frame of units: every number an exercise briefs, shows on its
// objective line, grades or sets in its debrief is in this frame, and these
// are the only conversions into it.
//
// The simulation works in scene units and simulated seconds. The player reads
// two things off the game: the read-out's knots, which are the scene speed
// × 0.4, and the time panel's "1X" clock, which runs the simulation at a time
// scale of 0.1, so that a stopwatch beside the game counts ten seconds for
// each simulated second. The player's frame takes both as they are read and
// makes the third quantity agree with them:
//   speed     read-out knots; m/s = kn × 0.5144
//   time      seconds on the 1X clock = simulated seconds × 10
//   distance  what that speed covers in that time:
//             1 scene unit = 0.4 × 0.5144 × 10 = 2.0576 m
// The ship model's own frame is one step further down: the scene is a
// seven-fold enlargement of the model in length but not in time, so a model
// length L_pp = 7 × scale is 49 × scale scene units and 100.8 × scale m here,
// and a model second is a simulated second. The enlargement enters only
// through the scene units (ShipType::sceneLength), the time scale only through
// kClockSecondsPerSimulatedSecond. A ratio (ship lengths, per cent, degrees)
// is the same in every frame.
namespace sh::units {

constexpr float kKnotsPerSceneSpeed = 0.4f;
constexpr float kMetresPerSecondPerKnot = 0.5144f;
constexpr float kClockSecondsPerSimulatedSecond = 10.0f;
constexpr float kMetresPerSceneUnit =
    kKnotsPerSceneSpeed * kMetresPerSecondPerKnot * kClockSecondsPerSimulatedSecond;

// Speeds.
constexpr float knots(float sceneSpeed) {
  return sceneSpeed * kKnotsPerSceneSpeed;
}
constexpr float sceneSpeed(float knots) {
  return knots / kKnotsPerSceneSpeed;
}
constexpr float metresPerSecond(float knots) {
  return knots * kMetresPerSecondPerKnot;
}

// Distances.
constexpr float metres(float sceneUnits) {
  return sceneUnits * kMetresPerSceneUnit;
}
constexpr float sceneUnits(float metres) {
  return metres / kMetresPerSceneUnit;
}

// Times on the 1X clock.
constexpr float clockSeconds(float simulatedSeconds) {
  return simulatedSeconds * kClockSecondsPerSimulatedSecond;
}
constexpr float clockMinutes(float simulatedSeconds) {
  return clockSeconds(simulatedSeconds) / 60.0f;
}
constexpr float simulatedSeconds(float clockSeconds) {
  return clockSeconds / kClockSecondsPerSimulatedSecond;
}

}  // namespace sh::units
