#pragma once
// A list of listeners that a control calls, in the order they were added.
#include <functional>
#include <vector>

namespace sh {

template <class... Args>
class Event {
 public:
  void addListener(std::function<void(Args...)> fn) { listeners_.push_back(std::move(fn)); }
  void removeAllListeners() { listeners_.clear(); }
  void invoke(Args... args) const {
    for (size_t i = 0; i < listeners_.size(); ++i) listeners_[i](args...);
  }
  size_t listenerCount() const { return listeners_.size(); }

 private:
  std::vector<std::function<void(Args...)>> listeners_;
};

}  // namespace sh
