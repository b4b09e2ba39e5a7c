#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/physics/RigidBody.h"

namespace sh {

namespace {

btTransform nodePose(const Node& n) {
  return bt::pose(n.position(), n.rotation());
}

// Closest hit among colliders whose node layer is in the mask. For a compound
// Bullet reports the child index in m_triangleIndex, which maps to the collider.
struct MaskedRay : btCollisionWorld::ClosestRayResultCallback {
  MaskedRay(const btVector3& from, const btVector3& to, uint32_t m)
      : ClosestRayResultCallback(from, to), mask(m) {}
  // The layer mask decides, below; query-only statics pair with nothing,
  // so Bullet's own filter groups must not hide them from rays.
  bool needsCollision(btBroadphaseProxy*) const override { return true; }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
    auto* e = static_cast<PhysicsEntry*>(r.m_collisionObject->getUserPointer());
    if (!e || !e->alive || e->colliders.empty()) return m_closestHitFraction;
    int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : 0;
    if (child < 0 || child >= static_cast<int>(e->colliders.size())) child = 0;
    Collider* c = e->colliders[static_cast<size_t>(child)];
    if (!(layers::bit(c->node().layer()) & mask)) return m_closestHitFraction;
    collider = c;
    entry = e;
    return ClosestRayResultCallback::addSingleResult(r, normalInWorld);
  }
  uint32_t mask;
  Collider* collider = nullptr;
  PhysicsEntry* entry = nullptr;
};

bool pairLess(const ContactPair& x, const ContactPair& y) {
  std::less<const PhysicsEntry*> lt;
  if (x.a != y.a) return lt(x.a, y.a);
  return lt(x.b, y.b);
}

}  // namespace

PhysicsWorld::Impl::~Impl() {
  for (auto& e : entries) dropObject(*e);
}

void PhysicsWorld::Impl::dropObject(PhysicsEntry& e) {
  if (e.inWorld) world.removeRigidBody(e.object.get());
  e.inWorld = false;
  e.object.reset();
  e.shape.reset();
  e.childShapes.clear();
}

PhysicsEntry* PhysicsWorld::Impl::ownerOf(Collider* c) const {
  for (Node* n = &c->node(); n; n = n->parent()) {
    auto* rb = n->getComponent<RigidBody>();
    if (rb && rb->entry_ && rb->entry_->alive) return rb->entry_;
  }
  return nullptr;
}

void PhysicsWorld::Impl::buildEntry(PhysicsEntry& e) {
  RigidBody* rb = e.body;
  Vec3 v(0.0f), w(0.0f);
  if (rb) {
    v = rb->velocity();
    w = rb->angularVelocity();
    rb->body_ = nullptr;
  }
  dropObject(e);
  e.built = true;
  if (e.colliders.empty()) return;

  // Shapes are expressed in the rigid frame (position and rotation, no scale)
  // of the entry's node; the colliders' node scales are baked into them.
  const glm::mat4 frame =
      glm::translate(glm::mat4(1.0f), e.node->position()) * glm::mat4_cast(e.node->rotation());
  const glm::mat4 inv = glm::inverse(frame);
  e.shape = std::make_unique<btCompoundShape>(true, static_cast<int>(e.colliders.size()));
  for (Collider* c : e.colliders) {
    Vec3 p(0.0f);
    Quat q(1, 0, 0, 0);
    std::unique_ptr<btCollisionShape> s(c->createShape(inv * c->node().localToWorld(), p, q));
    e.shape->addChildShape(bt::pose(p, q), s.get());
    e.childShapes.push_back(std::move(s));
  }
  const float mass = rb ? std::max(rb->mass, 1e-6f) : 0.0f;
  btVector3 inertia(0, 0, 0);
  if (rb) e.shape->calculateLocalInertia(mass, inertia);
  btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, e.shape.get(), inertia);
  info.m_startWorldTransform = nodePose(*e.node);
  info.m_friction = 0.3f;
  if (rb) {
    // Bullet's damping leaves (1 - d)^dt of the speed: d = 1 - e^-drag gives e^-(drag t).
    info.m_linearDamping = 1.0f - std::exp(-std::max(rb->drag, 0.0f));
    info.m_angularDamping = 1.0f - std::exp(-std::max(rb->angularDrag, 0.0f));
  }
  e.object = std::make_unique<btRigidBody>(info);
  e.object->setUserPointer(&e);
  if (rb) {
    e.object->setFlags(e.object->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    e.object->setActivationState(DISABLE_DEACTIVATION);
    e.object->setLinearVelocity(bt::toBt(v));
    e.object->setAngularVelocity(bt::toBt(w));
    rb->body_ = e.object.get();
    rb->applyFactors();
  }
  if (!rb && e.colliders.size() == 1 && e.colliders[0]->queryOnly)
    world.addRigidBody(e.object.get(), btBroadphaseProxy::StaticFilter, 0);
  else
    world.addRigidBody(e.object.get());
  e.inWorld = true;
}

