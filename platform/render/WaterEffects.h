#pragma once
// The sea's dynamic effects (whitecaps on the crests): drawn while a node
// with this component is active and the component enabled, with the water
// material's "_Foam" strength. Hiding the node turns them off.
#include "platform/core/Component.h"

namespace sh {

class WaterEffects : public Component {};

}  // namespace sh
