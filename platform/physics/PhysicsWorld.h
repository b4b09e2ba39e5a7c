#pragma once
// The scene's rigid-body world: gravity, ray casts against layer masks, and
// (with the bodies and colliders of this folder) the contact callbacks.
#include <cstdint>
#include <memory>

#include "platform/core/Math.h"
#include "platform/core/Scene.h"

namespace sh {

class RigidBody;

struct RayHit {
  Vec3 point{0.0f};
  Vec3 normal{0.0f};
  float distance = 0.0f;
  Node* node = nullptr;
  RigidBody* body = nullptr;
};

class PhysicsWorld : public SceneSystem {
 public:
  explicit PhysicsWorld(Scene& scene);
  ~PhysicsWorld() override;

  Vec3 gravity() const { return gravity_; }
  void setGravity(const Vec3& g);

  // Casts a ray from origin along direction (need not be unit length) up to
  // maxDistance against colliders whose node layer is in layerMask.
  bool raycast(const Vec3& origin, const Vec3& direction, float maxDistance, uint32_t layerMask,
               RayHit* hit) const;

  void fixedStep(float dt) override;
  void afterFixedStep() override;

 private:
  Scene& scene_;
  Vec3 gravity_{0.0f, -9.81f, 0.0f};
};

}  // namespace sh
