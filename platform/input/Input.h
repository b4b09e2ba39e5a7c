#pragma once
// Input state of the current frame, filled by the face before each frame
// (SDL events in the real face; tests write it directly). Positions are in
// screen pixels with (0, 0) at the bottom left, y up, as the HUD and cameras expect.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace sh {

// The scene maths' 2-vector (platform/core/Math.h names the same type): the
// input state sits below the scene core, which owns one.
using Vec2 = glm::vec2;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position{0.0f};
  Vec2 deltaPosition{0.0f};  // movement since the last frame, pixels
  TouchPhase phase = TouchPhase::Began;
};

class Input {
 public:
  // Touches of this frame.
  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& touch(int i) const { return touches_.at(static_cast<size_t>(i)); }
  std::vector<Touch>& touches() { return touches_; }

  // Mouse. Buttons: 0 left, 1 right, 2 middle.
  bool mousePresent() const { return mousePresent_; }
  void setMousePresent(bool p) { mousePresent_ = p; }
  Vec2 mousePosition() const { return mousePosition_; }
  void setMousePosition(Vec2 p) { mousePosition_ = p; }
  bool mouseButton(int b) const { return b >= 0 && b < 3 && buttons_[b]; }
  bool mouseButtonDown(int b) const { return b >= 0 && b < 3 && buttonsDown_[b]; }
  bool mouseButtonUp(int b) const { return b >= 0 && b < 3 && buttonsUp_[b]; }
  void setMouseButton(int b, bool held);

  // Named axes: "Mouse X", "Mouse Y" (mouse movement this frame, in units of
  // a tenth of the pixel movement, as desktop engines report it) and
  // "Mouse ScrollWheel" (wheel notches this frame, 0.1 per notch).
  float getAxis(std::string_view name) const;
  void setAxes(float mouseX, float mouseY, float scroll) {
    mouseX_ = mouseX;
    mouseY_ = mouseY;
    scroll_ = scroll;
  }
  // The pointer's movement this frame while the left button was held, in the
  // units of "Mouse X" / "Mouse Y": motion between a press and its release
  // counts in full however the events fall into frames (a press, the drag and
  // the release may all arrive within one frame), and motion outside it not
  // at all. A drag that ends this frame has mouseButtonUp(0) set.
  Vec2 mouseDrag() const { return drag_; }
  void setMouseDrag(Vec2 d) { drag_ = d; }
  // Whether the left button was down at any moment of this frame.
  bool leftHeldThisFrame() const { return mouseButton(0) || mouseButtonUp(0); }

  // Keyboard, by SDL key code (or any code the face uses consistently).
  bool key(int code) const;
  bool keyDown(int code) const;  // went down this frame
  // How many times it went down this frame: quick presses that fall into one
  // frame (a down, an up and a down again) each count.
  int keyPresses(int code) const;
  void setKey(int code, bool held);
  // A modal form's claim on the keyboard: this frame's presses are dropped
  // (all but Esc and the back key when `keepEscape`); held keys stay held.
  void takeKeyPresses(bool keepEscape);
  // A press this frame as the form itself sees it: its own fields (a text
  // entry on a page of the form) read the presses the form took from the rest.
  bool formKeyDown(int code) const;

  // The platform identity ("Linux", "Android", "iOS", ...), as SDL names it.
  const std::string& platformName() const { return platformName_; }
  void setPlatformName(std::string n) { platformName_ = std::move(n); }
  // Touch mode: a phone or tablet (iOS, Android) with no mouse connected.
  bool touchMode() const {
    return (platformName_ == "Android" || platformName_ == "iOS") && !mousePresent_;
  }

  // The screen's drawable size in pixels (the face sets it every frame); its
  // orientation is portrait when it is taller than wide.
  Vec2 screenSize() const { return screenSize_; }
  void setScreenSize(Vec2 s) { screenSize_ = s; }
  bool portrait() const { return screenSize_.y > screenSize_.x; }
  // Drawable pixels per point of the window (a browser's CSS pixel): 1 on
  // most desktops, the device's pixel ratio on a phone.
  float pixelRatio() const { return pixelRatio_; }
  void setPixelRatio(float r) { pixelRatio_ = r > 0.0f ? r : 1.0f; }

  // Whether a screen point lies over a HUD control. The HUD installs the test;
  // without a HUD nothing is over a control.
  bool overUi(Vec2 screenPoint) const { return overUiTest_ ? overUiTest_(screenPoint) : false; }
  void setOverUiTest(std::function<bool(Vec2)> test) { overUiTest_ = std::move(test); }

  // Clears the per-frame edges (down/up, axes); the face calls it before
  // feeding a new frame's events.
  void beginFrame();

 private:
  std::vector<Touch> touches_;
  bool mousePresent_ = true;
  float pixelRatio_ = 1.0f;
  Vec2 mousePosition_{0.0f};
  std::array<bool, 3> buttons_{};
  std::array<bool, 3> buttonsDown_{};
  std::array<bool, 3> buttonsUp_{};
  float mouseX_ = 0.0f, mouseY_ = 0.0f, scroll_ = 0.0f;
  Vec2 drag_{0.0f};
  std::vector<int> keysHeld_;
  std::vector<int> keysDown_;
  std::vector<int> formKeysDown_;  // this frame's presses taken by a modal form
  std::string platformName_ = "Linux";
  Vec2 screenSize_{1280.0f, 720.0f};
  std::function<bool(Vec2)> overUiTest_;
};

}  // namespace sh
