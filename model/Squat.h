#pragma once
// Squat and bank effect: what the bottom and the sides of a waterway do to a
// ship beyond her hull derivatives (model/Shallow.h). Plain functions of
// dimensional quantities in one consistent frame: metres, knots where the
// formula is in knots, newtons from a density in kg/m³.

namespace sh::mmg {

// Barrass (2004, "Ship Squat and Interaction"; also Barrass, "Ship Design
// and Performance for Masters and Mates", 2004): the greatest squat
//   δ_max = C_b · S^0.81 · V_k^2.08 / 20   (metres, V_k in knots)
// with the blockage S = B·T / (W·h) of the ship's midship section in the
// waterway's section. In open water the waterway's width is Barrass's width
// of influence F_B = (7.7 + 20·(1 − C_b)²)·B; in a channel or a lock the
// narrower of that and the real width.
struct SquatInput {
  float C_b = 0.8f;
  float B = 50.0f;   // beam, m
  float T = 15.0f;   // draught, m
  float h = 18.0f;   // depth of water, m
  float W = 0.0f;    // width of the waterway, m; 0 or more than F_B: open water
  float V_k = 0.0f;  // speed through the water, knots (either sign)
};
float barrassWidthOfInfluence(float C_b, float B);
float barrassBlockage(const SquatInput& in);
float barrassSquat(const SquatInput& in);

// Where the squat goes: Barrass finds full-bodied ships (C_b above 0.7)
// trimming by the head, fine ones by the stern, and ships near 0.7 sinking
// bodily. Here the end that squats takes δ_max and the other end a half of it
// at C_b 0.8 or beyond (0.6 or below for the stern), linearly between, so that
// at 0.7 both ends sink 0.75·δ_max.
struct Sinkage {
  float bow = 0.0f, stern = 0.0f;  // m, down
};
Sinkage squatAtEnds(float C_b, float δ_max);

// Bank effect: the sway force and yaw moment of the asymmetric flow between a
// ship and the banks on either side. The form follows the ship-bank
// interaction model of Lataire, Vantorre and Eloot (Ghent University and
// Flanders Hydraulics Research; Lataire & Vantorre 2008, "Ship-bank
// interaction induced by irregular bank geometries", 27th ONR Symposium;
// Lataire, Vantorre & Eloot 2012, J. Ship Res.): the force is ½ρ·V²·L·T times
// a coefficient that grows with the asymmetry of the inverse distances to the
// banks, y_b = B/2·(1/d_starboard − 1/d_port), and with the squeezed
// under-keel flow, through the factor (1 + T/(h − T)) of the clearance. The
// attraction pulls the ship toward the near bank at midship and more so at
// her stern, so the yaw moment turns the bow away from it:
//   Y = ½ρV²LT · χ_Y · y_b · (1 + κ_h·T/(h − T))
//   N = −½ρV²L²T · χ_N · y_b · (1 + κ_h·T/(h − T))
// The coefficients χ_Y = 0.01, χ_N = 0.003 and κ_h = 0.3 are ours, not
// their tables': with them a ship half a beam off a vertical bank at h/T 1.2
// feels about half the sway force of her rudder hard over, the check helm
// that captive tests near a bank find in such water (Yasukawa 2019, Ocean
// Eng. 188, 106149: at h/d 1.2 a car carrier needs 35° of helm at a
// centre-line distance of 0.27 L). The clearance factor is capped at
// h/T = 1.05. Signs as the model's: Y to starboard, N
// turning the bow to starboard, d_port and d_starboard measured from the
// ship's side to each bank (> 0; infinity for no bank).
struct BankInput {
  float ρ = 1025.0f;
  float L = 300.0f, B = 50.0f, T = 15.0f, h = 18.0f;
  float V = 0.0f;  // speed through the water, m/s
  float portDistance = 0.0f, starboardDistance = 0.0f;
};
struct BankForce {
  float Y = 0.0f, N = 0.0f;
};
BankForce bankEffect(const BankInput& in);

}  // namespace sh::mmg
