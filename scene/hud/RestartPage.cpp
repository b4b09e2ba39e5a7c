#include "scene/hud/RestartPage.h"

#include <string>

#include "game/ShipCatalogue.h"
#include "game/gamemanager.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Widget.h"
#include "scene/PlayerShip.h"
#include "scene/hud/HudWidgets.h"
#include "scene/hud/SeaConditionsPanel.h"

namespace sh {
namespace {

const Color kRestartGreen{0.12f, 0.5f, 0.3f, 0.95f};
const Color kList{0.12f, 0.2f, 0.32f, 0.98f};
constexpr float kRowH = 64.0f;  // a list's box and each of its rows

Dropdown* list(Scene& scene, Node* page, const std::string& name, const char* caption, float y) {
  label(scene, page, name + "caption", caption, {40.0f, y}, {140.0f, kRowH}, 22.0f,
        Text::Align::Left);
  Dropdown* d = widget<Dropdown>(scene, page, name, {180.0f, y}, {380.0f, kRowH});
  d->fontSize = 24.0f;
  d->color = kList;
  return d;
}

int indexOf(const Dropdown& d, std::string_view text) {
  for (size_t i = 0; i < d.options.size(); ++i)
    if (d.options[i] == text) return static_cast<int>(i);
  return 0;
}

}  // namespace

RestartPage buildRestartPage(Scene& scene, gamemanager& gm, const PlayerShipRig& player,
                             const SeaConditionsPanel& sea, Button* hudRestart) {
  RestartPage r;
  Node* page = gm.pages.menu2;
  // Laid out down from the page's title (its top 70 units), above the
  // settings panel's BACK and CLOSE rows, whatever the card's height.
  const Widget* card = page->parent() ? page->parent()->getComponent<Widget>() : nullptr;
  const float top = (card ? card->sizeDelta.y : 590.0f) - 70.0f;
  const float shipY = top - 12.0f - kRowH, locY = shipY - kRowH - 8.0f;
  const float seaY = locY - 8.0f - 200.0f;  // the sea-conditions panel is 200 tall
  r.ddship = list(scene, page, "ddship", "SHIP", shipY);
  for (const ShipType& t : shipTypes()) r.ddship->options.emplace_back(t.option);
  r.ddloc = list(scene, page, "ddloc", "PLACE", locY);
  for (const Location& l : locations()) r.ddloc->options.emplace_back(l.option);
  r.ddship->setValue(indexOf(*r.ddship, player.type ? player.type->option : "Cargo Ship"));
  r.ddloc->setValue(indexOf(*r.ddloc, "Sea"));

  // The sea conditions under the lists, the restart button beside them.
  if (Node* p = sea.panel) {
    p->setParent(page, false);
    if (auto* w = p->getComponent<Widget>()) {
      w->anchorMin = w->anchorMax = w->pivot = Vec2(0.0f);
      w->anchoredPosition = {40.0f, seaY};
    }
  }
  r.restart = button(scene, page, "restart", "RESTART", {340.0f, seaY + 39.0f}, {220.0f, 122.0f},
                     30.0f, kRestartGreen);

  gm.pages.ddship = r.ddship;
  gm.pages.ddloc = r.ddloc;
  gm.ship.supply = player.supply;
  gm.ship.cargo = player.cargo;
  gm.ship.battleship = player.battleship;
  gm.ship.bulker = player.bulker;
  gm.ship.ulcc = player.ulcc;
  gm.ship.cruise = player.cruise;
  gm.ship.bow = player.bow;
  gm.ship.thruster = player.thruster;
  gm.ship.stern = player.stern;
  gm.ship.btbutton = player.btbutton;
  gm.ship.singleproppanel = player.singleproppanel;
  gm.ship.twinproppanel = player.twinproppanel;

  gamemanager* m = &gm;
  r.restart->onClick.addListener([m] { m->restart(); });
  if (hudRestart) hudRestart->onClick.addListener([m] { m->restartknop(); });
  return r;
}

}  // namespace sh
