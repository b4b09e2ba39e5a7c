#pragma once
// A weak reference to a node: get() is the node while it lives and null once
// the scene has destroyed it. For references that the scene may outlive the
// target of (waypoints, followed objects). Copying and reading allocate
// nothing; checking costs one atomic load.
#include <memory>

#include "platform/core/Node.h"

namespace sh {

class NodeRef {
 public:
  NodeRef() = default;
  NodeRef(Node* n)  // NOLINT: implicit, so routes can be written as {a, b, c}
      : node_(n), token_(n ? n->lifetime() : std::weak_ptr<const int>()) {}

  Node* get() const { return node_ && !token_.expired() ? node_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const NodeRef& o) const { return get() == o.get(); }

 private:
  Node* node_ = nullptr;
  std::weak_ptr<const int> token_;
};

}  // namespace sh
