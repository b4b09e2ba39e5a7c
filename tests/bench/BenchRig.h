#pragma once
// A bench controller on its own ship node with its two sliders bound to its
// handlers, in a headless scene.
#include "platform/ui/Slider.h"
#include "platform/ui/Widget.h"
#include "support/SceneFixture.h"

namespace sh::test {

template <class Controller>
struct BenchRig {
  Controller* ship = nullptr;
  Slider* rpm = nullptr;
  Slider* rudder = nullptr;

  BenchRig(Scene& scene, float rudderLimit) {
    Node* node = scene.createNode("benchship");
    Node* canvas = scene.createNode("Canvas");
    scene.addComponent<Canvas>(canvas);
    rpm = scene.addComponent<Slider>(scene.createNode("rpm", canvas));
    rpm->setMaxValue(20.0f);
    rudder = scene.addComponent<Slider>(scene.createNode("rudder", canvas));
    rudder->setMinValue(-rudderLimit);
    rudder->setMaxValue(rudderLimit);
    ship = scene.addComponent<Controller>(node);
    ship->ship = node;
    ship->rpmset = rpm;
    ship->rudderset = rudder;
    Controller* c = ship;
    rpm->onValueChanged.addListener([c](float) { c->changerpm(); });
    rudder->onValueChanged.addListener([c](float) { c->changerudder(); });
  }
};

}  // namespace sh::test
