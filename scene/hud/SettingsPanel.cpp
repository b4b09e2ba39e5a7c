#include "scene/hud/SettingsPanel.h"

#include <functional>
#include <string>

#include "game/HudOrientation.h"
#include "game/gamemanager.h"
#include "platform/input/Input.h"
#include "scene/hud/HudWidgets.h"
#include "scene/hud/SettingsGrid.h"

namespace sh {
namespace {

using namespace settingsgrid;

const Color kCard{0.06f, 0.1f, 0.16f, 0.96f};
const Color kQuit{0.6f, 0.16f, 0.12f, 0.95f};
const Color kBack{0.22f, 0.27f, 0.36f, 0.95f};

// A widget stretched over its parent.
template <class W>
W* fill(Scene& scene, Node* parent, const std::string& name) {
  W* w = scene.addComponent<W>(scene.createNode(name, parent));
  w->anchorMin = Vec2(0.0f);
  w->anchorMax = Vec2(1.0f);
  w->sizeDelta = Vec2(0.0f);
  return w;
}

// A button whose state shows in its own text label (the game manager sets it).
Button* settingButton(Scene& scene, HudOrientation& o, Node* page, const std::string& name,
                      const std::string& label, int r, Text*& text) {
  Button* b = row(scene, o, page, name, "", r);
  text = fill<Text>(scene, &b->node(), name + "text");
  text->text = label;
  text->fontSize = kFont;
  text->align = Text::Align::Center;
  return b;
}

// A sub-page's BACK: on its own desktop row, on a phone always the last row.
Button* backButton(Scene& scene, HudOrientation& o, Node* page, const std::string& name, int r) {
  return row(scene, o, page, name, "BACK", r, kBack, Span::Whole, 5);
}

// A confirmation's answer: yes on row 2, no on row 3; on a phone the two
// share row 2 (sideways the last line of the left column), yes on the left.
Button* answer(Scene& scene, HudOrientation& o, Node* confirm, const std::string& name,
               const std::string& caption, bool yes) {
  Button* b = row(scene, o, confirm, name, caption, yes ? 2 : 3, yes ? kQuit : kHudButton);
  HudOrientation::Place& p = o.places.back();
  const Span side = yes ? Span::Left : Span::Right;
  p.compactLandscape = compactRowPos(2, false, side);
  p.compactPortrait = compactRowPos(2, true, side);
  p.compactSize = Vec2((kRowW - kRowGap) * 0.5f, kRowH);
  return b;
}

Node* page(Scene& scene, HudOrientation& o, Node* card, const std::string& name,
           const std::string& title) {
  Node* p = &fill<Widget>(scene, card, name)->node();
  placeTitle(
      o, label(scene, p, name + "title", title, {0.0f, kCardH - 70.0f}, {kCardW, 50.0f}, 34.0f));
  return p;
}

void onClick(Button* b, std::function<void()> fn) {
  b->onClick.addListener(std::move(fn));
}

}  // namespace

SettingsPanelRig buildSettingsPanel(Scene& scene, Node* hud, gamemanager& gm) {
  SettingsPanelRig r;
  r.canvas = scene.createNode("SettingsCanvas");
  Canvas* c = scene.addComponent<Canvas>(r.canvas);
  c->referenceResolution = Vec2(1280.0f, 720.0f);
  c->matchWidthOrHeight = 0.5f;
  c->drawOrder = 5;  // over the HUD, under the consent form
  HudOrientation& o = *(r.layout = makeLayout(scene, r.canvas, hud->getComponent<Canvas>()));

  Image* backdrop = fill<Image>(scene, r.canvas, "settingspanel");
  backdrop->color = Color(0.0f, 0.0f, 0.0f, 0.45f);
  backdrop->cornerRadius = 0.0f;
  backdrop->takesKeys = true;  // the helm waits under the panel; Esc closes it
  backdrop->passesEscape = true;
  Node* panelNode = &backdrop->node();
  r.card =
      panel(scene, panelNode, "settingscard", {0.5f, 0.5f}, {0.0f, 0.0f}, {kCardW, kCardH}, kCard);
  placeCard(o, r.card->getComponent<Widget>());
  gm.pages.settingspanel = panelNode;

  gm.pages.menu1 = page(scene, o, r.card, "menu1", "SETTINGS");
  r.graphics = row(scene, o, gm.pages.menu1, "switchgraphics", "GRAPHICS", 0);
  r.sound = row(scene, o, gm.pages.menu1, "switchsound", "SOUND", 1);
  // SHIP and HELP share a row, as MAIN MENU and QUIT do below.
  r.ship = row(scene, o, gm.pages.menu1, "switchship", "SHIP", 2, kHudButton, Span::Left);
  r.help = row(scene, o, gm.pages.menu1, "help", "HELP", 2, kHudButton, Span::Right);
  r.restart = row(scene, o, gm.pages.menu1, "restartpanel", "RESTART", 3);
  // EXERCISES shares its row with REPLAYS (scene/hud/ReplayUi).
  r.exercises = row(scene, o, gm.pages.menu1, "exercises", "EXERCISES", 4, kHudButton, Span::Left);
  r.mainmenu = row(scene, o, gm.pages.menu1, "mainmenu", "MAIN MENU", 5, kHudButton, Span::Left);
  r.quit = row(scene, o, gm.pages.menu1, "quit", "QUIT", 5, kQuit, Span::Right);

  gm.pages.graphicsmenu = page(scene, o, r.card, "graphicsmenu", "GRAPHICS");
  r.waterhq = settingButton(scene, o, gm.pages.graphicsmenu, "changewaterhq",
                            "Graphics Quality - MEDIUM", 0, gm.settings.waterhqtext);
  r.skyButton = settingButton(scene, o, gm.pages.graphicsmenu, "changesky", "Sky - DAY", 1,
                              gm.settings.skytext);
  Button* gBack = backButton(scene, o, gm.pages.graphicsmenu, "graphicsback", 4);

  gm.pages.soundmenu = page(scene, o, r.card, "soundmenu", "SOUND");
  r.enginesound = settingButton(scene, o, gm.pages.soundmenu, "changesound", "Engine Sound - OFF",
                                0, gm.settings.enginesoundtext);
  Button* sBack = backButton(scene, o, gm.pages.soundmenu, "soundback", 4);

  gm.pages.shipmenu = page(scene, o, r.card, "shipmenu", "SHIP");
  r.pathprediction = settingButton(scene, o, gm.pages.shipmenu, "changepathprediction",
                                   "Path Prediction - OFF", 0, gm.settings.pathpredictiontext);
  r.historytrail = settingButton(scene, o, gm.pages.shipmenu, "changehistorytrail",
                                 "History Trail - OFF", 1, gm.settings.historytrailtext);
  r.npcships = settingButton(scene, o, gm.pages.shipmenu, "changenpcships", "NPC Ships - OFF", 2,
                             gm.settings.npcshipstext);
  Button* shBack = backButton(scene, o, gm.pages.shipmenu, "shipback", 4);

  // The restart page: the restart's own controls go here, above its BACK on
  // the last row.
  gm.pages.menu2 = page(scene, o, r.card, "menu2", "RESTART");
  Button* rBack = backButton(scene, o, gm.pages.menu2, "restartback", 5);

  r.close = button(scene, r.card, "sluitsettings", "CLOSE", {(kCardW - kButtonW) * 0.5f, 24.0f},
                   {kButtonW, kButtonH}, kFont);
  placeClose(o, r.close);

  // The QUIT confirmation covers the card until answered; on a phone held
  // sideways its two answers stand side by side.
  r.quitconfirm = &fill<Image>(scene, r.card, "quitconfirm")->node();
  r.quitconfirm->getComponent<Image>()->color = kCard;
  placeQuestion(o, label(scene, r.quitconfirm, "quitquestion", "Quit the game?",
                         {0.0f, kCardH - 200.0f}, {kCardW, 60.0f}, 34.0f));
  r.quitYes = answer(scene, o, r.quitconfirm, "quityes", "QUIT", true);
  r.quitNo = answer(scene, o, r.quitconfirm, "quitno", "CANCEL", false);
  r.quitconfirm->setActive(false);
  gm.pages.quitconfirm = r.quitconfirm;

  // The same question before MAIN MENU leaves an exercise that is running.
  r.menuconfirm = &fill<Image>(scene, r.card, "menuconfirm")->node();
  r.menuconfirm->getComponent<Image>()->color = kCard;
  placeQuestion(
      o, label(scene, r.menuconfirm, "menuquestion", "Leave the exercise\nfor the main menu?",
               {0.0f, kCardH - 230.0f}, {kCardW, 90.0f}, 34.0f));
  r.menuYes = answer(scene, o, r.menuconfirm, "menuyes", "MAIN MENU", true);
  Button* menuNo = answer(scene, o, r.menuconfirm, "menuno", "CANCEL", false);
  r.menuconfirm->setActive(false);
  gm.pages.menuconfirm = r.menuconfirm;

  for (Node* p : {gm.pages.graphicsmenu, gm.pages.soundmenu, gm.pages.shipmenu, gm.pages.menu2})
    p->setActive(false);
  panelNode->setActive(false);

  // At the top left, under the camera-mode button and its label (placed by
  // the HUD orientation).
  r.open = button(scene, hud, "opensettings", "SETTINGS", {20.0f, -120.0f}, {150.0f, 56.0f}, 22.0f);
  r.open->anchorMin = r.open->anchorMax = r.open->pivot = Vec2(0.0f, 1.0f);
  o.apply(o.shapeFor(scene.input().screenSize(), scene.input().pixelRatio()));

  gamemanager* g = &gm;
  onClick(r.open, [g] { g->opensettings(); });
  onClick(r.close, [g] { g->sluitsettings(); });
  onClick(r.graphics, [g] { g->switchgraphics(); });
  onClick(gBack, [g] { g->switchgraphics(); });
  onClick(r.sound, [g] { g->switchsound(); });
  onClick(sBack, [g] { g->switchsound(); });
  onClick(r.ship, [g] { g->switchship(); });
  onClick(shBack, [g] { g->switchship(); });
  onClick(r.restart, [g] { g->restartpanel(); });
  onClick(rBack, [g] { g->restartpanel(); });
  onClick(r.waterhq, [g] { g->changewaterhq(); });
  onClick(r.skyButton, [g] { g->changesky(); });
  onClick(r.enginesound, [g] { g->changesound(); });
  onClick(r.pathprediction, [g] { g->changepathprediction(); });
  onClick(r.historytrail, [g] { g->changehistorytrail(); });
  onClick(r.npcships, [g] { g->changenpcships(); });
  Node* confirm = r.quitconfirm;
  onClick(r.quit, [confirm] { confirm->setActive(true); });
  onClick(r.quitNo, [confirm] { confirm->setActive(false); });
  Node* menuConfirm = r.menuconfirm;
  onClick(menuNo, [menuConfirm] { menuConfirm->setActive(false); });
  Scene* s = &scene;
  onClick(r.quitYes, [s] { s->requestQuit(); });
  return r;
}

}  // namespace sh
