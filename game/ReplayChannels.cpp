#include "game/ReplayChannels.h"

#include "game/SimState.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"
#include "ship/ShipMMG.h"
#include "world/movesluis.h"
#include "world/sterntug.h"

namespace sh {

namespace {
Scene* sceneOf(const SimState& s) {
  if (ShipMMG* p = s.player()) return &p->scene();
  return nullptr;
}
}  // namespace

void readChannels(const SimState& state, ReplayValues& out) {
  out.fill(0.0f);
  Scene* scene = sceneOf(state);
  if (!scene) return;
  const ShipMMG& p = *state.player();
  out[kRudderOrder] = p.targetRudderAngle;
  out[kEngineOrder] = p.targetRpm;
  out[kPortEngineOrder] = p.targetRpmBB;
  out[kStbdEngineOrder] = p.targetRpmSB;
  out[kThrusterOrder] = p.targetbt;
  out[kTimeScale] = scene->time().timeScale();
  if (sterntug* t = state.tug()) {
    out[kTugOn] = t->isActiveAndEnabled() ? 1.0f : 0.0f;
    out[kTugSpeed] = t->targetSpeed;
  }
  out[kGravity] = scene->physics().gravity().y;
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
  p.targetRudderAngle = in[kRudderOrder];
  p.targetRpm = in[kEngineOrder];
  p.targetRpmBB = in[kPortEngineOrder];
  p.targetRpmSB = in[kStbdEngineOrder];
  p.targetbt = in[kThrusterOrder];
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
