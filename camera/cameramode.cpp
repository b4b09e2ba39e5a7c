#include "camera/cameramode.h"

#include "camera/freelook.h"
#include "camera/onboard.h"
#include "camera/orbittarget.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshBounds.h"
#include "platform/ui/Widget.h"
#include "ship/ShipMMG.h"

namespace sh {
namespace {

// The bulker's two catalogue entries, loaded and empty, share one row. The
// battleship's eye is on its forward bridge, above the lower bridge's roof.
constexpr cameramode::BridgeEye kBridgeEyes[] = {
    {"supplyship", {0.0f, 3.6f, -2.5f}}, {"cargoship", {0.0f, 3.5f, -4.4f}},
    {"battleship", {0.0f, 4.3f, 3.15f}}, {"bulker", {0.0f, 3.5f, -7.5f}},
    {"ulcc", {-0.064f, 5.242f, 4.726f}}, {"cruise", {-0.09f, 4.08f, 9.0f}},
};

}  // namespace

std::span<const cameramode::BridgeEye> cameramode::bridgeEyes() {
  return kBridgeEyes;
}

void cameramode::start() {
  lookUp();
}

void cameramode::lookUp() {
  if (!ot) ot = scene().findFirst<orbittarget>();
  if (!ob) ob = scene().findFirst<onboard>();
  if (!fl) fl = scene().findFirst<freelook>();
}

Node* cameramode::cameraNode() const {
  if (Node* cam = scene().mainCamera()) return cam;
  return ot ? &ot->node() : nullptr;
}

void cameramode::writeLabel(const char* text) {
  if (cameramodetext) cameramodetext->text = text;
}

void cameramode::changecameramode() {
  lookUp();
  Node* cam = cameraNode();
  if (!cam) return;
  if (mode == "orbit") {
    mode = "onboard";
    if (ship) {
      cam->setParent(ship, true);
      const ShipMMG* smmg = ship->getComponent<ShipMMG>();
      // The eyes are in the model's own units: the model node's scale takes
      // them onto the hull as it is drawn.
      const float k = smmg && smmg->shipmodel ? smmg->shipmodel->localScale().z : 1.0f;
      for (const BridgeEye& e : kBridgeEyes)
        if (smmg && smmg->shiptype == e.shiptype) {
          cam->setLocalPosition(k * e.local);
          break;
        }
    }
    if (ot) ot->setEnabled(false);
    if (ob) ob->setEnabled(true);
    writeLabel("Camera mode: ON BOARD");
  } else if (mode == "onboard") {
    mode = "freelook";
    const Vec3 e = cam->eulerAngles();  // each angle in [0, 360)
    if (fl) {
      fl->xDeg = e.y;
      fl->yDeg = e.x;
    }
    cam->setParent(nullptr, true);
    stepClearOfShip(*cam);
    if (ob) ob->setEnabled(false);
    if (fl) fl->setEnabled(true);
    writeLabel("Camera mode: FREELOOK");
  } else {
    mode = "orbit";
    if (fl) fl->setEnabled(false);
    if (ot) ot->setEnabled(true);
    writeLabel("Camera mode: FOLLOW");
  }
}

// The bridge eye lies inside the ship's own superstructure, which would fill
// the free view. The camera backs away along its line of sight, keeping its
// direction, until it stands clear of the drawn model's bounds (masts and
// superstructure included; the hull's collider box without a model) by a
// margin, so the ship lies ahead in view (or, looking up, below and behind).
void cameramode::stepClearOfShip(Node& cam) const {
  if (!ship) return;
  Vec3 center(0.0f), size(0.0f);
  const ShipMMG* smmg = ship->getComponent<ShipMMG>();
  const MeshBounds drawn =
      smmg && smmg->shipmodel ? meshBounds(*ship, smmg->shipmodel) : MeshBounds{};
  if (!drawn.empty) {
    center = drawn.center();
    size = drawn.hi - drawn.lo;
  } else if (const BoxCollider* box = ship->getComponent<BoxCollider>()) {
    center = box->center;
    size = box->size;
  } else {
    return;
  }
  constexpr float kMargin = 3.0f, kStep = 0.5f;
  const glm::mat4 toShip = glm::inverse(ship->localToWorld());
  const Vec3 half = 0.5f * size + Vec3(kMargin);
  auto inside = [&](const Vec3& world) {
    const Vec3 d = glm::abs(Vec3(toShip * Vec4(world, 1.0f)) - center);
    return d.x < half.x && d.y < half.y && d.z < half.z;
  };
  // Out astern along the line of sight first; a view pitched up would back
  // down into the sea that way, so then out ahead along it instead.
  constexpr float kAboveWater = 2.0f;
  auto stepOut = [&](Vec3 p, Vec3 dir) {
    for (int i = 0; i < 4000 && inside(p); ++i) p += kStep * dir;
    return p;
  };
  Vec3 p = stepOut(cam.position(), -cam.forward());
  if (p.y < kAboveWater) {
    const Vec3 ahead = stepOut(cam.position(), cam.forward());
    if (ahead.y >= kAboveWater) p = ahead;
  }
  cam.setPosition(p);
}

void cameramode::returntoorbit() {
  lookUp();
  if (Node* cam = cameraNode()) cam->setParent(nullptr, true);
  if (ob) ob->setEnabled(false);
  if (fl) fl->setEnabled(false);
  if (ot) ot->setEnabled(true);
  mode = "orbit";
  writeLabel("Camera mode: FOLLOW");
}

}  // namespace sh
