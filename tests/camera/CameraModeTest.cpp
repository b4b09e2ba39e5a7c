// The camera-mode cycle: which camera runs, where the camera hangs, what the
// label says, and the return to the orbit view that the restart uses.
#include <gtest/gtest.h>

#include "camera/cameramode.h"
#include "camera/freelook.h"
#include "camera/onboard.h"
#include "camera/orbittarget.h"
#include "platform/ui/Widget.h"
#include "ship/ShipMMG.h"
#include "support/SceneFixture.h"

namespace sh {
namespace {

class CameraModeTest : public test::SceneFixture {
 protected:
  Node* ship = nullptr;
  ShipMMG* smmg = nullptr;
  Node* cam = nullptr;
  orbittarget* ot = nullptr;
  onboard* ob = nullptr;
  freelook* fl = nullptr;
  cameramode* cm = nullptr;
  Text* label = nullptr;

  void SetUp() override {
    ship = scene.createNode("ship");
    ship->setPosition({100.0f, 0.0f, 50.0f});
    ship->setRotation(yawRotation(30.0f));
    smmg = scene.addComponent<ShipMMG>(ship);
    smmg->setEnabled(false);  // only its type and scale are read here
    smmg->player = true;
    smmg->shiptype = "cruise";
    cam = scene.createNode("Main Camera");
    cam->setPosition({80.0f, 8.0f, 30.0f});
    scene.setMainCamera(cam);
    ot = scene.addComponent<orbittarget>(cam);
    ot->target = ship;
    ob = scene.addComponent<onboard>(cam);
    ob->setEnabled(false);
    fl = scene.addComponent<freelook>(cam);
    fl->setEnabled(false);
    Node* hud = scene.createNode("cameramode");
    label = scene.addComponent<Text>(hud);
    label->text = "Camera mode: FOLLOW";
    cm = scene.addComponent<cameramode>(hud);
    cm->ship = ship;
    cm->cameramodetext = label;
    frames(1);
  }
  int enabledCameras() const { return ot->enabled() + ob->enabled() + fl->enabled(); }
};

TEST_F(CameraModeTest, EachPressMakesOneTransitionWithOneCameraEnabled) {
  struct Step {
    const char* mode;
    const char* label;
    bool orbit, onBoard, freeLook, attached;
  };
  const Step cycle[] = {
      {"onboard", "Camera mode: ON BOARD", false, true, false, true},
      {"freelook", "Camera mode: FREELOOK", false, false, true, false},
      {"orbit", "Camera mode: FOLLOW", true, false, false, false},
      {"onboard", "Camera mode: ON BOARD", false, true, false, true},
  };
  for (const Step& s : cycle) {
    cm->changecameramode();
    EXPECT_EQ(cm->modeValue(), s.mode);
    EXPECT_EQ(label->text, s.label);
    EXPECT_EQ(ot->enabled(), s.orbit) << s.mode;
    EXPECT_EQ(ob->enabled(), s.onBoard) << s.mode;
    EXPECT_EQ(fl->enabled(), s.freeLook) << s.mode;
    EXPECT_EQ(cam->parent() == ship, s.attached) << s.mode;
    if (!s.attached) {
      EXPECT_EQ(cam->parent(), nullptr) << s.mode;
    }
    frames(3);
    EXPECT_EQ(enabledCameras(), 1) << s.mode;
  }
}

TEST_F(CameraModeTest, TheEyeGoesToTheBridgeOfTheShipType) {
  struct Case {
    const char* shiptype;
    Vec3 local;
  };
  // The cruise ship's eye is ahead of the node and a little to port; both
  // bulkers share the row aft of it.
  for (Case c : {Case{"cruise", {-0.09f, 4.08f, 9.0f}}, Case{"bulker", {0.0f, 3.5f, -7.5f}},
                 Case{"ulcc", {-0.064f, 5.242f, 4.726f}}}) {
    cm->returntoorbit();
    smmg->shiptype = c.shiptype;
    cm->changecameramode();
    EXPECT_EQ(cam->parent(), ship);
    EXPECT_NEAR(glm::distance(cam->localPosition(), c.local), 0.0f, 1e-4f) << c.shiptype;
    const Vec3 world = ship->position() + ship->rotation() * c.local;
    EXPECT_NEAR(glm::distance(cam->position(), world), 0.0f, 1e-3f) << c.shiptype;
  }
}

TEST_F(CameraModeTest, ATypeWithoutABridgeRowKeepsItsPoseOnTheShip) {
  smmg->shiptype = "tug";
  const Vec3 before = cam->position();
  cm->changecameramode();
  EXPECT_NEAR(glm::distance(cam->position(), before), 0.0f, 1e-3f);
  // From then on it rides with the ship.
  const Vec3 local = cam->localPosition();
  ship->setPosition(ship->position() + Vec3(10.0f, 0.0f, -4.0f));
  ship->setRotation(yawRotation(75.0f));
  frames(2);
  EXPECT_NEAR(glm::distance(cam->localPosition(), local), 0.0f, 1e-4f);
  EXPECT_NEAR(glm::distance(cam->position(), ship->position() + ship->rotation() * local), 0.0f,
              1e-3f);
}

TEST_F(CameraModeTest, TheOnBoardViewFirstLooksAlongTheBow) {
  cm->changecameramode();
  frames(1);
  EXPECT_GT(glm::dot(cam->forward(), ship->forward()), 0.99999f);
}

TEST_F(CameraModeTest, FreeLookContinuesFromTheOnBoardLook) {
  struct Case {
    float yaw, pitch;  // the camera's world rotation when the view changes
    float xDeg, yDeg;
  };
  for (Case c : {Case{90.0f, 20.0f, 90.0f, 20.0f}, Case{0.0f, -10.0f, 0.0f, 350.0f},
                 Case{250.0f, 5.0f, 250.0f, 5.0f}}) {
    cm->returntoorbit();
    cm->changecameramode();
    cam->setRotation(quatFromEuler(Vec3(c.pitch, c.yaw, 0.0f)));
    cm->changecameramode();
    EXPECT_NEAR(fl->xDeg, c.xDeg, 1e-3f) << c.yaw << " " << c.pitch;
    EXPECT_NEAR(fl->yDeg, c.yDeg, 1e-3f) << c.yaw << " " << c.pitch;
    const Quat q = cam->rotation();
    frames(1);  // the free-look camera takes over without a jump
    EXPECT_GT(std::fabs(glm::dot(cam->rotation(), q)), 0.99999f);
  }
}

// The restart calls returntoorbit from whichever view is active: the mode and
// the label follow, and the next press starts the cycle again from the orbit.
TEST_F(CameraModeTest, ReturnToOrbitFromEveryViewLeavesOnlyTheOrbitCamera) {
  for (int presses = 0; presses < 3; ++presses) {
    cm->returntoorbit();
    for (int i = 0; i < presses; ++i) cm->changecameramode();
    frames(2);
    cm->returntoorbit();
    EXPECT_EQ(cm->modeValue(), "orbit") << presses;
    EXPECT_EQ(label->text, "Camera mode: FOLLOW") << presses;
    EXPECT_TRUE(ot->enabled()) << presses;
    EXPECT_EQ(enabledCameras(), 1) << presses;
    EXPECT_EQ(cam->parent(), nullptr) << presses;
    cm->changecameramode();
    EXPECT_EQ(cm->modeValue(), "onboard") << presses;
    EXPECT_EQ(enabledCameras(), 1) << presses;
    EXPECT_TRUE(ob->enabled()) << presses;
  }
}

}  // namespace
}  // namespace sh
