#include "game/NetView.h"

#include <algorithm>
#include <cmath>

namespace sh {

void NetView::add(const net::Snapshot& snap, double at) {
  if (!snaps_.empty() && snap.step <= snaps_.back().snap.step) return;
  snaps_.push_back({snap, at});
  while (snaps_.size() > kKept) snaps_.pop_front();
}

const net::ShipState* NetView::find(const net::Snapshot& s, int id) {
  for (const net::ShipState& p : s.ships)
    if (p.id == id) return &p;
  return nullptr;
}

// Straight on at the snapshot's speeds and turning at its rate, in the
// controller's frame (x north, y east, ψ from north toward east).
net::ShipState NetView::reckon(const net::ShipState& s, double t) {
  net::ShipState p = s;
  const double mid = s.ψ + 0.5 * s.r * t;  // the heading halfway, for a turning ship
  p.x = static_cast<float>(s.x + (s.u * std::cos(mid) - s.v * std::sin(mid)) * t);
  p.y = static_cast<float>(s.y + (s.u * std::sin(mid) + s.v * std::cos(mid)) * t);
  p.ψ = static_cast<float>(s.ψ + s.r * t);
  return p;
}

bool NetView::interpolated(int id, double now, net::ShipState& out) const {
  const double t = now - kDelay;
  // The newest pair around t, else the nearest end.
  for (std::size_t i = snaps_.size(); i-- > 1;) {
    const Kept& b = snaps_[i];
    const Kept& a = snaps_[i - 1];
    if (a.at > t) continue;
    const net::ShipState* pa = find(a.snap, id);
    const net::ShipState* pb = find(b.snap, id);
    if (!pa || !pb) break;
    if (t >= b.at) {
      const double past = std::min(t - b.at, kMaxExtrapolation);
      out = reckon(*pb, b.snap.paused ? 0.0 : past * b.snap.timeScale);
      return true;
    }
    const float k = static_cast<float>((t - a.at) / std::max(b.at - a.at, 1e-6));
    out = *pb;
    out.x = pa->x + (pb->x - pa->x) * k;
    out.y = pa->y + (pb->y - pa->y) * k;
    out.ψ = pa->ψ + (pb->ψ - pa->ψ) * k;
    out.rudder = pa->rudder + (pb->rudder - pa->rudder) * k;
    return true;
  }
  for (auto it = snaps_.rbegin(); it != snaps_.rend(); ++it)
    if (const net::ShipState* p = find(it->snap, id)) {
      out = *p;
      return true;
    }
  return false;
}

bool NetView::predicted(int id, double now, net::ShipState& out) {
  if (snaps_.empty()) return false;
  const Kept& last = snaps_.back();
  const net::ShipState* p = find(last.snap, id);
  if (!p) return false;
  const double past = std::clamp(now - last.at, 0.0, kMaxExtrapolation);
  net::ShipState here = reckon(*p, last.snap.paused ? 0.0 : past * last.snap.timeScale);
  Shown& s = own_[id];
  if (s.step >= 0 && s.step != last.snap.step) {
    // A new snapshot: what was drawn less where she now reckons, to fade.
    s.dx = s.x - here.x;
    s.dy = s.y - here.y;
    s.dψ = s.ψ - here.ψ;
    s.since = now;
  }
  s.step = last.snap.step;
  const float fade = static_cast<float>(std::exp(-(now - s.since) / kBlend * 3.0));
  here.x += s.dx * fade;
  here.y += s.dy * fade;
  here.ψ += s.dψ * fade;
  s.x = here.x;
  s.y = here.y;
  s.ψ = here.ψ;
  s.at = now;
  out = here;
  return true;
}

}  // namespace sh
