#include "scene/PlayerWake.h"

#include <algorithm>

#include "platform/core/Scene.h"
#include "platform/render/Renderers.h"
#include "scene/PlayerShip.h"
#include "scene/ShipPhysics.h"
#include "ship/ShipMMG.h"

namespace sh {

void PlayerWake::update() {
  if (!ship) return;
  Node* model = ship->shipmodel;
  if (model && model != fitted_) {
    fitted_ = model;
    const ShipBounds b = modelBounds(ship->node(), model);
    const float beam = b.hi.x - b.lo.x;
    if (wake) {
      wake->node().setLocalPosition({0.0f, 0.05f, b.lo.z + 0.03f * (b.hi.z - b.lo.z)});
      wake->width = 0.5f * beam;
    }
    if (bowwash) {
      bowwash->node().setLocalPosition({0.0f, 0.1f, b.hi.z - 0.04f * (b.hi.z - b.lo.z)});
      bowwash->startSize = 0.35f * beam;
    }
  }
  // Foam at the stem in step with the speed through the water: none at rest,
  // a steady wave at 10 units/s. It streams aft and outward (the emitter
  // looks astern), spreading as it ages.
  if (bowwash) {
    const float s = std::min(ship->stw, 12.0f);
    bowwash->rateOverTime = 2.0f * s;
    bowwash->startSpeed = 0.25f * s;
  }
}

PlayerTrack buildPlayerTrack(Scene& scene, PlayerShipRig& rig) {
  PlayerTrack t;
  Node* ship = rig.root;
  t.prediction = scene.addComponent<LineRenderer>(scene.createNode("Line", ship));
  t.prediction->width = 0.8f;
  t.prediction->color = Color(1.0f, 0.72f, 0.05f, 1.0f);
  t.prediction->setEnabled(false);

  t.history = scene.addComponent<TrailRenderer>(scene.createNode("Trail", ship));
  t.history->width = 1.2f;
  t.history->time = 3600.0f;
  t.history->minVertexDistance = 2.0f;
  t.history->color = Color(0.95f, 0.25f, 0.6f, 0.9f);
  t.history->setEnabled(false);

  t.wake = scene.addComponent<TrailRenderer>(scene.createNode("Wake", ship));
  t.wake->time = 90.0f;
  t.wake->minVertexDistance = 1.5f;
  t.wake->color = Color(0.92f, 0.96f, 1.0f, 0.55f);
  t.wake->onWater = true;

  Node* bow = scene.createNode("bowwash", ship);
  bow->setLocalEulerAngles({0.0f, 180.0f, 0.0f});
  t.bowwash = scene.addComponent<ParticleEmitter>(bow);
  t.bowwash->seaEffect = true;
  t.bowwash->startLifetime = 5.0f;
  t.bowwash->maxParticles = 120;
  t.bowwash->rateOverTime = 0.0f;
  t.bowwash->startColor = Color(0.95f, 0.97f, 1.0f, 0.7f);

  t.driver = scene.addComponent<PlayerWake>(ship);
  t.driver->ship = rig.smmg;
  t.driver->wake = t.wake;
  t.driver->bowwash = t.bowwash;
  return t;
}

void showPredictedPath(const PlayerTrack& track, bool on) {
  if (track.prediction) track.prediction->setEnabled(on);
}

void showHistoryTrail(const PlayerTrack& track, bool on) {
  if (track.history) track.history->setEnabled(on);
}

}  // namespace sh
