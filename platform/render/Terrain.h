#pragma once
// Marks a mesh as terrain and carries the distance beyond which terrain may
// be drawn with its simplified base map. The renderer draws the procedural
// terrain the same at every distance; the value is kept for the graphics
// quality settings that set it.
#include "platform/core/Component.h"

namespace sh {

class Terrain : public Component {
 public:
  float basemapDistance = 1000.0f;
};

}  // namespace sh
