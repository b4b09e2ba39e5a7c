// The world chart on the Earth, against hand figures: on WGS-84 at 54°N a
// degree of latitude is 111 305 m and a degree of longitude 65 576 m, which
// grows by M·sin φ·π/180 = 1572 m for each degree farther south.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "world/GeoFrame.h"

namespace sh {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kLatDegree = 111305.0, kLonDegree = 65575.8;  // metres at 54°N
// A degree of longitude at `south` degrees south of 54°N.
constexpr double lonDegree(double south) {
  return kLonDegree + 1571.6 * south;
}

TEST(GeoFrame, PlanPointsAgainstHandFigures) {
  struct Case {
    double bearing, scale, x, z, lat, lon;
  };
  const Case cases[] = {
      {0, 1, 0, 0, 54.0, 3.0},
      {0, 1, 0, 1000, 54.0 + 1000 / kLatDegree, 3.0},
      {0, 1, 1000, 0, 54.0, 3.0 + 1000 / kLonDegree},
      {0, 1, -2000, -3000, 54.0 - 3000 / kLatDegree, 3.0 - 2000 / lonDegree(3000 / kLatDegree)},
      // Two Earth metres to the unit: the same point at half the plan distance.
      {0, 2, 500, 0, 54.0, 3.0 + 1000 / kLonDegree},
      // The chart's north at 090°: plan north runs east, plan east south.
      {90, 1, 0, 1000, 54.0, 3.0 + 1000 / kLonDegree},
      {90, 1, 1000, 0, 54.0 - 1000 / kLatDegree, 3.0},
  };
  for (const Case& c : cases) {
    const GeoFrame f(54.0, 3.0, c.bearing, c.scale);
    const GeoPoint p = f.toGeo(c.x, c.z);
    // 1e-7° is a centimetre; the hand figures hold to about 3 m per 1000 km of
    // the rounding above, far inside it at these ranges.
    EXPECT_NEAR(p.lat, c.lat, 2e-7) << c.bearing << " " << c.x << " " << c.z;
    EXPECT_NEAR(p.lon, c.lon, 2e-7) << c.bearing << " " << c.x << " " << c.z;
    double x = 0, z = 0;
    f.toPlan(p, x, z);
    EXPECT_NEAR(x, c.x, 1e-6);
    EXPECT_NEAR(z, c.z, 1e-6);
  }
}

TEST(GeoFrame, TrueHeadingAddsBearingAndConvergence) {
  const GeoFrame north(54.0, 3.0, 0.0, 1.0), turned(54.0, 3.0, 30.0, 1.0);
  EXPECT_NEAR(north.trueHeading(0.0, 0, 0), 0.0, 1e-12);
  EXPECT_NEAR(north.trueHeading(kPi / 2, 0, 0), 90.0, 1e-9);
  EXPECT_NEAR(north.trueHeading(-kPi / 2, 0, 0), 270.0, 1e-9);
  EXPECT_NEAR(north.trueHeading(2 * kPi + 0.5, 0, 0), 0.5 * 180 / kPi, 1e-9);  // unwrapped ψ
  EXPECT_NEAR(turned.trueHeading(kPi, 0, 0), 210.0, 1e-9);
  // 5 km east of the origin the meridian leans by Δλ·sin φ = 0.0762°·0.809.
  EXPECT_NEAR(north.trueHeading(0.0, 5000, 0), 5000 / kLonDegree * 0.809017, 1e-4);
  // The track between two positions then bears what the heading says: a
  // ship sailing plan north 5 km east of the origin moves along its heading.
  const GeoPoint a = north.toGeo(5000, -100), b = north.toGeo(5000, 100);
  const double east = (b.lon - a.lon) * kLonDegree, northward = (b.lat - a.lat) * kLatDegree;
  EXPECT_NEAR(std::atan2(east, northward) * 180 / kPi, north.trueHeading(0.0, 5000, 0), 2e-3);
}

TEST(GeoFrame, ChartOriginIsInTheOpenNorthSea) {
  const GeoFrame f = chartGeoFrame(2.0576);
  EXPECT_DOUBLE_EQ(f.originLat(), 54.0);
  EXPECT_DOUBLE_EQ(f.originLon(), 3.0);
  EXPECT_DOUBLE_EQ(f.bearing(), 0.0);
  const GeoPoint p = f.toGeo(734.2, -1148.0);  // the open-sea start
  EXPECT_NEAR(p.lat, 54.0 - 1148.0 * 2.0576 / kLatDegree, 1e-6);
  EXPECT_NEAR(p.lon, 3.0 + 734.2 * 2.0576 / lonDegree(1148.0 * 2.0576 / kLatDegree), 1e-6);
}

}  // namespace
}  // namespace sh
