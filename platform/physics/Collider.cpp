#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsWorld.h"

namespace sh {

void Collider::onEnable() {
  scene().physics().colliderChanged(this, true);
}
void Collider::onDisable() {
  scene().physics().colliderChanged(this, false);
}
void Collider::shapeChanged() {
  if (isActiveAndEnabled()) scene().physics().colliderChanged(this, true);
}

}  // namespace sh
