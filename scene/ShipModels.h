#pragma once
// The six ship models of the catalogue, built in code.
#include <string_view>

#include "platform/core/Scene.h"

namespace sh {

// Builds the model node for one catalogue key ("supply", "cargo",
// "battleship", "bulker", "ulcc", "cruise") under `parent`. The model's
// forward is local +Z, its waterline is at local y = 0; it is built at a size
// of its own (the player rig scales it to its type's scene length). It has a
// direct child named "steering" (the rudder blade), children whose names
// contain "Propeller" that carry mesh renderers (two for "cruise": element 0
// starboard, element 1 port) and a child "hullbox" without a mesh that gives
// the box the hull collides as (ship/HullBox).
//
// The single screws turn about their local z axis, the cruise ship's two
// about their local x axis (their nodes are yawed so that x lies along the
// shaft). "steering" has no rotation of its own: the rudder blade hangs
// below its origin, the stock. The bulker's node stands at (0, 1.75, 0), its
// loaded trim, with the hull built 1.75 lower, so that lifting the node to
// (0, 2.77, 0) for the empty ship shows the hull risen out of the water.
// Each model carries one shared lit material with per-vertex colours.
Node* buildShipModel(Scene& scene, Node* parent, std::string_view key);

}  // namespace sh
