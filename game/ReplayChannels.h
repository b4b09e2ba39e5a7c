#pragma once
// The orders a replay records, where they reach the simulation: what the
// player ship, the stern tug, the lock gates and the clock hold at the start
// of a fixed step. Frame-driven things that feed the fixed step (the gates
// ease per frame, a sinking wreck steers the world's gravity per frame) are
// orders too, since a replay runs other frames than the run it repeats;
// so are the settings that act on the simulation while the game is paused.
#include <array>
#include <cstdint>

namespace sh {

class SimState;

enum ReplayChannel : uint8_t {
  kRudderOrder = 0,  // rad, the player's targetRudderAngle
  kEngineOrder,      // targetRpm
  kPortEngineOrder,  // targetRpmBB
  kStbdEngineOrder,  // targetRpmSB
  kThrusterOrder,    // targetbt
  kTimeScale,
  kTugOn,     // 1: the stern tug's node active and its controller enabled
  kTugSpeed,  // its targetSpeed
  kGravity,   // the world's gravity, Y
  kTraffic,   // 1: the other ships shown (the settings' NPC SHIPS)
  kTide,      // the current field's setting and the sea state (the sea
  kSeaState,  // conditions sliders act at once, between steps)
  kGateBase,  // then two per lock gate: its target and its node's local Z
};
inline constexpr int kMaxGates = 8;
inline constexpr int kReplayChannels = kGateBase + 2 * kMaxGates;

using ReplayValues = std::array<float, kReplayChannels>;

// The channels' values now; unused ones (no tug, fewer gates) read 0.
void readChannels(const SimState& state, ReplayValues& out);
// Gives the simulation the values (channels that have nothing to feed are skipped).
void writeChannels(const SimState& state, const ReplayValues& in);

}  // namespace sh
