#include "world/TrafficRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Scene.h"
#include "ship/ShipMMG.h"
#include "world/Chart.h"
#include "world/ShipMMG-NPC.h"
#include "world/WaypointSteering.h"
#include "world/autopilot-NPC.h"

namespace sh {

namespace {

// Candidate alterations step by this much from the smallest substantial one.
constexpr float kAlterationStep = 5.0f * kDeg2Rad;
// The grid never holds more cells than this: a fleet spread wider gets wider
// cells (still at least the range, so neighbours lie in the 3 × 3 block).
constexpr int kMaxCells = 1 << 16;

// The controller's own view of its motion: the velocity over ground when the
// current field serves her (it writes sog and cog), else through the water.
template <class Controller>
void motion(const Controller& c, Vec2& ground, Vec2& water, float& stw) {
  water = c.stw * encounter::direction(c.ctw);
  stw = c.stw;
  ground = c.sog > 0.0f || c.stw == 0.0f ? c.sog * encounter::direction(c.cog) : water;
}

template <class Controller>
encounter::Ship sightingOf(const Controller& c, const Node* hull) {
  Vec2 ground{0.0f}, water{0.0f};
  float stw = 0.0f;
  motion(c, ground, water, stw);
  const Vec3 p = hull->position();
  return {Vec2(p.x, p.z), ground, c.ψ};
}

}  // namespace

encounter::Ship sighting(const ShipMMGNPC& npc) {
  return sightingOf(npc, npc.ship ? npc.ship : &npc.node());
}

encounter::Ship sighting(const ShipMMG& player) {
  return sightingOf(player, player.ship ? player.ship : &player.node());
}

void TrafficRules::start() {
  bind();
}

void TrafficRules::bind() {
  vessels_.clear();
  for (ShipMMGNPC* npc : scene().findAll<ShipMMGNPC>(true)) {
    Vessel v;
    v.npc = npc;
    v.node = npc->ship ? npc->ship : &npc->node();
    v.pilot = npc->node().getComponent<autopilotNPC>();
    v.length = npcLength;
    vessels_.push_back(v);
  }
  if (ShipMMG* player = scene().findFirst<ShipMMG>(true)) {
    Vessel v;
    v.player = player;
    v.node = player->ship ? player->ship : &player->node();
    v.length = player->sceneLength();
    vessels_.push_back(v);
  }
  const size_t n = vessels_.size();
  cellOf_.assign(n, -1);
  sorted_.assign(n, 0);
  near_.clear();
  near_.reserve(n);
}

const TrafficRules::Vessel* TrafficRules::vesselOf(const ShipMMGNPC* npc) const {
  for (const Vessel& v : vessels_)
    if (v.npc == npc) return &v;
  return nullptr;
}

void TrafficRules::setKeepsRules(const ShipMMGNPC* npc, bool keeps) {
  for (Vessel& v : vessels_)
    if (v.npc == npc) v.keepsRules = keeps;
}

float TrafficRules::safeDistance(const Vessel& a, const Vessel& b) const {
  return safety * (a.length + b.length);
}

void TrafficRules::fixedUpdate() {
  clock_ += scene().time().fixedDeltaTime();
  if (clock_ < interval) return;
  clock_ = std::fmod(clock_, interval);
  decide();
}

void TrafficRules::onDisable() {
  for (Vessel& s : vessels_) {
    if (s.pilot) s.pilot->holdHeading = false;
    s.mode = Mode::Route;
    s.targetCount = 0;
  }
}

void TrafficRules::decide() {
  for (Vessel& s : vessels_) observe(s);
  buildGrid();
  for (int i = 0; i < static_cast<int>(vessels_.size()); ++i) decideFor(i);
}

void TrafficRules::observe(Vessel& s) {
  Node* n = s.node.get();
  s.present = false;
  if (!n || !n->activeInHierarchy()) return;
  Vec2 ground{0.0f}, water{0.0f};
  if (s.npc) {
    if (!s.npc->enabled()) return;
    motion(*s.npc, ground, water, s.stw);
    s.now.ψ = s.npc->ψ;
  } else {
    if (!s.player->enabled()) return;
    motion(*s.player, ground, water, s.stw);
    s.now.ψ = s.player->ψ;
    // A restart may have brought another ship type.
    s.length = s.player->sceneLength();
  }
  const Vec3 p = n->position();
  s.now.p = Vec2(p.x, p.z);
  s.now.v = ground;
  s.drift = ground - water;
  s.present = true;
}

void TrafficRules::buildGrid() {
  Vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
  for (const Vessel& s : vessels_)
    if (s.present) {
      lo = glm::min(lo, s.now.p);
      hi = glm::max(hi, s.now.p);
    }
  gridOrigin_ = lo;
  cell_ = range;
  if (lo.x > hi.x) {
    gridWidth_ = gridHeight_ = 0;
    return;
  }
  const Vec2 extent = hi - lo;
  for (;;) {
    gridWidth_ = static_cast<int>(extent.x / cell_) + 1;
    gridHeight_ = static_cast<int>(extent.y / cell_) + 1;
    if (static_cast<long>(gridWidth_) * gridHeight_ <= kMaxCells) break;
    cell_ *= 2.0f;
  }
  const int cells = gridWidth_ * gridHeight_;
  cellStart_.assign(static_cast<size_t>(cells) + 1, 0);
  for (size_t i = 0; i < vessels_.size(); ++i) {
    const Vessel& s = vessels_[i];
    if (!s.present) {
      cellOf_[i] = -1;
      continue;
    }
    const int cx = std::min(static_cast<int>((s.now.p.x - lo.x) / cell_), gridWidth_ - 1);
    const int cz = std::min(static_cast<int>((s.now.p.y - lo.y) / cell_), gridHeight_ - 1);
    cellOf_[i] = cz * gridWidth_ + cx;
    ++cellStart_[static_cast<size_t>(cellOf_[i]) + 1];
  }
  for (int c = 0; c < cells; ++c) cellStart_[c + 1] += cellStart_[c];
  // A counting sort, stable in the vessels' order, so that every ship sees
  // her neighbours in the same order on every run.
  cursor_.assign(cellStart_.begin(), cellStart_.end() - 1);
  for (size_t i = 0; i < vessels_.size(); ++i)
    if (cellOf_[i] >= 0) sorted_[static_cast<size_t>(cursor_[cellOf_[i]]++)] = static_cast<int>(i);
}

void TrafficRules::gather(int i) {
  near_.clear();
  const Vessel& s = vessels_[i];
  const int c = cellOf_[i];
  if (c < 0) return;
  const int cx = c % gridWidth_, cz = c / gridWidth_;
  const float r2 = range * range;
  for (int z = std::max(cz - 1, 0); z <= std::min(cz + 1, gridHeight_ - 1); ++z)
    for (int x = std::max(cx - 1, 0); x <= std::min(cx + 1, gridWidth_ - 1); ++x) {
      const int k = z * gridWidth_ + x;
      for (int e = cellStart_[k]; e < cellStart_[k + 1]; ++e) {
        const int j = sorted_[e];
        const Vec2 d = vessels_[j].now.p - s.now.p;
        if (j != i && glm::dot(d, d) < r2) near_.push_back(j);
      }
    }
}

// Past (the closest approach behind her) and clear (opening beyond the safe
// distance), or out of range.
bool TrafficRules::clear(const Vessel& s, const Vessel& o) const {
  if (!o.present) return true;
  const Vec2 d = o.now.p - s.now.p;
  const float dist = glm::length(d);
  if (dist >= range) return true;
  return encounter::closestApproach(s.now, o.now).tcpa <= 0.0f && dist > safeDistance(s, o);
}

Vec2 TrafficRules::velocityAt(const Vessel& s, float h) const {
  const Vec2 water = s.now.v - s.drift;
  const float turn = encounter::headingDifference(h, s.now.ψ);
  const float c = std::cos(turn), sn = std::sin(turn);
  // A turn by +turn (to starboard) in the plan's X-east, Z-north frame.
  const Vec2 turned(water.x * c + water.y * sn, -water.x * sn + water.y * c);
  return turned + s.drift;
}

float TrafficRules::clearance(const Vessel& s, float h, bool& sideOk) const {
  const Vec2 v = velocityAt(s, h);
  float worst = std::numeric_limits<float>::max();
  for (int j : near_) {
    const Vessel& o = vessels_[j];
    const float pass = encounter::passingDistance(s.now.p, v, o.now, horizon);
    worst = std::min(worst, pass / safeDistance(s, o));
  }
  sideOk = true;
  for (int t = 0; t < s.targetCount; ++t) {
    const encounter::Kind k = s.targets[t].kind;
    if (k == encounter::Kind::HeadOn || k == encounter::Kind::CrossingGiveWay)
      sideOk =
          sideOk && encounter::passesOnStarboardSide(s.now.p, v, vessels_[s.targets[t].vessel].now);
  }
  return worst;
}

float TrafficRules::pickHeading(const Vessel& s, bool giveWay) const {
  // Port is open only to a ship overtaking and nothing else (she may keep
  // clear on either side); otherwise every alteration is to starboard.
  bool portOpen = giveWay && s.targetCount > 0;
  for (int t = 0; t < s.targetCount; ++t)
    portOpen = portOpen && s.targets[t].kind == encounter::Kind::Overtaking;
  float best = s.now.ψ, bestScore = std::numeric_limits<float>::lowest();
  for (float alt = minAlteration; alt <= maxAlteration + 1e-4f; alt += kAlterationStep)
    for (float side : {1.0f, -1.0f}) {
      if (side < 0.0f && !portOpen) continue;
      const float h = s.now.ψ + side * alt;
      if (runsAground(s, h)) continue;
      bool sideOk = true;
      const float c = clearance(s, h, sideOk);
      if (c >= 1.0f && (sideOk || !giveWay)) return h;
      // Nothing clear: the heading that passes widest, the rules' side first.
      const float score = c - (giveWay && !sideOk ? 1.0f : 0.0f);
      if (score > bestScore) {
        bestScore = score;
        best = h;
      }
    }
  return best;
}

bool TrafficRules::runsAground(const Vessel& s, float h) const {
  if (!chart) return false;
  const Vec2 v = velocityAt(s, h);
  const float run = glm::length(v) * landLookAhead;
  if (run <= 0.0f) return false;
  const Vec2 along = v / glm::length(v), across(along.y, -along.x);
  for (float d = 20.0f; d <= run; d += 20.0f) {
    const Vec2 p = s.now.p + along * d;
    for (float w : {0.0f, -s.length, s.length})
      if (chart->isLand(p + across * w)) return true;
  }
  return false;
}

float TrafficRules::routeHeading(const Vessel& s) const {
  Node* w = steering::target(s.pilot->waypoints, s.pilot->currentWaypointIndex);
  if (!w) return s.now.ψ;
  const Vec3 p = w->position();
  return std::atan2(p.x - s.now.p.x, p.z - s.now.p.y);
}

void TrafficRules::decideFor(int i) {
  Vessel& s = vessels_[i];
  const bool acts = s.present && s.pilot && s.keepsRules && s.pilot->isActiveAndEnabled();
  if (!acts) {
    if (s.pilot && s.mode != Mode::Route) s.pilot->holdHeading = false;
    s.mode = Mode::Route;
    s.targetCount = 0;
    return;
  }
  gather(i);

  // Ships given way to or stood on for are kept, with the encounter they
  // were first seen in, until they are past and clear.
  int kept = 0;
  for (int t = 0; t < s.targetCount; ++t)
    if (!clear(s, vessels_[s.targets[t].vessel])) s.targets[kept++] = s.targets[t];
  s.targetCount = kept;
  for (int j : near_) {
    if (s.targetCount == kMaxTargets) break;
    bool known = false;
    for (int t = 0; t < s.targetCount; ++t) known = known || s.targets[t].vessel == j;
    if (known) continue;
    const Vessel& o = vessels_[j];
    const encounter::Approach a = encounter::closestApproach(s.now, o.now);
    if (a.tcpa > 0.0f && a.tcpa <= actTime && a.cpa < safeDistance(s, o))
      s.targets[s.targetCount++] = {j, encounter::classify(s.now, o.now)};
  }

  bool giveWay = false, lastMoment = false;
  for (int t = 0; t < s.targetCount; ++t) {
    const Vessel& o = vessels_[s.targets[t].vessel];
    if (encounter::givesWay(s.targets[t].kind)) {
      giveWay = true;
      continue;
    }
    const encounter::Approach a = encounter::closestApproach(s.now, o.now);
    lastMoment = lastMoment || (a.tcpa > 0.0f && a.tcpa < lastMomentTime &&
                                a.cpa < lastMomentFraction * safeDistance(s, o));
  }

  const bool holding = s.mode == Mode::GiveWay || s.mode == Mode::LastMoment;
  bool sideOk = true;
  const bool heldClear = holding && clearance(s, s.held, sideOk) >= 1.0f;
  if (giveWay) {
    if (s.mode != Mode::GiveWay || !heldClear || !sideOk) {
      s.held = pickHeading(s, true);
      ++s.alterations;
    }
    s.mode = Mode::GiveWay;
  } else if (lastMoment && !(s.mode == Mode::LastMoment && heldClear)) {
    s.held = pickHeading(s, false);
    ++s.alterations;
    s.mode = Mode::LastMoment;
  } else if (holding) {
    // Hold until every ship is past and clear and the way back is clear.
    bool backOk = true;
    if (s.targetCount == 0 && clearance(s, routeHeading(s), backOk) >= 1.0f) s.mode = Mode::Route;
  } else {
    s.mode = s.targetCount > 0 ? Mode::StandOn : Mode::Route;
  }

  s.pilot->holdHeading = s.mode == Mode::GiveWay || s.mode == Mode::LastMoment;
  if (s.pilot->holdHeading) s.pilot->heldHeading = normalizeDegrees(s.held * kRad2Deg);
}

}  // namespace sh
