#include "scene/PortLocation.h"

#include <string>

#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/Renderers.h"
#include "platform/render/Sprite.h"
#include "scene/LandTerrain.h"
#include "scene/ShipModels.h"
#include "scene/ShipPhysics.h"
#include "world/WorldOutline.h"

namespace sh {

namespace {

using namespace outline;

const Color kConcrete(0.62f, 0.6f, 0.56f, 1), kRubble(0.45f, 0.43f, 0.4f, 1);
const Color kFender(0.08f, 0.08f, 0.08f, 1), kBollard(0.2f, 0.22f, 0.24f, 1);
const Color kCrane(0.85f, 0.32f, 0.1f, 1), kShed(0.55f, 0.6f, 0.66f, 1);
const Color kRoof(0.35f, 0.38f, 0.42f, 1);

constexpr float kDeckTop = kGroundLevel + 0.4f;
constexpr float kQuayFloor = -10.0f;
constexpr float kDeckWidth = 15.0f;
constexpr float kFenderDepth = 0.6f;

// A static box collider on its own node (no mesh: the meshes are merged).
Node* solid(Scene& scene, PortLocation& port, const std::string& name, const Vec3& centre,
            const Vec3& size, float yawDeg = 0.0f) {
  Node* n = scene.createNode(name, port.root);
  n->setPosition(centre);
  n->setRotation(yawRotation(yawDeg));
  scene.addComponent<BoxCollider>(n)->size = size;
  port.colliders.push_back(n);
  return n;
}

Node* meshNode(Scene& scene, Node* parent, const std::string& name, MeshBuilder& b) {
  Node* n = scene.createNode(name, parent);
  auto* r = scene.addComponent<MeshRenderer>(n);
  r->mesh = b.build();
  r->material = std::make_shared<Material>(name, Material::Shader::Lit);
  return n;
}

// A quay along a face from a to b (XZ) with the water on the side `out`
// (a unit XZ vector): the deck block, fenders on the face every 16 m and
// bollards on the deck edge every 20 m. The collider reaches the fenders' face.
void quay(Scene& scene, PortLocation& port, MeshBuilder& b, const std::string& name, Vec2 a, Vec2 c,
          Vec2 out) {
  const Vec2 along = glm::normalize(c - a);
  const float len = glm::length(c - a);
  const Vec2 mid = 0.5f * (a + c) - out * (0.5f * kDeckWidth);
  const bool alongZ = std::abs(along.y) > 0.5f;
  const Vec3 size = alongZ ? Vec3(kDeckWidth, kDeckTop - kQuayFloor, len)
                           : Vec3(len, kDeckTop - kQuayFloor, kDeckWidth);
  const float cy = 0.5f * (kDeckTop + kQuayFloor);
  b.box({mid.x, cy, mid.y}, size, kConcrete);
  b.box({mid.x, kDeckTop - 0.05f, mid.y}, size * Vec3(1.0f, 0.0f, 1.0f) + Vec3(0, 0.12f, 0),
        Color(0.5f, 0.5f, 0.48f, 1));
  for (float t = 8.0f; t < len - 4.0f; t += 16.0f) {
    const Vec2 p = a + along * t + out * (0.5f * kFenderDepth);
    const Vec3 fs = alongZ ? Vec3(kFenderDepth, 2.4f, 1.6f) : Vec3(1.6f, 2.4f, kFenderDepth);
    b.box({p.x, 0.9f, p.y}, fs, kFender);
  }
  for (float t = 10.0f; t < len - 4.0f; t += 20.0f) {
    const Vec2 p = a + along * t - out * 1.2f;
    b.cylinder({p.x, kDeckTop, p.y}, {p.x, kDeckTop + 0.7f, p.y}, 0.35f, kBollard, 8);
    b.cylinder({p.x, kDeckTop + 0.7f, p.y}, {p.x, kDeckTop + 0.85f, p.y}, 0.5f, kBollard, 8);
    const Vec3 head(p.x, kDeckTop + 0.85f, p.y);
    Node* pick = scene.createNode("Bollard " + std::to_string(port.bollards.size()), port.pickable);
    pick->setPosition(head - Vec3(0.0f, 0.4f, 0.0f));
    scene.addComponent<BoxCollider>(pick)->size = Vec3(1.6f);
    port.bollards.push_back(head);
  }
  const Vec2 cc = 0.5f * (a + c) - out * (0.5f * (kDeckWidth - kFenderDepth));
  const Vec3 cs = alongZ ? Vec3(kDeckWidth + kFenderDepth, size.y, len)
                         : Vec3(len, size.y, kDeckWidth + kFenderDepth);
  solid(scene, port, name, {cc.x, cy, cc.y}, cs);
}

// A ship-to-shore container crane straddling the quay edge at (x, z): legs on
// rails 14 m apart, the boom over the slip (toward -x) high above any ship.
void crane(Scene& scene, PortLocation& port, MeshBuilder& b, int i, float x, float z) {
  const float y0 = kDeckTop, top = 58.0f;
  for (float dx : {0.0f, 14.0f})
    for (float dz : {-7.0f, 7.0f})
      b.box({x + dx, 0.5f * (y0 + 44.0f), z + dz}, {1.2f, 44.0f - y0, 1.2f}, kCrane);
  b.box({x + 7.0f, 44.0f, z}, {16.0f, 2.0f, 16.0f}, kCrane);                     // portal beam
  b.box({x - 16.0f, 50.0f, z}, {62.0f, 2.2f, 3.0f}, kCrane);                     // boom
  b.box({x + 7.0f, top - 3.0f, z}, {1.5f, 10.0f, 1.5f}, kCrane);                 // A-frame
  b.box({x - 3.0f, 47.5f, z}, {4.0f, 3.0f, 4.0f}, Color(0.9f, 0.9f, 0.85f, 1));  // trolley
  for (float dx : {0.0f, 14.0f})
    solid(scene, port, "Crane " + std::to_string(i) + " Leg", {x + dx, 0.5f * (y0 + 44.0f), z},
          {1.6f, 44.0f - y0, 16.0f});
  solid(scene, port, "Crane " + std::to_string(i) + " Boom", {x - 9.0f, 47.0f, z},
        {76.0f, 8.0f, 16.0f});
}

void shed(Scene& scene, PortLocation& port, MeshBuilder& b, int i, Vec2 c, Vec2 size) {
  const float h = 12.0f;
  b.box({c.x, kGroundLevel + 0.5f * h, c.y}, {size.x, h, size.y}, kShed);
  b.taperedBox({c.x, kGroundLevel + h + 1.5f, c.y}, {size.x + 1.0f, 3.0f, size.y + 1.0f},
               {size.x * 0.4f, size.y + 1.0f}, kRoof);
  for (float dz = -0.5f * size.y + 8.0f; dz < 0.5f * size.y - 4.0f; dz += 16.0f)
    b.box({c.x + 0.5f * size.x + 0.05f, kGroundLevel + 3.0f, c.y + dz}, {0.2f, 5.0f, 6.0f},
          Color(0.3f, 0.33f, 0.36f, 1));  // doors facing the slip
  solid(scene, port, "Warehouse " + std::to_string(i), {c.x, kGroundLevel + 0.5f * h, c.y},
        {size.x, h + 3.0f, size.y});
}

void containers(MeshBuilder& b, Vec2 origin, int rows, int cols) {
  const Color colours[] = {{0.7f, 0.15f, 0.1f, 1},
                           {0.1f, 0.3f, 0.6f, 1},
                           {0.2f, 0.5f, 0.25f, 1},
                           {0.85f, 0.6f, 0.1f, 1},
                           {0.5f, 0.5f, 0.52f, 1}};
  int k = 0;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      const int tiers = 1 + (r * 7 + c * 3) % 4;
      for (int t = 0; t < tiers; ++t)
        b.box({origin.x + r * 3.0f, kGroundLevel + 1.3f + 2.6f * t, origin.y + c * 13.0f},
              {2.4f, 2.55f, 12.2f}, colours[(k++ * 7) % 5]);
    }
}

void breakwater(Scene& scene, PortLocation& port, MeshBuilder& b, int i, const Breakwater& w,
                const Color& light) {
  const Vec2 d = w.b - w.a;
  const float len = glm::length(d);
  const Vec2 mid = 0.5f * (w.a + w.b);
  const float yaw = std::atan2(d.x, d.y) * kRad2Deg;
  b.push();
  b.translate({mid.x, 0.0f, mid.y});
  b.rotate(yawRotation(yaw));
  b.taperedBox({0, -4.0f, 0}, {4.0f * w.halfWidth, 11.0f, len}, {2.0f * w.halfWidth, len}, kRubble);
  b.box({0, 1.75f, 0}, {1.4f * w.halfWidth, 0.5f, len}, kConcrete);  // crown wall
  b.pop();
  solid(scene, port, "Breakwater " + std::to_string(i), {mid.x, -3.5f, mid.y},
        {3.0f * w.halfWidth, 11.0f, len}, yaw);
  // The light on the head: a white tower with a band of the light's colour.
  MeshBuilder t;
  t.cylinder({0, 0, 0}, {0, 2.0f, 0}, 2.6f, kConcrete, 14);
  t.cone({0, 2.0f, 0}, {0, 11.0f, 0}, 1.6f, 1.1f, Color(0.93f, 0.93f, 0.9f, 1), 12);
  t.cone({0, 6.0f, 0}, {0, 8.0f, 0}, 1.45f, 1.32f, light, 12);
  t.cylinder({0, 11.0f, 0}, {0, 12.6f, 0}, 0.9f, Color(0.95f, 0.95f, 0.7f, 1), 10);
  t.cone({0, 12.6f, 0}, {0, 13.6f, 0}, 1.1f, 0.1f, light, 10);
  Node* tower = meshNode(scene, port.root, "Breakwater Light " + std::to_string(i), t);
  tower->setPosition({w.b.x, 2.0f, w.b.y});
  Node* lamp = scene.createNode("Lamp", tower);
  lamp->setLocalPosition({0, 11.8f, 0});
  Sprite* s = scene.addComponent<Sprite>(lamp);
  s->color = light;
  s->size = Vec2(1.6f);
  s->billboard = true;
  solid(scene, port, "Breakwater Light " + std::to_string(i) + " Tower", {w.b.x, 8.0f, w.b.y},
        {3.2f, 14.0f, 3.2f});
  port.lights.push_back(tower);
}

// A ship lying alongside: the catalogue model at its scene length, a static box.
void mooredShip(Scene& scene, PortLocation& port, const std::string& name, const char* model,
                Vec3 pos, float yawDeg) {
  Node* n = scene.createNode(name, port.root);
  n->setPosition(pos);
  n->setRotation(yawRotation(yawDeg));
  Node* m = buildShipModel(scene, n, model);
  if (std::string(model) == "bulker") m->setLocalPosition({0.0f, 1.75f, 0.0f});
  const ShipBounds bb = modelBounds(*n, m);
  auto* box = scene.addComponent<BoxCollider>(n);
  box->size = bb.hi - bb.lo;
  box->center = bb.center();
  port.colliders.push_back(n);
  port.moored.push_back(n);
}

}  // namespace

