#include "platform/physics/Layers.h"

#include <array>

namespace sh::layers {
namespace {
constexpr std::array<std::string_view, 6> kNames = {"Default", "TransparentFX", "Ignore Raycast",
                                                    "",        "Water",         "UI"};
}

int nameToLayer(std::string_view name) {
  if (name.empty()) return -1;
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<int>(i);
  return -1;
}

uint32_t mask(std::initializer_list<std::string_view> names) {
  uint32_t m = 0;
  for (auto n : names) m |= bit(nameToLayer(n));
  return m;
}

}  // namespace sh::layers
