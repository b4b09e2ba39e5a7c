#pragma once
// Traffic and harbour works around the open-sea start (734.2, 0, -1148),
// heading north: non-player ships on waypoint routes that cross and meet the
// player's water, a pier with moored pontoons and a breakwater (static
// obstacles on "Default"), and a stern tug behind the player ship.
//
// Each non-player ship is a scene root (the current field drifts the root of
// a ship's hierarchy), carrying ShipMMGNPC, crash, a level rigid body with a
// box collider and its autopilotNPC. The model of the 52.5 m ship the
// controller simulates is one of the catalogue models scaled to that length.
#include <string>
#include <vector>

#include "platform/core/Scene.h"

namespace sh {

class ShipMMG;
class ShipMMGNPC;
class autopilotNPC;
class crash;
class RigidBody;
class sterntug;
class TrafficRules;

struct TrafficShipPlan {
  std::string name;         // node name, e.g. "NPC Cargo"
  std::string model;        // buildShipModel key
  float rpm = 10.0f;        // engine order: u settles near 0.506 · rpm scene units/s
  Vec3 start{0.0f};         // where the ship lies at start, heading for the first waypoint
  std::vector<Vec3> route;  // waypoints, sailed in order and round again
};

struct TrafficShip {
  Node* hull = nullptr;
  Node* model = nullptr;
  ShipMMGNPC* mmg = nullptr;
  autopilotNPC* pilot = nullptr;
  crash* wreck = nullptr;
  RigidBody* body = nullptr;
  std::vector<Node*> waypoints;
};

struct Traffic {
  Node* routes = nullptr;   // "Traffic Routes": the waypoint nodes
  Node* harbour = nullptr;  // "Harbour": pier, pontoons, breakwater
  std::vector<TrafficShip> ships;
  // Ships that only an exercise puts to sea ("NPC Coaster", "NPC Tanker"):
  // hidden until it places them on their courses (scene/EncounterShips.h).
  std::vector<TrafficShip> encounters;
  std::vector<Node*> obstacles;
  Node* tug = nullptr;  // "Stern Tug", child of the player ship, inactive
  sterntug* tugController = nullptr;
  // "Rules of the Road": off as built (the ships only follow their routes);
  // the game switches it on for free play.
  TrafficRules* rules = nullptr;
};

// Length of the ship that ShipMMGNPC simulates, scene units.
constexpr float kNpcLength = 52.5f;

// The default traffic around the sea start. playerShip may be null (no tug);
// player is the controller the tug pulls (may be null).
Traffic buildTraffic(Scene& scene, Node* playerShip, ShipMMG* player = nullptr);

// One non-player ship on its route (waypoint nodes go under `routes`).
TrafficShip addTrafficShip(Scene& scene, Node* routes, const TrafficShipPlan& plan);

// The default routes (used by buildTraffic and the benchmark).
std::vector<TrafficShipPlan> defaultTrafficPlans();

}  // namespace sh
