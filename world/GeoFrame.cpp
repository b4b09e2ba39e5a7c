#include "world/GeoFrame.h"

#include <cmath>
#include <numbers>

namespace sh {
namespace {

// WGS-84.
constexpr double kA = 6378137.0;
constexpr double kF = 1.0 / 298.257223563;
constexpr double kE2 = kF * (2.0 - kF);
constexpr double kDeg = std::numbers::pi / 180.0;

double meridional(double φ) {
  const double s = std::sin(φ);
  return kA * (1.0 - kE2) / std::pow(1.0 - kE2 * s * s, 1.5);
}
double primeVertical(double φ) {
  const double s = std::sin(φ);
  return kA / std::sqrt(1.0 - kE2 * s * s);
}

}  // namespace

GeoFrame::GeoFrame(double lat, double lon, double bearing, double metresPerUnit)
    : lat0_(lat),
      lon0_(lon),
      bearing_(bearing),
      scale_(metresPerUnit),
      m0_(meridional(lat * kDeg)) {}

GeoPoint GeoFrame::toGeo(double x, double z) const {
  const double b = bearing_ * kDeg;
  const double e = (x * std::cos(b) + z * std::sin(b)) * scale_;
  const double n = (-x * std::sin(b) + z * std::cos(b)) * scale_;
  const double φ = lat0_ * kDeg + n / m0_;
  const double λ = lon0_ * kDeg + e / (primeVertical(φ) * std::cos(φ));
  return {φ / kDeg, λ / kDeg};
}

void GeoFrame::toPlan(const GeoPoint& p, double& x, double& z) const {
  const double φ = p.lat * kDeg;
  const double n = (φ - lat0_ * kDeg) * m0_;
  const double e = (p.lon - lon0_) * kDeg * primeVertical(φ) * std::cos(φ);
  const double b = bearing_ * kDeg;
  x = (e * std::cos(b) - n * std::sin(b)) / scale_;
  z = (e * std::sin(b) + n * std::cos(b)) / scale_;
}

double GeoFrame::trueHeading(double ψ, double x, double z) const {
  const GeoPoint p = toGeo(x, z);
  const double γ = (p.lon - lon0_) * std::sin(p.lat * kDeg);  // degrees
  const double h = std::fmod(ψ / kDeg + bearing_ + γ, 360.0);
  return h < 0.0 ? h + 360.0 : h;
}

GeoFrame chartGeoFrame(double metresPerUnit) {
  return GeoFrame(54.0, 3.0, 0.0, metresPerUnit);
}

}  // namespace sh
