#pragma once
// Scenery that moves on its own: the water surface that floating things ride
// (query-only colliders on physics layer 2, at the sea's level), lateral
// buoys off the harbour mouth and small boats in the basin that float with
// `buoyancy` and are pushed aside by a ship, windmills on the shore near the
// port and the lock (`windmill`), and current arrows along the fairways for
// the development view (`stroomvector`).
#include <vector>

#include "platform/core/Scene.h"

namespace sh {

class buoyancy;
class windmill;
class stroomvector;

struct Scenery {
  Node* root = nullptr;   // "Scenery"
  Node* water = nullptr;  // "Water Surface" of the port: layer 2, rays only
  std::vector<buoyancy*> floating;
  std::vector<windmill*> windmills;
  std::vector<stroomvector*> arrows;
};

// A point's height above the water when a floating body rests: its three
// force points sit this high above its design waterline.
constexpr float kFloatPointHeight = 1.365f;

Scenery buildScenery(Scene& scene);

// A patch of water surface for floating things, centred on a scene XZ point.
Node* buildWaterSurface(Scene& scene, Vec2 centre, Vec2 size, Node* parent = nullptr);

}  // namespace sh
