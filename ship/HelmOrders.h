#pragma once
// The helm orders of the player ship as plain data: where the rudder, each
// screw's telegraph and the bow thruster are ordered. This is the one place an
// order lives. Step buttons, keys, autopilots and scripted starts change it;
// the order sliders and their labels only show it (ShipMMG refreshes them once
// per frame), and a drag on a slider writes its value back here.
//
// The telegraph tables are pure functions of an order and its range, so the
// stops can be checked without any widget.

namespace sh {

// The span an order may take. An order given from a control is clamped into
// [min, max] and rounded to a whole number (halves to the even neighbour), as
// a lever with whole-number stops would land.
struct OrderRange {
  float min = 0.0f;
  float max = 0.0f;
  float take(float v) const;
  bool operator==(const OrderRange&) const = default;
};

struct HelmOrders {
  float rudder = 0.0f;           // degrees, positive to starboard
  float engine = 0.0f;           // the single screw, revolutions; positive ahead
  float enginePort = 0.0f;       // the twin-screw ship's port screw
  float engineStarboard = 0.0f;  // and her starboard screw
  float thruster = 0.0f;         // bow-thruster force; positive turns the bow to starboard
};

// The orders' ranges: the rudder and the twin screws are fixed by the scene,
// the single screw and the thruster by the ship type.
struct HelmRanges {
  OrderRange rudder{-40.0f, 40.0f};
  OrderRange engine{-75.0f, 75.0f};
  OrderRange twin{-75.0f, 75.0f};  // each of the two screws
  OrderRange thruster{-200.0f, 200.0f};
};

// One step of the engine telegraph from order v, up (dir > 0) or down: the
// nine stops m, m/2, m/3, m/5, 0, M/5, M/3, M/2, M of the range [m, M]. An
// order between stops goes to the next stop in that direction; at an end it
// stays. The stop is returned taken into the range.
float nextEngineStop(float v, OrderRange range, int dir);

// One 10° step of the rudder from v (degrees) toward starboard (dir > 0) or
// port, within ±40°; an angle between multiples of 10 goes to the next
// multiple in that direction.
float nextRudderStop(float v, int dir);

// One step of the bow thruster from v toward starboard (dir > 0) or port: the
// seven stops m, 2m/3, m/3, 0, M/3, 2M/3, M of the range [m, M].
float nextThrusterStop(float v, OrderRange range, int dir);

}  // namespace sh
