#include "app/bench/SingleScrewBench.h"

#include <string>

#include "bench/ShipMMG1.h"
#include "platform/audio/SoundSource.h"
#include "platform/render/Renderers.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Widget.h"
#include "scene/ShipModels.h"
#include "scene/ShipPhysics.h"
#include "scene/Traffic.h"
#include "scene/hud/HudWidgets.h"

namespace sh {
namespace {

// Step buttons either side of a row's slider.
const Vec2 kStepButton{64.0f, 34.0f};
constexpr float kStepFont = 16.0f;

template <class Fn>
void stepButton(Scene& scene, Node* parent, const std::string& name, const std::string& caption,
                Vec2 pos, Fn onClick) {
  button(scene, parent, name, caption, pos, kStepButton, kStepFont)->onClick.addListener(onClick);
}

// One helm row: title, order slider with its indicator below, the two step
// buttons either side and the value label.
struct Row {
  Slider* order;
  Slider* actual;
  Text* text;
};
template <class Down, class Up>
Row row(Scene& scene, Node* p, const std::string& key, const std::string& title, float y,
        float range, Down down, Up up) {
  Row r;
  label(scene, p, key + "title", title, {10.0f, y + 44.0f}, {200.0f, 22.0f}, 15.0f,
        Text::Align::Left);
  r.text = label(scene, p, key + "text", "0", {210.0f, y + 44.0f}, {80.0f, 22.0f}, 15.0f,
                 Text::Align::Right);
  stepButton(scene, p, key + "down", "-", {10.0f, y}, down);
  r.order =
      helmSlider(scene, p, key + "set", {82.0f, y + 14.0f}, {136.0f, 22.0f}, -range, range, true);
  r.actual =
      helmSlider(scene, p, key + "actual", {82.0f, y + 2.0f}, {136.0f, 8.0f}, -range, range, false);
  stepButton(scene, p, key + "up", "+", {226.0f, y}, up);
  return r;
}

}  // namespace

SingleScrewBench buildSingleScrewBench(Scene& scene, Node* canvas, Vec3 position, float yawDeg) {
  SingleScrewBench b;
  b.ship = scene.createNode("ShipMMG1");
  b.ship->setPosition(position);
  b.ship->setEulerAngles({0.0f, yawDeg, 0.0f});
  ShipMMG1* s = scene.addComponent<ShipMMG1>(b.ship);
  b.smmg = s;
  s->ship = b.ship;
  s->player = true;

  // The cargo model at the simulated 52.5 m.
  Node* model = buildShipModel(scene, b.ship, "cargo");
  const ShipBounds raw = modelBounds(*model, model);
  const float k = kNpcLength / (raw.hi.z - raw.lo.z);
  model->setLocalScale(Vec3(k));
  model->setLocalPosition({0.0f, 0.0f, -k * 0.5f * (raw.lo.z + raw.hi.z)});
  s->shipmodel = model;
  s->steering = model->child("steering");
  for (Node* c : model->children())
    if (c->name().find("Propeller") != std::string::npos) s->propeller = c;
  const ShipBounds fit = modelBounds(*b.ship, model);
  Node* bow = scene.createNode("bow", b.ship);
  bow->setLocalPosition({0.0f, 0.0f, 0.5f * kNpcLength});
  Node* stern = scene.createNode("stern", b.ship);
  stern->setLocalPosition({0.0f, 0.0f, -0.5f * kNpcLength});
  addShipPhysics(scene, b.ship, fit.half(), fit.center());
  s->enginesound = scene.addComponent<SoundSource>(b.ship);
  s->enginesound->clip = "engine";

  if (!canvas) {
    canvas = scene.createNode("ShipMMG1 Canvas");
    scene.addComponent<Canvas>(canvas);
  }
  b.panel = panel(scene, canvas, "ShipMMG1 panel", {1.0f, 0.0f}, {-20.0f, 20.0f}, {300.0f, 420.0f});
  Node* p = b.panel;
  label(scene, p, "title", "SINGLE SCREW", {0.0f, 390.0f}, {300.0f, 24.0f}, 17.0f);
  b.infotekst =
      label(scene, p, "infotekst", "", {12.0f, 300.0f}, {280.0f, 84.0f}, 16.0f, Text::Align::Left);
  s->infotekst = b.infotekst;
  label(scene, p, "speedlabel", "SPEED", {10.0f, 272.0f}, {70.0f, 20.0f}, 14.0f, Text::Align::Left);
  b.speedact =
      helmSlider(scene, p, "speedact", {82.0f, 276.0f}, {200.0f, 12.0f}, -30.0f, 60.0f, false);
  s->speedact = b.speedact;

  const Row engine = row(
      scene, p, "rpm", "ENGINE", 190.0f, 60.0f, [s] { s->rpmbuttondown(); },
      [s] { s->rpmbuttonup(); });
  const Row rudder = row(
      scene, p, "rudder", "RUDDER", 105.0f, 40.0f, [s] { s->rudderbuttonport(); },
      [s] { s->rudderbuttonsb(); });
  const Row thruster = row(
      scene, p, "bt", "BOW THRUSTER", 20.0f, 1000000.0f, [s] { s->btbuttonport(); },
      [s] { s->btbuttonsb(); });
  b.rpmset = s->rpmset = engine.order;
  b.rpmsetactual = s->rpmsetactual = engine.actual;
  s->rpmtext = engine.text;
  b.rudderset = s->rudderset = rudder.order;
  b.rudderactual = s->rudderactual = rudder.actual;
  s->ruddertext = rudder.text;
  b.bowThrusterset = s->bowThrusterset = thruster.order;
  b.bowThrusteract = s->bowThrusteract = thruster.actual;
  s->bttext = thruster.text;
  engine.order->onValueChanged.addListener([s](float) { s->changerpm(); });
  rudder.order->onValueChanged.addListener([s](float) { s->changerudder(); });
  thruster.order->onValueChanged.addListener([s](float) { s->changeBowThruster(); });
  return b;
}

}  // namespace sh
