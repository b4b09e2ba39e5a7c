#pragma once
// The sliding HUD panels: a tab press points a panel at its other position
// and restarts its half-second slide; each frame a sliding panel closes in on
// its target by the fraction 1 − t of the remaining distance and t runs down
// by the (scaled) frame time. Only the vertical anchored position moves.
namespace sh {

class Node;

// Vertical anchored positions, layout units.
struct PanelStops {
  float open;
  float closed;
};
inline constexpr PanelStops kEngineStops{350.0f, -350.0f};
inline constexpr PanelStops kRudderStops{300.0f, -350.0f};
inline constexpr PanelStops kBowThrusterStops{300.0f, -350.0f};
inline constexpr PanelStops kTimeStops{200.0f, -200.0f};
inline constexpr float kSlideTime = 0.5f;

// Closed when the target is exactly the open position, else open.
void togglePanel(const PanelStops& stops, float& target, float& t);
// One frame of a panel's slide (a missing panel or one without a layout rect
// is skipped, its clock still running down).
void slidePanel(Node* panel, float target, float& t, float frameTime);

}  // namespace sh
