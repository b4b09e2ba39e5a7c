#include "scene/BenchScene.h"

#include <string>

#include "platform/render/Renderers.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Widget.h"
#include "scene/Environment.h"
#include "scene/ShipModels.h"

namespace sh {

namespace {

constexpr float kLaneSpacing = 60.0f;
// The tanker-like model stands in for the KVLCC2 hull; it is scaled to L_pp.
constexpr float kModelLength = 23.2f;

// Sets the preset slider values once every bench ship has started, so the
// handlers find their records (the ships clear them in their own start).
class BenchPreset : public Component {
 public:
  BenchScene bench;
  void start() override {
    bench.copy2Rpm->setValue(kBenchRpm);
    bench.copy2Rudder->setValue(kBenchRudder);
    bench.copy3Rpm->setValue(kBenchRpmScaled);
    bench.copy3Rudder->setValue(kBenchRudder);
    bench.vopyRpm->setValue(kBenchRpm);
    bench.vopyRudder->setValue(kBenchRudderDegrees);
  }
};

Node* lane(Scene& scene, const std::string& name, float sceneX, float L_pp) {
  Node* root = scene.createNode(name + " lane");
  root->setPosition({sceneX, 0.0f, 0.0f});
  Node* ship = scene.createNode(name, root);
  Node* model = buildShipModel(scene, ship, "bulker");
  model->setLocalScale(Vec3(L_pp / kModelLength));
  return ship;
}

Slider* slider(Scene& scene, Node* canvas, const std::string& name, float min, float max,
               bool whole, Vec2 position) {
  Node* n = scene.createNode(name, canvas);
  auto* s = scene.addComponent<Slider>(n);
  s->setMinValue(min);
  s->setMaxValue(max);
  s->setWholeNumbers(whole);
  s->anchorMin = s->anchorMax = {0.0f, 0.0f};
  s->pivot = {0.0f, 0.0f};
  s->anchoredPosition = position;
  s->sizeDelta = {260.0f, 30.0f};
  return s;
}

template <class Ship>
void bind(Ship* ship, Node* node, Slider* rpm, Slider* rudder) {
  ship->ship = node;
  ship->rpmset = rpm;
  ship->rudderset = rudder;
  rpm->onValueChanged.addListener([ship](float) { ship->changerpm(); });
  rudder->onValueChanged.addListener([ship](float) { ship->changerudder(); });
}

}  // namespace

BenchScene buildBenchScene(Scene& scene) {
  buildEnvironment(scene);
  BenchScene b;

  Node* canvas = scene.createNode("Bench Canvas");
  scene.addComponent<Canvas>(canvas);
  auto column = [](int i, int row) { return Vec2(20.0f + 300.0f * i, 20.0f + 40.0f * row); };

  // ShipMMGcopy2: the 7 m model, port lane.
  Node* n2 = lane(scene, "ShipMMG copy 2", -kLaneSpacing, 7.0f);
  b.copy2 = scene.addComponent<ShipMMGcopy2>(n2);
  b.copy2Rpm = slider(scene, canvas, "copy2 rpm", 0.0f, 20.0f, true, column(0, 1));
  b.copy2Rudder = slider(scene, canvas, "copy2 rudder", -0.6f, 0.6f, false, column(0, 0));
  bind(b.copy2, n2, b.copy2Rpm, b.copy2Rudder);

  // ShipMMGcopy3: scaled by 7.5 to 52.5 m, middle lane.
  Node* n3 = lane(scene, "ShipMMGcopy 3", 0.0f, 52.5f);
  b.copy3 = scene.addComponent<ShipMMGcopy3>(n3);
  b.copy3Rpm = slider(scene, canvas, "copy3 rpm", 0.0f, 10.0f, true, column(1, 1));
  b.copy3Rudder = slider(scene, canvas, "copy3 rudder", -0.6f, 0.6f, false, column(1, 0));
  bind(b.copy3, n3, b.copy3Rpm, b.copy3Rudder);

  // ShipMMGvopy: the 7 m model with its own integrator, starboard lane.
  Node* nv = lane(scene, "ShipMMG copy", kLaneSpacing, 7.0f);
  b.vopy = scene.addComponent<ShipMMGvopy>(nv);
  b.vopy->ts = 1.0f;
  b.vopyRpm = slider(scene, canvas, "vopy rpm", 0.0f, 20.0f, true, column(2, 1));
  b.vopyRudder = slider(scene, canvas, "vopy rudder", -35.0f, 35.0f, true, column(2, 0));
  bind(b.vopy, nv, b.vopyRpm, b.vopyRudder);

  // A camera behind and above the three lanes.
  b.camera = scene.createNode("Main Camera");
  scene.addComponent<Camera>(b.camera);
  b.camera->setPosition({0.0f, 90.0f, -160.0f});
  b.camera->lookAt({0.0f, 0.0f, 60.0f});
  scene.setMainCamera(b.camera);

  Node* preset = scene.createNode("Bench Preset");
  scene.addComponent<BenchPreset>(preset)->bench = b;
  return b;
}

}  // namespace sh
