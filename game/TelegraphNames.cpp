#include "game/TelegraphNames.h"

#include <cmath>

#include "platform/ui/Widget.h"
#include "ship/ShipMMG.h"

namespace sh {

std::string_view telegraphOrderName(float order, float ahead, float astern) {
  struct Stop {
    float share;
    std::string_view ahead, astern;
  };
  static constexpr Stop kStops[] = {{0.0f, "STOP", "STOP"},
                                    {1.0f / 5.0f, "DEAD SLOW\nAHEAD", "DEAD SLOW\nASTERN"},
                                    {1.0f / 3.0f, "SLOW\nAHEAD", "SLOW\nASTERN"},
                                    {1.0f / 2.0f, "HALF\nAHEAD", "HALF\nASTERN"},
                                    {1.0f, "FULL\nAHEAD", "FULL\nASTERN"}};
  const bool isAhead = order >= 0.0f;
  const float end = isAhead ? ahead : -astern;
  const float share = end > 0.0f ? std::fabs(order) / end : 0.0f;
  const Stop* best = &kStops[0];
  for (const Stop& s : kStops)
    if (std::fabs(s.share - share) < std::fabs(best->share - share)) best = &s;
  return isAhead ? best->ahead : best->astern;
}

namespace {
void show(Text* name, const OrderRange& range, float order) {
  if (!name) return;
  const std::string_view n = telegraphOrderName(order, range.max, range.min);
  if (name->text != n) name->text = std::string(n);
}
}  // namespace

void TelegraphNames::lateUpdate() {
  if (!ship) return;
  show(singleName, ship->helmRanges.engine, ship->orders.engine);
  show(portName, ship->helmRanges.twin, ship->orders.enginePort);
  show(starboardName, ship->helmRanges.twin, ship->orders.engineStarboard);
}

}  // namespace sh
