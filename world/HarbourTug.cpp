#include "world/HarbourTug.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Scene.h"
#include "ship/ShipMMG.h"

namespace sh {
namespace {

constexpr float kFenderGap = 0.3f;  // scene units between the tug's bow and the hull
constexpr float kClearance = 2.0f;  // scene units off the ship's side while moving round her
constexpr float kSettled = 1e-3f;   // tonnes-force

Vec2 bearingVector(float deg) {
  return Vec2(std::cos(deg * kDeg2Rad), std::sin(deg * kDeg2Rad));
}

float sceneLength(float metres) {
  return metres / kPlayerMetresPerSceneUnit;
}

// Whether the segment a→b runs through the inside of the box |x| < hx, |y| < hy
// (Liang–Barsky clipping: the part of the segment within both slabs).
bool crossesBox(Vec2 a, Vec2 b, float hx, float hy) {
  float t0 = 0.0f, t1 = 1.0f;
  const Vec2 d = b - a;
  const float p[] = {-d.x, d.x, -d.y, d.y};
  const float q[] = {a.x + hx, hx - a.x, a.y + hy, hy - a.y};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0.0f) {
      if (q[i] <= 0.0f) return false;
      continue;
    }
    const float t = q[i] / p[i];
    if (p[i] < 0.0f)
      t0 = std::fmax(t0, t);
    else
      t1 = std::fmin(t1, t);
  }
  return t1 - t0 > 1e-4f;
}

}  // namespace

// The next point on the way from `from` to `goal` that keeps the boat clear
// of the hull (the hull's box grown by kClearance abeam and by a tug's length
// at the ends): straight when the way is clear, else out along its side past
// the nearer end of the goal's station, then across the ship's head or stern.
Vec2 HarbourTug::waypoint(Vec2 from, Vec2 goal) const {
  const float hx = 0.5f * frame_.length + (type ? sceneLength(type->length) : 12.0f);
  const float hy = 0.5f * frame_.beam + kClearance;
  if (!crossesBox(from, goal, hx, hy)) return goal;
  const float end = goal.x >= 0.0f ? hx : -hx;
  const float side = from.y >= 0.0f ? hy : -hy;
  if (std::fabs(from.x - end) > 1e-3f && std::fabs(from.y) >= hy - 1e-3f) return Vec2(end, side);
  if (std::fabs(from.x - end) > 1e-3f) return Vec2(from.x, side);
  return Vec2(end, goal.y >= 0.0f ? hy : -hy);
}

void HarbourTug::attach(ShipMMG* ship) {
  if (ship_) std::erase(ship_->externalForces, static_cast<ExternalForce*>(this));
  ship_ = ship;
  if (ship_) {
    ship_->externalForces.push_back(this);
    frame_ = hullFrame(*ship_);
  }
}

void HarbourTug::onDestroy() {
  attach(nullptr);
}

void HarbourTug::setInService(bool on) {
  inService = on;
  force_ = 0.0f;
  onStation_ = false;
  if (ship_) frame_ = hullFrame(*ship_);
  if (on) placeOnStation();
  if (boat) boat->setActive(on);
  if (towline) towline->setActive(on && !pushing());
}

void HarbourTug::placeOnStation() {
  at_ = spot();
  const Vec2 d = at_ - stationPoint();
  dir_ = (order.mode == TugMode::Pull ? 1.0f : -1.0f) * d / std::fmax(glm::length(d), 1e-6f);
}

Vec2 HarbourTug::stationPoint() const {
  const float ahead = (forward(order.station) ? 0.35f : -0.35f) * frame_.length;
  const float side = (starboardSide(order.station) ? 0.5f : -0.5f) * frame_.beam;
  return Vec2(ahead, side);
}

Vec2 HarbourTug::spot() const {
  const float half = type ? 0.5f * sceneLength(type->length) : 6.0f;
  const float line = type ? sceneLength(type->lineLength) : 20.0f;
  const float out = order.mode == TugMode::Push ? half + kFenderGap : line + half;
  return stationPoint() + out * bearingVector(usableBearing(order));
}

bool HarbourTug::pushing() const {
  const float half = type ? 0.5f * sceneLength(type->length) : 6.0f;
  return glm::length(at_ - stationPoint()) < 2.0f * half;
}

