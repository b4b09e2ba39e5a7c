#include "app/bench/BenchScene.h"

#include <string>

#include "app/bench/BenchPanel.h"
#include "platform/render/Renderers.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Widget.h"
#include "scene/Environment.h"
#include "scene/ShipModels.h"

namespace sh {

namespace {

// Accent colours of the panels, repeated on the ships' markers.
const Color kCopy2Colour{1.0f, 0.55f, 0.1f, 1.0f};  // orange
const Color kCopy3Colour{1.0f, 0.4f, 0.85f, 1.0f};  // pink
const Color kVopyColour{0.35f, 0.9f, 1.0f, 1.0f};   // cyan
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

Node* lane(Scene& scene, const std::string& name, Vec3 at, float L_pp) {
  Node* root = scene.createNode(name + " lane");
  root->setPosition(at);
  Node* ship = scene.createNode(name, root);
  Node* model = buildShipModel(scene, ship, "bulker");
  model->setLocalScale(Vec3(L_pp / kModelLength));
  return ship;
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

BenchScene buildBenchScene(Scene& scene, const BenchLayout& layout) {
  buildEnvironment(scene);
  BenchScene b;

  b.canvas = scene.createNode("Bench Canvas");
  scene.addComponent<Canvas>(b.canvas);

  // ShipMMGcopy2: the 7 m model.
  Node* n2 = lane(scene, "ShipMMG copy 2", layout.copy2Lane, 7.0f);
  b.copy2 = scene.addComponent<ShipMMGcopy2>(n2);
  b.copy2Panel = buildBenchPanel(
      scene, b.canvas,
      {"ShipMMGcopy2", layout.copy2Column, kCopy2Colour, 20.0f, RudderUnit::Radians, 0.6f});
  b.copy2Rpm = b.copy2Panel.rpm;
  b.copy2Rudder = b.copy2Panel.rudder;
  bind(b.copy2, n2, b.copy2Rpm, b.copy2Rudder);

  // ShipMMGcopy3: scaled by 7.5 to 52.5 m.
  Node* n3 = lane(scene, "ShipMMGcopy 3", layout.copy3Lane, 52.5f);
  b.copy3 = scene.addComponent<ShipMMGcopy3>(n3);
  b.copy3Panel = buildBenchPanel(
      scene, b.canvas,
      {"ShipMMGcopy3", layout.copy3Column, kCopy3Colour, 10.0f, RudderUnit::Radians, 0.6f});
  b.copy3Rpm = b.copy3Panel.rpm;
  b.copy3Rudder = b.copy3Panel.rudder;
  bind(b.copy3, n3, b.copy3Rpm, b.copy3Rudder);

  // ShipMMGvopy: the 7 m model with its own integrator; its rudder slider is in degrees.
  Node* nv = lane(scene, "ShipMMG copy", layout.vopyLane, 7.0f);
  b.vopy = scene.addComponent<ShipMMGvopy>(nv);
  b.vopy->ts = 1.0f;
  b.vopyPanel = buildBenchPanel(
      scene, b.canvas,
      {"ShipMMGvopy", layout.vopyColumn, kVopyColour, 20.0f, RudderUnit::Degrees, 35.0f});
  b.vopyRpm = b.vopyPanel.rpm;
  b.vopyRudder = b.vopyPanel.rudder;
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
