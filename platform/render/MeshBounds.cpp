#include "platform/render/MeshBounds.h"

#include <vector>

#include "platform/render/Mesh.h"
#include "platform/render/Renderers.h"

namespace sh {

MeshBounds meshBounds(const Node& frame, Node* root, float belowY) {
  MeshBounds b{Vec3(std::numeric_limits<float>::max()), Vec3(std::numeric_limits<float>::lowest())};
  std::vector<MeshRenderer*> rs;
  if (root) root->getComponentsInChildren(rs, true);
  const glm::mat4 toFrame = glm::inverse(frame.localToWorld());
  for (MeshRenderer* r : rs) {
    if (!r->mesh) continue;
    const glm::mat4 m = toFrame * r->node().localToWorld();
    for (const Vec3& p : r->mesh->positions) {
      const Vec3 q(m * Vec4(p, 1.0f));
      if (q.y > belowY) continue;
      b.lo = glm::min(b.lo, q);
      b.hi = glm::max(b.hi, q);
      b.empty = false;
    }
  }
  if (b.empty) b.lo = b.hi = Vec3(0.0f);
  return b;
}

}  // namespace sh
