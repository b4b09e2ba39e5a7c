#pragma once
// The chart of the one world that every location shares: where the land is,
// the solid structures standing in the water, the sheltered basins, the
// dredged fairways and the eddies behind headlands. The scene builds its
// coasts, buoys and harbour works from these entries, and the current-map
// generator (tools/currentmap) computes the tidal stream from the same
// entries, so the terrain and the stream always agree.
//
// Plan coordinates: Vec2(X, Z) in scene units, X east, Z north. A location
// adds its waters in its own function called from worldChart() (Chart.cpp);
// after changing an entry, run the generator again to refresh the map.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace sh {

struct Chart {
  // A height-field coast: land where the local x (landward) passes the shore
  // line, a straight shore at `shoreBase` with a headland reaching `reach`
  // units seaward of the far shore at local z = `headlandZ`.
  struct Coast {
    std::string name;
    Vec3 origin{0.0f};
    float yawDeg = 0.0f;          // local +x is landward; yaw 90 turns it south
    Vec2 size{2400.0f, 8000.0f};  // local x extent, local z extent (centred)
    float shoreBase = 260.0f;
    float reach = 520.0f;  // how far the shore steps back away from the headland
    float headlandZ = -250.0f;
    float headlandWidth = 700.0f;
    // Local x of the shore at local z.
    float shoreX(float localZ) const;
    Vec2 toLocal(Vec2 plan) const;
    bool land(Vec2 plan) const;
  };
  // Land outlined by a polygon (any winding), plan coordinates.
  struct Polygon {
    std::string name;
    std::vector<Vec2> points;
    bool contains(Vec2 plan) const;
  };
  // A solid block (breakwater, pier, quay, lock wall); centre and size as the
  // scene's box mesh, turned by yawDeg about Y.
  struct Box {
    std::string name;
    Vec3 centre{0.0f};
    Vec3 size{1.0f};
    float yawDeg = 0.0f;
    bool contains(Vec2 plan) const;
  };
  // Sheltered water (a port basin, a lock chamber): the stream there is
  // scaled by `stream` (< 1).
  struct Basin {
    std::string name;
    Polygon area;
    float stream = 0.3f;
  };
  // A dredged channel along a polyline: deeper water carries more of the
  // stream (`stream` > 1) within `width` of the line.
  struct Fairway {
    std::string name;
    std::vector<Vec2> line;
    float width = 140.0f;
    float stream = 1.4f;
  };
  // A recirculating eddy in the lee of a headland or a breakwater head:
  // `spin` > 0 turns clockwise seen from above (north toward east), its peak
  // speed in free-stream units at `radius`.
  struct Eddy {
    std::string name;
    Vec2 centre{0.0f};
    float radius = 100.0f;
    float spin = 0.6f;
  };

  std::vector<Coast> coasts;
  std::vector<Polygon> land;
  std::vector<Box> structures;
  std::vector<Basin> basins;
  std::vector<Fairway> fairways;
  std::vector<Eddy> eddies;
  // The direction (degrees, toward which the water flows) of the ebb in open
  // water far from land; flood is its reverse (a negative current setting).
  float ebbDirection = 195.0f;

  bool isLand(Vec2 plan) const;
  // The entry of that name; the chart is built in code, so a missing name is
  // a programming error (asserted) and yields the first entry.
  const Coast& coast(std::string_view name) const;
  const Box& structure(std::string_view name) const;
  const Fairway& fairway(std::string_view name) const;
};

// The world's chart, built once on first use.
const Chart& worldChart();

// The entries of the open-sea location around the "Sea" start (734.2, 0, -1148).
void addOpenSeaWaters(Chart& chart);

}  // namespace sh
