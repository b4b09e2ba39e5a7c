#pragma once
// The shape of the land that the port and the lock are built into, as plain
// data in scene XZ (x east, z north): one closed land polygon (the coast from
// the south-west past the lock cut, the fairway's west bank, the port basin
// with its slip, the harbour mole and the land north of it) and the two
// breakwaters at the basin's mouth. The terrain, the shore colliders, the
// quays and walls are built from it, and addPortLockWaters puts it on the
// world's chart (world/Chart.h), from which the current map is made.
//
// Land boundaries run 3 m behind every quay face and through the middle of the
// lock walls, so the built walls hide the terrain's own edge.
#include <span>
#include <vector>

#include "platform/core/Math.h"

namespace sh {

namespace outline {

// The lock: its chamber lies along scene yaw -32°. s is metres along the
// chamber's centreline (toward 328°), from abreast of the "Lock" start
// position, w metres across it (positive to starboard of a ship entering).
// The lower gates stand at s = kLowerGateS, the upper at s = kUpperGateS; the
// chamber between them is kChamberWidth wide. Each end closes with two
// leaves, and the interlock lets only one leaf of a pair open at a time, so
// a ship passes through half the width: the start position lies on the
// centre of the right half (w = kChamberWidth / 4), where a ship sails
// straight in once the lower-right gate is open.
inline constexpr Vec3 kLockOrigin{387.0f, 0.0f, -593.0f};  // the start position
inline constexpr float kLockYaw = -32.0f;
inline constexpr float kLowerGateS = 75.0f;
inline constexpr float kUpperGateS = 225.0f;
inline constexpr float kChamberWidth = 44.0f;
inline constexpr float kStartW = 0.25f * kChamberWidth;
inline constexpr float kLockMouthS = -150.0f;       // where the approach meets the coast
inline constexpr float kApproachHalfWidth = 40.0f;  // jetty faces
// A point of the lock's frame in the scene (y = 0).
Vec3 lockPoint(float s, float w);

// The port: the basin inside the breakwaters and the slip north of it, whose
// quay faces are these lines.
inline constexpr float kBasinWest = 470.0f, kBasinEast = 900.0f;
inline constexpr float kBasinSouth = -100.0f, kBasinNorth = 120.0f;
inline constexpr float kSlipWest = 727.5f, kSlipEast = 781.0f, kSlipHead = 330.0f;

struct Breakwater {
  Vec2 a, b;  // root on the land, head in the water (XZ)
  float halfWidth;
};

// The land polygon, XZ, its last point joined to its first.
const std::vector<Vec2>& land();
std::span<const Breakwater> breakwaters();

// Signed distance (metres) from the land boundary: positive on land.
float landDistance(Vec2 xz);
inline bool onLand(Vec2 xz) {
  return landDistance(xz) > 0.0f;
}

}  // namespace outline

struct Chart;
// The port's and the lock's entries of the world chart: the land polygon, the
// breakwaters and quays, the sheltered basin and chamber, the fairways to them.
void addPortLockWaters(Chart& chart);

}  // namespace sh
