// The port's and the lock's waters on the world chart, from the outline.
#include <cmath>
#include <string>

#include "world/Chart.h"
#include "world/WorldOutline.h"

namespace sh {

void addPortLockWaters(Chart& c) {
  using namespace outline;
  c.land.push_back({"Port and Lock Land", land()});
  int i = 0;
  for (const Breakwater& b : breakwaters()) {
    const Vec2 mid = 0.5f * (b.a + b.b), d = b.b - b.a;
    c.structures.push_back({"Port Breakwater " + std::to_string(++i),
                            {mid.x, -3.5f, mid.y},
                            {2.0f * b.halfWidth, 11.0f, glm::length(d)},
                            std::atan2(d.x, d.y) * kRad2Deg});
  }
  // The basin inside the breakwaters with its slip; the lock from its lower
  // to its upper jetties.
  c.basins.push_back({"Port Basin",
                      {"Port Basin Area",
                       {{kBasinWest, kBasinSouth},
                        {kBasinEast, kBasinSouth},
                        {kBasinEast, kBasinNorth},
                        {kSlipEast, kBasinNorth},
                        {kSlipEast, kSlipHead},
                        {kSlipWest, kSlipHead},
                        {kSlipWest, kBasinNorth},
                        {kBasinWest, kBasinNorth}}},
                      0.3f});
  auto L = [](float s, float w) {
    const Vec3 p = lockPoint(s, w);
    return Vec2(p.x, p.z);
  };
  const float a = kApproachHalfWidth;
  c.basins.push_back({"Lock",
                      {"Lock Area",
                       {L(kLockMouthS, -a), L(kLockMouthS, a), L(kUpperGateS + 180.0f, a),
                        L(kUpperGateS + 180.0f, -a)}},
                      0.1f});
  // From the sea channel's north end up the fairway into the port, and the
  // branch to the lock's mouth.
  c.fairways.push_back(
      {"Port Fairway",
       {{734.2f, -250.0f - 400.0f}, {730.0f, kBasinSouth - 60.0f}, {730.0f, kBasinSouth + 60.0f}},
       120.0f,
       1.3f});
  c.fairways.push_back(
      {"Lock Approach",
       {{690.0f, -820.0f}, L(kLockMouthS - 60.0f, 0.0f), L(kLowerGateS - 20.0f, 0.0f)},
       60.0f,
       1.1f});
  // The ebb coming down past the port turns west round the point where the
  // lock's land meets the south shore (about (440, -745)); in its lee, under
  // the shore, an eddy turns clockwise, its inshore side running back east.
  c.eddies.push_back({"Lock Point Lee", {350.0f, -805.0f}, 70.0f, 1.0f});
}

}  // namespace sh
