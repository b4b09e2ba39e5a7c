#pragma once
// The box a ship collides as. A model carries it as a child node named
// "hullbox" without a mesh, whose local position is the box's centre and
// whose local scale its size (breadth, keel to deck, length over all): the
// hull alone, without the deck gear over the side (crane jibs, bridge wings)
// or the masts above it that a box round every mesh would take in. A model
// without one collides as the box round its meshes.
#include "platform/render/MeshBounds.h"

namespace sh {

// In the frame of `ship`.
MeshBounds hullBox(const Node& ship, Node* model);

}  // namespace sh
