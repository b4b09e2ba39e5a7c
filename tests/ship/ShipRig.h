#pragma once
// A player ship controller wired to plain sliders and labels in a headless
// scene, without the HUD layout of scene/ (the ship tests link only ship/).
#include "game/ShipCatalogue.h"
#include "platform/audio/SoundSource.h"
#include "platform/render/Renderers.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Widget.h"
#include "ship/ShipMMG.h"
#include "support/SceneFixture.h"

namespace sh::test {

class ShipFixture : public SceneFixture {
 protected:
  ShipMMG* s = nullptr;
  Node* shipNode = nullptr;
  Node* model = nullptr;

  Slider* makeSlider(const char* name, float min, float max, bool whole) {
    Node* n = scene.createNode(name);
    Slider* sl = scene.addComponent<Slider>(n);
    sl->setMinValue(min);
    sl->setMaxValue(max);
    sl->setWholeNumbers(whole);
    return sl;
  }
  Text* makeText(const char* name) { return scene.addComponent<Text>(scene.createNode(name)); }

  // Builds the ship; `configure` runs before start-up (scene values).
  template <class F>
  void build(F configure) {
    shipNode = scene.createNode("ship");
    s = scene.addComponent<ShipMMG>(shipNode);
    model = scene.createNode("cargo", shipNode);
    scene.createNode("steering", model);
    scene.createNode("Propeller", model);
    s->ship = shipNode;
    s->shipmodel = model;
    s->player = true;
    s->rpmset = makeSlider("rpmset", -75, 75, true);
    s->rpmBBset = makeSlider("rpmBBset", -75, 75, true);
    s->rpmSBset = makeSlider("rpmSBset", -75, 75, true);
    s->rudderset = makeSlider("rudderset", -40, 40, true);
    s->bowThrusterset = makeSlider("bowThrusterset", -200, 200, true);
    s->rpmsetactual = makeSlider("rpmsetactual", -75, 75, false);
    s->rpmBBsetactual = makeSlider("rpmBBsetactual", -75, 75, false);
    s->rpmSBsetactual = makeSlider("rpmSBsetactual", -75, 75, false);
    s->rudderactual = makeSlider("rudderactual", -40, 40, false);
    s->bowThrusteract = makeSlider("bowThrusteract", -200, 200, false);
    s->speedact = makeSlider("speedact", -100, 100, false);
    s->ruddertext = makeText("ruddertext");
    s->rpmtext = makeText("rpmtext");
    s->rpmBBtext = makeText("rpmBBtext");
    s->rpmSBtext = makeText("rpmSBtext");
    s->bttext = makeText("bttext");
    s->infotekst = makeText("infotekst");
    s->enginesound = scene.addComponent<SoundSource>(shipNode);
    Node* th = scene.createNode("thruster", shipNode);
    s->foamcasterthruster = scene.addComponent<ParticleEmitter>(scene.createNode("foam", th));
    s->foamcasterprop = scene.addComponent<ParticleEmitter>(scene.createNode("prop", shipNode));
    s->foamcasterpropBB = scene.addComponent<ParticleEmitter>(scene.createNode("bb", shipNode));
    s->foamcasterpropSB = scene.addComponent<ParticleEmitter>(scene.createNode("sb", shipNode));
    ShipMMG* ship = s;
    s->rpmset->onValueChanged.addListener([ship](float) { ship->changerpm(); });
    s->rpmBBset->onValueChanged.addListener([ship](float) { ship->changerpmBB(); });
    s->rpmSBset->onValueChanged.addListener([ship](float) { ship->changerpmSB(); });
    s->rudderset->onValueChanged.addListener([ship](float) { ship->changerudder(); });
    s->bowThrusterset->onValueChanged.addListener([ship](float) { ship->changeBowThruster(); });
    configure(*s);
    scene.startPending();
  }
  void build() {
    build([](ShipMMG&) {});
  }
};

}  // namespace sh::test
