#include "app/bench/FleetCentre.h"

#include "platform/core/Node.h"

namespace sh {

void FleetCentre::update() {
  if (ships.empty()) return;
  Vec3 sum(0.0f);
  for (const Node* s : ships) sum += s->position();
  Vec3 mean = sum / static_cast<float>(ships.size()) + offset;
  mean.y = 0.0f;
  node().setPosition(mean);
}

}  // namespace sh
