#pragma once
// On the sea's node: while enabled, the renderer mirrors the opaque meshes
// near the camera in the water plane (the node's height), and the water
// shows them with its fresnel reflection (from a half-size image of the
// mirrored scene, drawn only while some water is in view). Disabled, the
// water reflects only the sky.
#include "platform/core/Component.h"

namespace sh {

class PlanarReflection : public Component {
 public:
  // Meshes whose bounds lie farther than this from the camera are not mirrored.
  float maxDistance = 800.0f;
};

}  // namespace sh