void PhysicsWorld::Impl::purgeDead() {
  if (!hasDead) return;
  auto dead = [](const ContactPair& p) { return !p.a->alive || !p.b->alive; };
  previous.erase(std::remove_if(previous.begin(), previous.end(), dead), previous.end());
  events.erase(std::remove_if(events.begin(), events.end(), dead), events.end());
  entries.erase(std::remove_if(entries.begin(), entries.end(),
                               [](const std::unique_ptr<PhysicsEntry>& e) { return !e->alive; }),
                entries.end());
  hasDead = false;
}

void PhysicsWorld::Impl::rebuild(bool purge) {
  if (purge) purgeDead();
  if (!dirty) return;
  dirty = false;
  for (auto& e : entries) e->pending.clear();

  // Assign every live collider to the nearest body at or above its node;
  // those without one are static obstacles with an entry each.
  std::vector<Collider*> statics;
  for (Collider* c : colliders) {
    if (PhysicsEntry* owner = ownerOf(c))
      owner->pending.push_back(c);
    else
      statics.push_back(c);
  }
  for (auto& e : entries) {
    if (!e->alive) continue;
    if (!e->body) {
      const bool keep = std::find(statics.begin(), statics.end(), e->colliders[0]) != statics.end();
      if (!keep) {
        dropObject(*e);
        e->alive = false;
        hasDead = true;
      } else {
        statics.erase(std::find(statics.begin(), statics.end(), e->colliders[0]));
        if (rebuildAll) buildEntry(*e);
      }
      continue;
    }
    if (rebuildAll || !e->built || e->pending != e->colliders) {
      e->colliders.swap(e->pending);
      buildEntry(*e);
    }
  }
  for (Collider* c : statics) {
    auto e = std::make_unique<PhysicsEntry>();
    e->node = &c->node();
    e->colliders.push_back(c);
    buildEntry(*e);
    entries.push_back(std::move(e));
  }
  rebuildAll = false;
}

void PhysicsWorld::Impl::collectContacts() {
  current.clear();
  const int n = dispatcher.getNumManifolds();
  for (int i = 0; i < n; ++i) {
    btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    const btManifoldPoint* found = nullptr;
    for (int j = 0; j < m->getNumContacts(); ++j) {
      const btManifoldPoint& pt = m->getContactPoint(j);
      if (pt.getDistance() <= kContactDistance) {
        found = &pt;
        break;
      }
    }
    if (!found) continue;
    auto* a = static_cast<PhysicsEntry*>(m->getBody0()->getUserPointer());
    auto* b = static_cast<PhysicsEntry*>(m->getBody1()->getUserPointer());
    if (!a || !b || a == b) continue;
    ContactPair p;
    p.point = bt::fromBt(found->getPositionWorldOnB());
    p.normal = bt::fromBt(found->m_normalWorldOnB);  // from b toward a
    if (std::less<const PhysicsEntry*>()(b, a)) {
      std::swap(a, b);
      p.point = bt::fromBt(found->getPositionWorldOnA());
      p.normal = -p.normal;
    }
    p.a = a;
    p.b = b;
    current.push_back(p);
  }
  std::sort(current.begin(), current.end(), pairLess);
  current.erase(std::unique(current.begin(), current.end(),
                            [](const ContactPair& x, const ContactPair& y) {
                              return x.a == y.a && x.b == y.b;
                            }),
                current.end());
  events.clear();
  for (ContactPair& p : current) {
    p.enter = !std::binary_search(previous.begin(), previous.end(), p, pairLess);
    events.push_back(p);
  }
  previous.swap(current);
}

