// The graphics quality levels are real render levels: at LOW the renderer
// draws no mirrored meshes and the terrain's base maps, so fewer triangles
// reach the GPU; the sea differs on screen between LOW and HIGH.
#include <gtest/gtest.h>

#include "game/gamemanager.h"
#include "platform/render/Renderer.h"
#include "scene/GameWindowFixture.h"

namespace sh {
namespace {

class QualityRenderTest : public test::GameWindowFixture {};

TEST_F(QualityRenderTest, LowDrawsLessThanMediumAndHighAndLooksDifferent) {
  open(640, 360);
  simulate(20);
  gamemanager& gm = *content->gm;
  long triangles[3] = {};
  std::vector<unsigned char> sea[3];
  for (int level : {0, 1, 2}) {
    gm.settings.quality = (level + 2) % 3;
    gm.changewaterhq();
    ASSERT_EQ(gm.settings.quality, level);
    const test::Pixels p = renderAndRead();
    triangles[level] = window.renderer().triangles();
    sea[level] = p.rgba;
  }
  EXPECT_LT(triangles[0], triangles[1]);
  EXPECT_LT(triangles[0], triangles[2]);
  EXPECT_NE(sea[0], sea[2]);
}

}  // namespace
}  // namespace sh
