// The navigation read-out of the player ship. Speeds are shown as knots of the
// model (scene speed × 0.4), angles in degrees; ROT is r·180 "deg/min".
#include <cmath>
#include <string>

#include "platform/text/NumberFormat.h"
#include "platform/ui/Widget.h"
#include "ship/ShipMMG.h"

namespace sh {
namespace {

// ψ grows without bound while the ship turns; only the display wraps it.
// A heading a hair west of north would round up to "360.0" at the display's
// one decimal: it reads 000.0.
float wrapDegrees(float rad) {
  float deg = std::fmod(rad * kRad2Deg, 360.0f);
  if (deg < 0.0f) deg += 360.0f;
  return deg >= 359.95f ? 0.0f : deg;
}

}  // namespace

void ShipMMG::displaydata() {
  if (!infotekst) return;
  const float stwKn = stw * 0.4f, hdg = wrapDegrees(ψ), sogKn = sog * 0.4f;
  const float cogDeg = wrapDegrees(cog), rot = r * 180.0f;
  const bool damaged = damage > 0.0f;
  const float loss = price * std::fmin(damage, 1.0f);
  // Every number is checked (no short cut), so each remembers what it showed.
  ShownReadout& k = readout_;
  bool changed = k.label != infotekst;
  changed |= k.stw.changed(stwKn, "0.0");
  changed |= k.hdg.changed(hdg, "000.0");
  changed |= k.sog.changed(sogKn, "0.0");
  changed |= k.cog.changed(cogDeg, "000.0");
  changed |= k.rot.changed(rot, "0.0");
  changed |= k.damageLine != damaged;
  if (damaged) changed |= k.damage.changed(loss, "N0");
  k.label = infotekst;
  k.damageLine = damaged;
  if (!changed) return;

  std::string t;
  t.reserve(128);
  t += "STW: ";
  t += NumberFormat::format(stwKn, "0.0");
  t += " kts\nHdg: ";
  t += NumberFormat::format(hdg, "000.0");
  t += " deg.\nSOG: ";
  t += NumberFormat::format(sogKn, "0.0");
  t += " kts\nCOG: ";
  t += NumberFormat::format(cogDeg, "000.0");
  t += " deg.\nROT: ";
  t += NumberFormat::format(rot, "0.0");
  t += " deg/min";
  if (damaged) {
    t += "\ndamage: ";
    t += NumberFormat::format(loss, "N0");
    t += " $";
  }
  infotekst->text = std::move(t);
}

}  // namespace sh
