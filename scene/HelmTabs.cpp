#include "scene/HelmTabs.h"

#include "game/HudOrientation.h"
#include "game/PanelSlide.h"
#include "game/gamemanager.h"
#include "scene/HudWidgets.h"
#include "scene/PlayerShip.h"

namespace sh {
namespace {

constexpr Vec2 kTabSize{140.0f, 60.0f};
constexpr float kTabY = 10.0f;

// Docks, landscape and portrait: dock y + open position = the panel's top
// edge, 10 units above the tab row (landscape), the panels stacked above the
// rudder in portrait. Every dock stays low enough that the closed position
// takes its panel below the screen's edge.
struct DockPlace {
  Vec2 anchor;
  Vec2 landscape;
  Vec2 portrait;
};
constexpr DockPlace kEngineDock{{0, 0}, {20, 30}, {20, 190}};
constexpr DockPlace kRudderDock{{0.5f, 0}, {0, -70}, {0, -70}};
constexpr DockPlace kBowThrusterDock{{1, 0}, {-20, -70}, {-20, 220}};
// Landscape: the time panel opens above the rudder panel, centred, clear of
// the right-hand column; portrait: at the right, between BT panel and rudder.
constexpr DockPlace kTimeDock{{0.5f, 0}, {170, 160}, {305, 160}};

Node* dock(Scene& scene, Node* hud, const char* name, const DockPlace& p, HudOrientation& o) {
  Widget* w = scene.addComponent<Widget>(scene.createNode(name, hud));
  w->sizeDelta = Vec2(0.0f);
  o.places.push_back({w, p.anchor, p.anchor, p.landscape, p.portrait});
  return &w->node();
}

// Hangs a panel by its top edge at `y` in the dock, keeping its horizontal anchor.
void hang(Node* panel, Node* dockNode, float y) {
  panel->setParent(dockNode, false);
  Widget* w = panel->getComponent<Widget>();
  const float ax = w->anchorMin.x;
  w->anchorMin = w->anchorMax = Vec2(ax, 0.0f);
  w->pivot = Vec2(ax, 1.0f);
  w->anchoredPosition = Vec2(0.0f, y);
}

Button* tab(Scene& scene, Node* hud, const char* name, const char* caption, Vec2 anchor,
            Vec2 landscape, Vec2 portrait, HudOrientation& o) {
  Button* b = button(scene, hud, name, caption, landscape, kTabSize, 22.0f);
  b->anchorMin = b->anchorMax = anchor;
  o.places.push_back({b, anchor, Vec2(0.0f), landscape, portrait});
  return b;
}

Node* buildTimePanel(Scene& scene, Node* dockNode, HelmTabsRig& r) {
  Node* p = panel(scene, dockNode, "timepanel", {1.0f, 0.0f}, {0.0f, 0.0f}, {340.0f, 120.0f});
  hang(p, dockNode, kTimeStops.closed);
  label(scene, p, "timetitle", "TIME", {12.0f, 82.0f}, {120.0f, 30.0f}, 20.0f, Text::Align::Left);
  r.timetext = label(scene, p, "timetext", "1X", {200.0f, 80.0f}, {128.0f, 34.0f}, 26.0f,
                     Text::Align::Right);
  r.timeDown = button(scene, p, "timedown", "-", {12.0f, 12.0f}, {84.0f, 64.0f}, 30.0f);
  r.timePause = button(scene, p, "timepause", "PAUSE", {106.0f, 12.0f}, {128.0f, 64.0f}, 22.0f);
  r.timeUp = button(scene, p, "timeup", "+", {244.0f, 12.0f}, {84.0f, 64.0f}, 30.0f);
  return p;
}

}  // namespace

HelmTabsRig buildHelmTabs(Scene& scene, Node* hud, PlayerShipRig& rig, gamemanager& gm,
                          HudOrientation& o) {
  HelmTabsRig r;
  r.engineDock = dock(scene, hud, "enginedock", kEngineDock, o);
  r.rudderDock = dock(scene, hud, "rudderdock", kRudderDock, o);
  r.bowthrusterDock = dock(scene, hud, "bowthrusterdock", kBowThrusterDock, o);
  r.timeDock = dock(scene, hud, "timedock", kTimeDock, o);
  hang(rig.singleproppanel, r.engineDock, kEngineStops.open);
  hang(rig.twinproppanel, r.engineDock, kEngineStops.open);
  hang(rig.rudderpanel, r.rudderDock, kRudderStops.open);
  hang(rig.bowthrusterpanel, r.bowthrusterDock, kBowThrusterStops.open);
  r.timepanel = buildTimePanel(scene, r.timeDock, r);

  r.engineTab = tab(scene, hud, "openengine", "ENGINE", {0, 0}, {20, kTabY}, {20, kTabY}, o);
  r.rudderTab = tab(scene, hud, "openrudder", "RUDDER", {0.5f, 0}, {-70, kTabY}, {-155, kTabY}, o);
  r.timeTab = tab(scene, hud, "opentimepanel", "TIME", {1, 0}, {-310, kTabY}, {-310, kTabY}, o);
  // The bow-thruster panel's own tab moves out of the panel into the row.
  Button* bt = rig.btbutton->getComponent<Button>();
  rig.btbutton->setParent(hud, false);
  bt->label = "THRUSTER";
  bt->fontSize = 22.0f;
  bt->sizeDelta = kTabSize;
  bt->anchorMin = bt->anchorMax = Vec2(1.0f, 0.0f);
  bt->pivot = Vec2(0.0f);
  o.places.push_back({bt, {1, 0}, {0, 0}, {-160, kTabY}, {-160, kTabY}});
  r.bowthrusterTab = bt;

  gm.timepanel = r.timepanel;
  gm.timetext = r.timetext;
  gamemanager* g = &gm;
  r.engineTab->onClick.addListener([g] { g->openengine(); });
  r.rudderTab->onClick.addListener([g] { g->openrudder(); });
  r.bowthrusterTab->onClick.addListener([g] { g->openbowthruster(); });
  r.timeTab->onClick.addListener([g] { g->opentimepanel(); });
  r.timeUp->onClick.addListener([g] { g->timeup(); });
  r.timeDown->onClick.addListener([g] { g->timedown(); });
  r.timePause->onClick.addListener([g] { g->timepause(); });
  return r;
}

}  // namespace sh
