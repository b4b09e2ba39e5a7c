#pragma once
// The six ship models of the catalogue, built in code.
#include <string_view>

#include "platform/core/Scene.h"

namespace sh {

// Builds the model node for one catalogue key ("supply", "cargo",
// "battleship", "bulker", "ulcc", "cruise") under `parent`. The model's
// forward is local +Z, its length is the hull's scene length for that type,
// its waterline is at local y = 0. It has a direct child named "steering" (the
// rudder blade) and children whose names contain "Propeller" that carry mesh
// renderers (two for "cruise": element 0 starboard, element 1 port).
Node* buildShipModel(Scene& scene, Node* parent, std::string_view key);

}  // namespace sh
