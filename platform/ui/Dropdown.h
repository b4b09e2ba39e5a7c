#pragma once
// A drop-down list: option texts and the selected index.
#include <string>
#include <vector>

#include "platform/ui/Widget.h"

namespace sh {

class Dropdown : public Widget {
 public:
  std::vector<std::string> options;
  Event<int> onValueChanged;
  Color color{0.15f, 0.2f, 0.3f, 0.9f};
  float fontSize = 20.0f;
  bool expanded = false;  // the list is open

  int value() const { return value_; }
  void setValue(int v);
  // Text of the selected option, or "" when there are none.
  std::string selectedText() const;
  bool interactive() const override { return true; }

 private:
  int value_ = 0;
};

}  // namespace sh
