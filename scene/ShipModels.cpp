#include "scene/ShipModels.h"

#include <cmath>
#include <string>

#include "platform/render/MeshBuilder.h"
#include "platform/render/Renderers.h"
#include "scene/ShipHull.h"

namespace sh {

namespace {
const Color kWhite(0.92f, 0.92f, 0.9f, 1), kGlass(0.13f, 0.17f, 0.24f, 1);
const Color kNavyGrey(0.5f, 0.53f, 0.56f, 1), kDarkGrey(0.25f, 0.26f, 0.28f, 1);
const Color kBlack(0.08f, 0.08f, 0.09f, 1), kYellow(0.9f, 0.72f, 0.12f, 1);
const Color kBronze(0.72f, 0.55f, 0.25f, 1), kRed(0.72f, 0.12f, 0.1f, 1);

MaterialPtr shipMaterial(std::string_view key) {
  return std::make_shared<Material>(std::string(key), Material::Shader::Lit);
}

Node* meshNode(Scene& scene, Node* parent, const std::string& name, MeshBuilder& b,
               const MaterialPtr& mat) {
  Node* n = scene.createNode(name, parent);
  auto* r = scene.addComponent<MeshRenderer>(n);
  r->mesh = b.build();
  r->material = mat;
  return n;
}

// Deck house of `tiers` storeys from y0 between z0 and z1, each storey
// narrower by `step` all round, with a dark window band on every storey.
void deckHouse(MeshBuilder& b, float z0, float z1, float width, float y0, int tiers, float h,
               const Color& c, float step = 0.1f, float glassHeight = 0.38f) {
  for (int i = 0; i < tiers; ++i) {
    const float w = width - 2.0f * step * i, l = (z1 - z0) - 2.0f * step * i;
    const float y = y0 + h * i;
    const Vec3 mid(0, y + 0.5f * h, 0.5f * (z0 + z1));
    b.box(mid, {w, h, l}, c);
    if (glassHeight > 0.0f)
      b.box(mid + Vec3(0, 0.08f * h, 0), {w + 0.02f, glassHeight * h, l + 0.02f}, kGlass);
  }
}

// A bridge storey with wings out to `wingWidth` and windows all round.
void bridge(MeshBuilder& b, float z, float length, float width, float wingWidth, float y, float h,
            const Color& c) {
  b.box({0, y + 0.5f * h, z}, {width, h, length}, c);
  b.box({0, y + 0.58f * h, z}, {width + 0.02f, 0.4f * h, length + 0.02f}, kGlass);
  b.box({0, y + 0.85f * h, z + 0.3f * length}, {wingWidth, 0.12f * h, 0.35f * length}, c);
  b.box({0, y + h + 0.03f, z}, {width + 0.06f, 0.06f, length + 0.06f}, c);  // roof
}

void funnel(MeshBuilder& b, float z, float y0, float h, float w, float l, const Color& c,
            const Color& top) {
  b.taperedBox({0, y0 + 0.5f * h, z}, {w, h, l}, {0.85f * w, 0.85f * l}, c);
  b.box({0, y0 + h + 0.06f, z}, {0.87f * w, 0.12f, 0.87f * l}, top);
}

// A deck crane: pedestal, cab, and a jib raised `raiseDeg` and slewed `slewDeg`.
void crane(MeshBuilder& b, const Vec3& base, float height, float jib, float raiseDeg, float slewDeg,
           const Color& c) {
  b.cylinder(base, base + Vec3(0, height, 0), 0.16f, c, 10);
  b.box(base + Vec3(0, height + 0.18f, 0), {0.42f, 0.36f, 0.42f}, c);
  b.push();
  b.translate(base + Vec3(0, height + 0.1f, 0));
  b.rotate(glm::angleAxis(slewDeg * kDeg2Rad, Vec3(0, 1, 0)) *
           glm::angleAxis(-raiseDeg * kDeg2Rad, Vec3(1, 0, 0)));
  b.box({0, 0, 0.5f * jib}, {0.09f, 0.11f, jib}, c);
  b.pop();
}

// A turret with `guns` barrels; `aft` turns it to face astern.
void turret(MeshBuilder& b, float z, float y, bool aft, int guns, float scale, const Color& c) {
  b.push();
  b.translate({0, y, z});
  if (aft) b.rotate(glm::angleAxis(kPi, Vec3(0, 1, 0)));
  b.cylinder({0, -0.2f * scale, 0}, {0, 0.05f * scale, 0}, 0.75f * scale, c, 14);  // barbette
  b.taperedBox({0, 0.3f * scale, -0.1f * scale}, {1.5f * scale, 0.5f * scale, 1.7f * scale},
               {1.2f * scale, 1.3f * scale}, c);
  for (int g = 0; g < guns; ++g) {
    const float x = (static_cast<float>(g) - 0.5f * (guns - 1)) * 0.38f * scale;
    b.cylinder({x, 0.3f * scale, 0.6f * scale}, {x, 0.38f * scale, 3.0f * scale}, 0.075f * scale,
               kDarkGrey, 8);
  }
  b.pop();
}

// A raised forecastle deck from z0 to the stem, following the hull's outline.
void forecastle(MeshBuilder& b, const HullShape& h, float z0, float height, const Color& c) {
  std::vector<MeshBuilder::Section> secs;
  constexpr int kSteps = 6;
  for (int i = 0; i <= kSteps; ++i) {
    const float z = z0 + (h.bowZ - 0.02f - z0) * static_cast<float>(i) / kSteps;
    const float hb = 0.98f * deckHalfBreadth(h, z), y = deckHeight(h, z);
    MeshBuilder::Section s;
    s.z = z;
    s.points = {{hb, y - 0.05f}, {hb, y + height}};
    s.colors = {c, c};
    secs.push_back(std::move(s));
  }
  b.loft(secs, h.deck);
}

// Rudder blade on a stock: the node's origin is the stock's top, the blade
// hangs below it with most of its chord aft of the stock.
Node* rudder(Scene& scene, Node* model, const Vec3& at, float height, float chord,
             const MaterialPtr& mat) {
  MeshBuilder b;
  b.cylinder({0, 0.0f, 0}, {0, -0.2f * height, 0}, 0.05f * chord, kDarkGrey, 6);
  b.taperedBox({0, -0.6f * height, -0.25f * chord}, {0.12f * chord, 0.8f * height, chord},
               {0.12f * chord, 1.1f * chord}, Color(0.55f, 0.15f, 0.12f, 1));
  Node* n = meshNode(scene, model, "steering", b, mat);
  n->setLocalPosition(at);
  return n;
}

// Propeller with four bronze blades round a hub. The shaft is the node's
// local z axis, or its local x axis when `shaftX` (the cruise ship's pods).
Node* propeller(Scene& scene, Node* model, const std::string& name, const Vec3& at, float radius,
                bool shaftX, const MaterialPtr& mat) {
  MeshBuilder b;
  if (shaftX) b.rotate(glm::angleAxis(0.5f * kPi, Vec3(0, 1, 0)));  // local +z of the parts -> +x
  b.cylinder({0, 0, -0.25f * radius}, {0, 0, 0.25f * radius}, 0.2f * radius, kBronze, 10);
  for (int i = 0; i < 4; ++i) {
    b.push();
    b.rotate(glm::angleAxis(0.5f * kPi * i, Vec3(0, 0, 1)) * glm::angleAxis(0.45f, Vec3(0, 1, 0)));
    // Blade: wide across the disc, thin along the shaft, twisted to its pitch.
    b.taperedBox({0, 0.6f * radius, 0}, {0.55f * radius, 0.8f * radius, 0.05f * radius},
                 {0.3f * radius, 0.05f * radius}, kBronze);
    b.pop();
  }
  Node* n = meshNode(scene, model, name, b, mat);
  n->setLocalPosition(at);
  if (shaftX) n->setLocalRotation(glm::angleAxis(0.5f * kPi, Vec3(0, 1, 0)));
  return n;
}

// Shaft and its bossing from the screw forward into the hull, at x = ±x.
void shafts(MeshBuilder& b, const HullShape& h, float x) {
  const float L = h.bowZ - h.sternZ, d = h.draught;
  const float y = -0.55f * d;
  for (float sx : {x, -x}) {
    b.cylinder({sx, y, h.sternZ + 0.07f * L}, {sx, y * 0.7f, h.sternZ + 0.16f * L}, 0.07f * d,
               kDarkGrey, 8);
    if (x == 0.0f) break;
    b.box({sx * 0.6f, 0.6f * y, h.sternZ + 0.085f * L}, {0.04f, 0.6f * d, 0.12f * d},
          h.bottom);  // strut
  }
}

// The box the hull collides as (ship/HullBox): breadth, keel to the deck
// edge amidships, stern to stem, `yOffset` below the node like the hull.
void hullBox(Scene& scene, Node* model, const HullShape& h, float yOffset = 0.0f) {
  Node* n = scene.createNode("hullbox", model);
  n->setLocalPosition(
      {0.0f, yOffset + 0.5f * (h.freeboard - h.draught), 0.5f * (h.sternZ + h.bowZ)});
  n->setLocalScale({h.beam, h.freeboard + h.draught, h.bowZ - h.sternZ});
}

// Rudder and single screw under the counter of a hull.
void singleScrew(Scene& scene, Node* model, const HullShape& h, const MaterialPtr& mat,
                 float yOffset = 0.0f) {
  const float L = h.bowZ - h.sternZ, d = h.draught;
  rudder(scene, model, {0, yOffset - 0.15f * d, h.sternZ + 0.035f * L}, 0.8f * d, 0.5f * d, mat);
  propeller(scene, model, "Propeller", {0, yOffset - 0.55f * d, h.sternZ + 0.075f * L}, 0.38f * d,
            false, mat);
}

Node* buildSupply(Scene& scene, Node* model, const MaterialPtr& mat) {
  HullShape h;
  h.sternZ = -7.9f, h.bowZ = 6.79f, h.beam = 2.6f, h.draught = 0.9f, h.freeboard = 1.25f;
  h.bowSheer = 0.35f, h.bowLength = 0.32f, h.transom = 0.75f, h.fullness = 0.75f;
  h.hull = kNavyGrey, h.boot = kBlack, h.deck = Color(0.33f, 0.35f, 0.36f, 1);
  MeshBuilder b;
  addHull(b, h);
  const float deck = h.freeboard;
  // Flight deck aft, the superstructure before it, then the replenishment rigs.
  b.box({0, deck + 0.12f, -6.9f}, {2.3f, 0.24f, 1.9f}, h.deck);
  b.box({0, deck + 0.45f, -5.6f}, {2.0f, 0.9f, 0.8f}, kNavyGrey);  // hangar
  // The bridge front stands just behind the on-board eye (z -2.5, 3.6 up).
  deckHouse(b, -5.3f, -2.55f, 2.25f, deck, 3, 0.55f, kNavyGrey, 0.12f, 0.0f);
  bridge(b, -3.0f, 0.8f, 1.8f, 2.5f, deck + 1.65f, 0.5f, kNavyGrey);
  funnel(b, -4.4f, deck + 1.65f, 0.9f, 0.75f, 0.9f, kNavyGrey, kBlack);
  b.cylinder({0, deck + 2.2f, -3.4f}, {0, deck + 3.9f, -3.4f}, 0.05f, kDarkGrey, 6);  // mast
  b.box({0, deck + 3.5f, -3.4f}, {1.1f, 0.05f, 0.05f}, kDarkGrey);                    // yard
  b.box({0, deck + 3.95f, -3.4f}, {0.5f, 0.1f, 0.2f}, kDarkGrey);                     // radar
  // Kingposts: tall paired posts with a crosstree and booms, three stations.
  // Their crosstrees stay under the bridge's line of sight over the bow.
  for (float z : {-0.6f, 1.4f, 3.4f}) {
    for (float x : {-0.55f, 0.55f}) {
      b.cylinder({x, deck, z}, {x, deck + 1.4f, z}, 0.08f, kNavyGrey, 8);
      b.push();
      b.translate({x, deck + 0.5f, z});
      b.rotate(glm::angleAxis((x > 0 ? -1.0f : 1.0f) * 0.6f, Vec3(0, 0, 1)));
      b.box({0, 0.7f, 0}, {0.05f, 1.4f, 0.05f}, kDarkGrey);
      b.pop();
    }
    b.box({0, deck + 1.4f, z}, {1.4f, 0.12f, 0.14f}, kNavyGrey);
    b.box({0, deck + 0.25f, z + 0.6f}, {1.4f, 0.5f, 0.6f}, Color(0.42f, 0.44f, 0.46f, 1));
  }
  // Forward mast and the gun on the forecastle.
  b.cylinder({0, deck + 0.2f, 4.6f}, {0, deck + 2.0f, 4.6f}, 0.06f, kNavyGrey, 6);
  b.cylinder({0, deck + 0.2f, 5.6f}, {0, deck + 0.55f, 5.6f}, 0.22f, kNavyGrey, 10);
  b.cylinder({0, deck + 0.45f, 5.7f}, {0, deck + 0.5f, 6.4f}, 0.04f, kDarkGrey, 6);
  shafts(b, h, 0.0f);
  meshNode(scene, model, "hull", b, mat);
  hullBox(scene, model, h);
  singleScrew(scene, model, h, mat);
  return model;
}

Node* buildCargo(Scene& scene, Node* model, const MaterialPtr& mat) {
  HullShape h;
  h.sternZ = -7.9f, h.bowZ = 6.79f, h.beam = 2.67f, h.draught = 0.79f, h.freeboard = 1.15f;
  h.bowSheer = 0.35f, h.bowLength = 0.28f, h.transom = 0.7f, h.fullness = 0.85f;
  h.hull = Color(0.12f, 0.2f, 0.38f, 1), h.boot = Color(0.75f, 0.72f, 0.68f, 1);
  h.deck = Color(0.42f, 0.36f, 0.3f, 1);
  MeshBuilder b;
  addHull(b, h);
  const float deck = h.freeboard;
  // The bridge front stands just behind the on-board eye (z -4.4, 3.5 up).
  deckHouse(b, -7.4f, -4.4f, 2.4f, deck, 3, 0.5f, kWhite, 0.07f);
  bridge(b, -4.85f, 0.7f, 2.2f, 2.75f, deck + 1.5f, 0.45f, kWhite);
  funnel(b, -6.6f, deck + 1.5f, 0.85f, 0.6f, 0.7f, Color(0.75f, 0.2f, 0.12f, 1), kBlack);
  b.cylinder({0, deck + 1.95f, -5.3f}, {0, deck + 2.8f, -5.3f}, 0.04f, kDarkGrey, 6);
  // Forecastle and three holds with raised hatch covers.
  forecastle(b, h, 4.8f, 0.35f, h.hull);
  const Color cover(0.25f, 0.42f, 0.3f, 1);
  for (float z : {-2.9f, -0.15f, 2.6f}) {
    b.box({0, deck + 0.1f, z}, {2.0f, 0.2f, 2.5f}, kDarkGrey);  // coaming
    b.box({0, deck + 0.3f, z}, {1.9f, 0.2f, 2.4f}, cover);
    b.box({0, deck + 0.41f, z - 0.6f}, {1.9f, 0.03f, 0.04f}, kDarkGrey);  // panel joints
    b.box({0, deck + 0.41f, z + 0.6f}, {1.9f, 0.03f, 0.04f}, kDarkGrey);
  }
  // Jibs stowed low and outboard, under the bridge's view over the bow.
  crane(b, {0.7f, deck, -1.525f}, 1.3f, 3.2f, 8.0f, 60.0f, kYellow);
  crane(b, {-0.7f, deck, 1.225f}, 1.3f, 3.2f, 8.0f, -60.0f, kYellow);
  b.cylinder({0, deck + 0.35f, 4.9f}, {0, deck + 2.0f, 4.9f}, 0.05f, kDarkGrey, 6);  // foremast
  shafts(b, h, 0.0f);
  meshNode(scene, model, "hull", b, mat);
  hullBox(scene, model, h);
  singleScrew(scene, model, h, mat);
  return model;
}

Node* buildBattleship(Scene& scene, Node* model, const MaterialPtr& mat) {
  HullShape h;
  h.sternZ = -14.6f, h.bowZ = 13.42f, h.beam = 3.96f, h.draught = 1.08f, h.freeboard = 0.95f;
  h.bowSheer = 0.55f, h.bowLength = 0.38f, h.sternLength = 0.25f, h.transom = 0.45f;
  h.fullness = 0.65f, h.hull = kNavyGrey, h.boot = kBlack, h.bottom = Color(0.45f, 0.14f, 0.12f, 1);
  h.deck = Color(0.5f, 0.45f, 0.38f, 1);  // weathered teak
  MeshBuilder b;
  addHull(b, h);
  const float deck = h.freeboard;
  const float sc = 1.0f;
  turret(b, 8.6f, deckHeight(h, 8.6f) + 0.2f, false, 3, sc, kNavyGrey);
  turret(b, 5.6f, deck + 0.75f, false, 3, sc, kNavyGrey);
  b.cylinder({0, deck, 5.6f}, {0, deck + 0.6f, 5.6f}, 0.8f, kNavyGrey, 14);  // raised barbette
  turret(b, -9.0f, deck + 0.2f, true, 3, sc, kNavyGrey);
  // Superstructure: a long base, a tower bridge forward, two funnels, a mainmast.
  deckHouse(b, -5.5f, 3.8f, 2.6f, deck, 2, 0.55f, kNavyGrey, 0.22f, 0.0f);
  b.taperedBox({0, deck + 2.1f, 2.7f}, {1.3f, 2.0f, 1.4f}, {0.9f, 1.0f}, kNavyGrey);  // tower
  bridge(b, 2.9f, 0.9f, 1.3f, 2.2f, deck + 2.4f, 0.45f, kNavyGrey);
  bridge(b, 2.7f, 0.7f, 1.0f, 1.4f, deck + 3.1f, 0.4f, kNavyGrey);
  b.box({0, deck + 3.75f, 2.6f}, {0.8f, 0.3f, 0.6f}, kDarkGrey);  // director
  b.cylinder({0, deck + 3.9f, 2.4f}, {0, deck + 6.0f, 2.2f}, 0.07f, kDarkGrey, 6);
  b.box({0, deck + 5.4f, 2.25f}, {1.4f, 0.05f, 0.05f}, kDarkGrey);
  funnel(b, 0.5f, deck + 1.0f, 1.6f, 0.9f, 1.2f, kNavyGrey, kBlack);
  funnel(b, -1.9f, deck + 1.0f, 1.5f, 0.9f, 1.2f, kNavyGrey, kBlack);
  b.taperedBox({0, deck + 1.6f, -4.0f}, {1.2f, 1.2f, 1.2f}, {0.8f, 0.8f}, kNavyGrey);
  b.cylinder({0, deck + 2.2f, -4.0f}, {0, deck + 4.5f, -4.1f}, 0.06f, kDarkGrey, 6);
  // Secondary guns along both sides.
  for (float z : {-3.8f, -1.8f, 0.2f, 2.2f})
    for (float x : {-1.45f, 1.45f}) {
      b.box({x, deck + 0.25f, z}, {0.5f, 0.35f, 0.6f}, kNavyGrey);
      b.cylinder({x * 1.05f, deck + 0.3f, z + 0.2f}, {x * 1.25f, deck + 0.33f, z + 0.9f}, 0.04f,
                 kDarkGrey, 6);
    }
  shafts(b, h, 0.0f);
  meshNode(scene, model, "hull", b, mat);
  hullBox(scene, model, h);
  singleScrew(scene, model, h, mat);
  return model;
}

// The bulker's node is lifted to its loaded trim (0, 1.75, 0), so its hull is
// built 1.75 below the node: at that height the loaded waterline meets y = 0.
constexpr float kBulkerLift = 1.75f;

Node* buildBulker(Scene& scene, Node* model, const MaterialPtr& mat) {
  HullShape h;
  h.sternZ = -11.6f, h.bowZ = 11.6f, h.beam = 3.63f, h.draught = 1.51f, h.freeboard = 1.05f;
  h.bowSheer = 0.3f, h.bowLength = 0.16f, h.sternLength = 0.16f, h.transom = 0.82f;
  h.fullness = 0.95f, h.hull = Color(0.16f, 0.16f, 0.17f, 1), h.boot = Color(0.55f, 0.14f, 0.1f, 1);
  h.deck = Color(0.5f, 0.28f, 0.2f, 1);
  MeshBuilder b;
  b.translate({0, -kBulkerLift, 0});
  addHull(b, h);
  const float deck = h.freeboard;
  // The bridge front stands just behind the on-board eye (z -7.5, 3.5 up).
  deckHouse(b, -11.1f, -7.55f, 3.1f, deck, 4, 0.5f, kWhite, 0.08f);
  bridge(b, -8.0f, 0.8f, 2.8f, 3.63f, deck + 2.0f, 0.45f, kWhite);
  funnel(b, -9.9f, deck + 2.0f, 0.9f, 0.8f, 0.8f, kBlack, kBlack);
  forecastle(b, h, 9.6f, 0.4f, h.hull);
  const Color cover(0.6f, 0.3f, 0.16f, 1);
  for (int i = 0; i < 7; ++i) {
    const float z = -6.35f + 2.35f * i;
    b.box({0, deck + 0.15f, z}, {2.5f, 0.3f, 1.9f}, kDarkGrey);  // coaming
    b.taperedBox({0, deck + 0.38f, z}, {2.4f, 0.18f, 1.8f}, {2.0f, 1.8f}, cover);
  }
  // Low cranes with their jibs laid to starboard, under the bridge's view
  // even on the empty ship, which floats higher under the same eye.
  for (float z : {-5.175f, -0.475f, 4.225f})
    crane(b, {0, deck, z}, 0.75f, 2.8f, 10.0f, 90.0f, cover);
  shafts(b, h, 0.0f);
  meshNode(scene, model, "hull", b, mat);
  hullBox(scene, model, h, -kBulkerLift);
  singleScrew(scene, model, h, mat, -kBulkerLift);
  model->setLocalPosition({0, kBulkerLift, 0});
  return model;
}

Node* buildUlcc(Scene& scene, Node* model, const MaterialPtr& mat) {
  HullShape h;
  h.sternZ = -16.4f, h.bowZ = 26.9f, h.beam = 6.2f, h.draught = 1.62f, h.freeboard = 2.0f;
  h.bowSheer = 0.5f, h.bowLength = 0.3f, h.sternLength = 0.22f, h.transom = 0.8f;
  h.fullness = 0.8f, h.hull = Color(0.14f, 0.22f, 0.36f, 1), h.boot = kBlack;
  h.deck = Color(0.35f, 0.36f, 0.36f, 1);
  MeshBuilder b;
  addHull(b, h);
  const float deck = h.freeboard;
  // The bridge stands amidships, its front just behind the on-board eye
  // (z 4.726, 5.242 up, at its window band); the engine casing and a slim
  // funnel stay aft.
  deckHouse(b, 3.2f, 4.65f, 4.2f, deck, 6, 0.5f, kWhite, 0.05f);
  bridge(b, 4.2f, 0.9f, 4.0f, 6.3f, deck + 3.0f, 0.5f, kWhite);
  deckHouse(b, -13.2f, -11.0f, 4.2f, deck, 2, 0.5f, kWhite, 0.05f, 0.0f);
  funnel(b, -14.6f, deck, 3.9f, 0.9f, 1.2f, Color(0.85f, 0.85f, 0.82f, 1), kBlack);
  forecastle(b, h, 24.2f, 0.7f, h.hull);
  // Container stacks, bay by bay: 12 rows across, 3 to 7 high, in the colours
  // of the boxes' owners. A tiny hash keeps the pattern the same every run.
  const Color palette[] = {{0.72f, 0.16f, 0.12f, 1}, {0.12f, 0.3f, 0.6f, 1},
                           {0.85f, 0.55f, 0.12f, 1}, {0.2f, 0.5f, 0.3f, 1},
                           {0.75f, 0.75f, 0.72f, 1}, {0.45f, 0.2f, 0.45f, 1},
                           {0.55f, 0.32f, 0.2f, 1},  {0.15f, 0.45f, 0.55f, 1}};
  constexpr int kRows = 12;
  constexpr float kBox = 0.44f, kTier = 0.37f, kBay = 1.75f;
  unsigned seed = 12345u;
  auto next = [&] { return (seed = seed * 1664525u + 1013904223u) >> 8; };
  // Seven bays between the casing and the bridge, the rest before it.
  for (int bay = 0; bay < 17; ++bay) {
    const float z = bay < 7 ? -9.15f + kBay * bay : 5.7f + kBay * (bay - 7);
    if (z + 0.5f * kBay > 23.8f) break;
    const float half =
        std::min(deckHalfBreadth(h, z - 0.5f * kBay), deckHalfBreadth(h, z + 0.5f * kBay));
    b.box({0, deck + 0.12f, z}, {2.0f * half - 0.2f, 0.24f, kBay - 0.1f}, kDarkGrey);  // hatch
    for (int row = 0; row < kRows; ++row) {
      const float x = (row - 0.5f * (kRows - 1)) * kBox;
      if (std::fabs(x) + 0.5f * kBox > half - 0.1f) continue;
      // The bays just before the bridge stow low, clear of its view ahead.
      const int tiers = bay >= 7 && bay < 9 ? 2 + static_cast<int>(next() % 2u)
                                            : 3 + static_cast<int>(next() % 5u);
      const int split = 1 + static_cast<int>(next() % static_cast<unsigned>(tiers - 1));
      const Color lo = palette[next() % 8u], hi = palette[next() % 8u];
      const float y0 = deck + 0.24f;
      b.box({x, y0 + 0.5f * split * kTier, z}, {kBox - 0.03f, split * kTier - 0.02f, kBay - 0.12f},
            lo);
      b.box({x, y0 + (split + 0.5f * (tiers - split)) * kTier, z},
            {kBox - 0.03f, (tiers - split) * kTier - 0.02f, kBay - 0.12f}, hi);
    }
  }
  shafts(b, h, 0.0f);
  meshNode(scene, model, "hull", b, mat);
  hullBox(scene, model, h);
  singleScrew(scene, model, h, mat);
  return model;
}

Node* buildCruise(Scene& scene, Node* model, const MaterialPtr& mat) {
  HullShape h;
  // The stem reaches past the bow thruster (z 11.9).
  // Beam to length as the cruise ship's particulars have them (B 1.08 to 7).
  h.sternZ = -13.0f, h.bowZ = 13.0f, h.beam = 4.0f, h.draught = 0.8f, h.freeboard = 1.35f;
  h.bowSheer = 0.3f, h.bowLength = 0.3f, h.sternLength = 0.15f, h.transom = 0.85f;
  h.fullness = 0.8f, h.sternCutUp = 0.55f, h.hull = kWhite, h.boot = Color(0.1f, 0.15f, 0.35f, 1);
  h.bottom = Color(0.1f, 0.15f, 0.35f, 1), h.deck = Color(0.75f, 0.75f, 0.73f, 1);
  h.stripeLow = 0.62f, h.stripeHigh = 0.78f;  // the row of cabin portholes
  MeshBuilder b;
  addHull(b, h);
  const float deck = h.freeboard;
  // Decks of balcony cabins, stepped back at the bow like a terrace.
  constexpr int kDecks = 7;
  constexpr float kDeckH = 0.42f;
  for (int i = 0; i < kDecks; ++i) {
    const float z0 = -12.5f + 0.15f * i, z1 = 11.15f - 0.55f * i - (i > 4 ? 0.8f : 0.0f);
    const float w = 3.5f - 0.06f * i;
    const float y = deck + kDeckH * i;
    b.box({0, y + 0.5f * kDeckH, 0.5f * (z0 + z1)}, {w, kDeckH, z1 - z0}, kWhite);
    b.box({0, y + 0.52f * kDeckH, 0.5f * (z0 + z1)}, {w + 0.02f, 0.5f * kDeckH, z1 - z0 + 0.02f},
          Color(0.16f, 0.26f, 0.4f, 1));
  }
  const float top = deck + kDeckH * kDecks;
  // Bridge with wings across the full beam at the front of deck 5, its front
  // just behind the on-board eye (z 9, 4.08 up).
  bridge(b, 8.55f, 0.8f, 3.0f, 3.9f, deck + kDeckH * 5, kDeckH, kWhite);
  // Sun deck: pools, a funnel aft, a radar mast.
  b.box({0, top + 0.04f, -2.0f}, {1.6f, 0.08f, 2.2f}, Color(0.2f, 0.6f, 0.8f, 1));
  b.box({0, top + 0.04f, 1.2f}, {1.0f, 0.08f, 1.2f}, Color(0.2f, 0.6f, 0.8f, 1));
  b.taperedBox({0, top + 0.75f, -9.0f}, {1.2f, 1.5f, 2.2f}, {0.9f, 1.7f}, kWhite);
  b.box({0, top + 1.45f, -9.0f}, {0.95f, 0.3f, 1.8f}, Color(0.12f, 0.22f, 0.55f, 1));
  b.box({0, top + 1.65f, -9.0f}, {0.85f, 0.1f, 1.6f}, kBlack);
  b.cylinder({0, top, 7.0f}, {0, top + 1.3f, 6.8f}, 0.06f, kWhite, 6);
  b.box({0, top + 1.1f, 6.85f}, {0.9f, 0.06f, 0.08f}, kWhite);
  // Lifeboats in a row along each side under the promenade.
  for (float x : {-1.85f, 1.85f})
    for (int i = 0; i < 6; ++i)
      b.box({x, deck + kDeckH * 1.5f, -7.5f + 2.0f * i}, {0.28f, 0.26f, 1.3f},
            Color(0.95f, 0.5f, 0.1f, 1));
  shafts(b, h, 0.8f);
  meshNode(scene, model, "hull", b, mat);
  hullBox(scene, model, h);
  // One central rudder; two screws with their shafts along the local x axis.
  const float d = h.draught;
  rudder(scene, model, {0, -0.12f * d, -12.35f}, 0.8f * d, 0.55f * d, mat);
  propeller(scene, model, "PropellerSB", {0.8f, -0.5f, -11.5f}, 0.34f, true, mat);
  propeller(scene, model, "PropellerBB", {-0.8f, -0.5f, -11.5f}, 0.34f, true, mat);
  return model;
}
}  // namespace

Node* buildShipModel(Scene& scene, Node* parent, std::string_view key) {
  Node* model = scene.createNode(std::string(key), parent);
  const MaterialPtr mat = shipMaterial(key);
  if (key == "supply") return buildSupply(scene, model, mat);
  if (key == "cargo") return buildCargo(scene, model, mat);
  if (key == "battleship") return buildBattleship(scene, model, mat);
  if (key == "bulker") return buildBulker(scene, model, mat);
  if (key == "ulcc") return buildUlcc(scene, model, mat);
  if (key == "cruise") return buildCruise(scene, model, mat);
  return model;  // an unknown key: an empty model node
}

}  // namespace sh
