#pragma once
// Development-view lines: any code may add world-space segments during a
// frame; the renderer draws them on top of the scene once and forgets them.
// Main thread only.
#include <vector>

#include "platform/core/Math.h"

namespace sh {

struct DebugLine {
  Vec3 a;
  Vec3 b;
  Color color;
};

void debugLine(const Vec3& a, const Vec3& b, const Color& color = Color(1, 0, 0, 1));
// The lines collected since the last clear.
const std::vector<DebugLine>& debugLines();
void clearDebugLines();

// The development view: scene aids for our developers (current arrows and
// the like) draw their lines only while it is on. Off unless a developer
// switches it on (the game's F3 key or --dev).
bool developmentView();
void setDevelopmentView(bool on);

}  // namespace sh
