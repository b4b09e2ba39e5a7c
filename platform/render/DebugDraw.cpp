#include "platform/render/DebugDraw.h"

namespace sh {

namespace {
std::vector<DebugLine>& store() {
  static std::vector<DebugLine> lines;
  return lines;
}
bool devView = false;
}  // namespace

bool developmentView() {
  return devView;
}
void setDevelopmentView(bool on) {
  devView = on;
}

void debugLine(const Vec3& a, const Vec3& b, const Color& color) {
  store().push_back({a, b, color});
}
const std::vector<DebugLine>& debugLines() {
  return store();
}
void clearDebugLines() {
  store().clear();
}

}  // namespace sh
