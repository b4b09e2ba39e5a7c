#pragma once
// A current arrow for the scene's author: each frame, in the development view
// only (platform/render/DebugDraw.h), a magenta line from the node's position
// P to P + D · spd · 50, D being (sin dir, P.y, cos dir) normalised (zero when
// its length is not above 1e-5), dir in degrees clockwise from north. It
// shows what the author set, not the tidal stream.
#include "platform/core/Component.h"

namespace sh {

class stroomvector : public Component {
 public:
  float dir = 0.0f;  // degrees
  float spd = 0.0f;

  void update() override;

  // The arrow's two ends for a node at p.
  static void arrow(const Vec3& p, float dir, float spd, Vec3& from, Vec3& to);
};

}  // namespace sh
