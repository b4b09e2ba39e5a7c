#pragma once
// Scripted pilots for the exercises: each is called once per frame before the
// frame runs and works the helm through the order sliders, as a player would.
#include <algorithm>
#include <cmath>

#include "game/LinePanel.h"
#include "game/TugPanel.h"
#include "game/gamemanager.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Slider.h"
#include "scene/PlayerShip.h"
#include "ship/ShipMMG.h"
#include "world/HarbourTug.h"
#include "world/MooringLines.h"
#include "world/movesluis.h"

namespace sh::test {

// Williamson turn to starboard: hard over, counter-rudder hard at `counterAt`
// degrees off the original course, then a heading-hold rudder onto the
// reciprocal.
struct WilliamsonPilot {
  PlayerShipRig& rig;
  float counterAt = 60.0f;
  float ψ0 = rig.smmg->ψ;
  int stage = 0;

  void operator()() {
    const ShipMMG& s = *rig.smmg;
    const float off = (s.ψ - ψ0) * kRad2Deg;
    if (stage == 0 && off >= counterAt) stage = 1;
    if (stage == 0) return rig.rudderset->setValue(35.0f);
    // Counter-rudder until the swing has come back near the reciprocal.
    const float err = std::remainder(s.ψ * kRad2Deg - (ψ0 * kRad2Deg + 180.0f), 360.0f);
    if (stage == 1 && std::fabs(err) > 25.0f) return rig.rudderset->setValue(-35.0f);
    stage = 2;
    rig.rudderset->setValue(
        std::round(std::clamp(-err * 1.5f - s.r * kRad2Deg * 3.0f, -35.0f, 35.0f)));
  }
};

}  // namespace sh::test

namespace sh::test {

// Berthing: steers for the berth along a line that closes the quay at a few
// degrees, slows in proportion to the distance left and stops alongside.
// `approachKnots` is the speed it holds until the last stretch (a careless
// pilot comes in fast).
struct BerthingPilot {
  PlayerShipRig& rig;
  Vec2 berth{733.66f, 181.4f};
  float approachKnots = 3.0f;
  bool careless = false;  // holds the approach speed to the end
  float lead = 80.0f;     // how far ahead on the berth's line she aims

  void operator()() {
    ShipMMG& s = *rig.smmg;
    const Vec3 p = rig.root->position();
    const float left = berth.y - p.z;
    // Aim at a point on the berth's line `lead` ahead of her, so she closes
    // the line and then runs up it parallel to the quay (without a lead,
    // straight at the berth).
    const Vec2 aim(berth.x, lead > 0.0f ? p.z + lead : berth.y);
    const float want = std::atan2(aim.x - p.x, aim.y - p.z) * kRad2Deg;
    const float err = std::remainder(want - s.ψ * kRad2Deg, 360.0f);
    rig.rudderset->setValue(
        std::round(std::clamp(err * 4.0f - s.r * kRad2Deg * 6.0f, -35.0f, 35.0f)));
    // Scene speed wanted: the approach speed far out, down to a crawl at the berth.
    const float far = approachKnots / 0.4f;
    float wanted = left > 2.0f ? std::clamp(left * 0.06f, 0.6f, far) : 0.0f;
    if (careless) wanted = far;
    Slider* e = rig.rpmset;
    e->setValue(std::round(std::clamp((wanted - s.u) * 40.0f, e->minValue(), e->maxValue())));
  }
};

}  // namespace sh::test

namespace sh::test {

// Lock passage through one leaf of each gate pair: opens the lower leaf,
// enters along the open half of the chamber, stops in the middle, closes the
// lower leaf and opens the upper one, and leaves. A careless pilot opens
// nothing and comes in at `knots`.
struct LockPilot {
  PlayerShipRig& rig;
  gamemanager& gm;
  bool careless = false;
  float knots = 1.5f;
  // The lock's axis (toward 328°) from the start, and where the gates stand on it.
  Vec2 origin{387.0f, -593.0f};
  float axisDeg = 328.0f;
  float lowerS = 75.0f, upperS = 225.0f;
  int stage = 0;
  float lane = 0.0f;   // offset across the axis of the open half, + starboard
  float still = 0.0f;  // simulated seconds lying still in the chamber

  float along(Vec2 p) const {
    return glm::dot(p - origin, Vec2(std::sin(axisDeg * kDeg2Rad), std::cos(axisDeg * kDeg2Rad)));
  }
  float across(Vec2 p) const {
    const Vec2 f(std::sin(axisDeg * kDeg2Rad), std::cos(axisDeg * kDeg2Rad));
    return glm::dot(p - origin, Vec2(f.y, -f.x));
  }
  static bool open(const movesluis& g) {
    return g.t <= 0.0f && g.licht && glm::length(g.licht->color - g.green) < 1e-3f;
  }

