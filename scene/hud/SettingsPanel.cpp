#include "scene/hud/SettingsPanel.h"

#include <functional>
#include <string>

#include "game/gamemanager.h"
#include "scene/hud/HudWidgets.h"

namespace sh {
namespace {

// The card fits the shortest canvas the HUD gets (a phone held in landscape,
// about 650 units tall) with six rows of buttons and CLOSE under them.
constexpr float kCardW = 600.0f, kCardH = 630.0f;
constexpr float kButtonW = 500.0f, kButtonH = 64.0f, kGap = 10.0f;
constexpr float kFont = 28.0f;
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

// The page area of the card: button `row` from the top (0 first).
Vec2 rowPos(int row) {
  return {(kCardW - kButtonW) * 0.5f, kCardH - 150.0f - row * (kButtonH + kGap)};
}

Button* pageButton(Scene& scene, Node* page, const std::string& name, const std::string& caption,
                   int row, Color color = kHudButton) {
  return button(scene, page, name, caption, rowPos(row), {kButtonW, kButtonH}, kFont, color);
}

// A button whose state shows in its own text label (the game manager sets it).
Button* settingButton(Scene& scene, Node* page, const std::string& name, const std::string& label,
                      int row, Text*& text) {
  Button* b = pageButton(scene, page, name, "", row);
  text = fill<Text>(scene, &b->node(), name + "text");
  text->text = label;
  text->fontSize = kFont;
  text->align = Text::Align::Center;
  return b;
}

Node* page(Scene& scene, Node* card, const std::string& name, const std::string& title) {
  Node* p = &fill<Widget>(scene, card, name)->node();
  label(scene, p, name + "title", title, {0.0f, kCardH - 70.0f}, {kCardW, 50.0f}, 34.0f);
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

  Image* backdrop = fill<Image>(scene, r.canvas, "settingspanel");
  backdrop->color = Color(0.0f, 0.0f, 0.0f, 0.45f);
  backdrop->cornerRadius = 0.0f;
  backdrop->takesKeys = true;  // the helm waits under the panel; Esc closes it
  backdrop->passesEscape = true;
  Node* panelNode = &backdrop->node();
  r.card =
      panel(scene, panelNode, "settingscard", {0.5f, 0.5f}, {0.0f, 0.0f}, {kCardW, kCardH}, kCard);
  gm.pages.settingspanel = panelNode;

  gm.pages.menu1 = page(scene, r.card, "menu1", "SETTINGS");
  r.graphics = pageButton(scene, gm.pages.menu1, "switchgraphics", "GRAPHICS", 0);
  r.sound = pageButton(scene, gm.pages.menu1, "switchsound", "SOUND", 1);
  // SHIP and HELP share a row, as MAIN MENU and QUIT do below.
  const float half = (kButtonW - kGap) * 0.5f;
  r.ship = button(scene, gm.pages.menu1, "switchship", "SHIP", rowPos(2), {half, kButtonH}, kFont);
  r.help = button(scene, gm.pages.menu1, "help", "HELP", rowPos(2) + Vec2(half + kGap, 0.0f),
                  {half, kButtonH}, kFont);
  r.restart = pageButton(scene, gm.pages.menu1, "restartpanel", "RESTART", 3);
  r.exercises = pageButton(scene, gm.pages.menu1, "exercises", "EXERCISES", 4);
  // MAIN MENU and QUIT share the last row.
  r.mainmenu =
      button(scene, gm.pages.menu1, "mainmenu", "MAIN MENU", rowPos(5), {half, kButtonH}, kFont);
  r.quit = button(scene, gm.pages.menu1, "quit", "QUIT", rowPos(5) + Vec2(half + kGap, 0.0f),
                  {half, kButtonH}, kFont, kQuit);

  gm.pages.graphicsmenu = page(scene, r.card, "graphicsmenu", "GRAPHICS");
  r.waterhq = settingButton(scene, gm.pages.graphicsmenu, "changewaterhq",
                            "Graphics Quality - MEDIUM", 0, gm.settings.waterhqtext);
  r.skyButton =
      settingButton(scene, gm.pages.graphicsmenu, "changesky", "Sky - DAY", 1, gm.settings.skytext);
  Button* gBack = pageButton(scene, gm.pages.graphicsmenu, "graphicsback", "BACK", 4, kBack);

  gm.pages.soundmenu = page(scene, r.card, "soundmenu", "SOUND");
  r.enginesound = settingButton(scene, gm.pages.soundmenu, "changesound", "Engine Sound - OFF", 0,
                                gm.settings.enginesoundtext);
  Button* sBack = pageButton(scene, gm.pages.soundmenu, "soundback", "BACK", 4, kBack);

  gm.pages.shipmenu = page(scene, r.card, "shipmenu", "SHIP");
  r.pathprediction = settingButton(scene, gm.pages.shipmenu, "changepathprediction",
                                   "Path Prediction - OFF", 0, gm.settings.pathpredictiontext);
  r.historytrail = settingButton(scene, gm.pages.shipmenu, "changehistorytrail",
                                 "History Trail - OFF", 1, gm.settings.historytrailtext);
  r.npcships = settingButton(scene, gm.pages.shipmenu, "changenpcships", "NPC Ships - OFF", 2,
                             gm.settings.npcshipstext);
  Button* shBack = pageButton(scene, gm.pages.shipmenu, "shipback", "BACK", 4, kBack);

  // The restart page: the restart's own controls go here, above its BACK on
  // the last row.
  gm.pages.menu2 = page(scene, r.card, "menu2", "RESTART");
  Button* rBack = pageButton(scene, gm.pages.menu2, "restartback", "BACK", 5, kBack);

  r.close = button(scene, r.card, "sluitsettings", "CLOSE", {(kCardW - kButtonW) * 0.5f, 24.0f},
                   {kButtonW, kButtonH}, kFont);

  // The QUIT confirmation covers the card until answered.
  r.quitconfirm = &fill<Image>(scene, r.card, "quitconfirm")->node();
  r.quitconfirm->getComponent<Image>()->color = kCard;
  label(scene, r.quitconfirm, "quitquestion", "Quit the game?", {0.0f, kCardH - 200.0f},
        {kCardW, 60.0f}, 34.0f);
  r.quitYes = pageButton(scene, r.quitconfirm, "quityes", "QUIT", 2, kQuit);
  r.quitNo = pageButton(scene, r.quitconfirm, "quitno", "CANCEL", 3);
  r.quitconfirm->setActive(false);
  gm.pages.quitconfirm = r.quitconfirm;

  // The same question before MAIN MENU leaves an exercise that is running.
  r.menuconfirm = &fill<Image>(scene, r.card, "menuconfirm")->node();
  r.menuconfirm->getComponent<Image>()->color = kCard;
  label(scene, r.menuconfirm, "menuquestion", "Leave the exercise\nfor the main menu?",
        {0.0f, kCardH - 230.0f}, {kCardW, 90.0f}, 34.0f);
  r.menuYes = pageButton(scene, r.menuconfirm, "menuyes", "MAIN MENU", 2, kQuit);
  Button* menuNo = pageButton(scene, r.menuconfirm, "menuno", "CANCEL", 3);
  r.menuconfirm->setActive(false);
  gm.pages.menuconfirm = r.menuconfirm;

  for (Node* p : {gm.pages.graphicsmenu, gm.pages.soundmenu, gm.pages.shipmenu, gm.pages.menu2})
    p->setActive(false);
  panelNode->setActive(false);

  // At the top left, under the camera-mode button and its label (placed by
  // the HUD orientation).
  r.open = button(scene, hud, "opensettings", "SETTINGS", {20.0f, -120.0f}, {150.0f, 56.0f}, 22.0f);
  r.open->anchorMin = r.open->anchorMax = r.open->pivot = Vec2(0.0f, 1.0f);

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
