#include "scene/ShipPhysics.h"

#include <limits>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderers.h"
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
  ShipBounds b{Vec3(std::numeric_limits<float>::max()), Vec3(std::numeric_limits<float>::lowest())};
  std::vector<MeshRenderer*> rs;
  if (model) model->getComponentsInChildren(rs, true);
  const glm::mat4 toFrame = glm::inverse(frame.localToWorld());
  for (MeshRenderer* r : rs) {
    if (!r->mesh) continue;
    const glm::mat4 m = toFrame * r->node().localToWorld();
    for (const Vec3& p : r->mesh->positions) {
      const Vec3 q(m * Vec4(p, 1.0f));
      b.lo = glm::min(b.lo, q);
      b.hi = glm::max(b.hi, q);
    }
  }
  if (b.lo.x > b.hi.x) b = ShipBounds{Vec3(-4.0f, -3.0f, -26.25f), Vec3(4.0f, 4.0f, 26.25f)};
  return b;
}

void fitShipPhysics(Node* ship, Node* model) {
  if (!ship || !model) return;
  const ShipBounds b = modelBounds(*ship, model);
  resizeShipPhysics(ship, b.half(), b.center());
}

}  // namespace sh
