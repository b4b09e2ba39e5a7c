// The on-board and free-look cameras: steps in real time, the height limits,
// the sphere around the ship, the look in both input modes, and obstacles.
#include <gtest/gtest.h>

#include "camera/FirstPersonStep.h"
#include "camera/freelook.h"
#include "camera/onboard.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "ship/ShipMMG.h"
#include "support/SceneFixture.h"

namespace sh {
namespace {

class FirstPersonCameraTest : public test::SceneFixture {
 protected:
  Node* ship = nullptr;
  ShipMMG* smmg = nullptr;
  Node* cam = nullptr;
  onboard* ob = nullptr;
  freelook* fl = nullptr;

  void SetUp() override {
    ship = scene.createNode("ship");
    ship->setPosition({200.0f, 0.0f, -40.0f});
    smmg = scene.addComponent<ShipMMG>(ship);
    smmg->setEnabled(false);  // only its scale is read here
    smmg->player = true;
    smmg->scale = 1.44f;
    cam = scene.createNode("Main Camera", ship);
    cam->setLocalPosition({0.0f, 4.0f, 2.0f});
    scene.setMainCamera(cam);
    ob = scene.addComponent<onboard>(cam);
    fl = scene.addComponent<freelook>(cam);
    fl->setEnabled(false);
    frames(1);
  }
  Input& in() { return scene.input(); }
  // One frame of the given real length; the per-frame axes are cleared after, as the face does.
  void frame(float realDt = 0.02f) {
    frames(1, realDt);
    in().beginFrame();
  }
  void wheel(float w) { in().setAxes(0.0f, 0.0f, w); }
  void phone() {
    in().setPlatformName("Android");
    in().setMousePresent(false);
  }
  // Two fingers on a line whose separation shrinks by `closeBy` pixels this frame.
  void pinch(float closeBy) {
    in().touches() = {Touch{0, {300.0f, 400.0f}, {0.5f * closeBy, 0.0f}, TouchPhase::Moved},
                      Touch{1, {500.0f, 400.0f}, {-0.5f * closeBy, 0.0f}, TouchPhase::Moved}};
  }
  void freeLook() {
    cam->setParent(nullptr, true);
    ob->setEnabled(false);
    fl->setEnabled(true);
    frame();
  }
  void wall(Vec3 at, Vec3 size) {
    Node* n = scene.createNode("wall");
    n->setPosition(at);
    scene.addComponent<BoxCollider>(n)->size = size;
  }
};

TEST_F(FirstPersonCameraTest, AStepCarriesTheSameWhateverTheTimeScale) {
  // The wheel's 0.1 per notch: 1.5 units per second on board, 7.5 in free look.
  for (float scale : {0.0f, 0.1f, 1.0f}) {
    setTimeScale(scale);
    const Vec3 p0 = cam->position();
    wheel(0.1f);
    frame(0.04f);
    EXPECT_NEAR(glm::distance(cam->position(), p0), 1.5f * 0.04f, 1e-4f) << scale;
    EXPECT_GT(glm::dot(cam->position() - p0, cam->forward()), 0.0f) << scale;
  }
  freeLook();
  const Vec3 p0 = cam->position();
  wheel(-0.1f);
  frame(0.04f);
  EXPECT_NEAR(glm::distance(cam->position(), p0), 7.5f * 0.04f, 1e-4f);
}

TEST_F(FirstPersonCameraTest, APinchStepsForwardWhenTheFingersClose) {
  phone();
  struct Case {
    bool freeLook;
    float closeBy, perSecond;  // 15 × 0.05 on board, 15 × 0.2 in free look
  };
  for (Case c :
       {Case{false, 20.0f, 15.0f}, Case{false, -20.0f, -15.0f}, Case{true, 10.0f, 30.0f}}) {
    if (c.freeLook && !fl->enabled()) freeLook();
    const Vec3 p0 = cam->position();
    pinch(c.closeBy);
    frame(0.02f);
    EXPECT_NEAR(glm::dot(cam->position() - p0, cam->forward()), c.perSecond * 0.02f, 1e-4f)
        << c.closeBy;
  }
}

TEST_F(FirstPersonCameraTest, StepsNeverLeaveTheHeightBand) {
  struct Case {
    bool freeLook;
    float startY, pitch;  // pitch 90 looks straight down, 270 straight up
    float wantY;
  };
  smmg->scale = 10.0f;  // a sphere wide enough not to matter here
  for (Case c : {Case{false, 49.9f, 270.0f, 50.0f}, Case{true, 49.9f, 270.0f, 50.0f},
                 Case{true, -19.9f, 90.0f, -20.0f}}) {
    if (c.freeLook && !fl->enabled()) freeLook();
    cam->setPosition({cam->position().x, c.startY, cam->position().z});
    ob->yDeg = fl->yDeg = c.pitch;
    frame();  // the look turns at the end of the frame
    for (int i = 0; i < 5; ++i) {
      wheel(1.0f);  // 15 (75) units per second, far past the limit
      frame(0.1f);
      EXPECT_NEAR(cam->position().y, c.wantY, 1e-3f) << c.startY << " " << c.freeLook;
    }
  }
}

TEST_F(FirstPersonCameraTest, AStepOutOfTheSphereIsDroppedButTheLookTurns) {
  EXPECT_FLOAT_EQ(ob->sphereRadius(), 28.8f);
  // Just inside the sphere, looking away from the ship.
  cam->setPosition(ship->position() + Vec3(0.0f, 0.0f, 28.7f));
  const Vec3 p0 = cam->position();
  wheel(0.5f);  // 7.5 units per second: 0.15 this frame, out past 28.8
  in().setMouseButton(0, true);
  in().setMouseDrag({2.0f, 0.0f});
  frame();
  EXPECT_EQ(cam->position(), p0);
  EXPECT_NEAR(ob->xDeg, 2.0f * 8.0f * 0.2f, 1e-4f);
  EXPECT_NEAR(cam->localEulerAngles().y, ob->xDeg, 1e-3f);
  in().setMouseButton(0, false);
  frame();  // the release
  // Back toward the ship the step is taken.
  ob->xDeg = 180.0f;
  frame();
  wheel(0.5f);
  frame();
  EXPECT_NEAR(glm::distance(cam->position(), ship->position()), 28.7f - 0.15f, 1e-3f);
}

TEST_F(FirstPersonCameraTest, TouchLookHasNoPitchLimit) {
  phone();
  // A drag down the screen of 100 px pitches up 16°: 1000 px turn the view over the top.
  in().touches() = {Touch{0, {400.0f, 300.0f}, {0.0f, -1000.0f}, TouchPhase::Moved}};
  frame();
  EXPECT_NEAR(ob->yDeg, 160.0f, 1e-3f);
  const Quat want = quatFromEuler(Vec3(160.0f, 0.0f, 0.0f));
  EXPECT_GT(std::fabs(glm::dot(cam->localRotation(), want)), 0.99999f);
  EXPECT_LT(cam->up().y, 0.0f);  // upside down
}

TEST_F(FirstPersonCameraTest, NoTravelCarriesOverToTheNextFrame) {
  wheel(0.2f);
  frame();
  EXPECT_FLOAT_EQ(ob->afstvooruitValue(), 0.0f);
  const Vec3 p1 = cam->position();
  frames(3);
  EXPECT_EQ(cam->position(), p1);
  // Nor from a pinch once the fingers lift.
  phone();
  pinch(20.0f);
  frame();
  const Vec3 p2 = cam->position();
  in().touches().clear();
  frames(3);
  EXPECT_EQ(cam->position(), p2);
}

// An obstacle stops the step where the camera is: the pending travel is
// dropped and the look keeps turning, in the same frame and the next.
TEST_F(FirstPersonCameraTest, AnObstacleDropsTheStepAndTheLookStillTurns) {
  for (bool touch : {false, true}) {
    SCOPED_TRACE(touch ? "touch" : "mouse");
    if (touch) phone();
    ob->xDeg = ob->yDeg = 0.0f;
    frame();
    wall(cam->position() + cam->forward() * 0.1f, Vec3(10.0f, 10.0f, 0.02f));
    const Vec3 p0 = cam->position();
    if (touch) {
      pinch(400.0f);  // 300 units per second: 6 units this frame, through the wall
    } else {
      wheel(2.0f);
      in().setMouseButton(0, true);
      in().setMouseDrag({3.0f, 0.0f});
    }
    frame();
    EXPECT_EQ(cam->position(), p0);
    EXPECT_FLOAT_EQ(ob->afstvooruitValue(), 0.0f);
    if (!touch) {
      EXPECT_NEAR(cam->localEulerAngles().y, 4.8f, 1e-3f);
    }
    in().setMouseButton(0, false);
    // The next frame a finger turns the view: nothing is frozen.
    in().touches() = {Touch{0, {400.0f, 300.0f}, {50.0f, 0.0f}, TouchPhase::Moved}};
    const float x0 = ob->xDeg;
    frame();
    if (touch) {
      EXPECT_NEAR(ob->xDeg, x0 + 8.0f, 1e-3f);
    }
    EXPECT_EQ(cam->position(), p0);
    in().touches().clear();
    scene.destroy(scene.find("wall"));
    frame();
  }
}

}  // namespace
}  // namespace sh
