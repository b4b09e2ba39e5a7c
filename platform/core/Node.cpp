#include "platform/core/Node.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Scene.h"

namespace sh {

Node::Node(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}
Node::~Node() = default;

bool Node::activeInHierarchy() const {
  for (const Node* n = this; n; n = n->parent_)
    if (!n->active_) return false;
  return true;
}

void Node::setActive(bool active) {
  if (active_ == active) return;
  const bool was = activeInHierarchy();
  active_ = active;
  if (was != activeInHierarchy()) scene_->nodeActivityChanged(*this);
}

Node* Node::root() {
  Node* n = this;
  while (n->parent_) n = n->parent_;
  return n;
}

void Node::setParent(Node* parent, bool keepWorld) {
  if (parent == parent_) return;
  for (Node* p = parent; p; p = p->parent_)
    if (p == this) return;  // would make a cycle
  const Vec3 wp = position();
  const Quat wr = rotation();
  const bool wasActive = activeInHierarchy();
  auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = parent;
  (parent_ ? parent_->children_ : scene_->roots_).push_back(this);
  markDirty();
  if (keepWorld) {
    setPosition(wp);
    setRotation(wr);
  }
  if (wasActive != activeInHierarchy()) scene_->nodeActivityChanged(*this);
}

Node* Node::child(std::string_view name) const {
  for (Node* c : children_)
    if (c->name_ == name) return c;
  return nullptr;
}

Node* Node::findDescendant(std::string_view name) const {
  for (Node* c : children_) {
    if (c->name_ == name) return c;
    if (Node* d = c->findDescendant(name)) return d;
  }
  return nullptr;
}

void Node::forEachDescendant(const std::function<void(Node&)>& fn) const {
  for (Node* c : children_) {
    fn(*c);
    c->forEachDescendant(fn);
  }
}

void Node::markDirty() {
  // Invariant: a dirty node's descendants are dirty too, so we can stop early.
  if (worldDirty_) return;
  worldDirty_ = true;
  for (Node* c : children_) c->markDirty();
}

void Node::setLocalPosition(const Vec3& p) {
  localPosition_ = p;
  worldDirty_ = false;  // force the walk even if already dirty
  markDirty();
}
void Node::setLocalRotation(const Quat& q) {
  localRotation_ = glm::normalize(q);
  worldDirty_ = false;
  markDirty();
}
void Node::restoreLocalPose(const Vec3& p, const Quat& q) {
  localPosition_ = p;
  localRotation_ = q;
  worldDirty_ = false;
  markDirty();
}
void Node::setLocalScale(const Vec3& s) {
  localScale_ = s;
  worldDirty_ = false;
  markDirty();
}

const glm::mat4& Node::localToWorld() const {
  if (worldDirty_) {
    glm::mat4 local = glm::mat4_cast(localRotation_);
    local[0] *= localScale_.x;
    local[1] *= localScale_.y;
    local[2] *= localScale_.z;
    local[3] = Vec4(localPosition_, 1.0f);
    if (parent_) {
      localToWorld_ = parent_->localToWorld() * local;
      worldRotation_ = glm::normalize(parent_->rotation() * localRotation_);
    } else {
      localToWorld_ = local;
      worldRotation_ = localRotation_;
    }
    worldDirty_ = false;
  }
  return localToWorld_;
}

Vec3 Node::position() const {
  return Vec3(localToWorld()[3]);
}

void Node::setPosition(const Vec3& p) {
  if (parent_)
    setLocalPosition(Vec3(glm::inverse(parent_->localToWorld()) * Vec4(p, 1.0f)));
  else
    setLocalPosition(p);
}

Quat Node::rotation() const {
  localToWorld();
  return worldRotation_;
}

void Node::setRotation(const Quat& q) {
  if (parent_)
    setLocalRotation(glm::inverse(parent_->rotation()) * q);
  else
    setLocalRotation(q);
}

void Node::translateSelf(const Vec3& offset) {
  setPosition(position() + rotation() * offset);
}

void Node::rotateSelf(const Vec3& eulerDeg) {
  setLocalRotation(localRotation_ * quatFromEuler(eulerDeg));
}

void Node::lookAt(const Vec3& target, const Vec3& worldUp) {
  const Vec3 d = target - position();
  if (glm::length(d) < 1e-6f) return;
  setRotation(lookRotation(d, worldUp));
}

}  // namespace sh
