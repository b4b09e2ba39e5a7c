#include "scene/CameraViews.h"

#include "camera/cameramode.h"
#include "camera/freelook.h"
#include "camera/onboard.h"
#include "game/rotatescreen.h"
#include "platform/input/Input.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Widget.h"
#include "platform/ui/testslider.h"
#include "scene/PlayerShip.h"
#include "scene/hud/HudWidgets.h"

namespace sh {

Node* buildDataCanvas(Scene& scene, Node* hud) {
  Node* n = scene.createNode("datahud");
  Canvas* c = scene.addComponent<Canvas>(n);
  c->referenceResolution = Vec2(1280.0f, 720.0f);
  c->matchWidthOrHeight = 1.0f;
  c->shownWith = hud;
  return n;
}

CameraViews buildCameraViews(Scene& scene, Node* camera, PlayerShipRig& player, Node* datahud) {
  CameraViews v;
  v.ob = scene.addComponent<onboard>(camera);
  v.ob->setEnabled(false);
  // The first look from the bridge dips a little, so the bow shows above
  // the helm panels along the bottom of the screen.
  v.ob->yDeg = 8.0f;
  v.fl = scene.addComponent<freelook>(camera);
  v.fl->setEnabled(false);

  // The button at the top-left corner, the mode's name under it. Its size is
  // the portrait one; rotatescreen doubles it on a landscape screen.
  v.button = button(scene, datahud, "cameramode", "CAMERA", {20.0f, -20.0f}, {76.0f, 28.0f}, 12.0f);
  v.button->anchorMin = v.button->anchorMax = v.button->pivot = Vec2(0.0f, 1.0f);
  v.cameramodetext = label(scene, &v.button->node(), "cameramodetext", "Camera mode: FOLLOW",
                           {0.0f, -22.0f}, {150.0f, 20.0f}, 12.0f, Text::Align::Left);

  v.modes = scene.addComponent<cameramode>(&v.button->node());
  v.modes->ship = player.root;
  v.modes->cameramodetext = v.cameramodetext;
  cameramode* m = v.modes;
  v.button->onClick.addListener([m] { m->changecameramode(); });

  v.rotate = scene.addComponent<rotatescreen>(datahud);
  v.rotate->datatext = player.infotekst;
  v.rotate->cameramode = v.button;
  v.rotate->apply(scene.input().portrait());

  // Centre-neutral sliders: rudder order and indicator, bow thruster, the
  // twin-screw levers and their indicators.
  for (Slider* s :
       {player.rudderset, player.rudderactual, player.bowThrusterset, player.bowThrusteract,
        player.rpmBBset, player.rpmSBset, player.rpmBBsetactual, player.rpmSBsetactual})
    scene.addComponent<testslider>(&s->node());
  return v;
}

}  // namespace sh
