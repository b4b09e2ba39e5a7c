#include "game/ReplayChannels.h"

#include "game/SimState.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"
#include "ship/ShipMMG.h"
#include "world/ShipMMG-NPC.h"
#include "world/current.h"
#include "world/movesluis.h"
#include "world/sterntug.h"

namespace sh {

namespace {
Scene* sceneOf(const SimState& s) {
  if (ShipMMG* p = s.player()) return &p->scene();
  return nullptr;
}
// The other ships' root nodes (the settings show and hide them all).
Node* npcRoot(const ShipMMGNPC* n) {
  return n->ship ? n->ship->root() : n->node().root();
}
// A ship of the traffic the setting shows (none: no traffic in the scene).
const ShipMMGNPC* trafficShip(const SimState& s) {
  for (const ShipMMGNPC* n : s.npcs())
    if (!n->exerciseOnly) return n;
  return nullptr;
}

}  // namespace

void readChannels(const SimState& state, ReplayValues& out) {
  out.fill(0.0f);
  Scene* scene = sceneOf(state);
  if (!scene) return;
  const ShipMMG& p = *state.player();
  // The helm's orders as the ship holds them (degrees of rudder, revolutions).
  out[kRudderOrder] = p.orders.rudder;
  out[kEngineOrder] = p.orders.engine;
  out[kPortEngineOrder] = p.orders.enginePort;
  out[kStbdEngineOrder] = p.orders.engineStarboard;
  out[kThrusterOrder] = p.orders.thruster;
  out[kTimeScale] = scene->time().timeScale();
  if (sterntug* t = state.tug()) {
    out[kTugOn] = t->isActiveAndEnabled() ? 1.0f : 0.0f;
    out[kTugSpeed] = t->targetSpeed;
  }
  out[kGravity] = scene->physics().gravity().y;
  if (const ShipMMGNPC* n = trafficShip(state))
    out[kTraffic] = npcRoot(n)->activeSelf() ? 1.0f : 0.0f;
  if (current* f = state.field()) {
    out[kTide] = f->currentset;
    out[kSeaState] = f->seastateset;
  }
  const auto& gates = state.gates();
  for (size_t i = 0; i < gates.size() && i < kMaxGates; ++i) {
    out[kGateBase + 2 * i] = gates[i]->target;
    out[kGateBase + 2 * i + 1] = gates[i]->node().localPosition().z;
  }
}

void writeChannels(const SimState& state, const ReplayValues& in) {
  Scene* scene = sceneOf(state);
  if (!scene) return;
  ShipMMG& p = *state.player();
  p.orders.rudder = in[kRudderOrder];
  p.orders.engine = in[kEngineOrder];
  p.orders.enginePort = in[kPortEngineOrder];
  p.orders.engineStarboard = in[kStbdEngineOrder];
  p.orders.thruster = in[kThrusterOrder];
  scene->time().setTimeScale(in[kTimeScale]);
  if (sterntug* t = state.tug()) {
    const bool on = in[kTugOn] != 0.0f;
    if (on != t->isActiveAndEnabled()) {
      t->node().setActive(on);
      t->setEnabled(on);
    }
    t->targetSpeed = in[kTugSpeed];
  }
  Vec3 g = scene->physics().gravity();
  if (g.y != in[kGravity]) {
    g.y = in[kGravity];
    scene->physics().setGravity(g);
  }
  if (const ShipMMGNPC* traffic = trafficShip(state)) {
    const bool shown = in[kTraffic] != 0.0f;
    if (npcRoot(traffic)->activeSelf() != shown) {
      // As the traffic setting does: an exercise's own ships are left be.
      for (ShipMMGNPC* n : state.npcs())
        if (!n->exerciseOnly) npcRoot(n)->setActive(shown);
      // Ships shown for the first time start before the step, as they do
      // at the start of a frame.
      scene->startPending();
    }
  }
  if (current* f = state.field()) {
    f->currentset = in[kTide];
    f->seastateset = in[kSeaState];
  }
  const auto& gates = state.gates();
  for (size_t i = 0; i < gates.size() && i < kMaxGates; ++i) {
    gates[i]->target = in[kGateBase + 2 * i];
    Vec3 at = gates[i]->node().localPosition();
    if (at.z != in[kGateBase + 2 * i + 1]) {
      at.z = in[kGateBase + 2 * i + 1];
      gates[i]->node().setLocalPosition(at);
    }
  }
}

}  // namespace sh
