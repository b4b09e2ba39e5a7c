#pragma once
// The engine orders by name beside each lever, as a bridge telegraph shows
// them: the step buttons move an order through the stops at a fifth, a
// third, a half and the whole of the lever's range each way, named DEAD
// SLOW, SLOW, HALF and FULL, AHEAD or ASTERN, and STOP at 0. A lever dragged
// between stops shows the nearest.
#include <string_view>

#include "platform/core/Component.h"

namespace sh {

class ShipMMG;
class Text;

// The telegraph name of an engine order; `ahead` and `astern` are the
// lever's ends (astern negative).
std::string_view telegraphOrderName(float order, float ahead, float astern);

class TelegraphNames : public Component {
 public:
  ShipMMG* ship = nullptr;  // its orders and their ranges
  // The name beside each lever; absent ones are skipped.
  Text *singleName = nullptr, *portName = nullptr, *starboardName = nullptr;

  void lateUpdate() override;
};

}  // namespace sh
