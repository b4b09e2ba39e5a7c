#include "scene/hud/NmeaPage.h"

#include <functional>
#include <string>

#include "game/HudOrientation.h"
#include "game/NmeaOut.h"
#include "game/NmeaSettings.h"
#include "platform/net/UdpSender.h"
#include "scene/Traffic.h"
#include "scene/hud/HudWidgets.h"
#include "scene/hud/SettingsGrid.h"

namespace sh {
namespace {

using namespace settingsgrid;

const Color kBack{0.22f, 0.27f, 0.36f, 0.95f};

// A button whose state shows in its own label (NmeaSettings writes it).
Button* settingButton(Scene& scene, HudOrientation& o, Node* page, const std::string& name, int r,
                      Text*& text) {
  Button* b = row(scene, o, page, name, "", r);
  text = scene.addComponent<Text>(scene.createNode(name + "text", &b->node()));
  text->anchorMin = Vec2(0.0f);
  text->anchorMax = Vec2(1.0f);
  text->sizeDelta = Vec2(0.0f);
  text->fontSize = kFont;
  text->align = Text::Align::Center;
  return b;
}

void onClick(Button* b, std::function<void()> fn) {
  b->onClick.addListener(std::move(fn));
}

}  // namespace

NmeaPage buildNmeaPage(Scene& scene, Node* card, Node* shipmenu, ShipMMG* ship,
                       PreferencesStore* prefs, std::optional<UdpEndpoint> commandLine,
                       HudOrientation& o) {
  NmeaPage r;
  if (!UdpSender::available() || !card || !shipmenu) return r;
  r.sender = std::make_unique<UdpSender>();

  Widget* p = scene.addComponent<Widget>(scene.createNode("nmeamenu", card));
  p->anchorMin = Vec2(0.0f);
  p->anchorMax = Vec2(1.0f);
  p->sizeDelta = Vec2(0.0f);
  r.page = &p->node();
  placeTitle(o, label(scene, r.page, "nmeamenutitle", "NMEA OUT", {0.0f, kCardH - 70.0f},
                      {kCardW, 50.0f}, 34.0f));

  Node* on = scene.createNode("NmeaOut");
  r.output = scene.addComponent<NmeaOut>(on);
  r.output->ship = ship;
  r.output->npcLength = kNpcLength;
  NmeaSettings* s = r.settings = scene.addComponent<NmeaSettings>(on);
  s->prefs = prefs;
  s->output = r.output;
  s->sender = r.sender.get();
  s->page = r.page;
  s->commandLine = commandLine;
  r.out = settingButton(scene, o, r.page, "changenmeaout", 0, s->outtext);
  r.address = settingButton(scene, o, r.page, "editnmeaaddress", 1, s->addresstext);
  r.port = settingButton(scene, o, r.page, "editnmeaport", 2, s->porttext);
  r.broadcast = settingButton(scene, o, r.page, "changenmeabroadcast", 3, s->broadcasttext);
  r.ownship = settingButton(scene, o, r.page, "changenmeaownship", 4, s->ownshiptext);
  r.back = row(scene, o, r.page, "nmeaback", "BACK", 5, kBack);
  s->show();
  r.page->setActive(false);

  r.open = row(scene, o, shipmenu, "nmeaout", "NMEA OUT", 3);
  o.apply(o.shape());

  Node* page = r.page;
  onClick(r.open, [page, shipmenu] {
    shipmenu->setActive(false);
    page->setActive(true);
  });
  // Typing stops, the old value back, when the page hides (NmeaSettings).
  onClick(r.back, [page, shipmenu] {
    page->setActive(false);
    shipmenu->setActive(true);
  });
  onClick(r.out, [s] { s->changenmeaout(); });
  onClick(r.address, [s] { s->editaddress(); });
  onClick(r.port, [s] { s->editport(); });
  onClick(r.broadcast, [s] { s->changebroadcast(); });
  onClick(r.ownship, [s] { s->changeownship(); });
  return r;
}

}  // namespace sh
