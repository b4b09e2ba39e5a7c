#include "scene/hud/StartMenu.h"

#include "game/HudOrientation.h"
#include "game/opstart.h"
#include "platform/audio/SoundSource.h"
#include "platform/input/Input.h"
#include "platform/ui/Widget.h"
#include "scene/ShipModels.h"
#include "scene/hud/HudWidgets.h"

namespace sh {
namespace {

const Color kMenuButton{0.1f, 0.3f, 0.48f, 0.95f};
const Color kStartButton{0.12f, 0.5f, 0.3f, 0.95f};

// Anchored and pivoted at `anchor` of the parent, offset by `pos`.
template <class W>
W* anchored(W* w, Vec2 anchor, Vec2 pos) {
  w->anchorMin = w->anchorMax = w->pivot = anchor;
  w->anchoredPosition = pos;
  return w;
}

// 80 units, 15 apart: a thumb's 44 points and 8 between on the smallest
// phone, where this canvas draws a unit at 0.56 points.
constexpr float kMenuPitch = 95.0f;

Button* menuButton(Scene& scene, Node* parent, const char* name, const char* caption, int row,
                   Color color = kMenuButton) {
  const float y = static_cast<float>(4 - row) * kMenuPitch;
  return button(scene, parent, name, caption, {0.0f, y}, {320.0f, 80.0f}, 28.0f, color);
}

}  // namespace

const char* creditsText() {
  return "SDL 2 - zlib licence\n"
         "Mesa, OpenGL ES - MIT licence\n"
         "Dear ImGui - MIT licence\n"
         "Bullet Physics - zlib licence\n"
         "OpenAL Soft - GNU LGPL 2 or later\n"
         "ICU - Unicode licence\n"
         "GLM - MIT licence\n"
         "stb - MIT licence or public domain\n"
         "JSON for Modern C++ - MIT licence\n"
         "CLI11 - BSD 3-clause licence\n"
         "DejaVu Sans font - Bitstream Vera licence,\n"
         "DejaVu changes in the public domain";
}

Node* buildShowcase(Scene& scene) {
  Node* n = scene.createNode("Showcase");
  n->setPosition(kShowcasePosition);
  n->setEulerAngles({0.0f, 300.0f, 0.0f});  // bow to the right of the menu, toward the eye
  // The cruise model, about 30 m long here, fills the menu's orbit of 23.
  Node* model = buildShipModel(scene, n, "cruise");
  model->setLocalScale(Vec3(1.3f));
  return n;
}

StartMenu buildStartMenu(Scene& scene, Node* camera, Node* hud, SystemShell* shell,
                         Node* showcase) {
  StartMenu m;
  m.showcase = showcase;

  m.canvas = scene.createNode("opstartcanvas");
  Canvas* c = scene.addComponent<Canvas>(m.canvas);
  c->referenceResolution = Vec2(1280.0f, 720.0f);
  c->matchWidthOrHeight = 0.5f;
  c->drawOrder = 5;

  Text* title = label(scene, m.canvas, "title", "SHIPHANDLER", {0, -40}, {640, 90}, 64.0f);
  anchored(title, {0.5f, 1.0f}, {0.0f, -40.0f});
  Text* sub =
      label(scene, m.canvas, "subtitle", "Ship-handling simulator", {0, 0}, {640, 40}, 26.0f);
  anchored(sub, {0.5f, 1.0f}, {0.0f, -130.0f});

  // The main page: a column of five buttons, START on top.
  m.mainmenu = panel(scene, m.canvas, "mainmenu", {0.0f, 0.5f}, {60.0f, 0.0f},
                     {320.0f, 4.0f * kMenuPitch + 80.0f}, Color(0, 0, 0, 0));
  m.mainmenu->getComponent<Image>()->raycastTarget = false;
  m.start = menuButton(scene, m.mainmenu, "start", "START", 0, kStartButton);
  m.exercises = menuButton(scene, m.mainmenu, "exercises", "EXERCISES", 1);
  m.credits = menuButton(scene, m.mainmenu, "credits", "CREDITS", 2);
  m.rate = menuButton(scene, m.mainmenu, "rate", "RATE", 3);
  m.quit = menuButton(scene, m.mainmenu, "quit", "QUIT", 4);

  // The credits page, centred under the title: text of 22 units and BACK of
  // 80, 12 and 44 points on the smallest phone.
  m.creditsmenu = panel(scene, m.canvas, "creditsmenu", {0.5f, 0.5f}, {0.0f, -60.0f},
                        {620.0f, 560.0f}, Color(0.03f, 0.07f, 0.12f, 0.88f));
  label(scene, m.creditsmenu, "creditstitle", "CREDITS", {0, 510}, {620, 40}, 30.0f);
  label(scene, m.creditsmenu, "makers",
        "Made by the Shiphandler team.\nMusic and tips are our own.", {0, 446}, {620, 56}, 22.0f);
  m.creditsText = label(scene, m.creditsmenu, "libraries", creditsText(), {30, 112}, {560, 326},
                        22.0f, Text::Align::Left);
  m.back = button(scene, m.creditsmenu, "back", "BACK", {190, 16}, {240, 80}, 26.0f, kMenuButton);
  m.creditsmenu->setActive(false);

  // Landscape: the column left of the middle; portrait: at the bottom, centred
  // (a 1280 × 720 canvas is 720 units wide in portrait).
  auto* o = scene.addComponent<HudOrientation>(m.canvas);
  o->places.push_back({m.mainmenu->getComponent<Widget>(),
                       {0.5f, 0.5f},
                       {0.5f, 0.5f},
                       {-420.0f, -40.0f},
                       {0.0f, -300.0f}});
  // On a phone held sideways the credits rise to fit the screen's height.
  HudOrientation::Place credits{m.creditsmenu->getComponent<Widget>(),
                                {0.5f, 0.5f},
                                {0.5f, 0.5f},
                                {0.0f, -60.0f},
                                {0.0f, -60.0f}};
  credits.compactLandscape = Vec2(0.0f, -30.0f);
  o->places.push_back(credits);
  if (hud) o->canvas = hud->getComponent<Canvas>();
  o->apply(scene.input().portrait());

  m.music = scene.addComponent<SoundSource>(camera);
  m.music->clip = "menu";
  m.music->volume = 0.6f;
  m.music->setEnabled(false);  // the menu switches it on when it starts

  m.menu = scene.addComponent<opstart>(camera);
  m.menu->maincanvas = hud;
  m.menu->opstartcanvas = m.canvas;
  m.menu->mainmenu = m.mainmenu;
  m.menu->creditsmenu = m.creditsmenu;
  m.menu->shell = shell;
  Text* message = label(scene, m.canvas, "ratemessage", "", {0, 0}, {900, 34}, 22.0f);
  anchored(message, {0.5f, 0.0f}, {0.0f, 24.0f});
  message->node().setActive(false);
  m.menu->message = message;
  m.menu->ratebutton = &m.rate->node();
  m.menu->quitbutton = &m.quit->node();

  opstart* s = m.menu;
  m.start->onClick.addListener([s] { s->opstarten(); });
  m.credits->onClick.addListener([s] { s->credits(); });
  m.back->onClick.addListener([s] { s->credits(); });
  m.rate->onClick.addListener([s] { s->rate(); });
  m.quit->onClick.addListener([s] { s->quit(); });
  return m;
}

}  // namespace sh
