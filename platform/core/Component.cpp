#include "platform/core/Component.h"

#include "platform/core/Scene.h"

namespace sh {

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (node_) node_->scene().componentActivityChanged(*this);
}

}  // namespace sh
