// Forces from outside the model on the player ship: the wind on her topsides
// and whatever other components put into `external` for this step.
#include "platform/core/Scene.h"
#include "ship/ShipMMG.h"

namespace sh {
namespace {

// The player ship's model frame against the player's: knots are scene speed
// × 0.4 and the scene is seven times the model, so a model speed of 1 m/s
// reads 2.8 knots; a model metre is 7 scene units of 2.0576 player metres.
constexpr ModelFrame kPlayerModel{0.4f * 7.0f, 7.0f * 0.4f * 0.5144f * 10.0f};
constexpr float kKnotsPerSceneSpeed = 0.4f;

}  // namespace

// Runs between the model's evaluation and the Euler step, on the rates per
// second in outputState.
void ShipMMG::addExternalForces() {
  mmg::ExternalForce f = external;
  external = {};
  windLoad = {};
  if (wind && !wind->calm()) {
    const TrueWind& w = wind->at(scene().time().fixedTime());
    const Vec3 ahead = headingVector(ψ), starboard(ahead.z, 0.0f, -ahead.x);
    const Vec3 ground = u * ahead + v * starboard + shipWind_.current(currentspeed, currentdir);
    windLoad = shipWind_.load(w, kKnotsPerSceneSpeed * ground, ahead, windage, kPlayerModel);
    f += windLoad;
  }
  if (f.any()) mmg::addExternalPlayer(inputState.data(), f, outputState.data());
}

}  // namespace sh
