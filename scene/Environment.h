#pragma once
// The world around every location: the sun, the sky materials, the sea and
// its three water materials (one per graphics quality), and the scene's
// render settings (sky, fog, ambient).
#include "platform/core/Scene.h"
#include "platform/render/Material.h"

namespace sh {

class PlanarReflection;
class RenderSettings;

struct Environment {
  // Water per graphics quality: LOW one layer of plain ripples, MEDIUM with sky and sun
  // reflections, HIGH with moving waves as well. Each carries the sea-state
  // floats "_NormalMapAIntensity" and "_NormalMapBIntensity".
  MaterialPtr waternormal, watermedium, watertesselation;
  // Sky materials; set one as RenderSettings::skyMaterial.
  MaterialPtr day, dusk, dawn;
  Node* sun = nullptr;      // "Directional Light": its forward is the light's direction
  Node* sea = nullptr;      // "zee": a MeshRenderer drawn as an endless sea around the camera
  Node* dynamic = nullptr;  // "dynamic": the whitecaps, shown at MEDIUM and HIGH
  PlanarReflection* reflection = nullptr;  // on "zee": mirrors the ships (MEDIUM and HIGH)
  RenderSettings* settings = nullptr;
};

// The sea-state strengths a new scene starts with (3 steps of 0.2).
constexpr float kDefaultNormalMapIntensity = 0.6f;

// Builds the sun (the day pose: Euler (60, 50, 0), intensity 2, 4657 K), the
// sea with `watermedium`, and the render settings with the `day` sky.
Environment buildEnvironment(Scene& scene);

}  // namespace sh
