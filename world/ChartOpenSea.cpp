// The waters of the open-sea location: a buoyed channel northward from the
// start, a pier with moored pontoons to port of it, a breakwater south-east
// of it, and two hilly coasts a few kilometres east and south.
#include <string>

#include "world/Chart.h"

namespace sh {

void addOpenSeaWaters(Chart& c) {
  const Vec3 start(734.2f, 0.0f, -1148.0f);
  const Vec2 s(start.x, start.z);

  // Hills east of the start, the shore running north-south with a headland
  // reaching toward the start; the same hills again about 3 km south, turned
  // so that their landward x points south.
  Chart::Coast east;
  east.name = "Coast";
  east.origin = start + Vec3(2200.0f, 0.0f, 0.0f);
  c.coasts.push_back(east);
  Chart::Coast south = east;
  south.name = "Coast South";
  south.origin = start + Vec3(300.0f, 0.0f, -2650.0f);
  south.yawDeg = 90.0f;
  c.coasts.push_back(south);

  // The channel: 140 wide, marked every 300 m from 150 m north of the start.
  c.fairways.push_back({"Sea Channel", {s + Vec2(0, -300), s + Vec2(0, 150), s + Vec2(0, 900)}});

  c.structures.push_back({"Pier", start + Vec3(-135.0f, -2.0f, -40.0f), {14.0f, 8.0f, 220.0f}});
  for (int i = 0; i < 3; ++i)
    c.structures.push_back({"Pontoon " + std::to_string(i + 1),
                            start + Vec3(-121.0f, 0.1f, -110.0f + 55.0f * i),
                            {6.0f, 1.4f, 30.0f}});
  c.structures.push_back(
      {"Breakwater", start + Vec3(170.0f, -1.0f, -230.0f), {260.0f, 6.0f, 16.0f}, 12.0f});

  // The ebb runs south-south-west: eddies turn (anticlockwise, the seaward
  // side going with the stream) in the lee of the breakwater's western head
  // and in the bight south of the eastern coast's headland.
  c.eddies.push_back({"Breakwater Lee", s + Vec2(110.0f, -320.0f), 90.0f, -0.5f});
  const Chart::Coast& e = c.coasts.front();
  const Vec2 tip = Vec2(e.origin.x + e.shoreBase, e.origin.z + e.headlandZ);
  c.eddies.push_back({"Headland Lee", tip + Vec2(150.0f, -400.0f), 250.0f, -0.4f});
}

}  // namespace sh
