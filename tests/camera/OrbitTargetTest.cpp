#include <gtest/gtest.h>

#include <cmath>

#include "camera/orbittarget.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "support/SceneFixture.h"

namespace sh {
namespace {

class OrbitTargetTest : public test::SceneFixture {
 protected:
  Node* target = nullptr;
  Node* cam = nullptr;
  orbittarget* ot = nullptr;

  void SetUp() override {
    target = scene.createNode("target");
    cam = scene.createNode("Main Camera");
    cam->setPosition(Vec3(0.0f, 5.0f, -30.0f));
    scene.setMainCamera(cam);
    ot = scene.addComponent<orbittarget>(cam);
    ot->target = target;
    ot->desiredDistance = 20.0f;
  }
  Input& in() { return scene.input(); }
  // One frame with the given input; the per-frame edges are cleared first, as the face does.
  void frame() { frames(1); }
  void phone() {
    in().setPlatformName("Android");
    in().setMousePresent(false);
  }
  void twoTouches(Vec2 a, Vec2 da, Vec2 b, Vec2 db, TouchPhase ph = TouchPhase::Moved) {
    in().touches() = {Touch{0, a, da, ph}, Touch{1, b, db, ph}};
  }
};

TEST_F(OrbitTargetTest, FirstFrameMeasuresDistanceAndRunsAPass) {
  const float d0 = glm::distance(cam->position(), target->position());
  ot->zoomDampening = 0.0f;  // the pass runs but moves nothing
  frame();
  EXPECT_FLOAT_EQ(ot->currentDistance, d0);
  EXPECT_EQ(ot->smoothingPasses(), 1);
  EXPECT_FALSE(ot->change);
}

TEST_F(OrbitTargetTest, DesiredDistanceClampsAtTheNextPass) {
  struct Case {
    float in, out;
  };
  for (Case c : {Case{0.0f, 10.0f}, Case{500.0f, 120.0f}, Case{-3.0f, 10.0f}, Case{55.0f, 55.0f}}) {
    ot->desiredDistance = c.in;
    frame();
    EXPECT_FLOAT_EQ(ot->desiredDistance, c.out) << c.in;
  }
}

TEST_F(OrbitTargetTest, DampeningTenJumpsInOneFrame) {
  ot->zoomDampening = 10.0f;
  ot->xDeg = 342.0f;
  ot->yDeg = 18.0f;
  frame();
  EXPECT_FLOAT_EQ(ot->currentDistance, 20.0f);
  const Quat want = quatFromEuler(Vec3(18.0f, 342.0f, 0.0f));
  EXPECT_GT(std::fabs(glm::dot(cam->rotation(), want)), 0.99999f);
  const Vec3 expect = target->position() - want * Vec3(0, 0, 1) * 20.0f;
  EXPECT_NEAR(glm::distance(cam->position(), expect), 0.0f, 1e-3f);
  EXPECT_GT(cam->position().y, 0.0f);  // positive pitch sits above the target
}

TEST_F(OrbitTargetTest, DampeningZeroNeverMovesAndPassesEveryFrame) {
  ot->zoomDampening = 0.0f;
  cam->lookAt(target->position());  // placement along its own view keeps it where it is
  const Vec3 p0 = cam->position();
  frames(5);
  EXPECT_EQ(ot->smoothingPasses(), 5);
  EXPECT_NEAR(glm::distance(cam->position(), p0), 0.0f, 1e-4f);
}

TEST_F(OrbitTargetTest, DefaultDampeningCoversSixtyPercentPerFrame) {
  const float d0 = glm::distance(cam->position(), target->position());
  frame();
  EXPECT_NEAR(ot->currentDistance, d0 + (20.0f - d0) * 0.6f, 1e-4f);
}

TEST_F(OrbitTargetTest, SettledOrbitStopsSmoothing) {
  ot->zoomDampening = 10.0f;
  frames(3);
  const long passes = ot->smoothingPasses();
  frames(3);
  EXPECT_EQ(ot->smoothingPasses(), passes);
}

TEST_F(OrbitTargetTest, PinchClosingAndOpeningStepsTheDistance) {
  phone();
  frame();
  struct Case {
    float close;  // pixels the fingers close by in one frame (negative opens)
    float factor;
  };
  for (Case c : {Case{10.0f, 1.0375f}, Case{-10.0f, 1.0f - 0.0375f / 1.3f}}) {
    ot->desiredDistance = 40.0f;
    // Previous positions 200 apart; now 200 - close apart.
    twoTouches({100.0f + c.close, 300.0f}, {c.close, 0.0f}, {300.0f, 300.0f}, {0.0f, 0.0f});
    ot->zoomDampening = 0.0f;
    frame();
    EXPECT_NEAR(ot->desiredDistance, 40.0f * c.factor, 1e-4f) << c.close;
  }
  EXPECT_NEAR(1.0f - 0.0375f / 1.3f, 0.9712f, 1e-4f);  // about -2.88 %
}

TEST_F(OrbitTargetTest, RestingFingersForceAPassButKeepTheDistance) {
  phone();
  ot->zoomDampening = 10.0f;
  frames(2);
  const long passes = ot->smoothingPasses();
  twoTouches({100, 300}, {0, 0}, {300, 300}, {0, 0}, TouchPhase::Stationary);
  frames(3);
  EXPECT_EQ(ot->smoothingPasses(), passes + 3);
  EXPECT_FLOAT_EQ(ot->desiredDistance, 20.0f);
}

TEST_F(OrbitTargetTest, MouseWheelZoomIsProportional) {
  frame();
  ot->desiredDistance = 40.0f;
  in().setAxes(0.0f, 0.0f, 0.1f);  // one notch away from the player: zoom in
  frame();
  EXPECT_NEAR(ot->desiredDistance, 40.0f * (1.0f - 0.1f * 0.1f * 15.0f), 1e-4f);
}

TEST_F(OrbitTargetTest, ClampAngleFoldsOnceThenClamps) {
  struct Case {
    float a, min, max, out;
  };
  for (Case c :
       {Case{-400.0f, -90, 90, -40.0f}, Case{400.0f, -90, 90, 40.0f},
        Case{-800.0f, -90, 90, -90.0f}, Case{800.0f, -90, 90, 90.0f}, Case{45.0f, -90, 90, 45.0f},
        Case{-120.0f, -90, 90, -90.0f}, Case{370.0f, 0, 360, 10.0f}}) {
    EXPECT_FLOAT_EQ(orbittarget::ClampAngle(c.a, c.min, c.max), c.out) << c.a;
  }
}

TEST_F(OrbitTargetTest, MouseDragTurnsAndPitchStaysInLimits) {
  frame();
  in().setMouseButton(0, true);
  in().setMouseDrag({1.0f, 0.0f});
  frame();
  EXPECT_FLOAT_EQ(ot->xDeg, 25.0f + 1.0f * 8.0f * 0.2f);
  for (int i = 0; i < 50; ++i) {
    in().setMouseDrag({0.0f, -20.0f});  // drag down a long way: the camera climbs
    frame();
  }
  EXPECT_FLOAT_EQ(ot->yDeg, 90.0f);
}

TEST_F(OrbitTargetTest, DragOverAControlDoesNotTurn) {
  in().setOverUiTest([](Vec2 p) { return p.y < 200.0f; });
  frame();
  // Mouse held over the control.
  in().setMousePosition({400.0f, 100.0f});
  in().setMouseButton(0, true);
  in().setMouseDrag({5.0f, 5.0f});
  frame();
  EXPECT_FLOAT_EQ(ot->xDeg, 25.0f);
  EXPECT_FLOAT_EQ(ot->yDeg, 11.0f);
  in().setMouseButton(0, false);
  // A finger on a phone, dragging over the control.
  phone();
  in().touches() = {Touch{0, {400.0f, 120.0f}, {30.0f, 10.0f}, TouchPhase::Moved}};
  frame();
  EXPECT_FLOAT_EQ(ot->xDeg, 25.0f);
  // The same drag away from the control turns the camera.
  in().touches() = {Touch{0, {400.0f, 500.0f}, {30.0f, 10.0f}, TouchPhase::Moved}};
  frame();
  EXPECT_FLOAT_EQ(ot->xDeg, 25.0f + 30.0f * 8.0f * 0.02f);
  EXPECT_FLOAT_EQ(ot->yDeg, 11.0f - 10.0f * 8.0f * 0.02f);
}

TEST_F(OrbitTargetTest, ThreeTouchesNeitherZoomNorTurn) {
  phone();
  frame();
  const float d = ot->desiredDistance;
  in().touches() = {Touch{0, {100, 100}, {20, 5}, TouchPhase::Moved},
                    Touch{1, {300, 100}, {-20, 5}, TouchPhase::Moved},
                    Touch{2, {200, 400}, {0, 30}, TouchPhase::Moved}};
  frame();
  EXPECT_FLOAT_EQ(ot->desiredDistance, d);
  EXPECT_FLOAT_EQ(ot->xDeg, 25.0f);
  EXPECT_FLOAT_EQ(ot->yDeg, 11.0f);
}

TEST_F(OrbitTargetTest, PhoneWithAMouseIgnoresTouches) {
  in().setPlatformName("Android");
  in().setMousePresent(true);
  frame();
  in().touches() = {Touch{0, {400, 400}, {30, 10}, TouchPhase::Moved}};
  frame();
  EXPECT_FLOAT_EQ(ot->xDeg, 25.0f);
  in().touches().clear();
  in().setMouseButton(0, true);
  in().setMouseDrag({2.0f, 0.0f});
  frame();
  EXPECT_FLOAT_EQ(ot->xDeg, 25.0f + 2.0f * 8.0f * 0.2f);
}

TEST_F(OrbitTargetTest, OnlyRunsWithoutAParent) {
  frame();
  Node* ship = scene.createNode("ship");
  cam->setParent(ship);
  const Vec3 local = cam->localPosition();
  ot->desiredDistance = 80.0f;
  frames(3);
  EXPECT_EQ(cam->localPosition(), local);
}

TEST_F(OrbitTargetTest, ReEnableMeasuresOnlyTheDistance) {
  ot->zoomDampening = 10.0f;
  frames(2);
  ot->setEnabled(false);
  cam->setPosition(Vec3(0.0f, 0.0f, -50.0f));
  ot->setEnabled(true);
  EXPECT_FLOAT_EQ(ot->currentDistance, 50.0f);
  EXPECT_FLOAT_EQ(ot->desiredDistance, 20.0f);
  EXPECT_FLOAT_EQ(ot->xDeg, 25.0f);
}

TEST_F(OrbitTargetTest, FollowsAMovingTarget) {
  ot->zoomDampening = 10.0f;
  frames(2);
  const Vec3 offset = cam->position() - target->position();
  target->setPosition(Vec3(50.0f, 0.0f, 80.0f));
  frame();
  EXPECT_NEAR(glm::distance(cam->position() - target->position(), offset), 0.0f, 1e-3f);
}

TEST_F(OrbitTargetTest, ObstacleStopsTheCameraShortAndResetsTheOrbit) {
  ot->zoomDampening = 10.0f;
  ot->xDeg = 0.0f;
  ot->yDeg = 0.0f;
  frames(2);  // camera at (0, 0, -20), looking north at the target
  // A wall across the path of a swing to the east side.
  Node* wall = scene.createNode("wall");
  wall->setPosition(Vec3(10.0f, 0.0f, -10.0f));
  scene.addComponent<BoxCollider>(wall)->size = Vec3(1.0f, 20.0f, 1.0f);
  frame();  // let the world pick up the static collider
  // Swing east of the target, looking west; angles set from outside need a pass.
  ot->xDeg = -90.0f;
  ot->change = true;
  frame();
  const Vec3 p = cam->position();
  EXPECT_LT(glm::distance(p, target->position()), 19.9f);
  // Looking at the target from the new pose, with the orbit reset to it.
  EXPECT_NEAR(ot->currentDistance, glm::distance(p, target->position()), 1e-4f);
  EXPECT_FLOAT_EQ(ot->desiredDistance, ot->currentDistance);
  EXPECT_GE(ot->yDeg, -90.0f);
  EXPECT_LE(ot->yDeg, 90.0f);
  EXPECT_GT(glm::dot(cam->forward(), glm::normalize(target->position() - p)), 0.999f);
}

}  // namespace
}  // namespace sh
