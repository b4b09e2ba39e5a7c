#include "scene/Traffic.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/ShipCatalogue.h"
#include "game/ShipWindage.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/Renderers.h"
#include "scene/ShipModels.h"
#include "scene/ShipPhysics.h"
#include "ship/crash.h"
#include "world/Chart.h"
#include "world/NavigationLights.h"
#include "world/ShipMMG-NPC.h"
#include "world/TrafficRules.h"
#include "world/autopilot-NPC.h"
#include "world/sterntug.h"

namespace sh {

namespace {

const Vec3 kStart(734.2f, 0.0f, -1148.0f);

// Gains that hold a course without hunting and settle on a new leg tightly
// enough to pass the route's last waypoint within 1 unit: the derivative damps
// the yaw swing; no integral (it is never reset and would wind up on every turn).
constexpr float kPilotP = 2.0f;
constexpr float kPilotI = 0.0f;
constexpr float kPilotD = 20.0f;

Node* meshNode(Scene& scene, Node* parent, const std::string& name, MeshBuilder& b,
               const Color& tint = Color(1)) {
  Node* n = scene.createNode(name, parent);
  auto* r = scene.addComponent<MeshRenderer>(n);
  r->mesh = b.build();
  r->material = std::make_shared<Material>(name, Material::Shader::Lit);
  r->material->color = tint;
  return n;
}

// A static obstacle: a mesh and a box collider of the same size, on "Default".
Node* block(Scene& scene, Node* parent, const std::string& name, const Vec3& center,
            const Vec3& size, const Color& c, float yawDeg = 0.0f) {
  MeshBuilder b;
  b.box(Vec3(0.0f), size, c);
  Node* n = meshNode(scene, parent, name, b);
  n->setPosition(center);
  n->setEulerAngles({0.0f, yawDeg, 0.0f});
  n->setLayer(0);
  scene.addComponent<BoxCollider>(n)->size = size;
  return n;
}

// A small harbour tug: hull, bulwark, wheelhouse and funnel, bow along +z.
Node* buildTugModel(Scene& scene, Node* parent) {
  MeshBuilder b;
  const Color hull(0.12f, 0.14f, 0.2f, 1), red(0.62f, 0.1f, 0.08f, 1), white(0.92f, 0.92f, 0.9f, 1);
  b.box({0, -0.4f, 0}, {3.2f, 1.2f, 8.0f}, red);                                 // underwater body
  b.box({0, 0.45f, 0}, {3.4f, 0.5f, 8.2f}, hull);                                // topsides
  b.taperedBox({0, 0.45f, 4.3f}, {3.2f, 0.5f, 0.8f}, {0.6f, 0.3f}, hull);        // bow
  b.box({0, 0.95f, 0.1f}, {3.0f, 0.1f, 7.6f}, Color(0.4f, 0.36f, 0.3f, 1));      // deck
  b.box({0, 1.7f, 1.0f}, {2.0f, 1.4f, 2.4f}, white);                             // wheelhouse
  b.box({0, 2.05f, 1.0f}, {2.04f, 0.45f, 2.44f}, Color(0.15f, 0.2f, 0.25f, 1));  // windows
  b.box({0, 2.5f, 1.0f}, {2.2f, 0.12f, 2.6f}, white);                            // roof
  b.cylinder({0, 2.4f, -0.6f}, {0, 3.6f, -0.6f}, 0.35f, Color(0.85f, 0.7f, 0.1f, 1), 10);  // funnel
  b.cylinder({0, 1.0f, -3.4f}, {0, 1.8f, -3.4f}, 0.18f, hull, 8);  // towing hook post
  return meshNode(scene, parent, "Tug Model", b);
}

void harbour(Scene& scene, Traffic& t) {
  t.harbour = scene.createNode("Harbour");
  const Color concrete(0.62f, 0.6f, 0.56f, 1), rubble(0.45f, 0.43f, 0.4f, 1);
  const Color pontoon(0.3f, 0.32f, 0.3f, 1);
  const Chart& chart = worldChart();
  auto place = [&](const char* name, const Color& c) {
    const Chart::Box& b = chart.structure(name);
    t.obstacles.push_back(block(scene, t.harbour, b.name, b.centre, b.size, c, b.yawDeg));
  };
  // A pier to port of the start, running north-south, its deck 2 m above the
  // water, with pontoons moored along its channel side; a breakwater
  // south-east of the start shelters it.
  place("Pier", concrete);
  for (const char* p : {"Pontoon 1", "Pontoon 2", "Pontoon 3"}) place(p, pontoon);
  place("Breakwater", rubble);
}

}  // namespace

namespace {

// A closed loop through the corners. The autopilot switches early (50 units
// short) at every waypoint but the last, which it must pass within 1 unit
// before it starts the route again; a ship that reaches the last waypoint out
// of a turn circles it for ever. So the loop ends three quarters along a long
// closing side, straight ahead of a ship that has settled on that side.
std::vector<Vec3> loop(std::initializer_list<Vec3> corners) {
  std::vector<Vec3> r(corners);
  r.push_back(r.back() + 0.75f * (r.front() - r.back()));
  return r;
}

}  // namespace

std::vector<TrafficShipPlan> defaultTrafficPlans() {
  const Vec3 s = kStart;
  // Each loop keeps to its own water so that the non-player ships do not run
  // into one another; the player's track (north from the start) crosses them.
  return {
      // Southbound down the channel's west side: meets the player head-on,
      // passing close to port, then loops back north clear of the pier.
      {"NPC Bulker", "bulker", 9.0f, s + Vec3(-30, 0, 500),
       loop({s + Vec3(-30, 0, 268), s + Vec3(-174, 0, 228), s + Vec3(-194, 0, 848),
             s + Vec3(-30, 0, 888)})},
      // Eastbound off the harbour mole, in the open water east of the port.
      {"NPC Cargo", "cargo", 10.0f, s + Vec3(500, 0, 1048),
       loop({s + Vec3(1516, 0, 1048), s + Vec3(1550, 0, 1300), s + Vec3(416, 0, 1300),
             s + Vec3(416, 0, 1048)})},
      // Round the north cardinal mark, southbound just east of the channel.
      {"NPC Supply", "supply", 12.0f, s + Vec3(160, 0, 250),
       loop({s + Vec3(160, 0, 150), s + Vec3(330, 0, 150), s + Vec3(330, 0, 850),
             s + Vec3(160, 0, 850)})},
      // Crossing astern of the start, beyond the breakwater, westbound.
      {"NPC Battleship", "battleship", 14.0f, s + Vec3(500, 0, -350),
       loop({s + Vec3(-450, 0, -350), s + Vec3(-450, 0, -550), s + Vec3(550, 0, -550),
             s + Vec3(550, 0, -350)})},
      // Cruising the open water to the north-east.
      {"NPC Cruise", "cruise", 11.0f, s + Vec3(390, 0, 1700),
       loop({s + Vec3(400, 0, 1550), s + Vec3(900, 0, 1600), s + Vec3(950, 0, 2200),
             s + Vec3(350, 0, 2150)})},
  };
}

TrafficShip addTrafficShip(Scene& scene, Node* routes, const TrafficShipPlan& plan) {
  TrafficShip t;
  const Vec3 start = plan.start;
  const Vec3 first = plan.route.empty() ? start + Vec3(0, 0, 1) : plan.route.front();
  t.hull = scene.createNode(plan.name);
  t.hull->setPosition(Vec3(start.x, 0.0f, start.z));
  t.hull->setEulerAngles({0.0f, std::atan2(first.x - start.x, first.z - start.z) * kRad2Deg, 0.0f});

  // The catalogue model, scaled to the simulated length with midship at 0.
  // A model that the catalogue lifts (the bulkers, built with their
  // waterline below y = 0) is lifted the same way, loaded.
  t.model = buildShipModel(scene, t.hull, plan.model);
  float lift = 0.0f;
  for (const ShipType& type : shipTypes())
    if (type.model == plan.model && type.modelHeight) {
      lift = *type.modelHeight;
      break;
    }
  const ShipBounds raw = modelBounds(*t.model, t.model);
  const float k = kNpcLength / std::max(raw.hi.z - raw.lo.z, 1.0f);
  t.model->setLocalScale(Vec3(k));
  t.model->setLocalPosition({0.0f, k * lift, -k * 0.5f * (raw.lo.z + raw.hi.z)});
  const ShipBounds fit = modelBounds(*t.hull, t.model);  // in the hull's frame
  const Vec3 lo = fit.lo, hi = fit.hi;

  Node* bow = scene.createNode("bow", t.hull);
  bow->setLocalPosition({0.0f, 0.0f, 0.5f * kNpcLength});
  Node* stern = scene.createNode("stern", t.hull);
  stern->setLocalPosition({0.0f, 0.0f, -0.5f * kNpcLength});

  t.mmg = scene.addComponent<ShipMMGNPC>(t.hull);
  t.mmg->ship = t.hull;
  t.mmg->shipmodel = t.model;
  t.mmg->rpm = plan.rpm;
  t.mmg->windage = trafficWindage(plan.model);
  for (Node* c : t.model->children())
    if (c->name().find("Propeller") != std::string::npos && !t.mmg->propeller) t.mmg->propeller = c;

  // Stern wash and wake.
  auto* wash = scene.addComponent<ParticleEmitter>(scene.createNode("foamcasterstern", stern));
  wash->seaEffect = true;
  wash->node().setLocalEulerAngles({0.0f, 180.0f, 0.0f});
  wash->startSpeed = 1.5f;
  wash->rateOverTime = 6.0f;
  wash->startSize = 3.0f;
  wash->startLifetime = 4.0f;
  wash->material = std::make_shared<Material>("wash", Material::Shader::Particle);
  t.mmg->foamcasterstern = wash;
  auto* wake = scene.addComponent<TrailRenderer>(scene.createNode("Trail", stern));
  wake->width = 0.25f * (hi.x - lo.x);
  wake->time = 90.0f;
  wake->minVertexDistance = 3.0f;
  wake->onWater = true;

  const ShipPhysics p = addShipPhysics(scene, t.hull, 0.5f * (hi - lo), 0.5f * (lo + hi));
  t.body = p.body;
  t.wreck = t.hull->getComponent<crash>();

  NavigationLights* lights = scene.addComponent<NavigationLights>(t.hull);
  lights->length = kNpcLength;
  lights->beam = hi.x - lo.x;
  lights->height = std::max(0.35f * hi.y, 3.0f);

  t.pilot = scene.addComponent<autopilotNPC>(t.hull);
  t.pilot->mmg = t.mmg;
  t.pilot->kP = kPilotP;
  t.pilot->kI = kPilotI;
  t.pilot->kD = kPilotD;
  for (size_t i = 0; i < plan.route.size(); ++i) {
    Node* w = scene.createNode(plan.name + " Waypoint " + std::to_string(i + 1), routes);
    w->setPosition(plan.route[i]);
    t.waypoints.push_back(w);
    t.pilot->waypoints.push_back(w);
  }
  return t;
}

Traffic buildTraffic(Scene& scene, Node* playerShip, ShipMMG* player) {
  Traffic t;
  t.routes = scene.createNode("Traffic Routes");
  for (const TrafficShipPlan& plan : defaultTrafficPlans())
    t.ships.push_back(addTrafficShip(scene, t.routes, plan));
  // Each on a straight course to one far waypoint, moved with her when an
  // exercise places her; at rpm 20 she makes about 10 units a second.
  for (const char* name : {"NPC Coaster", "NPC Tanker"}) {
    const bool coaster = std::string_view(name) == "NPC Coaster";
    TrafficShipPlan plan{
        name, coaster ? "cargo" : "bulker", 20.0f, kStart, {kStart + Vec3(0, 0, 5000)}};
    t.encounters.push_back(addTrafficShip(scene, t.routes, plan));
    t.encounters.back().mmg->exerciseOnly = true;
    t.encounters.back().hull->setActive(false);
  }
  harbour(scene, t);
  t.rules = scene.addComponent<TrafficRules>(scene.createNode("Rules of the Road"));
  t.rules->npcLength = kNpcLength;
  t.rules->chart = &worldChart();
  t.rules->setEnabled(false);

  if (playerShip) {
    // Astern of the player's stern point on a short line, pulling when enabled.
    t.tug = scene.createNode("Stern Tug", playerShip);
    const Node* stern = playerShip->child("stern");
    const float z = (stern ? stern->localPosition().z : -8.0f) - 14.0f;
    t.tug->setLocalPosition({0.0f, 0.0f, z});
    buildTugModel(scene, t.tug);
    t.tugController = scene.addComponent<sterntug>(t.tug);
    t.tugController->mmg = player;
    t.tugController->kP = 300.0f;
    t.tugController->kI = 20.0f;
    t.tugController->kD = 0.0f;
    t.tugController->targetSpeed = 2.0f;
    t.tug->setActive(false);
  }
  return t;
}

}  // namespace sh