  void operator()() {
    ShipMMG& s = *rig.smmg;
    const Vec3 p3 = rig.root->position();
    const Vec2 p(p3.x, p3.z);
    const float at = along(p);
    float wanted = knots / 0.4f;  // scene speed
    if (!careless) {
      switch (stage) {
        case 0:  // open the lower leaf on the side it stands
          lane = 0.5f * across(Vec2(gm.gates.sluisro->node().position().x,
                                    gm.gates.sluisro->node().position().z));
          gm.opensluisro();
          stage = 1;
          [[fallthrough]];
        case 1:
          if (!open(*gm.gates.sluisro)) wanted = 0.0f;
          if (at >= 150.0f) stage = 2;
          break;
        case 2:  // stop in the chamber, lie still a while, then work the gates
          wanted = 0.0f;
          still = std::fabs(s.u) < 0.05f ? still + rig.root->scene().time().fixedDeltaTime() : 0.0f;
          if (still > 4.0f) {
            gm.opensluisro();
            gm.opensluisrb();
            stage = 3;
          }
          break;
        case 3:
          wanted = open(*gm.gates.sluisrb) ? knots / 0.4f : 0.0f;
          break;
      }
    }
    // Along the lane: cross-track and heading back to it.
    const float off = across(p) - lane;
    const float err = std::remainder(s.ψ * kRad2Deg - axisDeg, 360.0f);
    rig.rudderset->setValue(
        std::round(std::clamp(-off * 4.0f - err * 5.0f - s.r * kRad2Deg * 8.0f, -35.0f, 35.0f)));
    Slider* e = rig.rpmset;
    e->setValue(std::round(std::clamp((wanted - s.u) * 40.0f, e->minValue(), e->maxValue())));
  }
};

}  // namespace sh::test

namespace sh::test {

// Berthing with tugs, starboard side to: up the slip at a walking pace with
// the engine, stopped abreast of the berth, pushed bodily alongside by the two
// tugs on the port side (a lateral speed that falls as the gap closes, the
// forward and after tug trimmed against the swing), then the head line, both
// springs and the stern line made fast from the LINES panel and heaved in
// until each takes a few tonnes (and again whenever one slackens), and the
// tugs eased off.
struct TugBerthingPilot {
  PlayerShipRig& rig;
  TugPanel& tugs;
  LinePanel& lines;
  Vec2 berth{771.4f, 181.4f};
  float quay = 780.4f;  // the fenders' face
  int stage = 0;

  void operator()() {
    ShipMMG& s = *rig.smmg;
    const Vec3 p = rig.root->position();
    const float left = berth.y - p.z;
    const float gap = quay - (p.x + 0.5f * 7.0f * s.scale);  // starboard side to the fenders
    // Heading: hold north.
    const float err = std::remainder(-s.ψ * kRad2Deg, 360.0f);
    rig.rudderset->setValue(
        std::round(std::clamp(err * 4.0f - s.r * kRad2Deg * 8.0f, -35.0f, 35.0f)));
    // Along the berth: a crawl up to it, then hold her abreast of it.
    const float wanted = std::clamp(left * 0.04f, -0.8f, 3.0f);
    Slider* e = rig.rpmset;
    e->setValue(std::round(std::clamp((wanted - s.u) * 60.0f, e->minValue(), e->maxValue())));
    HarbourTug* fwd = tugs.tugs[0];
    HarbourTug* aft = tugs.tugs[1];
    if (stage == 0 && std::fabs(left) < 4.0f && std::fabs(s.u) < 0.4f) stage = 1;
    if (stage == 1) {
      // Across toward the quay: 0.5 scene units a second (0.1 m/s) far out,
      // half that in the last few metres.
      const float across = s.sog * std::sin(s.cog);  // + east, toward the quay
      const float want = gap > 6.0f ? 0.5f : 0.25f;
      const float base = std::clamp(0.25f + (want - across) * 1.5f, 0.0f, 1.0f);
      const float trim = std::clamp(s.r * kRad2Deg * 20.0f, -0.3f, 0.3f);
      fwd->order.power = std::clamp(base - trim, 0.0f, 1.0f);
      aft->order.power = std::clamp(base + trim, 0.0f, 1.0f);
      if (gap < 1.5f) stage = 2;
    }
    if (stage == 2) {
      fwd->order.power = aft->order.power = 0.1f;
      for (LineKind k :
           {LineKind::Head, LineKind::ForwardSpring, LineKind::AftSpring, LineKind::Stern}) {
        lines.chooseline(static_cast<int>(k));
        lines.heavein();
      }
      stage = 3;
    }
    if (stage >= 3) {
      // Each line heaved in until it takes a few tonnes and held there;
      // one that slackens again is heaved in again.
      bool taut = true;
      for (LineKind k :
           {LineKind::Head, LineKind::ForwardSpring, LineKind::AftSpring, LineKind::Stern}) {
        const MooringLine& l = lines.lines->line(k);
        const int i = static_cast<int>(k);
        if (l.winch == Winch::HeaveIn && l.tension > 4.0f) {
          lines.chooseline(i);
          lines.hold();
        } else if (l.winch == Winch::Hold && l.length < l.restLength) {
          lines.chooseline(i);
          lines.heavein();
        }
        taut = taut && l.winch == Winch::Hold;
      }
      if (taut && stage == 3) {
        fwd->order.power = aft->order.power = 0.0f;
        stage = 4;
      }
    }
  }
};

}  // namespace sh::test
