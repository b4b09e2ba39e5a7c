#include "scene/hud/SeaConditionsPanel.h"

#include "game/gamemanager.h"
#include "platform/ui/Slider.h"
#include "scene/Environment.h"
#include "scene/hud/HudWidgets.h"

namespace sh {

SeaConditionsPanel buildSeaConditionsPanel(Scene& scene, Node* hud, gamemanager& gm,
                                           const Environment& env, float currentset,
                                           float seastateset) {
  SeaConditionsPanel p;
  // Sliders a thumb's size (44 units) with their captions above them.
  p.panel = panel(scene, hud, "seaconditions", {1.0f, 1.0f}, {-20.0f, -84.0f}, {280.0f, 200.0f});
  Node* n = p.panel;
  label(scene, n, "seaconditionstitle", "SEA CONDITIONS", {0.0f, 170.0f}, {280.0f, 26.0f}, 19.0f);
  label(scene, n, "tidecaption", "TIDE", {12.0f, 142.0f}, {80.0f, 24.0f}, 19.0f, Text::Align::Left);
  p.currenttext = label(scene, n, "currenttext", "", {92.0f, 142.0f}, {176.0f, 24.0f}, 19.0f,
                        Text::Align::Right);
  p.current = slider(scene, n, "current", {12.0f, 94.0f}, {256.0f, 44.0f}, -kTideRange, kTideRange);
  p.current->fillFromCenter = true;
  label(scene, n, "seastatecaption", "SEA STATE", {12.0f, 62.0f}, {130.0f, 24.0f}, 19.0f,
        Text::Align::Left);
  p.seastatetext = label(scene, n, "seastatetext", "", {168.0f, 62.0f}, {100.0f, 24.0f}, 19.0f,
                         Text::Align::Right);
  p.seastate =
      slider(scene, n, "seastate", {12.0f, 12.0f}, {256.0f, 44.0f}, 0.0f, kMaxSeaState, true);

  gm.sea.current = p.current;
  gm.sea.seastate = p.seastate;
  gm.sea.currenttext = p.currenttext;
  gm.sea.seastatetext = p.seastatetext;
  gm.settings.waternormal = env.waternormal;
  gm.settings.watermedium = env.watermedium;
  gm.settings.watertesselation = env.watertesselation;
  gamemanager* m = &gm;
  p.current->onValueChanged.addListener([m](float) { m->changecurrent(); });
  p.seastate->onValueChanged.addListener([m](float) { m->changeseastate(); });

  // Show the values in force; the handlers fill the labels (a slider already
  // at the value raises no event, so they are called once here as well).
  p.current->setValue(currentset);
  p.seastate->setValue(seastateset);
  gm.changecurrent();
  gm.changeseastate();
  return p;
}

}  // namespace sh
