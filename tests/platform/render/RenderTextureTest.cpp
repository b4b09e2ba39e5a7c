// CPU side of textures and procedural meshes (no display needed).
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/MeshBuilder.h"
#include "platform/render/Texture.h"

namespace sh {
namespace {

TEST(RenderTextureTest, GetPixelReadsWhatWasSetAndClampsCoordinates) {
  Texture t(4, 3, Color(0, 0, 1, 1));
  t.setPixel(2, 1, Color(1, 0.5f, 0, 1));
  t.setPixel(0, 0, Color(0, 1, 0, 1));
  t.setPixel(3, 2, Color(1, 1, 1, 1));
  struct Case {
    int x, y;
    Color expect;
  };
  const Case cases[] = {
      {2, 1, {1, 0.5f, 0, 1}}, {1, 1, {0, 0, 1, 1}}, {0, 0, {0, 1, 0, 1}},
      {-5, -1, {0, 1, 0, 1}},  {9, 9, {1, 1, 1, 1}},  // outside: clamped to the nearest edge pixel
  };
  for (const Case& c : cases) {
    const Color p = t.getPixel(c.x, c.y);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(p[i], c.expect[i], 1.0f / 255.0f) << c.x << "," << c.y;
  }
}

TEST(RenderTextureTest, EmptyTextureReadsBlackAndMissingFileIsNull) {
  EXPECT_EQ(Texture().getPixel(0, 0), Color(0, 0, 0, 1));
  EXPECT_EQ(Texture::load("/nonexistent/map.png", 4, 4), nullptr);
}

TEST(RenderTextureTest, NoiseNormalMapTilesAndPointsOutward) {
  TexturePtr n = makeNoiseNormalMap(64, 4, 3, 8.0f, 7);
  ASSERT_EQ(n->width(), 64);
  float maxEdgeJump = 0.0f;
  for (int y = 0; y < 64; ++y) {
    const Color a = n->getPixel(0, y), b = n->getPixel(63, y);
    maxEdgeJump = std::max(maxEdgeJump, glm::length(Vec3(a) - Vec3(b)));
    for (int x = 0; x < 64; x += 9) {
      const Vec3 v = Vec3(n->getPixel(x, y)) * 2.0f - 1.0f;
      EXPECT_GT(v.z, 0.0f);
      EXPECT_NEAR(glm::length(v), 1.0f, 0.03f);
    }
  }
  EXPECT_LT(maxEdgeJump, 0.5f) << "opposite edges meet without a seam";
}

TEST(RenderMeshBuilderTest, PartsAndTransforms) {
  MeshBuilder b;
  b.box(Vec3(0), Vec3(2), Color(1));
  EXPECT_EQ(b.vertexCount(), 24u);
  b.push();
  b.translate({10, 0, 0});
  b.box(Vec3(0), Vec3(2), Color(1, 0, 0, 1));
  b.pop();
  b.box({0, 5, 0}, Vec3(1), Color(1));
  MeshPtr m = b.build();
  EXPECT_EQ(m->triangleCount(), 36u);
  EXPECT_EQ(m->positions.size(), m->normals.size());
  EXPECT_EQ(m->positions.size(), m->colors.size());
  float maxX = -1e9f, maxY = -1e9f;
  for (const Vec3& p : m->positions) maxX = std::max(maxX, p.x), maxY = std::max(maxY, p.y);
  EXPECT_FLOAT_EQ(maxX, 11.0f) << "pushed translation applied to the second box only";
  EXPECT_FLOAT_EQ(maxY, 5.5f) << "pop restored the identity";
  EXPECT_EQ(b.vertexCount(), 0u) << "build leaves the builder empty";
}

TEST(RenderMeshBuilderTest, SeaGridReachesItsRadiusWithFineCellsAtTheCentre) {
  MeshPtr g = buildSeaGrid(5000.0f, 2.0f, 40);
  EXPECT_EQ(g->positions.size(), 81u * 81u);
  float maxAbs = 0.0f, minStep = 1e9f;
  for (const Vec3& p : g->positions) {
    maxAbs = std::max(maxAbs, std::fabs(p.x));
    if (p.x > 0.0f) minStep = std::min(minStep, p.x);
  }
  EXPECT_NEAR(maxAbs, 5000.0f, 5.0f);
  EXPECT_NEAR(minStep, 2.0f, 1e-3f);
}

TEST(RenderMeshBuilderTest, LoftedHullIsMirroredAndCapped) {
  std::vector<MeshBuilder::Section> secs;
  for (float z : {-5.0f, 0.0f, 5.0f}) {
    MeshBuilder::Section s;
    s.z = z;
    s.points = {{0, -1}, {1, -0.5f}, {1, 1}};
    s.colors = {Color(1), Color(1), Color(1)};
    secs.push_back(s);
  }
  MeshBuilder b;
  b.loft(secs, Color(0.5f));
  MeshPtr m = b.build();
  float minX = 1e9f, maxX = -1e9f;
  for (const Vec3& p : m->positions) minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
  EXPECT_FLOAT_EQ(minX, -1.0f);
  EXPECT_FLOAT_EQ(maxX, 1.0f);
  // Two sides of 2 x 2 quads, a deck of 2 quads, two end caps of 2 quads.
  EXPECT_EQ(m->triangleCount(), 2u * 8u + 4u + 8u);
}

}  // namespace
}  // namespace sh
