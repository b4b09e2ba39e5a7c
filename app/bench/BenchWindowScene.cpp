#include "app/bench/BenchWindowScene.h"

#include <string>

#include "app/bench/FleetCentre.h"
#include "bench/ShipMMG1.h"
#include "camera/orbittarget.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/Renderers.h"
#include "platform/ui/Widget.h"

namespace sh {
namespace {

const Color kSingleColour{1.0f, 0.88f, 0.2f, 1.0f};  // yellow
const Color kMast{0.9f, 0.9f, 0.9f, 1.0f};

// The orbit: from astern (south) of the fleet, looking down on it.
constexpr float kOrbitYawDeg = 0.0f;
constexpr float kOrbitPitchDeg = 30.0f;
constexpr float kOrbitDistance = 85.0f;
// The camera aims this far east of the fleet's middle, so the fleet stands in
// the left three quarters of the screen, clear of ShipMMG1's tall panel.
constexpr float kAimEast = 16.0f;

// A thin white mast from the deck up to `height`, a ball of the ship's colour on top.
Node* marker(Scene& scene, Node* ship, const std::string& name, float height, float ball,
             const Color& c) {
  MeshBuilder b;
  b.cylinder({0.0f, 0.0f, 0.0f}, {0.0f, height, 0.0f}, ball * 0.12f, kMast, 8);
  b.sphere({0.0f, height + ball, 0.0f}, ball, c, 8, 14);
  Node* n = scene.createNode(name, ship);
  auto* r = scene.addComponent<MeshRenderer>(n);
  r->mesh = b.build();
  r->material = std::make_shared<Material>(name, Material::Shader::Unlit);
  r->castShadows = false;
  return n;
}

// ShipMMG1's panel keeps its layout; it gets the ship's name and the marker colour.
void tieSinglePanel(Scene& scene, const SingleScrewBench& s) {
  if (Node* title = s.panel->child("title")) {
    Text* t = title->getComponent<Text>();
    t->text = "ShipMMG1 (SINGLE SCREW)";
    t->color = kSingleColour;
  }
  Image* stripe = scene.addComponent<Image>(scene.createNode("accent", s.panel));
  stripe->anchorMin = stripe->anchorMax = stripe->pivot = Vec2(0.0f, 0.0f);
  stripe->sizeDelta = Vec2(6.0f, 420.0f);
  stripe->color = kSingleColour;
  stripe->cornerRadius = 3.0f;
}

orbittarget* orbitCamera(Scene& scene, Node* camera, Node* target) {
  const Quat q = quatFromEuler(Vec3(kOrbitPitchDeg, kOrbitYawDeg, 0.0f));
  camera->setRotation(q);
  camera->setPosition(target->position() - q * Vec3(0, 0, 1) * kOrbitDistance);
  orbittarget* ot = scene.addComponent<orbittarget>(camera);
  ot->target = target;
  ot->xDeg = kOrbitYawDeg;
  ot->yDeg = kOrbitPitchDeg;
  ot->desiredDistance = kOrbitDistance;
  ot->currentDistance = kOrbitDistance;
  return ot;
}

}  // namespace

BenchLayout benchWindowLayout() {
  BenchLayout l;
  l.copy3Lane = Vec3(kBenchCopy3X, 0.0f, kBenchSingleZ);
  l.copy2Lane = Vec3(-9.0f, 0.0f, -20.0f);
  l.vopyLane = Vec3(9.0f, 0.0f, -20.0f);
  l.copy3Column = 0;
  l.copy2Column = 1;
  l.vopyColumn = 2;
  return l;
}

BenchWindowScene buildBenchWindowScene(Scene& scene) {
  BenchWindowScene w;
  w.bench = buildBenchScene(scene, benchWindowLayout());
  BenchScene& b = w.bench;
  w.single = buildSingleScrewBench(scene, b.canvas, Vec3(kBenchSingleX, 0.0f, kBenchSingleZ));
  tieSinglePanel(scene, w.single);

  w.copy2Marker = marker(scene, &b.copy2->node(), "copy2 marker", 7.0f, 1.2f, b.copy2Panel.color);
  w.vopyMarker = marker(scene, &b.vopy->node(), "vopy marker", 7.0f, 1.2f, b.vopyPanel.color);
  w.copy3Marker = marker(scene, &b.copy3->node(), "copy3 marker", 16.0f, 2.5f, b.copy3Panel.color);
  w.singleMarker = marker(scene, w.single.ship, "ShipMMG1 marker", 16.0f, 2.5f, kSingleColour);

  w.centre = scene.createNode("Bench Centre");
  w.fleet = scene.addComponent<FleetCentre>(w.centre);
  w.fleet->ships = {&b.copy2->node(), &b.copy3->node(), &b.vopy->node(), w.single.ship};
  w.fleet->offset = Vec3(kAimEast, 0.0f, 0.0f);
  w.fleet->update();
  w.orbit = orbitCamera(scene, b.camera, w.centre);

  w.audio = std::make_unique<AudioSystem>(scene);
  scene.startPending();
  return w;
}

}  // namespace sh
