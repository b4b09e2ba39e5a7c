#pragma once
// The tips that the interstitial cards show between scenarios.
#include <span>
#include <string_view>

namespace sh {

struct ShipHandlingTip {
  std::string_view topic;
  std::string_view text;
};

std::span<const ShipHandlingTip> shipHandlingTips();

}  // namespace sh
