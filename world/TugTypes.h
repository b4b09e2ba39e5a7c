#pragma once
// Harbour tug types as data. Every figure is in the player's frame
// (game/PlayerUnits.h: full-size metres, seconds on the "1X" clock); the tug
// converts them into the scene's when it starts.
#include <span>
#include <string_view>

namespace sh {

struct TugType {
  std::string_view key;
  std::string_view name;  // as the TUGS panel shows it
  float bollardPull;      // tonnes-force at full power, pulling or pushing
  float timeConstant;     // s: the force follows its order as 1 − e^(−t/τ)
  float repositionSpeed;  // m/s relative to the ship, moving between stations
  float length, beam;     // m, of the boat as drawn
  float lineLength;       // m of towline from the ship's fairlead to the tug, pulling
};

std::span<const TugType> tugTypes();
const TugType* findTugType(std::string_view key);

}  // namespace sh
