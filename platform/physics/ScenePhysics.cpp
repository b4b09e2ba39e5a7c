// The scene's physics world: made on first use, owned by the scene as one of
// its systems, so a scene that never asks for physics never builds a world.
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"

namespace sh {

PhysicsWorld& Scene::physics() {
  if (!physics_) physics_ = std::make_unique<PhysicsWorld>(*this);
  return static_cast<PhysicsWorld&>(*physics_);
}

}  // namespace sh
