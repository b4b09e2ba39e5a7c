#include "platform/core/Scene.h"

#include <algorithm>

#include "platform/input/Input.h"

namespace sh {

Scene::Scene() : input_(std::make_unique<Input>()) {}

Scene::~Scene() {
  // Tear down in reverse creation order so that late components go first.
  for (auto it = components_.rbegin(); it != components_.rend(); ++it) {
    Component* c = *it;
    if (c->destroyed_) continue;
    if (c->live_) {
      c->live_ = false;
      c->onDisable();
    }
    c->destroyed_ = true;
    c->onDestroy();
  }
  components_.clear();
  roots_.clear();
  nodes_.clear();
  physics_.reset();
}

Input& Scene::input() {
  return *input_;
}
const Input& Scene::input() const {
  return *input_;
}

Node* Scene::createNode(std::string name, Node* parent) {
  nodes_.push_back(std::make_unique<Node>(*this, std::move(name)));
  Node* n = nodes_.back().get();
  if (parent) {
    n->parent_ = parent;
    parent->children_.push_back(n);
  } else {
    roots_.push_back(n);
  }
  return n;
}

void Scene::destroy(Node* node) {
  if (!node || node->destroying_) return;
  if (std::find(pendingDestroy_.begin(), pendingDestroy_.end(), node) == pendingDestroy_.end())
    pendingDestroy_.push_back(node);
}

Node* Scene::find(std::string_view name) const {
  for (Node* r : roots_) {
    if (r->name() == name) return r;
    if (Node* d = r->findDescendant(name)) return d;
  }
  return nullptr;
}

void Scene::attach(Node* node, std::unique_ptr<Component> owned) {
  Component* c = owned.get();
  c->node_ = node;
  node->components_.push_back(std::move(owned));
  components_.push_back(c);
  c->awoken_ = true;
  c->awake();
  componentActivityChanged(*c);
}

void Scene::componentActivityChanged(Component& c) {
  if (c.destroyed_) return;
  const bool shouldLive = c.enabled_ && c.node_->activeInHierarchy();
  if (shouldLive && !c.live_) {
    c.live_ = true;
    if (!c.started_) startDue_ = true;
    c.onEnable();
  } else if (!shouldLive && c.live_) {
    c.live_ = false;
    c.onDisable();
  }
}

void Scene::nodeActivityChanged(Node& n) {
  // Index loops: an onEnable/onDisable may add components or child nodes.
  for (size_t i = 0; i < n.components_.size(); ++i) componentActivityChanged(*n.components_[i]);
  for (size_t i = 0; i < n.children_.size(); ++i) nodeActivityChanged(*n.children_[i]);
}

void Scene::removeSystem(SceneSystem* system) {
  systems_.erase(std::remove(systems_.begin(), systems_.end(), system), systems_.end());
}

template <class Fn>
void Scene::forEachLive(Fn fn) {
  // Index loop with a size snapshot: components added meanwhile wait for the next pass.
  const size_t n = components_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (c->destroyed_ || !c->live_) continue;
    fn(*c);
  }
}

void Scene::startPending() {
  // Only a component that went live since the last pass can be waiting.
  if (!startDue_) return;
  startDue_ = false;
  forEachLive([](Component& c) {
    if (!c.started_) {
      c.started_ = true;
      c.start();
    }
  });
}

void Scene::startNow(Component& c) {
  if (c.started_ || c.destroyed_) return;
  c.started_ = true;
  c.start();
}

void Scene::runFixedUpdate() {
  forEachLive([](Component& c) {
    if (c.started_ && c.live_) c.fixedUpdate();
  });
}

void Scene::runUpdate() {
  forEachLive([](Component& c) {
    if (c.started_ && c.live_) c.update();
  });
}

void Scene::runApplicationQuit() {
  forEachLive([](Component& c) { c.onApplicationQuit(); });
}

void Scene::runLateUpdate() {
  forEachLive([](Component& c) {
    if (c.started_ && c.live_) c.lateUpdate();
  });
}

void Scene::runSystemsBeforeFixed(float dt) {
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->beforeFixedStep(dt);
}
void Scene::runSystemsFixed(float dt) {
  for (SceneSystem* s : systems_) s->fixedStep(dt);
}
void Scene::runSystemsAfterFixed() {
  for (SceneSystem* s : systems_) s->afterFixedStep();
}
void Scene::runSystemsLate(float dt) {
  for (SceneSystem* s : systems_) s->lateFrame(dt);
}

// Flags a subtree as going, so that destroy() calls made from the callbacks
// below ignore it, and takes it off the pending list.
void Scene::markDestroying(Node* node) {
  node->destroying_ = true;
  pendingDestroy_.erase(std::remove(pendingDestroy_.begin(), pendingDestroy_.end(), node),
                        pendingDestroy_.end());
  for (size_t i = 0; i < node->children_.size(); ++i) markDestroying(node->children_[i]);
}

// onDisable (where live) and onDestroy for every component of the subtree,
// parents before children, while every node of it is still alive: a parent's
// onDestroy may still read the children it built. Index loops, because the
// callbacks may add components or nodes.
void Scene::notifyDestroyed(Node* node) {
  for (size_t i = 0; i < node->components_.size(); ++i) {
    Component* c = node->components_[i].get();
    if (c->destroyed_) continue;
    if (c->live_) {
      c->live_ = false;
      c->onDisable();
    }
    c->destroyed_ = true;
    c->onDestroy();
  }
  for (size_t i = 0; i < node->children_.size(); ++i) {
    Node* ch = node->children_[i];
    ch->destroying_ = true;
    notifyDestroyed(ch);
  }
}

// Frees a subtree whose components have all been told.
void Scene::freeSubtree(Node* node) {
  while (!node->children_.empty()) freeSubtree(node->children_.back());
  for (auto& c : node->components_)
    components_.erase(std::remove(components_.begin(), components_.end(), c.get()),
                      components_.end());
  auto& siblings = node->parent_ ? node->parent_->children_ : roots_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), node), siblings.end());
  if (mainCamera_ == node) mainCamera_ = nullptr;
  nodes_.erase(std::remove_if(nodes_.begin(), nodes_.end(),
                              [node](const std::unique_ptr<Node>& p) { return p.get() == node; }),
               nodes_.end());
}

void Scene::destroyNow(Node* node) {
  markDestroying(node);
  notifyDestroyed(node);
  freeSubtree(node);
}

void Scene::flushDestroyed() {
  while (!pendingDestroy_.empty()) {
    Node* n = pendingDestroy_.back();
    pendingDestroy_.pop_back();
    // A node whose ancestor is also pending goes with the ancestor.
    bool underPending = false;
    for (Node* p = n->parent_; p && !underPending; p = p->parent_)
      underPending =
          std::find(pendingDestroy_.begin(), pendingDestroy_.end(), p) != pendingDestroy_.end();
    if (!underPending) destroyNow(n);
  }
}

}  // namespace sh
