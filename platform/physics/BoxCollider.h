#pragma once
// An axis-aligned box in its node's frame: `center` and full `size` in the
// node's local units (the node's scale applies).
#include "platform/physics/Collider.h"

namespace sh {

class BoxCollider : public Collider {
 public:
  Vec3 center{0.0f};
  Vec3 size{1.0f};

  btCollisionShape* createShape(const glm::mat4& toFrame, Vec3& childPos,
                                Quat& childRot) const override;
};

}  // namespace sh
