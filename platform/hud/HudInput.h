#pragma once
// Pointer handling of the HUD: mouse and touches reach the controls before the
// scene sees them. A press on a button clicks it; a press on an order slider
// sets it from the pointer and a drag keeps setting it; a tap on a closed
// drop-down opens it and a tap on one of its rows chooses that option (a tap
// anywhere else only closes it). While a press that began on a control is
// held, the HUD claims that pointer: Input::overUi answers true, so the
// cameras do not turn from a drag that started on a control. The claim lasts
// through the frame of the release, whose last movement belongs to the drag.
//
// Headless: works on the layout alone, without GL or ImGui.
#include <vector>

#include "platform/core/NodeRef.h"
#include "platform/hud/HudLayout.h"

namespace sh {

class Slider;

class HudInput {
 public:
  // Pointer id of the mouse; touches use their finger ids.
  static constexpr int kMouse = -1000;

  // Makes scene.input().overUi ask this HUD. The HUD must outlive the scene's use of it.
  void install(Scene& scene);
  // Lays the HUD out for the screen and acts on this frame's mouse and touch
  // input from scene.input(); a form on screen (Widget::takesKeys) takes
  // this frame's key presses first. Call after the input is filled for the frame and
  // before the frame runs.
  void process(Scene& scene, Vec2 screenSize);

  // The same actions, one pointer event at a time (positions in pixels, y up).
  void pointerDown(int id, Vec2 p);
  void pointerMove(int id, Vec2 p);
  void pointerUp(int id);

  bool overUi(Vec2 p) const { return !captures_.empty() || layout_.overUi(p); }
  // Whether a pointer is holding this widget (drawn pressed).
  bool held(const Widget* w) const;
  const HudLayout& layout() const { return layout_; }
  HudLayout& layout() { return layout_; }

 private:
  // A held control. The widget may be destroyed while the pointer is held
  // (a button's click can close its own panel): `node` expires with it, and
  // the widget pointer is used only while `node` lives and the widget is laid out.
  struct Capture {
    int id;
    Widget* widget = nullptr;
    NodeRef node;
    bool released = false;  // let go this frame: still claimed, no longer held
  };
  bool closeExpanded(Vec2 p);
  void dragSlider(Slider& s, Vec2 p);
  Capture* capture(int id);

  HudLayout layout_;
  std::vector<Capture> captures_;
};

}  // namespace sh
