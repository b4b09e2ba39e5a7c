// The orientation layout of the read-out and the camera-mode button.
#include <gtest/gtest.h>

#include "game/rotatescreen.h"
#include "platform/input/Input.h"
#include "platform/ui/Widget.h"
#include "support/SceneFixture.h"

namespace sh {
namespace {

using RotateScreenTest = test::SceneFixture;

TEST_F(RotateScreenTest, TurningThePhoneChangesTheLayoutFromTheNextFrame) {
  Node* canvas = scene.createNode("datahud");
  scene.addComponent<Canvas>(canvas);
  Text* text = scene.addComponent<Text>(scene.createNode("infotekst", canvas));
  Button* button = scene.addComponent<Button>(scene.createNode("cameramode", canvas));
  rotatescreen* r = scene.addComponent<rotatescreen>(canvas);
  r->datatext = text;
  r->cameramode = button;
  struct Case {
    Vec2 screen;
    float textScale;
    Vec2 offset;
    float buttonScale;
  };
  for (Case c :
       {Case{{1280, 720}, 0.8f, {-150, -100}, 2.0f}, Case{{720, 1280}, 0.4f, {-100, -85}, 1.0f},
        Case{{800, 800}, 0.8f, {-150, -100}, 2.0f}, Case{{390, 844}, 0.4f, {-100, -85}, 1.0f}}) {
    scene.input().setScreenSize(c.screen);
    frames(1);
    EXPECT_EQ(text->scale, Vec2(c.textScale)) << c.screen.x;
    EXPECT_EQ(text->anchoredPosition, c.offset) << c.screen.x;
    EXPECT_EQ(button->scale, Vec2(c.buttonScale)) << c.screen.x;
  }
}

}  // namespace
}  // namespace sh
