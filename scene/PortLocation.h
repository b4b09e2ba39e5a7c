#pragma once
// The port around the "Port" berths (733.66, 735.21 and 771.4 on z = 181.4,
// heading north): the basin inside two breakwaters, reached from the fairway
// that runs north from the open sea, and a slip at its north side whose west
// quay takes the ships that start at the first two berths and whose east
// quay, under the container cranes, takes the large container ship. Quays
// with bollards and fenders, warehouses on the west pier, containers on the
// east one, a light on each breakwater head, ships moored along the basin.
// Every solid part is a static box collider on "Default".
#include <vector>

#include "platform/core/Scene.h"

namespace sh {

struct PortLocation {
  Node* root = nullptr;          // "Port"
  std::vector<Node*> colliders;  // quays, breakwaters, cranes, sheds, moored ships
  std::vector<Node*> moored;     // the moored ships
  std::vector<Node*> lights;     // the breakwater lights
  // The quays' bollards: the heads' scene positions, and under "Bollards"
  // a small box for each ("Bollard <index>") that a tap picks.
  std::vector<Vec3> bollards;
  Node* pickable = nullptr;  // "Bollards"
};

PortLocation buildPortLocation(Scene& scene);

}  // namespace sh