PhysicsWorld::PhysicsWorld(Scene& scene) : scene_(scene), impl_(std::make_unique<Impl>()) {
  impl_->world.setGravity(bt::toBt(gravity_));
  scene_.addSystem(this);
}

PhysicsWorld::~PhysicsWorld() {
  scene_.removeSystem(this);
}

void PhysicsWorld::setGravity(const Vec3& g) {
  gravity_ = g;
  impl_->world.setGravity(bt::toBt(g));
}

void PhysicsWorld::addBody(RigidBody* body) {
  if (body->entry_) return;
  auto e = std::make_unique<PhysicsEntry>();
  e->body = body;
  e->node = &body->node();
  body->entry_ = e.get();
  impl_->entries.push_back(std::move(e));
  impl_->dirty = true;
}

void PhysicsWorld::removeBody(RigidBody* body) {
  PhysicsEntry* e = body->entry_;
  if (!e) return;
  // Keep the velocities on the component for a later re-enable.
  body->velocity_ = body->velocity();
  body->angularVelocity_ = body->angularVelocity();
  body->body_ = nullptr;
  body->entry_ = nullptr;
  impl_->dropObject(*e);
  e->alive = false;
  impl_->hasDead = true;
  impl_->dirty = true;  // its colliders may now stand alone as statics
}

void PhysicsWorld::colliderChanged(Collider* c, bool live) {
  Impl& im = *impl_;
  auto& v = im.colliders;
  auto it = std::find(v.begin(), v.end(), c);
  if (live) {
    if (it == v.end())
      v.push_back(c);
    else
      im.rebuildAll = true;  // same collider, new shape
  } else {
    if (it != v.end()) v.erase(it);
    // Entries must not outlive the collider: a new one may take its address,
    // and matching by pointer would keep the old shape. Its static entry dies
    // now; a body holding it rebuilds its compound.
    for (auto& e : im.entries) {
      if (!e->alive || std::find(e->colliders.begin(), e->colliders.end(), c) == e->colliders.end())
        continue;
      if (e->body) {
        e->built = false;
        continue;
      }
      im.dropObject(*e);
      e->alive = false;
      im.hasDead = true;
    }
  }
  im.dirty = true;
}

void PhysicsWorld::bodyFlagsChanged(RigidBody* body) {
  body->applyFactors();
}

void PhysicsWorld::reset() {
  struct Held {
    Node* a;
    Node* b;
    Vec3 point, normal;
  };
  std::vector<Held> held;
  for (const ContactPair& p : impl_->previous)
    if (p.a->alive && p.b->alive) held.push_back({p.a->node, p.b->node, p.point, p.normal});
  std::vector<RigidBody*> bodies;
  for (auto& e : impl_->entries) {
    if (!e->alive || !e->body) continue;
    RigidBody* rb = e->body;
    rb->velocity_ = rb->velocity();
    rb->angularVelocity_ = rb->angularVelocity();
    rb->body_ = nullptr;
    rb->entry_ = nullptr;
    bodies.push_back(rb);
  }
  std::vector<Collider*> colliders = impl_->colliders;
  impl_.reset();
  impl_ = std::make_unique<Impl>();
  impl_->world.setGravity(bt::toBt(gravity_));
  impl_->colliders = std::move(colliders);
  for (RigidBody* rb : bodies) addBody(rb);
  impl_->dirty = true;
  impl_->rebuild(false);
  auto entryOf = [this](const Node* n) -> PhysicsEntry* {
    for (auto& e : impl_->entries)
      if (e->alive && e->node == n) return e.get();
    return nullptr;
  };
  for (const Held& h : held) {
    ContactPair p;
    p.a = entryOf(h.a);
    p.b = entryOf(h.b);
    if (!p.a || !p.b) continue;
    p.point = h.point;
    p.normal = h.normal;
    if (std::less<const PhysicsEntry*>()(p.b, p.a)) {
      std::swap(p.a, p.b);
      p.normal = -p.normal;
    }
    impl_->previous.push_back(p);
  }
  std::sort(impl_->previous.begin(), impl_->previous.end(), pairLess);
}

