#include "world/current.h"

#include <cmath>

#include "platform/core/Scene.h"
#include "ship/ShipMMG.h"
#include "world/ShipMMG-NPC.h"

namespace sh {

namespace {

// Over-ground motion of one ship from its water motion and the current at it;
// drifts its root node while the controller is enabled, then reads x, y back.
template <class Ship>
void serve(Ship& s, float dt, Vec3& currentvector, Vec3& shipvector) {
  currentvector = s.currentspeed * headingVector(s.currentdir * kDeg2Rad);
  shipvector = s.stw * headingVector(s.ctw);
  const Vec3 g = currentvector + shipvector;
  s.sog = glm::length(g);
  s.cog = std::atan2(g.x, g.z);
  Node* root = s.node().root();
  if (s.enabled()) root->setPosition(root->position() + currentvector * dt);
  s.x = root->position().z;
  s.y = root->position().x;
}

}  // namespace

void current::start() {
  bind();
}

void current::bind() {
  mmg = scene().findFirst<ShipMMG>();
  mmgnpc = scene().findAll<ShipMMGNPC>();
}

void current::fixedUpdate() {
  const float dt = scene().time().fixedDeltaTime();
  for (ShipMMGNPC* s : mmgnpc) serve(*s, dt, currentvector, shipvector);
  if (mmg) serve(*mmg, dt, currentvector, shipvector);
}

}  // namespace sh
