#include "ship/crash.h"

#include <cmath>
#include <vector>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Renderers.h"
#include "platform/ui/Slider.h"
#include "ship/ShipMMG.h"

namespace sh {

void crash::start() {
  smmg = getComponent<ShipMMG>();
}

void crash::update() {
  if (!crashed) return;
  // A missing point reads as the ship's own height, so a ship set up without
  // bow and stern markers still sinks instead of failing.
  const float hb = bow ? bow->position().y : node().position().y;
  const float hs = stern ? stern->position().y : node().position().y;
  const float h = 0.5f * (hb + hs);
  scene().physics().setGravity(h > -0.2f ? Vec3(0.0f, -9.0f, 0.0f) : Vec3(0.0f, -0.2f, 0.0f));

  auto* rb = getComponent<RigidBody>();
  if (!smmg || !rb) return;
  if (smmg->speedact) smmg->speedact->setValue(glm::length(rb->velocity()) / 10.0f);
  // The read-out follows the hull as it settles, though the controller is
  // off: over the ground the body's own horizontal motion, through the
  // water that less the stream (the current field adds the stream back when
  // it next writes the speed over ground).
  const Vec3 v = rb->velocity();
  const Vec3 ground(v.x, 0.0f, v.z);
  const Vec3 water = ground - smmg->currentspeed * headingVector(smmg->currentdir * kDeg2Rad);
  smmg->sog = glm::length(ground);
  smmg->cog = std::atan2(ground.x, ground.z);
  smmg->stw = glm::length(water);
  smmg->ctw = std::atan2(water.x, water.z);
  smmg->r = rb->angularVelocity().y;
  smmg->displaydata();
}

void crash::wreck(Node& controller, RigidBody* body, Node& effects) {
  if (auto* c = controller.getComponent<crash>()) c->crashed = true;
  if (body) body->setUseGravity(true);
  stopEffects(effects);
}

void crash::stopEffects(Node& root) {
  std::vector<TrailRenderer*> trails;
  root.getComponentsInChildren(trails);
  for (auto* t : trails) t->emitting = false;
  std::vector<LineRenderer*> lines;
  root.getComponentsInChildren(lines);
  for (auto* l : lines) l->setEnabled(false);
  std::vector<ParticleEmitter*> emitters;
  root.getComponentsInChildren(emitters);
  for (auto* e : emitters) e->emissionEnabled = false;
}

}  // namespace sh
