#include "platform/services/Notice.h"

#include <algorithm>

#include "platform/core/Scene.h"
#include "platform/services/Card.h"

namespace sh {
namespace {
// Layout units: within a portrait canvas (720 wide) with a margin each side.
constexpr float kWidth = 660.0f;
constexpr float kLineHeight = 30.0f;
constexpr float kFontSize = 23.0f;
constexpr size_t kLineChars = 48;
constexpr float kTopGap = 96.0f;  // under the buttons along the top edge
}  // namespace

void Notice::awake() {
  Scene& s = scene();
  Node* root = s.createNode("notice", &node());
  Canvas* c = s.addComponent<Canvas>(root);
  c->referenceResolution = Vec2(1280.0f, 720.0f);
  c->matchWidthOrHeight = 0.5f;
  c->drawOrder = kDrawOrder;
  Node* b = s.createNode("noticebanner", root);
  banner_ = s.addComponent<Button>(b);
  banner_->anchorMin = banner_->anchorMax = Vec2(0.5f, 1.0f);
  banner_->pivot = Vec2(0.5f, 1.0f);
  banner_->anchoredPosition = Vec2(0.0f, -kTopGap);
  banner_->color = Color(0.32f, 0.1f, 0.06f, 0.94f);
  banner_->label.clear();
  banner_->onClick.addListener([this] { dismiss(); });
  Image* band = s.addComponent<Image>(s.createNode("noticeband", b));
  band->anchorMin = Vec2(0.0f, 0.0f);
  band->anchorMax = Vec2(0.0f, 1.0f);
  band->pivot = Vec2(0.0f, 0.5f);
  band->sizeDelta = Vec2(10.0f, 0.0f);
  band->color = card::kBand;
  band->raycastTarget = false;
  text_ = s.addComponent<Text>(s.createNode("noticetext", b));
  text_->anchorMin = Vec2(0.0f);
  text_->anchorMax = Vec2(1.0f);
  text_->sizeDelta = Vec2(-44.0f, 0.0f);
  text_->anchoredPosition = Vec2(6.0f, 0.0f);
  text_->fontSize = kFontSize;
  text_->align = Text::Align::Left;
  canvas_ = root;
  canvas_->setActive(false);
}

void Notice::update() {
  if (!showing()) return;
  left_ -= scene().time().unscaledDeltaTime();
  if (left_ <= 0.0f) dismiss();
}

void Notice::show(const std::string& message, float seconds) {
  if (!canvas_) return;
  message_ = message;
  const std::string wrapped = card::wrap(message, kLineChars);
  const auto lines = 1 + std::count(wrapped.begin(), wrapped.end(), '\n');
  text_->text = wrapped;
  banner_->sizeDelta = Vec2(kWidth, 24.0f + kLineHeight * static_cast<float>(lines));
  left_ = seconds;
  canvas_->setActive(true);
}

void Notice::dismiss() {
  if (canvas_) canvas_->setActive(false);
  left_ = 0.0f;
}

bool Notice::showing() const {
  return canvas_ && canvas_->activeSelf();
}

}  // namespace sh
