#include "app/bench/BenchPanel.h"

#include <cstdio>

#include "platform/text/NumberFormat.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Widget.h"
#include "scene/hud/HudWidgets.h"

namespace sh {
namespace {

const Color kCard{0.05f, 0.08f, 0.12f, 0.78f};
const Color kCaption{0.85f, 0.88f, 0.92f, 1.0f};
constexpr float kMargin = 20.0f;

// Caption and value on one line, the slider under them; y is the slider's bottom.
template <class Format>
Slider* row(Scene& scene, Node* p, const std::string& key, const std::string& caption, float y,
            float lo, float hi, bool whole, Text*& value, Format format) {
  label(scene, p, key + " caption", caption, {16.0f, y + 30.0f}, {120.0f, 20.0f}, 15.0f,
        Text::Align::Left, kCaption);
  value = label(scene, p, key + " value", format(0.0f), {136.0f, y + 30.0f}, {128.0f, 20.0f}, 15.0f,
                Text::Align::Right, Color(1.0f));
  Slider* s = slider(scene, p, key, {16.0f, y}, {248.0f, 26.0f}, lo, hi, whole);
  Text* v = value;
  s->onValueChanged.addListener([v, format](float x) { v->text = format(x); });
  return s;
}

}  // namespace

std::string benchRpmText(float rpm) {
  return NumberFormat::format(rpm, "0");
}

std::string benchRudderText(float value, RudderUnit unit) {
  if (unit == RudderUnit::Degrees) return NumberFormat::format(value, "0°");
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f rad", static_cast<double>(value));
  return buf;
}

BenchPanel buildBenchPanel(Scene& scene, Node* canvas, const BenchPanelLook& look) {
  BenchPanel b;
  b.color = look.color;
  b.panel = panel(scene, canvas, look.title + " panel", {0.0f, 0.0f},
                  {kMargin + kBenchPanelPitch * static_cast<float>(look.column), kMargin},
                  {kBenchPanelWidth, kBenchPanelHeight}, kCard);
  Node* p = b.panel;

  Image* stripe = widget<Image>(scene, p, "accent", {0.0f, 0.0f}, {6.0f, kBenchPanelHeight});
  stripe->color = look.color;
  stripe->cornerRadius = 3.0f;
  b.title = label(scene, p, "title", look.title, {16.0f, kBenchPanelHeight - 28.0f},
                  {248.0f, 22.0f}, 17.0f, Text::Align::Left, look.color);

  const auto rpmText = [](float x) { return benchRpmText(x); };
  const RudderUnit unit = look.unit;
  const auto rudderText = [unit](float x) { return benchRudderText(x, unit); };
  b.rpm = row(scene, p, "rpm", "RPM", 66.0f, 0.0f, look.rpmMax, true, b.rpmText, rpmText);
  b.rudder = row(scene, p, "rudder", "RUDDER", 12.0f, -look.rudderMax, look.rudderMax,
                 unit == RudderUnit::Degrees, b.rudderText, rudderText);
  b.rudder->fillFromCenter = true;
  return b;
}

}  // namespace sh