ExternalLoad HarbourTug::step(const ShipMMG& ship, float dt) {
  frame_ = hullFrame(ship);
  if (!inService || !type || dt <= 0.0f) return {};
  const Vec2 goal = spot();
  const Vec2 target = waypoint(at_, goal);
  const float speed =
      sceneLength(type->repositionSpeed) * kClockSecondsPerSimulatedSecond;  // scene units / s
  const Vec2 d = target - at_;
  const float dist = glm::length(d);
  at_ = dist <= speed * dt ? target : at_ + d * (speed * dt / dist);

  const Vec2 sp = stationPoint();
  const Vec2 lead = at_ - sp;
  const float reach = std::fmax(2.0f, 0.2f * glm::length(goal - sp));
  onStation_ = glm::length(goal - at_) <= reach;
  const float len = glm::length(lead);
  if (len > 1e-3f) dir_ = (pushing() ? -1.0f : 1.0f) * lead / len;

  const float wanted = onStation_ ? std::clamp(order.power, 0.0f, 1.0f) * type->bollardPull : 0.0f;
  const float τ = type->timeConstant / kClockSecondsPerSimulatedSecond;
  const float next =
      force_ + (wanted - force_) * static_cast<float>(-std::expm1(-static_cast<double>(dt / τ)));
  // The last kilogram lands on the order, and so does a step too small for
  // the float to take (it would stall a little short of it).
  force_ = next == force_ || std::fabs(wanted - next) < kSettled ? wanted : next;
  if (force_ == 0.0f) return {};
  const float F = force_ * kNewtonsPerTonne * kModelNewtonsPerNewton;
  return loadAt(dir_ * F, sp / 7.0f);
}

void HarbourTug::lateUpdate() {
  if (!inService || !ship_) return;
  const Vec2 p = frame_.toScene(at_);
  const Vec2 sp = stationPoint();
  // The boat's bow toward the hull when it pushes, away from it on a line.
  const Vec2 lead = at_ - sp;
  const Vec2 headBody = pushing() ? -lead : lead;
  const Vec2 head = headBody.x * frame_.ahead + headBody.y * frame_.starboard;
  const float yaw = std::atan2(head.x, head.y) * kRad2Deg;
  if (boat) {
    boat->setPosition(Vec3(p.x, 0.0f, p.y));
    boat->setRotation(yawRotation(yaw));
  }
  if (towline) {
    const bool pull = !pushing();
    towline->setActive(pull && order.mode == TugMode::Pull);
    if (pull && type) {
      const Vec2 a = frame_.toScene(sp);
      const Vec2 stern = p - glm::normalize(head) * (0.5f * sceneLength(type->length));
      const Vec2 m = 0.5f * (a + stern);
      const Vec2 d = stern - a;
      towline->setPosition(Vec3(m.x, 1.2f, m.y));
      towline->setRotation(yawRotation(std::atan2(d.x, d.y) * kRad2Deg));
      towline->setLocalScale(Vec3(0.15f, 0.15f, glm::length(d)));
    }
  }
}

void HarbourTug::reorder(TugOrder o) {
  o.bearingDeg = usableBearing(o);
  o.power = std::clamp(std::round(o.power * 10.0f) / 10.0f, 0.0f, 1.0f);
  order = o;
}

void HarbourTug::setStation(TugStation s) {
  TugOrder o = order;
  // The same lead on the new side: mirrored across the centreline.
  if (starboardSide(s) != starboardSide(o.station)) o.bearingDeg = 360.0f - o.bearingDeg;
  o.station = s;
  reorder(o);
}

void HarbourTug::stationnext() {
  setStation(static_cast<TugStation>((static_cast<int>(order.station) + 1) % kTugStations));
}

void HarbourTug::push() {
  TugOrder o = order;
  o.mode = TugMode::Push;
  reorder(o);
}

void HarbourTug::pull() {
  TugOrder o = order;
  o.mode = TugMode::Pull;
  reorder(o);
}

void HarbourTug::bearingahead() {
  TugOrder o = order;
  o.bearingDeg += starboardSide(o.station) ? -10.0f : 10.0f;
  reorder(o);
}

void HarbourTug::bearingastern() {
  TugOrder o = order;
  o.bearingDeg += starboardSide(o.station) ? 10.0f : -10.0f;
  reorder(o);
}

void HarbourTug::powerup() {
  TugOrder o = order;
  o.power += 0.1f;
  reorder(o);
}

void HarbourTug::powerdown() {
  TugOrder o = order;
  o.power -= 0.1f;
  reorder(o);
}

void HarbourTug::powerstop() {
  TugOrder o = order;
  o.power = 0.0f;
  reorder(o);
}

}  // namespace sh
