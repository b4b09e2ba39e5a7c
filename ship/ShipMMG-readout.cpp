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
float wrapDegrees(float rad) {
  float deg = std::fmod(rad * kRad2Deg, 360.0f);
  if (deg < 0.0f) deg += 360.0f;
  return deg;
}

}  // namespace

void ShipMMG::displaydata() {
  if (!infotekst) return;
  std::string t;
  t.reserve(128);
  t += "STW: ";
  t += NumberFormat::format(stw * 0.4f, "0.0");
  t += " kts\nHdg: ";
  t += NumberFormat::format(wrapDegrees(ψ), "000.0");
  t += " deg.\nSOG: ";
  t += NumberFormat::format(sog * 0.4f, "0.0");
  t += " kts\nCOG: ";
  t += NumberFormat::format(wrapDegrees(cog), "000.0");
  t += " deg.\nROT: ";
  t += NumberFormat::format(r * 180.0f, "0.0");
  t += " deg/min";
  if (damage > 0.0f) {
    t += "\ndamage: ";
    t += NumberFormat::format(price * std::fmin(damage, 1.0f), "N0");
    t += " $";
  }
  infotekst->text = std::move(t);
}

}  // namespace sh
