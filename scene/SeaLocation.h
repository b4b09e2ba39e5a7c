#pragma once
// The open-sea location around the "Sea" start position (734.2, 0, -1148),
// heading north: channel buoys, a cardinal mark and a distant coast with a
// lighthouse, so that the ship's motion shows against fixed marks. The sea,
// sky and sun come from buildEnvironment (scene/Environment.h).
#include <vector>

#include "platform/core/Scene.h"

namespace sh {

struct SeaLocation {
  Node* root = nullptr;        // "Sea Location"
  std::vector<Node*> buoys;    // the channel buoys and the cardinal mark
  Node* coast = nullptr;       // "Coast": hills 2.5 to 3 km east
  Node* coastSouth = nullptr;  // "Coast South": hills about 3 km south
  Node* lighthouse = nullptr;  // "Lighthouse" on the southern coast's headland
};

SeaLocation buildSeaLocation(Scene& scene);

}  // namespace sh
