#pragma once
// Internal to platform/physics: one simulated object, a body with the
// compound of its colliders or one static collider. Entries die when their
// body or collider leaves the world but are freed only at the start of the
// next physics step, so that contact pairs never point at freed memory.
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "platform/core/Node.h"

namespace sh {

class RigidBody;
class Collider;

struct PhysicsEntry {
  RigidBody* body = nullptr;         // null for a static collider
  Node* node = nullptr;              // the body's node, or the static collider's node
  std::vector<Collider*> colliders;  // by compound child index
  std::vector<Collider*> pending;    // assignment found by the current rebuild
  std::vector<std::unique_ptr<btCollisionShape>> childShapes;
  std::unique_ptr<btCompoundShape> shape;
  std::unique_ptr<btRigidBody> object;
  bool alive = true;
  bool inWorld = false;
  bool built = false;
};

}  // namespace sh
