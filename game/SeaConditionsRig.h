#pragma once
// The restart page's tide and sea-state sliders and their labels.
namespace sh {

class Slider;
class Text;

struct SeaConditionsRig {
  Slider* current = nullptr;  // the tide: negative flood, positive ebb
  Slider* seastate = nullptr;
  Text* currenttext = nullptr;   // "Flood / 1.0 kts", "Ebb / 0.0 kts"
  Text* seastatetext = nullptr;  // the sea state as a plain number
};

}  // namespace sh
