#include "bench/BenchMotion.h"

#include "platform/core/Math.h"

namespace sh {

void placeBenchShip(Node& ship, float x, float y, float ψ) {
  ship.setLocalRotation(yawRotation(ψ * kRad2Deg));
  ship.setLocalPosition(Vec3(y, 0.0f, x));
}

}  // namespace sh
