#pragma once
// A named node of the scene graph: a transform with a parent, children and
// components. Nodes are owned by their Scene; pointers stay valid until the
// node is destroyed (Scene::destroy), which happens only between frames.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace sh {

class Component;
class Scene;

class Node {
 public:
  Node(Scene& scene, std::string name);
  ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  Scene& scene() const { return *scene_; }
  // A token that expires when the node is destroyed (see NodeRef).
  std::weak_ptr<const int> lifetime() const { return lifetime_; }
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  // Physics layer (0 "Default"), see platform/physics/Layers.h.
  int layer() const { return layer_; }
  void setLayer(int layer) { layer_ = layer; }

  // Activation: a node takes part in frames only while it and all its
  // ancestors are active. Changing it runs onEnable/onDisable of the
  // enabled components below it.
  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void setActive(bool active);

  // Hierarchy. setParent keeps the world pose unless keepWorld is false.
  Node* parent() const { return parent_; }
  void setParent(Node* parent, bool keepWorld = true);
  const std::vector<Node*>& children() const { return children_; }
  Node* root();
  // Direct child with exactly this name, or null.
  Node* child(std::string_view name) const;
  // First node of the subtree (depth first, this node excluded) with this name.
  Node* findDescendant(std::string_view name) const;
  // Visits every node below this one, depth first, parents before children.
  void forEachDescendant(const std::function<void(Node&)>& fn) const;

  // Local pose, relative to the parent.
  const Vec3& localPosition() const { return localPosition_; }
  void setLocalPosition(const Vec3& p);
  const Quat& localRotation() const { return localRotation_; }
  void setLocalRotation(const Quat& q);
  // The local pose exactly as given, the rotation not normalised again (a
  // saved pose put back bit for bit).
  void restoreLocalPose(const Vec3& p, const Quat& q);
  const Vec3& localScale() const { return localScale_; }
  void setLocalScale(const Vec3& s);
  Vec3 localEulerAngles() const { return eulerFromQuat(localRotation_); }
  void setLocalEulerAngles(const Vec3& deg) { setLocalRotation(quatFromEuler(deg)); }

  // World pose.
  Vec3 position() const;
  void setPosition(const Vec3& p);
  Quat rotation() const;
  void setRotation(const Quat& q);
  Vec3 eulerAngles() const { return eulerFromQuat(rotation()); }
  void setEulerAngles(const Vec3& deg) { setRotation(quatFromEuler(deg)); }
  const glm::mat4& localToWorld() const;

  Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
  Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
  Vec3 up() const { return rotation() * Vec3(0, 1, 0); }

  // Moves along the node's own axes (a local offset turned by the world rotation).
  void translateSelf(const Vec3& offset);
  // Turns about the node's own axes by Euler angles in degrees (rotation on the right).
  void rotateSelf(const Vec3& eulerDeg);
  // Turns the node so that its forward axis points at the target, world up kept up.
  void lookAt(const Vec3& target, const Vec3& worldUp = Vec3(0, 1, 0));

  // Components on this node, in the order they were added.
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  template <class T>
  T* getComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  // All components of type T on this node and its descendants.
  template <class T>
  void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    collect<T>(*this, out, includeInactive);
  }

 private:
  friend class Scene;
  template <class T>
  static void collect(const Node& n, std::vector<T*>& out, bool includeInactive) {
    if (!includeInactive && !n.activeSelf()) return;
    for (auto& c : n.components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (Node* ch : n.children_) collect<T>(*ch, out, includeInactive);
  }
  void markDirty();
  void propagateActive(bool wasActive);

  Scene* scene_;
  std::shared_ptr<const int> lifetime_ = std::make_shared<const int>(0);
  std::string name_;
  bool active_ = true;
  bool destroying_ = false;  // Scene::destroyNow has begun on this node
  int layer_ = 0;
  Node* parent_ = nullptr;
  std::vector<Node*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 localPosition_{0.0f};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1.0f};
  mutable bool worldDirty_ = true;
  mutable glm::mat4 localToWorld_{1.0f};
  mutable Quat worldRotation_{1, 0, 0, 0};
};

}  // namespace sh