PortLocation buildPortLocation(Scene& scene) {
  PortLocation port;
  port.root = scene.createNode("Port");
  port.pickable = scene.createNode("Bollards", port.root);
  MeshBuilder works;
  const Vec2 E(1, 0), W(-1, 0), S(0, -1);
  // The basin's north quays either side of the slip, the slip's three faces,
  // and the basin's east quay on the harbour mole.
  quay(scene, port, works, "Quay North West", {kBasinWest, kBasinNorth}, {kSlipWest, kBasinNorth},
       S);
  quay(scene, port, works, "Quay Slip West", {kSlipWest, kBasinNorth}, {kSlipWest, kSlipHead}, E);
  quay(scene, port, works, "Quay Slip Head", {kSlipWest, kSlipHead}, {kSlipEast, kSlipHead}, S);
  quay(scene, port, works, "Quay Slip East", {kSlipEast, kBasinNorth}, {kSlipEast, kSlipHead}, W);
  quay(scene, port, works, "Quay North East", {kSlipEast, kBasinNorth}, {kBasinEast, kBasinNorth},
       S);
  quay(scene, port, works, "Quay Mole", {kBasinEast, kBasinSouth + 10.0f},
       {kBasinEast, kBasinNorth}, W);
  meshNode(scene, port.root, "Quays", works);

  MeshBuilder cranes;
  for (int i = 0; i < 3; ++i)
    crane(scene, port, cranes, i + 1, kSlipEast + 3.0f, 150.0f + 60.0f * i);
  containers(cranes, {kSlipEast + 26.0f, 135.0f}, 12, 14);
  meshNode(scene, port.root, "Container Terminal", cranes);

  MeshBuilder sheds;
  shed(scene, port, sheds, 1, {kSlipWest - 45.0f, 175.0f}, {50.0f, 80.0f});
  shed(scene, port, sheds, 2, {kSlipWest - 45.0f, 275.0f}, {50.0f, 90.0f});
  shed(scene, port, sheds, 3, {kSlipWest - 130.0f, 220.0f}, {60.0f, 120.0f});
  meshNode(scene, port.root, "Warehouses", sheds);

  MeshBuilder rubble;
  const Color red(0.85f, 0.1f, 0.08f, 1), green(0.1f, 0.75f, 0.2f, 1);
  breakwater(scene, port, rubble, 1, breakwaters()[0], red);    // port hand, entering north
  breakwater(scene, port, rubble, 2, breakwaters()[1], green);  // starboard hand
  meshNode(scene, port.root, "Breakwaters", rubble);

  // Ships moored clear of the slip and the turning water: along the west
  // half of the north quay, heading east, and along the mole, heading north.
  mooredShip(scene, port, "Moored Cargo", "cargo", {560.0f, 0.0f, kBasinNorth - 5.2f}, 90.0f);
  mooredShip(scene, port, "Moored Bulker", "bulker", {kBasinEast - 6.6f, 0.0f, 20.0f}, 0.0f);
  return port;
}

}  // namespace sh
