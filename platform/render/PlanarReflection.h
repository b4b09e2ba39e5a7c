#pragma once
// On the sea's node: while enabled, the renderer mirrors the opaque meshes
// near the camera in the water plane (the node's height), and the water
// shows them with its fresnel reflection. Disabled, the water reflects only
// the sky. Needs a stencil buffer (GameWindow asks for one).
#include "platform/core/Component.h"

namespace sh {

class PlanarReflection : public Component {
 public:
  // Meshes whose bounds lie farther than this from the camera are not mirrored.
  float maxDistance = 800.0f;
};

}  // namespace sh
