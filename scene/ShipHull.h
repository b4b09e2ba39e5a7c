#pragma once
// The lofted hull the ship models share: stations from the transom to the
// stem, a waterline at y = 0, antifouling below it, a boot-top band, a
// sheer rising to the bow, a stern whose bottom is cut up over the screws.
#include "platform/render/MeshBuilder.h"

namespace sh {

struct HullShape {
  float sternZ = -7.0f, bowZ = 7.0f;
  float beam = 2.5f, draught = 0.8f, freeboard = 1.2f;
  float bowSheer = 0.4f;     // extra deck height at the stem
  float bowLength = 0.3f;    // fraction of the length over which the bow fines
  float sternLength = 0.2f;  // the same for the run aft
  float transom = 0.7f;      // half-breadth of the transom over the full half-breadth
  float fullness = 0.8f;     // 1: box-like sections, 0: V sections
  float sternCutUp = 0.85f;  // fraction of the draught the bottom rises over the screws
  // Optional dark row along the topsides (portholes, promenade windows), in y.
  float stripeLow = 0.0f, stripeHigh = 0.0f;
  Color hull{0.5f, 0.52f, 0.55f, 1};
  Color bottom{0.55f, 0.14f, 0.1f, 1};
  Color boot{0.1f, 0.1f, 0.1f, 1};
  Color deck{0.35f, 0.37f, 0.38f, 1};
  Color stripe{0.12f, 0.16f, 0.24f, 1};
};

// Adds the hull to the builder (in its current transform).
void addHull(MeshBuilder& b, const HullShape& s);
// Deck height of the hull at z (the sheer line), for placing deck gear.
float deckHeight(const HullShape& s, float z);
// Half-breadth at the deck at z.
float deckHalfBreadth(const HullShape& s, float z);

}  // namespace sh
