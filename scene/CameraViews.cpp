#include "scene/CameraViews.h"

#include "camera/cameramode.h"
#include "camera/freelook.h"
#include "camera/onboard.h"
#include "platform/ui/Widget.h"
#include "scene/HudWidgets.h"

namespace sh {

CameraViews buildCameraViews(Scene& scene, Node* camera, Node* ship, Node* hud) {
  CameraViews v;
  v.ob = scene.addComponent<onboard>(camera);
  v.ob->setEnabled(false);
  v.fl = scene.addComponent<freelook>(camera);
  v.fl->setEnabled(false);

  // The button at the top-right corner, the mode's name right-aligned under it.
  v.button = button(scene, hud, "cameramode", "CAMERA", {-20.0f, -20.0f}, {110.0f, 40.0f}, 18.0f);
  v.button->anchorMin = v.button->anchorMax = v.button->pivot = Vec2(1.0f, 1.0f);
  v.cameramodetext = label(scene, &v.button->node(), "cameramodetext", "Camera mode: FOLLOW",
                           {-130.0f, -28.0f}, {240.0f, 24.0f}, 16.0f, Text::Align::Right);

  v.modes = scene.addComponent<cameramode>(&v.button->node());
  v.modes->ship = ship;
  v.modes->cameramodetext = v.cameramodetext;
  cameramode* m = v.modes;
  v.button->onClick.addListener([m] { m->changecameramode(); });
  return v;
}

}  // namespace sh
