#pragma once
// Marks a mesh as terrain and carries the distance beyond which it is drawn
// with its simplified base map: when `basemap` is set and the mesh's bounds
// lie farther than basemapDistance from the camera, the renderer draws the
// base map (a coarser mesh of the same ground) instead. A distance of 0 draws
// the base map everywhere but around a camera inside the mesh's bounds.
#include <memory>

#include "platform/core/Component.h"

namespace sh {

struct Mesh;

class Terrain : public Component {
 public:
  float basemapDistance = 1000.0f;
  std::shared_ptr<Mesh> basemap;
};

}  // namespace sh
