#include "platform/ui/Dropdown.h"

#include <algorithm>

namespace sh {

void Dropdown::setValue(int v) {
  if (options.empty()) return;
  v = std::clamp(v, 0, static_cast<int>(options.size()) - 1);
  if (v == value_) return;
  value_ = v;
  onValueChanged.invoke(value_);
}

std::string Dropdown::selectedText() const {
  if (value_ < 0 || value_ >= static_cast<int>(options.size())) return {};
  return options[static_cast<size_t>(value_)];
}

}  // namespace sh
