#include "scene/EncounterShips.h"

#include <cmath>
#include <vector>

#include "platform/physics/RigidBody.h"
#include "platform/render/Renderers.h"
#include "ship/crash.h"
#include "world/ShipMMG-NPC.h"
#include "world/autopilot-NPC.h"

namespace sh {
namespace {

// A far waypoint straight ahead: she holds her course through the encounter
// and, once clear of a give-way manoeuvre, comes back to it.
constexpr float kCourseAhead = 5000.0f;

void putToSea(const TrafficShip& t, const Vec3& at, float headingDeg) {
  if (t.wreck) {
    t.wreck->crashed = false;
    t.wreck->cause.clear();
  }
  if (t.body) {
    t.body->setUseGravity(false);
    t.body->setVelocity(Vec3(0.0f));
    t.body->setAngularVelocity(Vec3(0.0f));
  }
  const float ψ = headingDeg * kDeg2Rad;
  t.hull->setPosition(Vec3(at.x, 0.0f, at.z));
  t.hull->setEulerAngles({0.0f, headingDeg, 0.0f});
  ShipMMGNPC& m = *t.mmg;
  m.setEnabled(true);
  t.hull->setActive(true);
  // A ship's first start takes her pose from her node and lays her at rest;
  // run it now, so that what follows sets her way.
  if (!m.started()) m.scene().startPending();
  m.x = at.z;
  m.y = at.x;
  m.ψ = ψ;
  // Under way at the speed her engine order holds (TrafficShipPlan's 0.506 ·
  // rpm), so the encounter unfolds as briefed from the first second.
  m.u = 0.506f * m.rpm;
  m.v = m.r = 0.0f;
  m.rudderangle = m.targetRudderAngle = 0.0f;
  const Vec3 ahead = at + Vec3(std::sin(ψ), 0.0f, std::cos(ψ)) * kCourseAhead;
  if (!t.waypoints.empty()) t.waypoints.front()->setPosition(ahead);
  if (t.pilot) {
    t.pilot->currentWaypointIndex = 0;
    t.pilot->holdHeading = false;
  }
  std::vector<TrailRenderer*> trails;
  t.hull->getComponentsInChildren(trails);
  for (TrailRenderer* r : trails) {
    r->emitting = true;
    r->clear();
  }
  std::vector<ParticleEmitter*> emitters;
  t.hull->getComponentsInChildren(emitters);
  for (ParticleEmitter* e : emitters) e->emissionEnabled = true;
}

}  // namespace

void placeEncounterShips(std::span<const TrafficShip> ships, const Exercise& e) {
  const Vec3 origin = e.start ? e.start->position : Vec3(0.0f);
  for (const TrafficShip& t : ships) {
    const EncounterPlan* plan = nullptr;
    for (const EncounterPlan& p : e.encounters)
      if (p.ship == t.hull->name()) plan = &p;
    if (!plan) {
      t.hull->setActive(false);
      continue;
    }
    putToSea(t, origin + Vec3(plan->offset.x, 0.0f, plan->offset.y), plan->headingDeg);
  }
}

void hideEncounterShips(std::span<const TrafficShip> ships) {
  for (const TrafficShip& t : ships) t.hull->setActive(false);
}

}  // namespace sh
