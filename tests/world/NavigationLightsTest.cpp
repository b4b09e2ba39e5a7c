// Navigation lights: which lamps an eye sees from each relative bearing, and
// the lamps lit at dusk, shown by arc and grown with distance in a scene.
#include <gtest/gtest.h>

#include "platform/render/Renderers.h"
#include "support/SceneFixture.h"
#include "world/NavigationLights.h"

namespace sh {
namespace {

using Lamp = NavigationLights::Lamp;

TEST(NavigationLightsTest, EachLampShowsOverItsArc) {
  struct Case {
    float bearing;
    bool masthead, starboard, port, stern;
  } cases[] = {
      {0.0f, true, true, true, false},  // right ahead: both sidelights
      {0.5f, true, true, true, false},
      {10.0f, true, true, false, false},    // fine on the starboard bow
      {90.0f, true, true, false, false},    // abeam
      {112.5f, true, true, false, false},   // 22.5° abaft the beam: the sector's edge
      {113.0f, false, false, false, true},  // just abaft it: the stern light only
      {180.0f, false, false, false, true},
      {247.0f, false, false, false, true},
      {248.0f, true, false, true, false},  // on the port quarter, forward of the edge
      {-10.0f, true, false, true, false},  // fine on the port bow
      {360.0f + 45.0f, true, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bearing);
    EXPECT_EQ(NavigationLights::shows(Lamp::Masthead, c.bearing), c.masthead);
    EXPECT_EQ(NavigationLights::shows(Lamp::Starboard, c.bearing), c.starboard);
    EXPECT_EQ(NavigationLights::shows(Lamp::Port, c.bearing), c.port);
    EXPECT_EQ(NavigationLights::shows(Lamp::Stern, c.bearing), c.stern);
  }
}

class NavigationLightsScene : public test::SceneFixture {};

TEST_F(NavigationLightsScene, LitAtDuskShownByArcAndGrownWithDistance) {
  Light* sun = scene.addComponent<Light>(scene.createNode("sun"));
  sun->intensity = 2.0f;  // day
  Node* ship = scene.createNode("ship");
  ship->setEulerAngles({0.0f, 90.0f, 0.0f});  // heading east
  auto* lights = scene.addComponent<NavigationLights>(ship);
  Node* eye = scene.createNode("eye");
  scene.addComponent<Camera>(eye);
  scene.setMainCamera(eye);
  eye->setPosition({2000.0f, 10.0f, 0.0f});  // right ahead of her, 2 km off
  frames(1);
  for (Lamp l : {Lamp::Masthead, Lamp::Starboard, Lamp::Port, Lamp::Stern})
    EXPECT_FALSE(lights->lamp(l)->activeSelf());

  sun->intensity = 1.0f;  // dusk
  frames(1);
  EXPECT_TRUE(lights->lit());
  EXPECT_TRUE(lights->lamp(Lamp::Masthead)->activeSelf());
  EXPECT_TRUE(lights->lamp(Lamp::Starboard)->activeSelf());
  EXPECT_TRUE(lights->lamp(Lamp::Port)->activeSelf());
  EXPECT_FALSE(lights->lamp(Lamp::Stern)->activeSelf());
  // 2 km off at 0.004 rad: 8 m across, far more than the lamp itself.
  EXPECT_NEAR(lights->lamp(Lamp::Masthead)->localScale().x, 8.0f, 0.1f);

  eye->setPosition({0.0f, 10.0f, -500.0f});  // due south: on her starboard beam
  frames(1);
  EXPECT_TRUE(lights->lamp(Lamp::Starboard)->activeSelf());
  EXPECT_FALSE(lights->lamp(Lamp::Port)->activeSelf());
  eye->setPosition({-500.0f, 10.0f, 0.0f});  // astern
  frames(1);
  EXPECT_TRUE(lights->lamp(Lamp::Stern)->activeSelf());
  EXPECT_FALSE(lights->lamp(Lamp::Masthead)->activeSelf());
  EXPECT_FALSE(lights->lamp(Lamp::Starboard)->activeSelf());
}

}  // namespace
}  // namespace sh
