#pragma once
// The words and the figure for a tide setting, as the sea-conditions panel
// labels its current slider: a negative setting is a flood, anything else an
// ebb, and the figure is |setting| × 0.9 / 1.852 knots. Everything that names
// a tide to the player (the panel, an exercise's briefing) uses this one text.
#include <string>

namespace sh {

std::string tideLabel(float setting);  // "Flood / 1.0 kts", "Ebb / 0.7 kts"

}  // namespace sh
