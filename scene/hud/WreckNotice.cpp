#include "scene/hud/WreckNotice.h"

#include "game/gamemanager.h"
#include "platform/services/Card.h"
#include "platform/ui/Widget.h"

namespace sh {

namespace {
// On the smallest phone this canvas draws a unit at 0.56 points: buttons of
// 80 units are a thumb's 44 points there, text of 23 units is 12.9 points.
constexpr Vec2 kCard{620.0f, 270.0f};
const Color kRestart{0.85f, 0.2f, 0.12f, 1.0f};
}  // namespace

WreckNotice buildWreckNotice(Scene& scene, gamemanager& gm) {
  WreckNotice w;
  // Over the HUD, under the settings panel that RESTART and Esc open.
  Canvas* c = card::canvas(scene, "WreckNotice", 4);
  Node* back = c->node().child("backdrop");
  Image* dim = back->getComponent<Image>();
  dim->color = Color(0.0f, 0.0f, 0.0f, 0.2f);  // the read-out and the sinking ship show
  dim->passesEscape = true;
  w.notice = back;
  // The card belongs to the backdrop, so the two show and hide together.
  Node* face = card::face(scene, back, kCard);
  Image* f = face->getComponent<Image>();
  f->anchorMin = f->anchorMax = f->pivot = Vec2(0.5f, 0.0f);
  f->anchoredPosition = Vec2(0.0f, 86.0f);  // above the row of tabs
  card::text(scene, face, "wrecktitle", "SHIP LOST", {30, 214}, {560, 44}, 32.0f,
             Text::Align::Left);
  card::text(scene, face, "wreckwhat",
             card::wrap("Hard contacts have holed the hull: she is sinking.", 44), {30, 142},
             {560, 64}, 23.0f, Text::Align::Left);
  w.damage =
      card::text(scene, face, "wreckdamage", "", {30, 104}, {560, 34}, 23.0f, Text::Align::Left);
  w.mainmenu = card::button(scene, face, "wreckmainmenu", "MAIN MENU", {30, 12}, {265, 80});
  w.restart = card::button(scene, face, "restartbutton", "RESTART", {325, 12}, {265, 80});
  w.restart->color = kRestart;
  back->setActive(false);
  gm.ship.restartbutton = back;
  gm.ship.wreckdamage = w.damage;
  return w;
}

}  // namespace sh
