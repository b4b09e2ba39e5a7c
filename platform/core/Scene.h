#pragma once
// The scene: owns every node and component, runs their lifecycle, and holds
// the per-scene services (time, physics, input, the main camera).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Node.h"
#include "platform/core/Time.h"

namespace sh {

class PhysicsWorld;
class Input;

// Something that runs inside the frame besides the components: the physics
// world, the renderer's particle simulation, the audio mixer.
class SceneSystem {
 public:
  virtual ~SceneSystem() = default;
  // Before every component's fixedUpdate, once per fixed step (dt = fixed step
  // length): what feeds the step from outside it (a replay's orders).
  virtual void beforeFixedStep(float /*dt*/) {}
  // After every component's fixedUpdate, once per fixed step (dt = fixed step length).
  virtual void fixedStep(float /*dt*/) {}
  // After the fixed steps: deliver the contact callbacks of the step(s).
  virtual void afterFixedStep() {}
  // Once per frame, after lateUpdate.
  virtual void lateFrame(float /*dt*/) {}
};

class Scene {
 public:
  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  PhysicsWorld& physics();
  Input& input();
  const Input& input() const;

  Node* createNode(std::string name, Node* parent = nullptr);
  // Destroys the node, its subtree and their components at the end of the frame.
  void destroy(Node* node);
  const std::vector<Node*>& roots() const { return roots_; }
  // First root (or descendant of a root) with this exact name, depth first.
  Node* find(std::string_view name) const;

  // Adds a component: awake runs at once, then onEnable if the node is active.
  template <class T, class... Args>
  T* addComponent(Node* node, Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    attach(node, std::move(owned));
    return raw;
  }

  // First component of a type, in creation order. Inactive ones only when asked.
  template <class T>
  T* findFirst(bool includeInactive = false) const {
    for (Component* c : components_) {
      if (c->destroyed_) continue;
      if (!includeInactive && !c->node().activeInHierarchy()) continue;
      if (auto* t = dynamic_cast<T*>(c)) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> findAll(bool includeInactive = false) const {
    std::vector<T*> out;
    for (Component* c : components_) {
      if (c->destroyed_) continue;
      if (!includeInactive && !c->node().activeInHierarchy()) continue;
      if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    }
    return out;
  }

  // The camera that renders the scene and that the orbit camera moves.
  Node* mainCamera() const { return mainCamera_; }
  void setMainCamera(Node* n) { mainCamera_ = n; }

  // Frame-rate target; -1 asks for the platform default.
  int targetFrameRate() const { return targetFrameRate_; }
  void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }

  void addSystem(SceneSystem* system) { systems_.push_back(system); }
  void removeSystem(SceneSystem* system);

  // Runs a component's start now if it has not run, whether or not its node
  // is active (a saved state that has every component started).
  void startNow(Component& c);

  // Lifecycle drivers, called by the FrameLoop in its order.
  void startPending();
  void runSystemsBeforeFixed(float dt);
  void runFixedUpdate();
  void runSystemsFixed(float dt);
  void runSystemsAfterFixed();
  void runUpdate();
  void runLateUpdate();
  void runSystemsLate(float dt);
  void flushDestroyed();

  // Quitting: a component asks for it (the window's frame loop ends at the
  // next poll); the runner tells every component before tearing down.
  void requestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  void runApplicationQuit();

  // Called by Node and Component when their effective activity changes.
  void componentActivityChanged(Component& c);
  void nodeActivityChanged(Node& n);

 private:
  friend class Node;
  void attach(Node* node, std::unique_ptr<Component> c);
  void destroyNow(Node* node);
  void markDestroying(Node* node);
  void notifyDestroyed(Node* node);
  void freeSubtree(Node* node);
  template <class Fn>
  void forEachLive(Fn fn);

  Time time_;
  std::vector<std::unique_ptr<Node>> nodes_;
  std::vector<Node*> roots_;
  std::vector<Component*> components_;  // creation order
  std::vector<Node*> pendingDestroy_;
  std::vector<SceneSystem*> systems_;
  // The physics world, made on the first physics() call (that accessor lives
  // with the physics, platform/physics/ScenePhysics.cpp, which the core does
  // not include); torn down last, after every component.
  std::unique_ptr<SceneSystem> physics_;
  std::unique_ptr<Input> input_;
  Node* mainCamera_ = nullptr;
  int targetFrameRate_ = -1;
  bool iterating_ = false;
  bool startDue_ = false;  // a live component may be waiting for its start
  bool quitRequested_ = false;
};

}  // namespace sh
