#pragma once
// A short notice for the player: a banner near the top of the screen with a
// sentence or two ("Settings could not be saved: ..."), over the HUD and the
// menus but under the full-screen cards. It takes a tap only on itself (a tap
// dismisses it), so the game plays on beneath; it goes by itself after its
// time, counted in real seconds (a paused game still sees it go).
#include <string>

#include "platform/core/Component.h"

namespace sh {

class Button;
class Text;

class Notice : public Component {
 public:
  static constexpr int kDrawOrder = 20;
  static constexpr float kSeconds = 8.0f;

  // Builds the banner (hidden) in a canvas on this component's node, which
  // must be a root node.
  void awake() override;
  void update() override;

  // Shows `message` for `seconds` of real time, in place of any notice shown;
  // each of its lines ('\n') is wrapped to the banner on its own.
  void show(const std::string& message, float seconds = kSeconds);
  void dismiss();

  bool showing() const;
  const std::string& message() const { return message_; }
  Button* banner() const { return banner_; }

 private:
  float width() const;
  void layOut();
  float laidOutWidth_ = 0.0f;
  Node* canvas_ = nullptr;  // the banner's node, shown while a notice is
  Button* banner_ = nullptr;
  Text* text_ = nullptr;
  std::string message_;
  float left_ = 0.0f;
};

}  // namespace sh