int PhysicsWorld::bodyCount() const {
  int n = 0;
  for (auto& e : impl_->entries) n += e->alive && e->body && e->inWorld;
  return n;
}

int PhysicsWorld::staticCount() const {
  int n = 0;
  for (auto& e : impl_->entries) n += e->alive && !e->body && e->inWorld;
  return n;
}

int PhysicsWorld::contactPairCount() const {
  return static_cast<int>(impl_->previous.size());
}

void PhysicsWorld::fixedStep(float dt) {
  Impl& im = *impl_;
  im.rebuild(true);
  if (dt <= 0.0f) return;
  const btVector3 g = bt::toBt(gravity_);
  for (auto& e : im.entries) {
    if (!e->inWorld) continue;
    const btTransform t = nodePose(*e->node);
    e->object->setWorldTransform(t);
    if (e->body) {
      e->object->setInterpolationWorldTransform(t);
      e->object->setGravity(e->body->useGravity() ? g : btVector3(0, 0, 0));
    }
  }
  im.world.stepSimulation(dt, 0, dt);
  for (auto& e : im.entries) {
    if (!e->inWorld || !e->body) continue;
    const btTransform& t = e->object->getWorldTransform();
    e->node->setPosition(bt::fromBt(t.getOrigin()));
    e->node->setRotation(bt::fromBt(t.getRotation()));
  }
  im.collectContacts();
}

namespace {

void deliver(PhysicsEntry* self, PhysicsEntry* other, const Vec3& point, const Vec3& normal,
             bool enter) {
  if (!self->alive || !other->alive || !self->body) return;
  Collision c;
  c.otherBody = other->body;
  c.otherNode = other->node;
  c.point = point;
  c.normal = normal;
  Node* n = self->node;
  // By index: a handler may add components to its node.
  for (size_t k = 0; k < n->components().size(); ++k) {
    Component* comp = n->components()[k].get();
    if (enter)
      comp->onCollisionEnter(c);
    else
      comp->onCollisionStay(c);
  }
}

}  // namespace

void PhysicsWorld::afterFixedStep() {
  Impl& im = *impl_;
  for (size_t i = 0; i < im.events.size(); ++i) {
    const ContactPair p = im.events[i];
    deliver(p.a, p.b, p.point, p.normal, p.enter);
    deliver(p.b, p.a, p.point, -p.normal, p.enter);
  }
  im.events.clear();
}

bool PhysicsWorld::raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                           uint32_t layerMask, RayHit* hit) const {
  Impl& im = *impl_;
  im.rebuild(false);
  const float len = glm::length(direction);
  if (len < 1e-9f || maxDistance <= 0.0f) return false;
  // Static obstacles may have been moved by code since the last step.
  for (auto& e : im.entries) {
    if (!e->inWorld || e->body) continue;
    e->object->setWorldTransform(nodePose(*e->node));
    im.world.updateSingleAabb(e->object.get());
  }
  const Vec3 to = origin + direction / len * maxDistance;
  MaskedRay cb(bt::toBt(origin), bt::toBt(to), layerMask);
  im.world.rayTest(cb.m_rayFromWorld, cb.m_rayToWorld, cb);
  if (!cb.hasHit() || !cb.collider) return false;
  if (hit) {
    hit->point = bt::fromBt(cb.m_hitPointWorld);
    hit->normal = glm::normalize(bt::fromBt(cb.m_hitNormalWorld));
    hit->distance = cb.m_closestHitFraction * maxDistance;
    hit->node = &cb.collider->node();
    hit->body = cb.entry->body;
  }
  return true;
}

}  // namespace sh
