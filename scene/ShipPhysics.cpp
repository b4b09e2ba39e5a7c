#include "scene/ShipPhysics.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/MeshBounds.h"
#include "ship/HullBox.h"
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

ShipBounds modelBounds(const Node& frame, Node* model) {
  const MeshBounds m = meshBounds(frame, model);
  if (m.empty) return ShipBounds{Vec3(-4.0f, -3.0f, -26.25f), Vec3(4.0f, 4.0f, 26.25f)};
  return ShipBounds{m.lo, m.hi};
}

void fitShipPhysics(Node* ship, Node* model) {
  if (!ship || !model) return;
  const MeshBounds b = hullBox(*ship, model);
  if (b.empty) return;
  resizeShipPhysics(ship, b.half(), b.center());
}

}  // namespace sh
