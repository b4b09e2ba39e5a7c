#include "game/HelpPages.h"

#include <string>

#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/ui/Widget.h"

namespace sh {

bool HelpPages::shown() const {
  return root && root->activeSelf();
}

void HelpPages::show(int i) {
  const int n = static_cast<int>(pages.size());
  if (n == 0) return;
  page_ = i < 0 ? 0 : (i >= n ? n - 1 : i);
  for (int k = 0; k < n; ++k) pages[static_cast<size_t>(k)]->setActive(k == page_);
  if (pageNumber) pageNumber->text = std::to_string(page_ + 1) + " / " + std::to_string(n);
  if (backButton) backButton->interactable = page_ > 0;
  if (nextButton) nextButton->interactable = page_ < n - 1;
}

void HelpPages::open() {
  if (!root) return;
  if (controls) controls->text = scene().input().touchMode() ? touchText : keysText;
  show(0);
  if (shown()) return;
  root->setActive(true);
  if (pause) pause(true);
}

void HelpPages::close() {
  if (!shown()) return;
  root->setActive(false);
  if (pause) pause(false);
}

void HelpPages::toggle() {
  if (shown())
    close();
  else
    open();
}

void HelpPages::next() {
  show(page_ + 1);
}

void HelpPages::back() {
  show(page_ - 1);
}

}  // namespace sh
