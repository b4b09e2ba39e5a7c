#include "platform/input/SdlInput.h"

#include "platform/input/PlatformName.h"

#include <algorithm>

namespace sh {

SdlInput::SdlInput() = default;

void SdlInput::setSizes(Vec2 windowSize, Vec2 drawableSize) {
  window_ = glm::max(windowSize, Vec2(1.0f));
  drawable_ = glm::max(drawableSize, Vec2(1.0f));
}

void SdlInput::setSizesFrom(SDL_Window* window) {
  int w = 1, h = 1, dw = 1, dh = 1;
  SDL_GetWindowSize(window, &w, &h);
  SDL_GL_GetDrawableSize(window, &dw, &dh);
  setSizes(Vec2(w, h), Vec2(dw, dh));
}

Vec2 SdlInput::mouseToPixels(float x, float y) const {
  const Vec2 k = drawable_ / window_;
  return Vec2(x * k.x, drawable_.y - y * k.y);
}

Vec2 SdlInput::fingerToPixels(float x, float y) const {
  return Vec2(x * drawable_.x, (1.0f - y) * drawable_.y);
}

int SdlInput::fingerIndex(SDL_FingerID id, bool create) {
  for (auto& f : fingers_)
    if (f.first == id) return f.second;
  if (!create) return -1;
  int free = 0;
  auto taken = [this](int k) {
    return std::any_of(fingers_.begin(), fingers_.end(), [k](auto& f) { return f.second == k; }) ||
           std::find(tapEnds_.begin(), tapEnds_.end(), k) != tapEnds_.end() ||
           std::find(tapsEnding_.begin(), tapsEnding_.end(), k) != tapsEnding_.end();
  };
  while (taken(free)) ++free;
  fingers_.emplace_back(id, free);
  return free;
}

Touch* SdlInput::findTouch(Input& in, int fingerId) {
  for (Touch& t : in.touches())
    if (t.fingerId == fingerId) return &t;
  return nullptr;
}

void SdlInput::beginFrame(Input& in) {
  in.beginFrame();
  if (!platformSet_) {
    // Phones and tablets start without a mouse until a real mouse event arrives.
    in.setPlatformName(platformName());
    if (in.platformName() == "Android" || in.platformName() == "iOS") in.setMousePresent(false);
    platformSet_ = true;
  }
  motionX_ = motionY_ = wheel_ = 0.0f;
  drag_ = Vec2(0.0f);
  auto& ts = in.touches();
  ts.erase(std::remove_if(ts.begin(), ts.end(),
                          [](const Touch& t) {
                            return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
                          }),
           ts.end());
  startPositions_.clear();
  for (Touch& t : ts) {
    const bool tapEnd = std::find(tapEnds_.begin(), tapEnds_.end(), t.fingerId) != tapEnds_.end();
    t.phase = tapEnd ? TouchPhase::Ended : TouchPhase::Stationary;
    t.deltaPosition = Vec2(0.0f);
    startPositions_.emplace_back(t.fingerId, t.position);
  }
  tapsEnding_.swap(tapEnds_);
  tapEnds_.clear();
}

void SdlInput::handleEvent(Input& in, const SDL_Event& e) {
  switch (e.type) {
    case SDL_MOUSEMOTION: {
      if (e.motion.which == SDL_TOUCH_MOUSEID) return;
      in.setMousePosition(
          mouseToPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      const float dx = static_cast<float>(e.motion.xrel) * (drawable_.x / window_.x);
      const float dy = -static_cast<float>(e.motion.yrel) * (drawable_.y / window_.y);
      motionX_ += dx;
      motionY_ += dy;
      if (leftHeld_) drag_ += Vec2(dx, dy);
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) return;
      in.setMousePresent(true);
      in.setMousePosition(
          mouseToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      const int b = e.button.button == SDL_BUTTON_LEFT     ? 0
                    : e.button.button == SDL_BUTTON_RIGHT  ? 1
                    : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                           : -1;
      in.setMouseButton(b, e.type == SDL_MOUSEBUTTONDOWN);
      if (b == 0) leftHeld_ = e.type == SDL_MOUSEBUTTONDOWN;
      break;
    }
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) return;
      const float dir = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      wheel_ += static_cast<float>(e.wheel.y) * dir * 0.1f;
      break;
    }
    case SDL_KEYDOWN:
      if (!e.key.repeat) in.setKey(e.key.keysym.sym, true);
      break;
    case SDL_KEYUP:
      in.setKey(e.key.keysym.sym, false);
      break;
    case SDL_FINGERDOWN: {
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
      const int id = fingerIndex(e.tfinger.fingerId, true);
      Touch t;
      t.fingerId = id;
      t.position = fingerToPixels(e.tfinger.x, e.tfinger.y);
      t.phase = TouchPhase::Began;
      if (Touch* old = findTouch(in, id))
        *old = t;
      else
        in.touches().push_back(t);
      startPositions_.emplace_back(id, t.position);
      break;
    }
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
      const int id = fingerIndex(e.tfinger.fingerId, false);
      Touch* t = id >= 0 ? findTouch(in, id) : nullptr;
      if (!t) return;
      t->position = fingerToPixels(e.tfinger.x, e.tfinger.y);
      for (auto& s : startPositions_)
        if (s.first == id) t->deltaPosition = t->position - s.second;
      if (e.type == SDL_FINGERUP) {
        // A tap within one frame stays Began so that the press is seen; it
        // ends next frame.
        if (t->phase == TouchPhase::Began)
          tapEnds_.push_back(id);
        else
          t->phase = TouchPhase::Ended;
        fingers_.erase(std::remove_if(fingers_.begin(), fingers_.end(),
                                      [&](auto& f) { return f.first == e.tfinger.fingerId; }),
                       fingers_.end());
      } else if (t->phase != TouchPhase::Began) {
        t->phase = TouchPhase::Moved;
      }
      break;
    }
    default:
      break;
  }
}

void SdlInput::endFrame(Input& in) {
  in.setAxes(motionX_ * 0.1f, motionY_ * 0.1f, wheel_);
  in.setMouseDrag(drag_ * 0.1f);
  in.setScreenSize(drawable_);
  in.setPixelRatio(window_.x > 0.0f ? drawable_.x / window_.x : 1.0f);
  // Desktop platforms always count a mouse as present.
  const std::string& p = in.platformName();
  if (p != "Android" && p != "iOS") in.setMousePresent(true);
}

}  // namespace sh
