#include "platform/input/Input.h"

#include <algorithm>

#include "platform/input/Keys.h"

namespace sh {

void Input::setMouseButton(int b, bool held) {
  if (b < 0 || b >= 3) return;
  if (held && !buttons_[b]) buttonsDown_[b] = true;
  if (!held && buttons_[b]) buttonsUp_[b] = true;
  buttons_[b] = held;
}

float Input::getAxis(std::string_view name) const {
  if (name == "Mouse X") return mouseX_;
  if (name == "Mouse Y") return mouseY_;
  if (name == "Mouse ScrollWheel") return scroll_;
  return 0.0f;
}

bool Input::key(int code) const {
  return std::find(keysHeld_.begin(), keysHeld_.end(), code) != keysHeld_.end();
}
bool Input::keyDown(int code) const {
  return std::find(keysDown_.begin(), keysDown_.end(), code) != keysDown_.end();
}
int Input::keyPresses(int code) const {
  return static_cast<int>(std::count(keysDown_.begin(), keysDown_.end(), code));
}
bool Input::formKeyDown(int code) const {
  return keyDown(code) ||
         std::find(formKeysDown_.begin(), formKeysDown_.end(), code) != formKeysDown_.end();
}
void Input::takeKeyPresses(bool keepEscape) {
  const auto passes = [keepEscape](int k) {
    return keepEscape && (k == keys::kEscape || k == keys::kBack);
  };
  for (int k : keysDown_)
    if (!passes(k)) formKeysDown_.push_back(k);
  std::erase_if(keysDown_, [&](int k) { return !passes(k); });
}
void Input::setKey(int code, bool held) {
  const bool was = key(code);
  if (held && !was) {
    keysHeld_.push_back(code);
    keysDown_.push_back(code);
  } else if (!held && was) {
    keysHeld_.erase(std::remove(keysHeld_.begin(), keysHeld_.end(), code), keysHeld_.end());
  }
}

void Input::beginFrame() {
  buttonsDown_ = {};
  buttonsUp_ = {};
  keysDown_.clear();
  formKeysDown_.clear();
  mouseX_ = mouseY_ = scroll_ = 0.0f;
  drag_ = Vec2(0.0f);
}

}  // namespace sh
