#pragma once
// Named physics layers, as a desktop engine numbers them: 0 "Default",
// 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI".
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace sh::layers {

constexpr int kDefault = 0;
constexpr int kIgnoreRaycast = 2;

// The layer index of a name, or -1.
int nameToLayer(std::string_view name);
// The mask with a bit for each named layer (unknown names add nothing).
uint32_t mask(std::initializer_list<std::string_view> names);
constexpr uint32_t bit(int layer) {
  return layer >= 0 && layer < 32 ? (1u << layer) : 0u;
}
// What a ray cast sees unless told otherwise: every layer but "Ignore Raycast".
constexpr uint32_t kRaycastDefault = ~bit(kIgnoreRaycast);

}  // namespace sh::layers
