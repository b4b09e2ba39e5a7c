#include "scene/LockLocation.h"

#include <string>

#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/Renderers.h"
#include "platform/render/Sprite.h"
#include "world/WorldOutline.h"
#include "world/movesluis.h"

namespace sh {

namespace {

using namespace outline;

const Color kConcrete(0.6f, 0.58f, 0.55f, 1), kCoping(0.68f, 0.66f, 0.62f, 1);
const Color kGateSteel(0.25f, 0.3f, 0.34f, 1), kGateStripe(0.9f, 0.75f, 0.1f, 1);
const Color kKiosk(0.95f, 0.75f, 0.1f, 1), kPanel(0.1f, 0.12f, 0.15f, 1);

constexpr float kWallTop = 2.6f, kFloor = -10.0f;
constexpr float kHalfChamber = 0.5f * kChamberWidth;
constexpr float kWallThickness = 26.0f;  // holds an open leaf's slot
constexpr float kWallStart = kLowerGateS - 15.0f, kWallEnd = kUpperGateS + 15.0f;
// Lower and upper leaf widths in parent units: the gates' travel.
constexpr float kLowerLeaf = movesluis::kLowerOpen - movesluis::kLowerClosed;  // 9.6
constexpr float kUpperLeaf = movesluis::kUpperClosed - movesluis::kUpperOpen;  // 6.5
constexpr float kLowerStretch = kChamberWidth / (2.0f * kLowerLeaf);
constexpr float kUpperStretch = kChamberWidth / (2.0f * kUpperLeaf);

// A box (lock-local: x across, z along) drawn into `b` with a collider node.
Node* solid(Scene& scene, Node* root, MeshBuilder& b, const std::string& name, const Vec3& centre,
            const Vec3& size, const Color& c) {
  b.box(centre, size, c);
  b.box({centre.x, centre.y + 0.5f * size.y + 0.06f, centre.z}, {size.x, 0.12f, size.z}, kCoping);
  Node* n = scene.createNode(name, root);
  n->setLocalPosition(centre);
  scene.addComponent<BoxCollider>(n)->size = size;
  return n;
}

struct GateSpec {
  const char* name;     // gate node
  const char* control;  // pick name of its kiosk
  float side;           // -1 left, +1 right (lock-local x)
  bool lower;
};

constexpr GateSpec kGates[] = {
    {"Gate Lower Left", "linksonder", -1.0f, true},
    {"Gate Lower Right", "rechtsonder", 1.0f, true},
    {"Gate Upper Left", "linksboven", -1.0f, false},
    {"Gate Upper Right", "rechtsboven", 1.0f, false},
};

void buildGate(Scene& scene, LockLocation& lock, int i) {
  const GateSpec& g = kGates[i];
  const float s = g.lower ? kLowerGateS : kUpperGateS;
  const float k = g.lower ? kLowerStretch : kUpperStretch;
  const float leaf = g.lower ? kLowerLeaf : kUpperLeaf;
  const float closed = g.lower ? movesluis::kLowerClosed : movesluis::kUpperClosed;
  // The parent's +Z points toward the wall the gate opens into (lower gates,
  // which open toward larger Z) or away from it (upper gates). The axis lies
  // at the leaf's inner end, half a leaf from its closed centre.
  const float toWall = g.lower ? g.side : -g.side;  // +Z direction across the lock
  const float inner = g.lower ? closed - 0.5f * leaf : closed + 0.5f * leaf;
  Node* parent = scene.createNode(std::string(g.name) + " Parent", lock.root);
  parent->setLocalRotation(yawRotation(toWall > 0.0f ? 90.0f : -90.0f));
  parent->setLocalPosition({-toWall * inner * k, 0.0f, s});
  parent->setLocalScale({1.0f, 1.0f, k});
  lock.parents[i] = parent;

  Node* gate = scene.createNode(g.name, parent);
  gate->setLocalPosition({0.0f, 0.0f, closed});
  const Vec3 size(2.0f, kWallTop + 0.2f - kFloor + 3.0f, leaf);
  const float cy = 0.5f * (kWallTop + 0.2f + kFloor + 3.0f);
  MeshBuilder b;
  b.box({0, cy, 0}, size, kGateSteel);
  b.box({0, kWallTop - 0.4f, 0}, {2.1f, 0.5f, leaf}, kGateStripe);
  b.box({0, 0.2f, 0}, {2.1f, 0.4f, leaf}, Color(0.55f, 0.12f, 0.1f, 1));  // boot-topping
  auto* r = scene.addComponent<MeshRenderer>(gate);
  r->mesh = b.build();
  r->material = std::make_shared<Material>(g.name, Material::Shader::Lit);
  auto* box = scene.addComponent<BoxCollider>(gate);
  box->size = size;
  box->center = {0, cy, 0};

  // The light on a post on the wall, on the side a ship meets the gate from.
  const float ls = g.lower ? s - 4.0f : s - 4.0f;
  MeshBuilder post;
  post.cylinder({0, kWallTop, 0}, {0, 7.0f, 0}, 0.15f, kPanel, 8);
  post.box({0, 7.3f, 0}, {1.0f, 1.4f, 0.5f}, kPanel);
  Node* pn = scene.createNode(std::string(g.name) + " Light Post", lock.root);
  pn->setLocalPosition({g.side * (kHalfChamber + 1.5f), 0.0f, ls});
  auto* pr = scene.addComponent<MeshRenderer>(pn);
  pr->mesh = post.build();
  pr->material = std::make_shared<Material>("post", Material::Shader::Lit);
  Node* lamp = scene.createNode(std::string(g.name) + " Light", pn);
  lamp->setLocalPosition({0.0f, 7.3f, 0.0f});
  Sprite* light = scene.addComponent<Sprite>(lamp);
  light->size = Vec2(1.8f);
  light->billboard = true;

  movesluis* m = scene.addComponent<movesluis>(gate);
  m->target = closed;
  m->t = 0.0f;
  m->licht = light;
  light->color = m->red;
  m->setEnabled(false);
  lock.gates[i] = m;

  // The control kiosk, on the wall top a little seaward of its gate.
  const float kx = g.side * (kHalfChamber + 7.0f), kz = g.lower ? s - 9.0f : s - 9.0f;
  MeshBuilder kb;
  kb.box({0, 1.8f, 0}, {3.6f, 3.6f, 3.6f}, kKiosk);
  kb.box({-g.side * 1.85f, 2.2f, 0}, {0.1f, 1.6f, 2.4f}, kPanel);
  kb.box({0, 3.75f, 0}, {4.0f, 0.3f, 4.0f}, Color(0.2f, 0.22f, 0.24f, 1));
  Node* kiosk = scene.createNode(g.control, lock.root);
  kiosk->setLocalPosition({kx, kWallTop, kz});
  auto* kr = scene.addComponent<MeshRenderer>(kiosk);
  kr->mesh = kb.build();
  kr->material = std::make_shared<Material>(g.control, Material::Shader::Lit);
  auto* kc = scene.addComponent<BoxCollider>(kiosk);
  kc->size = Vec3(3.6f, 4.0f, 3.6f);
  kc->center = {0, 2.0f, 0};
  lock.controls[i] = kiosk;
}

}  // namespace

LockLocation buildLockLocation(Scene& scene) {
  LockLocation lock;
  lock.root = scene.createNode("Lock");
  lock.root->setPosition(lockPoint(0.0f, 0.0f));
  lock.root->setRotation(yawRotation(kLockYaw));

  MeshBuilder works;
  const float wallX = kHalfChamber + 0.5f * kWallThickness;
  const float wallLen = kWallEnd - kWallStart, wallZ = 0.5f * (kWallStart + kWallEnd);
  const float cy = 0.5f * (kWallTop + kFloor), h = kWallTop - kFloor;
  for (float side : {-1.0f, 1.0f}) {
    const std::string n = side < 0 ? "Left" : "Right";
    solid(scene, lock.root, works, "Chamber Wall " + n, {side * wallX, cy, wallZ},
          {kWallThickness, h, wallLen}, kConcrete);
    // Guide jetties either side of both approaches.
    const float jx = side * (kApproachHalfWidth + 2.0f);
    const float lowLen = kWallStart - (kLockMouthS + 10.0f);
    solid(scene, lock.root, works, "Jetty Lower " + n, {jx, cy, kWallStart - 0.5f * lowLen},
          {4.0f, h - 0.2f, lowLen}, kConcrete);
    solid(scene, lock.root, works, "Jetty Upper " + n, {jx, cy, kWallEnd + 80.0f},
          {4.0f, h - 0.2f, 160.0f}, kConcrete);
    // Bollards along the chamber's coping.
    for (float z = kWallStart + 8.0f; z < kWallEnd - 4.0f; z += 16.0f)
      works.cylinder({side * (kHalfChamber + 1.0f), kWallTop, z},
                     {side * (kHalfChamber + 1.0f), kWallTop + 0.8f, z}, 0.35f,
                     Color(0.2f, 0.22f, 0.24f, 1), 8);
  }
  // The chamber's depth marks: white stripes on the wall faces every 25 m.
  for (float z = kLowerGateS + 12.5f; z < kUpperGateS; z += 25.0f)
    for (float side : {-1.0f, 1.0f})
      works.box({side * (kHalfChamber - 0.02f), 0.0f, z}, {0.06f, 5.0f, 0.6f},
                Color(0.95f, 0.95f, 0.92f, 1));
  Node* mesh = scene.createNode("Lock Works", lock.root);
  auto* r = scene.addComponent<MeshRenderer>(mesh);
  r->mesh = works.build();
  r->material = std::make_shared<Material>("lock", Material::Shader::Lit);

  for (int i = 0; i < 4; ++i) buildGate(scene, lock, i);
  return lock;
}

}  // namespace sh
