#pragma once
// The lock around the "Lock" start position (387, 0, -593), its axis at scene
// yaw -32°: an approach between two jetties from the coast, a chamber between
// the lower and the upper gate pair, an upper approach and a canal to an
// inland basin (world/WorldOutline.h has the frame). The start lies on the
// centre line of the chamber's right half, which the lower-right gate opens. Each of the four
// sliding gates carries its mover (movesluis) with a traffic light on the wall beside it, and a
// control kiosk named "linksonder", "rechtsonder", "linksboven" or "rechtsboven" that the scene
// pick (touch) hits. Walls, jetties, gates and kiosks are static box colliders on "Default"; the
// gates start closed, their lights red.
//
// Gate parents. A gate slides along its parent's local Z between the
// positions of movesluis (8.7 / 18.3 lower, -9.5 / -16 upper). Each parent
// stands on the gate line with its local Z across the lock, toward the wall
// the gate opens into, and is stretched along Z so that one local unit is
// kChamberWidth / 19.2 m at the lower gates and kChamberWidth / 13 m at the
// upper ones: a leaf as wide as its travel (9.6 and 6.5 local units) then
// reaches from the axis to the wall when closed and lies wholly in the
// wall's slot when open. The interlock lets one leaf of each pair open at a
// time, so the 44 m chamber opens 22 m: room for the large container ship's
// 15.6 m beam with 3 m either side.
#include <array>

#include "platform/core/Scene.h"

namespace sh {

class movesluis;

struct LockLocation {
  Node* root = nullptr;  // "Lock"
  // Lower-left, lower-right, upper-left, upper-right (the game manager's
  // sluislo, sluisro, sluislb, sluisrb).
  std::array<movesluis*, 4> gates{};
  std::array<Node*, 4> controls{};  // "linksonder", "rechtsonder", "linksboven", "rechtsboven"
  std::array<Node*, 4> parents{};
};

LockLocation buildLockLocation(Scene& scene);

}  // namespace sh
