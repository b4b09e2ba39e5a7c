#include "scene/DepthGaugeHud.h"

#include "game/DepthGauge.h"
#include "scene/HudWidgets.h"

namespace sh {

DepthGauge* buildDepthGauge(Scene& scene, Node* dataCanvas, ShipMMG* ship) {
  // The gauge itself sits on a node of its own, which stays active while the
  // label hides.
  DepthGauge* g = scene.addComponent<DepthGauge>(scene.createNode("DepthGauge"));
  g->ship = ship;
  Text* t = label(scene, dataCanvas, "depthgauge", "", {-227.0f, -300.0f}, {154.0f, 64.0f}, 22.0f,
                  Text::Align::Left);
  t->anchorMin = t->anchorMax = Vec2(1.0f, 1.0f);
  t->backdrop = kHudPanel;
  t->padding = 8.0f;
  t->node().setActive(false);
  g->label = t;
  return g;
}

}  // namespace sh
