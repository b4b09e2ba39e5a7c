#pragma once
// The tips that the interstitial cards show between scenarios.
#include <span>

#include "platform/services/TipCards.h"

namespace sh {

std::span<const TipText> shipHandlingTips();

}  // namespace sh
