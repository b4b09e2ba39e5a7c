#pragma once
// The world chart on the Earth: an origin (latitude, longitude on WGS-84), the
// true bearing of the chart's north (+Z) and the Earth metres of one scene
// unit, so that every scene position has a position on the Earth and every
// scene heading a true heading (what the bridge interfaces send out).
//
// The projection: rotate the plan point (X east, Z north) by the bearing into
// metres east e and north n of the origin, then
//   latitude  φ = φ0 + n / M(φ0)
//   longitude λ = λ0 + e / (N(φ) cos φ)
// with M and N the meridional and prime-vertical radii of curvature of the
// WGS-84 ellipsoid. Distances along a parallel come out exact and along a
// meridian to the variation of M over n: about 2 cm in 5 km and 8 cm in 10
// km, with the position's distance error growing as the square of the range;
// the world is a few kilometres across, so a plotter's chart cannot tell the
// difference. Meridians lean in this plane by the convergence γ = Δλ sin φ
// (0.06° at 5 km east of the origin at 54°N), which trueHeading() adds so
// that courses and the track between positions agree.
#include "platform/core/Math.h"

namespace sh {

struct GeoPoint {
  double lat = 0.0;  // degrees, + north
  double lon = 0.0;  // degrees, + east
};

class GeoFrame {
 public:
  GeoFrame(double originLatDeg, double originLonDeg, double bearingDeg, double metresPerUnit);

  // A plan position (scene X, scene Z) on the Earth.
  GeoPoint toGeo(double x, double z) const;
  // The inverse (tools, tests): plan X and Z of a point on the Earth.
  void toPlan(const GeoPoint& p, double& x, double& z) const;
  // The true heading, degrees in [0, 360), of a scene heading ψ (rad, 0 along
  // +Z, growing toward +X) at plan position (x, z).
  double trueHeading(double ψ, double x, double z) const;

  double originLat() const { return lat0_; }
  double originLon() const { return lon0_; }
  double bearing() const { return bearing_; }
  double metresPerUnit() const { return scale_; }

 private:
  double lat0_, lon0_, bearing_, scale_;
  double m0_;  // meridional radius of curvature at the origin, metres
};

// The world chart's frame: its scene origin lies in the open North Sea at
// 54°00'N 3°00'E, with the chart's north true north. The caller gives the
// Earth metres of one scene unit (the player's frame of units).
GeoFrame chartGeoFrame(double metresPerUnit);

}  // namespace sh
