#include "game/TideLabel.h"

#include <cmath>

#include "platform/text/NumberFormat.h"

namespace sh {

std::string tideLabel(float setting) {
  return std::string(setting < 0.0f ? "Flood / " : "Ebb / ") +
         NumberFormat::format(std::fabs(setting) * 0.9f / 1.852f, "0.0") + " kts";
}

}  // namespace sh
