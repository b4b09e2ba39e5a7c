#include "scene/ExerciseScenario.h"

#include <map>
#include <memory>

#include "game/ExerciseDebrief.h"
#include "game/ExerciseMenu.h"
#include "game/ExerciseRunner.h"
#include "game/ShipCatalogue.h"
#include "game/gamemanager.h"
#include "platform/services/PreferencesStore.h"
#include "platform/ui/Slider.h"
#include "scene/ExerciseUi.h"
#include "scene/GameScene.h"
#include "scene/ShipPhysics.h"
#include "scene/trials/SeaTrials.h"
#include "ship/ShipMMG.h"
#include "world/Chart.h"
#include "world/movesluis.h"

namespace sh {
namespace {

// The sea trials of a type, run once per type and kept for the session: the
// same headless manoeuvres the trials tool runs.
TrialsReference trialsOf(const ShipType& type) {
  static std::map<const ShipType*, TrialsReference> cache;
  if (auto it = cache.find(&type); it != cache.end()) return it->second;
  const trials::ShipTrials t = trials::runTrials(
      type, {trials::Manoeuvre::Turn, trials::Manoeuvre::CrashStop}, trials::Options{});
  TrialsReference r;
  r.advanceStbd = t.turnStbd.advance;
  r.advancePort = t.turnPort.advance;
  r.diameterStbd = t.turnStbd.tacticalDiameter;
  r.diameterPort = t.turnPort.tacticalDiameter;
  r.trackReach = t.crashStop.trackReach;
  return cache[&type] = r;
}

// Puts the ship of the exercise at its start: the type's model and
// particulars, the pose, the speed through the water with the engines
// already at their order, rudder and thruster midships.
struct ScenarioSetUp {
  PlayerShipRig player;
  gamemanager* gm = nullptr;
  Slider* tide = nullptr;
  Slider* seastate = nullptr;
  std::vector<Node*> traffic;

  bool operator()(const Exercise& e) const {
    const ShipType* type = findShipType(e.shipType);
    const Location* at = findLocation(e.location);
    if (!type || !at) return false;
    PlayerShipRig rig = player;
    selectShipType(rig, *type);
    fitShipPhysics(rig.root, rig.root->child(type->model));
    if (gm) gm->enginepanel = type->twinPanel ? rig.twinproppanel : rig.singleproppanel;

    const Vec3 pos = e.start ? e.start->position : berthFor(*at, *type);
    const float headingDeg = e.start ? e.start->headingDeg : at->ψ * kRad2Deg;
    rig.root->setPosition(pos);
    rig.root->setRotation(yawRotation(headingDeg));
    ShipMMG& s = *rig.smmg;
    s.x = pos.z;
    s.y = pos.x;
    s.ψ = headingDeg * kDeg2Rad;
    s.u = e.start ? e.start->speedKnots / kReadoutKnotsPerSceneSpeed : 0.0f;
    s.v = s.r = 0.0f;
    const float order = e.start ? e.start->engineOrder : 0.0f;
    auto engine = [order](Slider* sl) {
      if (sl) sl->setValue(order * sl->maxValue());
    };
    if (type->twinPanel) {
      engine(rig.rpmBBset);
      engine(rig.rpmSBset);
    } else {
      engine(rig.rpmset);
    }
    s.rpm = type->twinPanel ? s.targetRpmBB : s.targetRpm;
    s.rpm2 = s.targetRpmSB;
    if (rig.rudderset) rig.rudderset->setValue(0.0f);
    s.rudderangle = 0.0f;
    if (rig.bowThrusterset) rig.bowThrusterset->setValue(0.0f);
    s.bowThrusterForce = 0.0f;

    // Through the sea-conditions sliders, so their labels and the water follow.
    if (tide) tide->setValue(e.current);
    if (seastate) seastate->setValue(e.seaState);
    for (Node* n : traffic) n->setActive(e.traffic);
    return true;
  }
};

}  // namespace

void bindExerciseScenario(Scene& scene, GameScene& g, ExerciseRig& rig) {
  ScenarioSetUp set;
  set.player = g.player;
  set.gm = g.gm;
  set.tide = g.seaConditions.current;
  set.seastate = g.seaConditions.seastate;
  for (const TrafficShip& t : g.traffic.ships) set.traffic.push_back(t.hull);
  rig.menu->setUpScenario = set;
  rig.menu->available = [](const Exercise& e) { return findLocation(e.location) != nullptr; };
  // The pages pause the game through the time panel's own pause, so its label
  // reads "0X" and its resume brings back the scale in force; a game the
  // player had paused already stays as it was.
  gamemanager* gm = g.gm;
  Time* time = &scene.time();
  auto ours = std::make_shared<bool>(false);
  rig.menu->pause = [gm, time, ours](bool on) {
    if (on && !*ours && time->timeScale() > 0.0f) {
      gm->timepause();
      *ours = true;
    } else if (!on && *ours) {
      *ours = false;
      if (time->timeScale() == 0.0f) gm->timepause();
    }
  };
  rig.runner->trials = trialsOf;
  rig.runner->isGate = [](const Node& n) {
    for (const Node* p = &n; p; p = p->parent())
      if (p->getComponent<movesluis>()) return true;
    return false;
  };
  // Best grades live in the preferences store, one integer per exercise.
  if (PreferencesStore* prefs = g.services.prefs.get()) {
    rig.menu->loadBest = [prefs](std::string_view key) {
      const std::string k = "exercise." + std::string(key);
      return prefs->hasKey(k) ? prefs->getInt(k) : -1;
    };
    rig.menu->saveBest = [prefs](std::string_view key, int grade) {
      prefs->setInt("exercise." + std::string(key), grade);
    };
  }
  rig.menu->chartBackground = chartFeatures(worldChart());
}

}  // namespace sh
