#pragma once
// Slot layouts of the model records: the float arrays through which a ship
// controller hands its state and helm to the manoeuvring model (inputState)
// and gets the rates back (outputState).

namespace sh::slots {

// inputState of the player ship controller ShipMMG, 16 floats.
enum Player : int {
  u = 0,                 // surge speed, model units (scene u / 7)
  v = 1,                 // sway speed at the centre of gravity, model units
  r = 2,                 // yaw rate, rad/s
  scale = 3,             // size factor of the ship type
  bowThrusterForce = 4,  // as the actual-thrust slider holds it
  ψ = 5,                 // heading, rad
  δ = 6,                 // actual rudder angle, rad
  npm = 7,               // revolutions of the single or port screw
  X_T = 8,               // external longitudinal force (stern tug)
  d = 9,                 // draught at scale 1
  D_p = 10,              // propeller diameter at scale 1
  A_R = 11,              // rudder area at scale 1
  C_b = 12,              // block coefficient
  B = 13,                // beam at scale 1
  npm2 = 14,             // revolutions of the starboard screw
  y_P = 15,              // twin-screw moment arm; 0 marks a single-screw ship
};
constexpr int kPlayerInput = 16;

// outputState, 9 floats: rates per second of model time, then the drift angle.
enum Output : int {
  du = 0,
  dv = 1,
  dr = 2,
  dx = 3,
  dy = 4,
  dψ = 5,
  dδ = 6,
  dnpm = 7,
  β = 8,  // drift angle at midship, rad (not a rate)
};
constexpr int kOutput = 9;

// The 9-slot input layout of ShipMMGNPC and ShipMMG1 and the 8-slot layout of
// the bench controllers share these indices (x, y are not read by the model).
enum Short : int {
  su = 0,
  sv = 1,
  sr = 2,
  sx = 3,
  sy = 4,
  sψ = 5,
  sδ = 6,
  snpm = 7,
};
constexpr int kNpcInput = 9;
constexpr int kBench = 8;
constexpr int kFixedInput = 54;

}  // namespace sh::slots
