#include "scene/ShipPhysics.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "ship/crash.h"

namespace sh {

ShipPhysics addShipPhysics(Scene& scene, Node* ship, Vec3 halfExtents, Vec3 center) {
  ShipPhysics p;
  p.body = ship->getComponent<RigidBody>();
  if (!p.body) p.body = scene.addComponent<RigidBody>(ship);
  p.body->mass = kShipMass;
  p.body->drag = kShipDrag;
  p.body->angularDrag = kShipDrag;
  p.body->setUseGravity(false);
  p.hull = ship->getComponent<BoxCollider>();
  if (!p.hull) p.hull = scene.addComponent<BoxCollider>(ship);
  p.hull->size = 2.0f * halfExtents;
  p.hull->center = center;
  p.hull->shapeChanged();
  if (!ship->getComponent<crash>()) {
    auto* c = scene.addComponent<crash>(ship);
    c->bow = ship->child("bow");
    c->stern = ship->child("stern");
  }
  return p;
}

void resizeShipPhysics(Node* ship, Vec3 halfExtents, Vec3 center) {
  auto* box = ship ? ship->getComponent<BoxCollider>() : nullptr;
  if (!box) return;
  box->size = 2.0f * halfExtents;
  box->center = center;
  box->shapeChanged();
}

}  // namespace sh
