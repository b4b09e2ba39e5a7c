#pragma once
// The player ship's track aids and wake, as scene content:
// - "Line": the predicted path, a polyline the current field redraws every
//   step (15 points, one per second ahead), drawn bright amber so that it
//   reads on a bright day sea and at dusk;
// - "Trail": the history trail, the ship's track over ground (never drifted);
// - "Wake": a white wake trail from the stern, drifting with the water like
//   every other ship's wake, and a bow wash whose foam grows with speed.
// "Line" and "Trail" are direct children of the ship node and start hidden
// (their renderers disabled); the settings toggles show them.
#include "platform/core/Component.h"

namespace sh {

class ShipMMG;
class LineRenderer;
class TrailRenderer;
class ParticleEmitter;
struct PlayerShipRig;

// Keeps the wake at the stern and the bow wash at the stem of whichever model
// the ship shows, the wake as wide as half the beam, and the bow wash's foam
// in step with the speed through the water. Runs each frame.
class PlayerWake : public Component {
 public:
  ShipMMG* ship = nullptr;
  TrailRenderer* wake = nullptr;
  ParticleEmitter* bowwash = nullptr;
  void update() override;

 private:
  const Node* fitted_ = nullptr;  // the model the points were placed for
};

struct PlayerTrack {
  LineRenderer* prediction = nullptr;  // "Line"
  TrailRenderer* history = nullptr;    // "Trail"
  TrailRenderer* wake = nullptr;       // "Wake" at the stern
  ParticleEmitter* bowwash = nullptr;  // "bowwash" at the bow
  PlayerWake* driver = nullptr;
};

// Builds the four under the rig's ship node.
PlayerTrack buildPlayerTrack(Scene& scene, PlayerShipRig& rig);

// Shows or hides the predicted path and the history trail (their renderers).
void showPredictedPath(const PlayerTrack& track, bool on);
void showHistoryTrail(const PlayerTrack& track, bool on);

}  // namespace sh
