#include "game/ScenarioRestart.h"

#include <vector>

#include "camera/cameramode.h"
#include "camera/freelook.h"
#include "camera/onboard.h"
#include "camera/orbittarget.h"
#include "game/ShipCatalogue.h"
#include "game/gamemanager.h"
#include "model/Slots.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Renderers.h"
#include "ship/HullBox.h"
#include "ship/ShipMMG.h"
#include "ship/crash.h"

namespace sh::scenario {
namespace {

void show(Node* n, bool on) {
  if (n) n->setActive(on);
}

// The ship's box collider round the model now shown: the hull that collides
// is the hull that is drawn, for every type.
void fitCollider(gamemanager& gm, Node* model) {
  BoxCollider* box = gm.activeship ? gm.activeship->getComponent<BoxCollider>() : nullptr;
  if (!box || !model) return;
  const MeshBounds b = hullBox(*gm.activeship, model);
  if (b.empty) return;
  box->size = 2.0f * b.half();
  box->center = b.center();
  box->shapeChanged();
}

}  // namespace

const ShipType* typeOf(const std::string& option) {
  const ShipType* match = nullptr;
  for (const ShipType& t : shipTypes())
    if (option == t.option) match = &t;
  return match;
}

void applyShipType(gamemanager& gm, const ShipType& t) {
  ShipMMG& s = *gm.smmg;
  Node* shown = nullptr;
  for (Node* m : {gm.supply, gm.cargo, gm.battleship, gm.bulker, gm.ulcc, gm.cruise}) {
    if (!m) continue;
    const bool on = m->name() == t.model;
    m->setActive(on);
    if (on) shown = m;
  }
  s.scale = t.scale;
  show(gm.btbutton, t.bowThrusterButton);
  show(gm.bowthrusterpanel, t.bowThrusterButton);

  s.u = s.v = s.r = 0.0f;
  s.rudderangle = 0.0f;  // δ
  s.rpm = s.rpm2 = 0.0f;
  if (s.inputState.size() == slots::kPlayerInput) {
    s.inputState[slots::δ] = 0.0f;
    s.inputState[slots::npm] = 0.0f;
  }
  if (s.outputState.size() == slots::kOutput) s.outputState[slots::β] = 0.0f;

  // The catalogue's points and heights are in the model's own units; the
  // scene scales each model to the hull its type simulates.
  const float k = shown ? shown->localScale().z : 1.0f;
  if (gm.stern) gm.stern->setLocalPosition({0.0f, -0.04f, k * t.sternZ});
  if (gm.bow) gm.bow->setLocalPosition({0.0f, -0.04f, k * t.bowZ});
  if (gm.thruster && t.thrusterZ) gm.thruster->setLocalPosition({0.0f, -0.04f, k * *t.thrusterZ});

  s.setHelmRanges({-t.engineRange, t.engineRange}, {-t.thrusterRange, t.thrusterRange});

  s.rpmAdjustmentSpeed = t.rpmAdjustmentSpeed;
  s.rudderAdjustmentSpeed = t.rudderAdjustmentSpeed;
  s.shiptype = std::string(t.shiptype);
  s.price = t.price;
  if (shown) s.shipmodel = shown;
  if (shown && t.modelHeight) shown->setLocalPosition({0.0f, k * *t.modelHeight, 0.0f});
  fitCollider(gm, shown);

  if (s.inputState.size() == slots::kPlayerInput) {
    float* in = s.inputState.data();
    in[slots::B] = t.B;
    in[slots::d] = t.d;
    in[slots::D_p] = t.D_p;
    in[slots::A_R] = t.A_R;
    in[slots::C_b] = t.C_b;
    in[slots::y_P] = t.y_P;
  }
  gm.enginepanel = t.twinPanel ? gm.twinproppanel : gm.singleproppanel;
}

bool applyLocation(gamemanager& gm, const std::string& location, const std::string& shipOption) {
  const Location* at = nullptr;
  for (const Location& l : locations())
    if (location == l.option) at = &l;
  if (!at || !gm.activeship) return false;
  Node& ship = *gm.activeship;
  ship.setPosition(at->position);
  if (at->option == std::string_view("Port")) {
    // The common berth first, then the two types that have their own.
    if (const ShipType* t = typeOf(shipOption)) ship.setPosition(berthFor(*at, *t));
  }
  const Vec3 p = ship.position();
  ShipMMG& s = *gm.smmg;
  s.x = p.z;
  s.y = p.x;
  ship.setRotation(yawRotation(at->sceneYaw));
  s.ψ = at->ψ;
  return true;
}

void refloat(gamemanager& gm) {
  if (auto* c = gm.activeship ? gm.activeship->getComponent<crash>() : nullptr) {
    c->crashed = false;
    c->cause.clear();
  }
  if (auto* rb = gm.activeship ? gm.activeship->getComponent<RigidBody>() : nullptr) {
    rb->setUseGravity(false);
    // The sinking left the body moving and turning; the ship starts at rest.
    rb->setVelocity(Vec3(0.0f));
    rb->setAngularVelocity(Vec3(0.0f));
  }
  gm.smmg->setEnabled(true);
}

void restartEffects(gamemanager& gm) {
  if (!gm.activeship) return;
  std::vector<TrailRenderer*> trails;
  gm.activeship->getComponentsInChildren(trails);
  for (TrailRenderer* t : trails) {
    t->emitting = true;
    t->clear();
  }
  if (gm.pathpred == 1) {
    std::vector<LineRenderer*> lines;
    gm.activeship->getComponentsInChildren(lines);
    for (LineRenderer* l : lines) l->setEnabled(true);
  }
  std::vector<ParticleEmitter*> emitters;
  gm.activeship->getComponentsInChildren(emitters);
  for (ParticleEmitter* e : emitters) e->emissionEnabled = true;
}

void zeroHelm(gamemanager& gm) {
  ShipMMG& s = *gm.smmg;
  s.orders.thruster = 0.0f;
  s.orders.rudder = 0.0f;
  s.orders.engine = 0.0f;
}

void placeCamera(gamemanager& gm) {
  Node* cam = gm.scene().mainCamera();
  if (cam && gm.activeship) cam->setPosition(gm.activeship->position() + Vec3(20.0f, 20.0f, 50.0f));
}

void findModelParts(gamemanager& gm) {
  ShipMMG& s = *gm.smmg;
  s.propeller.clear();
  if (!s.shipmodel) return;
  for (Node* c : s.shipmodel->children())
    if (c->name() == "steering") s.steering = c;
  gamemanager::zoekpropellers(s.shipmodel, s.propeller);
}

void showEnginePanel(gamemanager& gm) {
  const bool single = gm.enginepanel == gm.singleproppanel;
  show(gm.singleproppanel, single);
  show(gm.twinproppanel, !single);
}

void scaleMarks(gamemanager& gm) {
  const float k = gm.smmg->scale;
  if (gm.thruster) gm.thruster->setLocalScale(Vec3(2.0f * k));
  if (gm.bow) gm.bow->setLocalScale(Vec3(2.0f * k));
  if (gm.stern) gm.stern->setLocalScale({2.0f * k, 3.0f * k, 3.0f * k});
}

void zeroEngines(gamemanager& gm) {
  ShipMMG& s = *gm.smmg;
  s.orders.engineStarboard = 0.0f;
  s.orders.enginePort = 0.0f;
  s.orders.engine = 0.0f;
}

void orbitView(gamemanager& gm) {
  Node* cam = gm.scene().mainCamera();
  if (!cam) return;
  cam->setParent(nullptr);
  if (auto* f = cam->getComponent<freelook>()) f->setEnabled(false);
  if (auto* o = cam->getComponent<onboard>()) o->setEnabled(false);
  if (auto* o = cam->getComponent<orbittarget>()) o->setEnabled(true);
  // The mode switch names the orbit view again, so its next press goes on
  // board and no two cameras are ever enabled together.
  if (auto* m = gm.scene().findFirst<cameramode>(true)) m->returntoorbit();
}

void clearWreck(gamemanager& gm) {
  if (auto* c = gm.activeship ? gm.activeship->getComponent<crash>() : nullptr) {
    c->crashed = false;
    c->cause.clear();
  }
  gm.smmg->damage = 0.0f;
  show(gm.restartbutton, false);
  // The thruster panel comes back only to a type that has a thruster (its tab shows).
  show(gm.bowthrusterpanel, !gm.btbutton || gm.btbutton->activeSelf());
  show(gm.enginepanel, true);
  show(gm.rudderpanel, true);
}

}  // namespace sh::scenario
