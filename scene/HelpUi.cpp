#include "scene/HelpUi.h"

#include <memory>
#include <string>

#include "game/HelpPages.h"
#include "game/HudOrientation.h"
#include "game/KeyboardGame.h"
#include "game/TimeControl.h"
#include "game/gamemanager.h"
#include "platform/input/Input.h"
#include "platform/services/Card.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Widget.h"
#include "scene/GameScene.h"
#include "scene/HudWidgets.h"

namespace sh {
namespace {

// One card for both orientations: a phone held upright has a canvas about
// 660 units wide.
constexpr Vec2 kCard{640.0f, 640.0f};
constexpr float kFont = 18.0f;

const char* kKeys =
    "KEYS\n"
    "Left / Right   rudder one step (10 deg) to port / starboard\n"
    "Space   rudder midships\n"
    "Up / Down   engine order one step ahead / astern\n"
    "X   engines stop\n"
    "Q / E   bow thruster to port / starboard;  W   thruster stop\n"
    "C   next camera view\n"
    "P   pause or resume;   + / -   time faster / slower\n"
    "L / T   predicted path / history trail\n"
    "H or F1   this help;   Esc   settings (the game waits)\n"
    "\n"
    "MOUSE\n"
    "Click the buttons beside a lever, or drag the lever itself.\n"
    "Drag on the sea to look around the ship; the wheel zooms.";

const char* kTouch =
    "TOUCH\n"
    "Tap the + and - buttons beside a lever, or drag the lever.\n"
    "One finger on the sea turns the view around the ship;\n"
    "pinch with two fingers to zoom.\n"
    "CAMERA (top left) steps through the views.\n"
    "The tabs along the bottom slide each panel away and back.\n"
    "SETTINGS opens the settings; the game waits meanwhile.\n"
    "? opens this help.";

Node* page(Scene& scene, Node* face, const std::string& name, const std::string& title) {
  Node* p = scene.createNode(name, face);
  Widget* w = scene.addComponent<Widget>(p);
  w->anchorMin = Vec2(0.0f);
  w->anchorMax = Vec2(1.0f);
  w->sizeDelta = Vec2(0.0f);
  card::text(scene, p, name + "title", title, {30, 572}, {440, 44}, 30.0f, Text::Align::Left);
  return p;
}

// A lever drawn as the HUD draws it, for a picture: nobody can move it.
Slider* picture(Scene& scene, Node* p, const std::string& name, Vec2 pos, Vec2 size, float value,
                bool order, bool vertical) {
  Slider* s = helmSlider(scene, p, name, pos, size, -75.0f, 75.0f, order, vertical);
  s->interactable = false;
  s->setValue(value);
  return s;
}

void helmPage(Scene& scene, Node* p) {
  picture(scene, p, "helpengineorder", {40, 300}, {36, 250}, 37.0f, true, true);
  picture(scene, p, "helpengineactual", {82, 300}, {14, 250}, 20.0f, false, true);
  card::text(scene, p, "helpengine",
             "ENGINE: the wide lever is the order you give; the thin\n"
             "bar beside it is what the engine turns now, and follows\n"
             "the order slowly. + and - step the order through DEAD\n"
             "SLOW, SLOW, HALF and FULL, AHEAD or ASTERN (the name\n"
             "shows at the lever's foot); STOP stops the engine. The\n"
             "number under it is the actual revolutions. A twin-screw\n"
             "ship has a lever for each screw, PORT and STBD.",
             {120, 300}, {500, 250}, kFont, Text::Align::Left);
  picture(scene, p, "helprudderorder", {40, 236}, {220, 28}, -25.0f, true, false);
  picture(scene, p, "helprudderactual", {40, 218}, {220, 10}, -12.0f, false, false);
  card::text(scene, p, "helprudder",
             "RUDDER: the order above, the\n"
             "blade's actual angle below.\n"
             "PORT, MID, STBD step it 10 deg.",
             {285, 200}, {335, 80}, kFont, Text::Align::Left);
  card::text(scene, p, "helpthruster",
             "BOW THRUSTER: pushes the bow sideways, best at low\n"
             "speed; a ship without one has no thruster panel.\n"
             "SPEED under the read-out: the speed ahead (blue) or\n"
             "astern (red).",
             {30, 104}, {580, 90}, kFont, Text::Align::Left);
}

const char* kViewsAndLock =
    "TIME: - and + halve or double the game's speed, from\n"
    "0.5X to 8X; PAUSE stops it (PAUSED shows), RESUME goes on.\n"
    "\n"
    "VIEWS: CAMERA steps FOLLOW (around the ship), ON BOARD\n"
    "(from the bridge: drag to look around) and FREELOOK\n"
    "(fly on from where you looked).\n"
    "\n"
    "THE LOCK: near the lock the LOCK GATES panel, and the\n"
    "yellow kiosks on the lock walls, open and close each gate.\n"
    "A gate's light: red closed, orange moving, green open.\n"
    "The two lower gates never stand open together, nor the\n"
    "two upper gates; a lower and an upper gate may. A refused\n"
    "press says which gate to close first.";

}  // namespace

HelpRig buildHelp(Scene& scene, GameScene& g) {
  HelpRig r;
  // Over the settings and the exercise pages, under the consent form.
  Canvas* c = card::canvas(scene, "Help", 7);
  Node* back = c->node().child("backdrop");
  back->getComponent<Image>()->passesEscape = true;  // Esc closes the help
  Node* face = card::face(scene, back, kCard);

  HelpPages* h = r.help = scene.addComponent<HelpPages>(&c->node());
  h->root = back;
  Node* controls = page(scene, face, "helpcontrols", "HELP: CONTROLS");
  h->controls = card::text(scene, controls, "helpcontrolstext", kKeys, {30, 104}, {580, 460}, kFont,
                           Text::Align::Left);
  r.voyage = card::button(scene, controls, "helpvoyage", "FIRST VOYAGE", {390, 104}, {240, 56});
  h->keysText = kKeys;
  h->touchText = kTouch;
  Node* helm = page(scene, face, "helphelm", "HELP: HELM PANELS");
  helmPage(scene, helm);
  Node* more = page(scene, face, "helpmore", "HELP: TIME, VIEWS, LOCK");
  card::text(scene, more, "helpmoretext", kViewsAndLock, {30, 104}, {580, 460}, kFont,
             Text::Align::Left);
  h->pages = {controls, helm, more};

  h->backButton = card::button(scene, face, "helpback", "BACK", {30, 20}, {180, 68});
  h->pageNumber = card::text(scene, face, "helppage", "1 / 3", {230, 36}, {180, 36}, 22.0f);
  h->nextButton = card::button(scene, face, "helpnext", "NEXT", {430, 20}, {180, 68});
  r.close = card::button(scene, face, "helpclose", "CLOSE", {490, 570}, {130, 56});
  h->backButton->onClick.addListener([h] { h->back(); });
  h->nextButton->onClick.addListener([h] { h->next(); });
  r.close->onClick.addListener([h] { h->close(); });
  back->setActive(false);

  // The game waits while the help shows, and goes on as it was.
  auto saved = std::make_shared<float>(0.0f);
  Scene* s = &scene;
  h->pause = [s, saved](bool up) {
    if (up) {
      *saved = s->time().timeScale();
      setTimeScale(s->time(), 0.0f);
    } else {
      setTimeScale(s->time(), *saved);
    }
  };

  // The ? button beside SETTINGS; HELP on the settings' main page.
  r.hudButton = button(scene, g.hud, "openhelp", "?", {180.0f, -120.0f}, {56.0f, 56.0f}, 26.0f);
  r.hudButton->anchorMin = r.hudButton->anchorMax = r.hudButton->pivot = Vec2(0.0f, 1.0f);
  r.hudButton->onClick.addListener([h] { h->open(); });
  if (HudOrientation* o = g.gm->node().getComponent<HudOrientation>()) {
    // On a phone, a 44-unit square 8 units right of the compact SETTINGS.
    HudOrientation::Place pl{r.hudButton, {0, 1}, {0, 1}, {180, -120}, {180, -150}};
    pl.landscapeSize = pl.portraitSize = r.hudButton->sizeDelta;
    pl.compactLandscape = Vec2(212, -11);
    pl.compactPortrait = Vec2(116, -150);
    pl.compactSize = Vec2(44, 44);
    pl.compactFontSize = 22.0f;
    o->places.push_back(pl);
    o->apply(scene.input().portrait());
  }
  if (Button* b = g.settings.help) b->onClick.addListener([h] { h->open(); });
  if (g.gameKeys) g.gameKeys->help = h;
  return r;
}

}  // namespace sh
