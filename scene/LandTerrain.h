#pragma once
// The land of the port and the lock as terrain: height-field tiles over the
// land polygon of world/WorldOutline.h (a shore that drops at once to the
// sea bed where the outline leaves the land, flat ground at quay level around
// the port and the lock, hills beyond), and along every shore a static box on
// "Default", so that a ship that runs aground has a contact.
#include <vector>

#include "platform/core/Scene.h"

namespace sh {

class Terrain;

struct LandTerrain {
  Node* root = nullptr;         // "Land"
  std::vector<Terrain*> tiles;  // one Terrain (with its MeshRenderer) per tile
  std::vector<Node*> shore;     // the shore colliders
};

// Ground level of the flat land around the quays (the quay decks stand 0.4 higher).
constexpr float kGroundLevel = 2.0f;

// Terrain height at a scene point (metres above the sea surface; negative under water).
float landHeight(float x, float z);

LandTerrain buildLandTerrain(Scene& scene);

}  // namespace sh
