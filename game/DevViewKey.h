#pragma once
// F3 switches the development view (platform/render/DebugDraw.h) on and off:
// our developers' scene aids such as the current arrows. Off in play unless
// the game was started with --dev.
#include "platform/core/Component.h"

namespace sh {

class DevViewKey : public Component {
 public:
  void update() override;
};

}  // namespace sh
