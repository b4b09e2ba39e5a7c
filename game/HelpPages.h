#pragma once
// The help: a few pages shown one at a time over the game, opened from the
// settings' HELP, the H and F1 keys and the HUD's ? button, with BACK, NEXT
// and CLOSE. While it shows the game waits (the caller's pause hook) and the
// page's backdrop takes every touch and key but Esc, which closes it.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace sh {

class Button;
class Text;

class HelpPages : public Component {
 public:
  Node* root = nullptr;        // the backdrop with the card: shown while open
  std::vector<Node*> pages;    // one shown at a time
  Text* pageNumber = nullptr;  // "1 / 3"
  Button* backButton = nullptr;
  Button* nextButton = nullptr;
  // The first page's text for the device in use: keys and mouse, or touch
  // (a phone or tablet without a mouse), chosen at each open.
  Text* controls = nullptr;
  std::string keysText, touchText;
  // Pauses the game while the help shows, and resumes it as it was.
  std::function<void(bool)> pause;

  void open();
  void close();
  void toggle();
  void next();
  void back();
  bool shown() const;
  int page() const { return page_; }

 private:
  void show(int i);
  int page_ = 0;
};

}  // namespace sh
