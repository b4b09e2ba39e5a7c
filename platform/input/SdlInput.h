#pragma once
// Turns SDL events into the frame's Input: mouse buttons and position, the
// "Mouse X" / "Mouse Y" axes (a tenth per pixel moved this frame, y up
// positive) and the part of that movement made with the left button down
// (Input::mouseDrag), "Mouse ScrollWheel" (0.1 per notch), keys by SDL key code, and
// touches from finger events. Positions are drawable pixels with y up.
//
// Touches: a finger that went down this frame is Began, one that moved is
// Moved (deltaPosition is its movement since the last frame), one that rests
// is Stationary, one lifted is Ended and is gone the following frame. A finger
// that went down and up within one frame (a quick tap) is Began that frame and
// Ended the next, so that both the press and the release are seen. The
// mouse events SDL synthesises from touches are ignored, and so are the touch
// events it synthesises from the mouse, so nothing counts twice.
//
// A frame: beginFrame(in); handleEvent(in, e) for each polled event; endFrame(in).
#include <SDL.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/input/Input.h"

namespace sh {

class SdlInput {
 public:
  SdlInput();
  // Window size in SDL's window coordinates and the drawable size in pixels;
  // the face updates them on resize.
  void setSizes(Vec2 windowSize, Vec2 drawableSize);
  void setSizesFrom(SDL_Window* window);

  void beginFrame(Input& in);
  void handleEvent(Input& in, const SDL_Event& e);
  void endFrame(Input& in);

 private:
  Vec2 mouseToPixels(float x, float y) const;
  Vec2 fingerToPixels(float x, float y) const;
  int fingerIndex(SDL_FingerID id, bool create);
  Touch* findTouch(Input& in, int fingerId);

  bool platformSet_ = false;
  Vec2 window_{1.0f};
  Vec2 drawable_{1.0f};
  float motionX_ = 0.0f, motionY_ = 0.0f, wheel_ = 0.0f;
  // The left button as the events tell it, and the motion made while it was down.
  bool leftHeld_ = false;
  Vec2 drag_{0.0f};
  // SDL finger id -> the small id that Touch::fingerId shows (lowest free).
  std::vector<std::pair<SDL_FingerID, int>> fingers_;
  // Positions of the touches at the start of the frame, for deltaPosition.
  std::vector<std::pair<int, Vec2>> startPositions_;
  // Touches lifted in the frame they began: Ended at the next beginFrame.
  // Their ids stay taken until that Ended frame is over.
  std::vector<int> tapEnds_;
  std::vector<int> tapsEnding_;  // the ones Ended this frame
};

}  // namespace sh
