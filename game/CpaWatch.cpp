#include "game/CpaWatch.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/SoundSource.h"
#include "platform/core/Scene.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Widget.h"
#include "ship/ShipMMG.h"
#include "world/ShipMMG-NPC.h"
#include "world/TrafficRules.h"

namespace sh {

void CpaWatch::start() {
  if (!own) own = scene().findFirst<ShipMMG>();
  rebind();
}

void CpaWatch::rebind() {
  ships_ = scene().findAll<ShipMMGNPC>(true);
  contacts_.reserve(ships_.size());
  if (alarm) alarm->setEnabled(false);
  if (list && lines_.empty()) {
    for (int i = 0; i < shown; ++i) {
      Text* t = scene().addComponent<Text>(
          scene().createNode(list->node().name() + " " + std::to_string(i + 1), &list->node()));
      const float top = 1.0f - static_cast<float>(i) / static_cast<float>(shown);
      t->anchorMin = Vec2(0.0f, top - 1.0f / static_cast<float>(shown));
      t->anchorMax = Vec2(1.0f, top);
      t->sizeDelta = Vec2(0.0f);
      t->fontSize = list->fontSize;
      t->align = list->align;
      t->shadow = list->shadow;
      t->color = calm;
      lines_.push_back(t);
    }
    list->text.clear();
  }
}

void CpaWatch::update() {
  refresh();
}

std::string CpaWatch::line(const std::string& name, const Contact& c) {
  std::string t = name;
  t += "  CPA ";
  t += NumberFormat::format(c.cpaNm, "0.00");
  t += " NM  ";
  if (c.tcpaMinutes <= 0.0f) return t + "past";
  const int seconds = static_cast<int>(std::lround(c.tcpaMinutes * 60.0f));
  t += "TCPA ";
  t += NumberFormat::format(static_cast<float>(seconds / 60), "0");
  t += ":";
  t += NumberFormat::format(static_cast<float>(seconds % 60), "00");
  return t;
}

void CpaWatch::refresh() {
  contacts_.clear();
  warning_ = false;
  if (own && own->isActiveAndEnabled()) {
    const encounter::Ship me = sighting(*own);
    for (const ShipMMGNPC* s : ships_) {
      if (!s->node().activeInHierarchy()) continue;
      const encounter::Ship other = sighting(*s);
      const float dist = glm::distance(me.p, other.p);
      if (dist > range) continue;
      Contact c;
      c.ship = s;
      c.approach = encounter::closestApproach(me, other);
      c.rangeNm = playerMiles(dist);
      c.cpaNm = playerMiles(c.approach.cpa);
      c.tcpaMinutes = playerMinutes(c.approach.tcpa);
      c.danger = c.approach.tcpa > 0.0f && c.cpaNm < warnCpaNm && c.tcpaMinutes < warnTcpaMinutes;
      warning_ = warning_ || c.danger;
      contacts_.push_back(c);
    }
  }
  // Dangers first, the soonest first; then the rest by range.
  std::sort(contacts_.begin(), contacts_.end(), [](const Contact& a, const Contact& b) {
    if (a.danger != b.danger) return a.danger;
    if (a.danger) return a.approach.tcpa < b.approach.tcpa;
    return a.rangeNm < b.rangeNm;
  });
  if (alarm && alarm->enabled() != warning_) alarm->setEnabled(warning_);
  if (!list) return;
  const int n = std::min<int>(static_cast<int>(lines_.size()), static_cast<int>(contacts_.size()));
  for (int i = 0; i < static_cast<int>(lines_.size()); ++i) {
    Text& t = *lines_[i];
    const bool on = i < n;
    if (t.node().activeSelf() != on) t.node().setActive(on);
    if (!on) continue;
    std::string name = contacts_[i].ship->node().name();
    if (name.rfind("NPC ", 0) == 0) name.erase(0, 4);
    std::string text = line(name, contacts_[i]);
    if (text != t.text) t.text = std::move(text);
    t.color = contacts_[i].danger ? warning : calm;
  }
  list->node().setActive(n > 0);
}

}  // namespace sh
