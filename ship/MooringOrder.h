#pragma once
// The mooring lines a ship makes fast, and the orders their winches work to.
namespace sh {

// Forward to aft: the head line from the bow, the forward breast and spring,
// the after spring and breast, the stern line from the stern.
enum class LineKind { Head, ForwardBreast, ForwardSpring, AftSpring, AftBreast, Stern };
inline constexpr int kLineKinds = 6;

enum class Winch { Hold, PayOut, HeaveIn };

inline bool forwardLine(LineKind k) {
  return k == LineKind::Head || k == LineKind::ForwardBreast || k == LineKind::ForwardSpring;
}

}  // namespace sh
