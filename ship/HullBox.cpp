#include "ship/HullBox.h"

#include <limits>

namespace sh {

MeshBounds hullBox(const Node& ship, Node* model) {
  Node* marker = model ? model->child("hullbox") : nullptr;
  if (!marker) return meshBounds(ship, model);
  MeshBounds b{Vec3(std::numeric_limits<float>::max()), Vec3(std::numeric_limits<float>::lowest()),
               false};
  const glm::mat4 m = glm::inverse(ship.localToWorld()) * marker->localToWorld();
  for (int i = 0; i < 8; ++i) {
    const Vec3 corner(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f);
    const Vec3 q(m * Vec4(corner, 1.0f));
    b.lo = glm::min(b.lo, q);
    b.hi = glm::max(b.hi, q);
  }
  return b;
}

}  // namespace sh
