#pragma once
// Base of every behaviour component. The scene calls the hooks:
//   awake        once, when the component is added
//   onEnable     when it becomes enabled on an active node (also right after awake)
//   start        once, before its first frame (at the start of the next frame)
//   fixedUpdate  every fixed step while active and enabled
//   update, lateUpdate  every frame while active and enabled
//   onDisable    when it stops being enabled or its node goes inactive
//   onDestroy    when it or its node is destroyed
//   onCollisionEnter / onCollisionStay  after each physics step, on the node of a body
//   onApplicationQuit  once, when the program is about to quit (window closed or a
//                      quit asked for), before anything is torn down
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Node.h"

namespace sh {

class Scene;
class RigidBody;
class Collider;

// What a contact callback receives: the other body (may be null for a static
// collider) and the other collider's node.
struct Collision {
  RigidBody* otherBody = nullptr;
  Node* otherNode = nullptr;
  Vec3 point{0.0f};
  Vec3 normal{0.0f};
};

class Component {
 public:
  virtual ~Component() = default;
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void fixedUpdate() {}
  virtual void update() {}
  virtual void lateUpdate() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onCollisionEnter(const Collision&) {}
  virtual void onCollisionStay(const Collision&) {}
  virtual void onApplicationQuit() {}

  Node& node() const { return *node_; }
  Scene& scene() const { return node_->scene(); }

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Enabled and on a node that is active in the hierarchy.
  bool isActiveAndEnabled() const { return enabled_ && node_->activeInHierarchy(); }
  bool started() const { return started_; }

  // A component of type T on the same node.
  template <class T>
  T* getComponent() const {
    return node_->getComponent<T>();
  }

 private:
  friend class Scene;
  friend class Node;
  Node* node_ = nullptr;
  bool enabled_ = true;
  bool started_ = false;
  bool awoken_ = false;
  bool live_ = false;  // onEnable ran without a matching onDisable
  bool destroyed_ = false;
};

}  // namespace sh
