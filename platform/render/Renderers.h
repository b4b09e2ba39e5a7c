#pragma once
// Renderer components. Under the null face they are plain data that tests can
// read; the real face draws them. A renderer draws only while it is enabled
// (Component::setEnabled) and its node is active.
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Material.h"

namespace sh {

struct Mesh;  // vertex data, built by platform/render/MeshBuilder.h
using MeshPtr = std::shared_ptr<Mesh>;

class MeshRenderer : public Component {
 public:
  MeshPtr mesh;
  MaterialPtr material;
  bool castShadows = true;
};

// A polyline through world points (the predicted path, debug lines).
class LineRenderer : public Component {
 public:
  std::vector<Vec3> positions;
  float width = 0.3f;
  Color color{1, 1, 0, 1};
  MaterialPtr material;
};

// A ribbon that follows its node: while emitting it adds a point whenever the
// node has moved far enough, and drops points older than `time` seconds.
class TrailRenderer : public Component {
 public:
  bool emitting = true;
  float time = 60.0f;  // seconds a point lives
  float minVertexDistance = 1.0f;
  float width = 1.0f;
  Color color{1, 1, 1, 0.5f};
  // Foam on the sea (a ship's wake): the ribbon lies flat on the water and
  // is drawn as churned white water, thick along its middle and breaking up
  // toward its edges, rather than turned to the camera as a flat band.
  bool onWater = false;
  struct Point {
    Vec3 position;
    double born;
  };
  std::vector<Point> points;
  void clear() { points.clear(); }
  void lateUpdate() override;
};

// A particle emitter. The emission settings are what the game code drives;
// the particle state is advanced by the face's particle system each frame.
class ParticleEmitter : public Component {
 public:
  float startSpeed = 1.0f;
  int maxParticles = 100;
  bool emissionEnabled = true;
  float rateOverTime = 10.0f;  // particles per second
  float startLifetime = 2.0f;
  float startSize = 0.5f;
  Color startColor{1, 1, 1, 0.8f};
  MaterialPtr material;  // "_Alpha" is read from here when set
  // The particles are drawn only while set; they simulate either way.
  bool rendererEnabled = true;
  // Foam and spray on the water (bow and stern wash): drawn only while the
  // scene's dynamic water effects (an active, enabled WaterEffects) are on,
  // each particle a patch of broken foam lying flat on the water.
  bool seaEffect = false;

  struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age;
    float lifetime;
  };
  std::vector<Particle> particles;
  float emitDebt = 0.0f;
  // Advances the particles by dt (scaled time): emission along the node's
  // forward axis at startSpeed, ageing, and the particle limit.
  void simulate(float dt);
  void lateUpdate() override;
};

class Light : public Component {
 public:
  float intensity = 1.0f;
  float colorTemperature = 6500.0f;  // kelvin
  Color color{1, 1, 1, 1};
  // The colour of a black body at the colour temperature times `color`.
  Color effectiveColor() const;
};

class Camera : public Component {
 public:
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClip = 0.3f;
  float farClip = 5000.0f;
  Color clearColor{0.5f, 0.7f, 0.9f, 1.0f};
};

}  // namespace sh
