#pragma once
// Internal to platform/physics: the Bullet objects behind PhysicsWorld and the
// contact book-keeping.
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "platform/physics/PhysicsEntry.h"
#include "platform/physics/PhysicsWorld.h"

namespace sh {

// Two entries in contact, a < b by address; normal points from b toward a.
struct ContactPair {
  PhysicsEntry* a = nullptr;
  PhysicsEntry* b = nullptr;
  Vec3 point{0.0f};
  Vec3 normal{0.0f};
  bool enter = false;
};

struct PhysicsWorld::Impl {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  // A dynamic AABB tree: insertion, update and pair finding stay near
  // O(n log n), so the step cost grows about linearly with the ship count.
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};

  std::vector<std::unique_ptr<PhysicsEntry>> entries;  // bodies and statics
  std::vector<Collider*> colliders;                    // live colliders
  bool dirty = false;
  bool rebuildAll = false;
  bool hasDead = false;

  std::vector<ContactPair> current;   // pairs found after the last step
  std::vector<ContactPair> previous;  // the step before
  std::vector<ContactPair> events;    // waiting for afterFixedStep

  ~Impl();
  void rebuild(bool purge);
  void purgeDead();
  void buildEntry(PhysicsEntry& e);
  void dropObject(PhysicsEntry& e);
  PhysicsEntry* ownerOf(Collider* c) const;
  void collectContacts();
};

}  // namespace sh
