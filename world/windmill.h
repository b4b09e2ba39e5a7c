#pragma once
// Turns a windmill's blades about their own X axis by 10 × the time scale
// degrees each fixed step: with the step at time scale / 50 that is 500° per
// second of simulated time at any time scale, and nothing while paused.
#include "platform/core/Component.h"

namespace sh {

class windmill : public Component {
 public:
  Node* blades = nullptr;

  void fixedUpdate() override;
};

}  // namespace sh
