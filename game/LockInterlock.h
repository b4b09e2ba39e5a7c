#pragma once
// The lock's interlock: one toggle of a gate G whose partner (the other gate
// of its pair) is P. A gate that started moving less than 0.1 s ago (t above
// 0.9) ignores the toggle; otherwise its mover is armed for a fresh second.
// An open or opening gate is sent to `closed` (never refused); a closed or
// closing one is sent to `open` only while P's light shows exactly P's red
// (the squared difference of the four channels below 1e-10): then its light
// turns orange. A refused opening leaves the light alone and the armed mover
// settles the gate where it is going, then shows red.
//
// A missing gate (null) ignores toggles; a missing partner holds nothing
// closed, so it does not hold the gate either. False only for an opening the
// partner refused (the player is told why).
namespace sh {

class movesluis;

bool toggleGate(movesluis* gate, const movesluis* partner, float closed, float open);

// Whether a gate's light shows its own red, as the interlock reads it.
bool showsRed(const movesluis& gate);

}  // namespace sh
