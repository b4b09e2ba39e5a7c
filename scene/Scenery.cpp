#include "scene/Scenery.h"

#include <string>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/Renderers.h"
#include "scene/LandTerrain.h"
#include "world/WorldOutline.h"
#include "world/buoyancy.h"
#include "world/stroomvector.h"
#include "world/windmill.h"

namespace sh {

namespace {

const Color kRed(0.8f, 0.1f, 0.08f, 1), kGreen(0.1f, 0.55f, 0.2f, 1);
const Color kWhite(0.93f, 0.93f, 0.9f, 1);

// Three force points carry the body at rest: 3 · F · (1 - d / 3) = m · g with
// the points d = kFloatPointHeight above the water, so F = m · g / (3 - d).
// The points stand above the body's origin (its centre of mass), so a roll
// or a pitch is righted like a pendulum; a deeper float pushes harder.
float restingForce(float mass) {
  return mass * 9.81f / (3.0f - kFloatPointHeight);
}

Node* meshNode(Scene& scene, Node* parent, const std::string& name, MeshBuilder& b) {
  Node* n = scene.createNode(name, parent);
  auto* r = scene.addComponent<MeshRenderer>(n);
  r->mesh = b.build();
  r->material = std::make_shared<Material>(name, Material::Shader::Lit);
  return n;
}

// A floating body: mesh, a box on "Default" that ships bump into, a body
// with gravity, three force points along its length and its buoyancy. The
// mesh and box are given about the waterline; the body's origin, its centre
// of mass, lies `keel` below it (ballast), so a push on the topsides heels it.
buoyancy* floater(Scene& scene, Scenery& s, const std::string& name, MeshBuilder& b,
                  const Vec3& pos, float yaw, float mass, const Vec3& box, const Vec3& boxCentre,
                  float halfLength, float keel) {
  MeshBuilder lifted;
  lifted.translate({0.0f, keel, 0.0f});
  lifted.merge(*b.build());
  Node* n = meshNode(scene, s.root, name, lifted);
  n->setPosition(pos - Vec3(0.0f, keel, 0.0f));
  n->setRotation(yawRotation(yaw));
  auto* c = scene.addComponent<BoxCollider>(n);
  c->size = box;
  c->center = boxCentre + Vec3(0.0f, keel, 0.0f);
  auto* body = scene.addComponent<RigidBody>(n);
  body->mass = mass;
  body->drag = 0.8f;
  body->angularDrag = 0.6f;
  buoyancy* f = scene.addComponent<buoyancy>(n);
  auto point = [&](const char* pn, float z) {
    Node* p = scene.createNode(pn, n);
    p->setLocalPosition({0.0f, kFloatPointHeight + keel, z});
    return p;
  };
  f->bowTransform = point("bow", halfLength);
  f->centerTransform = point("center", 0.0f);
  f->sternTransform = point("stern", -halfLength);
  f->forceMultiplier = restingForce(mass);
  s.floating.push_back(f);
  return f;
}

void lateralBuoy(Scene& scene, Scenery& s, const std::string& name, Vec2 at, bool portHand) {
  MeshBuilder b;
  const Color c = portHand ? kRed : kGreen;
  b.cylinder({0, -0.9f, 0}, {0, 0.9f, 0}, 1.2f, c, 14);
  b.cylinder({0, 0.9f, 0}, {0, 1.1f, 0}, 1.3f, kWhite, 14);
  if (portHand)
    b.cylinder({0, 1.1f, 0}, {0, 3.8f, 0}, 0.7f, c, 12);
  else
    b.cone({0, 1.1f, 0}, {0, 4.2f, 0}, 0.9f, 0.05f, c, 12);
  floater(scene, s, name, b, {at.x, 0.0f, at.y}, 0.0f, 400.0f, {2.4f, 4.6f, 2.4f}, {0, 1.4f, 0},
          0.8f, 0.9f);
}

void boat(Scene& scene, Scenery& s, const std::string& name, Vec2 at, float yaw,
          const Color& hull) {
  MeshBuilder b;
  b.taperedBox({0, -0.2f, 0}, {2.6f, 1.4f, 8.0f}, {2.2f, 7.0f}, hull);
  b.taperedBox({0, 0.0f, 4.3f}, {2.4f, 1.0f, 0.8f}, {0.3f, 0.2f}, hull);    // bow
  b.box({0, 0.55f, 0}, {2.4f, 0.1f, 7.4f}, Color(0.55f, 0.42f, 0.28f, 1));  // deck
  b.box({0, 1.2f, -1.0f}, {1.6f, 1.2f, 2.0f}, kWhite);                      // cuddy
  floater(scene, s, name, b, {at.x, 0.0f, at.y}, yaw, 3000.0f, {2.6f, 2.8f, 8.6f}, {0, 0.4f, 0.2f},
          3.2f, 0.4f);
}

void windmillAt(Scene& scene, Scenery& s, int i, Vec2 at, float yaw) {
  const float ground = landHeight(at.x, at.y);
  MeshBuilder b;
  b.cylinder({0, -2, 0}, {0, 0.5f, 0}, 5.0f, Color(0.45f, 0.42f, 0.4f, 1), 8);       // plinth
  b.cone({0, 0.5f, 0}, {0, 14.0f, 0}, 4.2f, 2.6f, Color(0.35f, 0.3f, 0.26f, 1), 8);  // body
  b.box({0, 5.0f, 0}, {9.0f, 0.4f, 9.0f}, Color(0.4f, 0.33f, 0.25f, 1));             // stage
  b.cone({0, 14.0f, 0}, {0, 17.0f, 0}, 3.0f, 1.0f, Color(0.2f, 0.25f, 0.3f, 1), 8);  // cap
  Node* mill = meshNode(scene, s.root, "Windmill " + std::to_string(i), b);
  mill->setPosition({at.x, ground, at.y});
  mill->setRotation(yawRotation(yaw));
  // The sails turn about the blades node's own X axis, the wind shaft out of
  // the cap's front (the mill's +X): four lattice sails in its YZ plane.
  MeshBuilder sails;
  const Color wood(0.5f, 0.36f, 0.22f, 1), cloth(0.9f, 0.88f, 0.82f, 1);
  sails.cylinder({-0.6f, 0, 0}, {0.6f, 0, 0}, 0.6f, wood, 8);  // hub
  for (int k = 0; k < 4; ++k) {
    sails.push();
    sails.rotate(quatFromEuler({90.0f * k, 0.0f, 0.0f}));
    sails.box({0.3f, 5.5f, 0}, {0.25f, 11.0f, 0.35f}, wood);    // whip
    sails.box({0.35f, 6.5f, 0.9f}, {0.1f, 8.5f, 1.8f}, cloth);  // sail
    sails.pop();
  }
  Node* blades = meshNode(scene, mill, "Blades", sails);
  blades->setLocalPosition({3.2f, 14.5f, 0.0f});
  windmill* w = scene.addComponent<windmill>(mill);
  w->blades = blades;
  s.windmills.push_back(w);
}

void arrow(Scene& scene, Scenery& s, Vec2 at, float dir, float spd) {
  Node* n = scene.createNode("Current Arrow " + std::to_string(s.arrows.size() + 1), s.root);
  n->setPosition({at.x, 0.0f, at.y});
  stroomvector* a = scene.addComponent<stroomvector>(n);
  a->dir = dir;
  a->spd = spd;
  s.arrows.push_back(a);
}

}  // namespace

Node* buildWaterSurface(Scene& scene, Vec2 centre, Vec2 size, Node* parent) {
  // A slab whose top is the sea's surface. Kept to a few hundred metres: the
  // physics engine's rays lose the face of a box kilometres wide.
  Node* n = scene.createNode("Water Surface", parent);
  n->setLayer(2);
  n->setPosition({centre.x, -5.0f, centre.y});
  auto* c = scene.addComponent<BoxCollider>(n);
  c->queryOnly = true;
  c->size = Vec3(size.x, 10.0f, size.y);
  return n;
}

Scenery buildScenery(Scene& scene) {
  using namespace outline;
  Scenery s;
  s.root = scene.createNode("Scenery");
  // Water under the harbour mouth and the basin's west side, and under the
  // lock's upper approach.
  s.water = buildWaterSurface(scene, {650.0f, -80.0f}, {500.0f, 400.0f}, s.root);
  const Vec3 upper = lockPoint(kUpperGateS + 120.0f, 0.0f);
  buildWaterSurface(scene, {upper.x, upper.z}, {300.0f, 300.0f}, s.root);

  // Two pairs of lateral buoys leading to the harbour mouth, red to port of
  // a ship entering northward.
  for (int i = 0; i < 2; ++i) {
    const float z = kBasinSouth - 110.0f + 60.0f * i;
    const std::string k = std::to_string(i + 1);
    lateralBuoy(scene, s, "Fairway Buoy Red " + k, {685.0f, z}, true);
    lateralBuoy(scene, s, "Fairway Buoy Green " + k, {775.0f, z}, false);
  }
  // Small boats lying off the basin's natural west bank, and one in the
  // lock's upper approach.
  boat(scene, s, "Boat 1", {kBasinWest + 25.0f, 10.0f}, 15.0f, Color(0.15f, 0.3f, 0.55f, 1));
  boat(scene, s, "Boat 2", {kBasinWest + 28.0f, 40.0f}, 170.0f, Color(0.6f, 0.15f, 0.1f, 1));
  const Vec3 up = lockPoint(kUpperGateS + 120.0f, -30.0f);
  boat(scene, s, "Boat 3", {up.x, up.z}, kLockYaw, Color(0.2f, 0.45f, 0.3f, 1));

  // Windmills on the land by the port and by the lock, turned to the
  // westerly wind.
  windmillAt(scene, s, 1, {420.0f, 260.0f}, 0.0f);
  windmillAt(scene, s, 2, {860.0f, 470.0f}, 10.0f);
  const Vec3 m3 = lockPoint(40.0f, -120.0f), m4 = lockPoint(260.0f, 110.0f);
  windmillAt(scene, s, 3, {m3.x, m3.z}, -20.0f);
  windmillAt(scene, s, 4, {m4.x, m4.z}, 5.0f);

  // Arrows down the fairway and into the lock's approach: the ebb's set.
  for (float z : {-650.0f, -500.0f, -350.0f, -200.0f}) arrow(scene, s, {730.0f, z}, 195.0f, 0.5f);
  for (float a : {-260.0f, -140.0f}) {
    const Vec3 p = lockPoint(a, 0.0f);
    arrow(scene, s, {p.x, p.z}, 195.0f, 0.3f);
  }
  return s;
}

}  // namespace sh
