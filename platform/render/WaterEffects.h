#pragma once
// The sea's dynamic effects: whitecaps on the crests (the water material's
// "_Foam" strength) and the foam and spray of every particle emitter marked
// as a sea effect (ParticleEmitter::seaEffect: the ships' bow and stern wash).
// Drawn while a node with this component is active and the component
// enabled; hiding the node turns them off.
#include "platform/core/Component.h"

namespace sh {

class WaterEffects : public Component {};

}  // namespace sh
