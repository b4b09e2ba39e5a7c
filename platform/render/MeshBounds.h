#pragma once
// The box round every mesh below a node, in the frame of another node.
#include <limits>

#include "platform/core/Scene.h"

namespace sh {

struct MeshBounds {
  Vec3 lo{0.0f};
  Vec3 hi{0.0f};
  bool empty = true;  // no mesh found
  Vec3 half() const { return 0.5f * (hi - lo); }
  Vec3 center() const { return 0.5f * (hi + lo); }
};

// Every mesh renderer's vertices below `root` (inactive parts included),
// carried into the frame of `frame`; with `belowY`, only those at or under
// that height in the frame.
MeshBounds meshBounds(const Node& frame, Node* root,
                      float belowY = std::numeric_limits<float>::infinity());

}  // namespace sh
