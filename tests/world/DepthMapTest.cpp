// The depth map: bad files cost one log line and give deep water, a good one
// reads back what was written, and the game's map agrees with the chart.
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "ship/DepthMap.h"
#include "world/Bathymetry.h"

namespace sh {
namespace {

constexpr int N = DepthMap::kSize;

std::string tempPath(const std::string& name) {
  return ::testing::TempDir() + "depthmap-test-" + name;
}

TEST(DepthMapFile, BadFilesAreRefusedWithOneLogLine) {
  const std::string garbage = tempPath("garbage.png");
  std::ofstream(garbage, std::ios::binary) << "\x89PNG\r\n\x1a\n not really a picture";
  const std::string eightBit = tempPath("eight-bit.png");
  {
    std::vector<unsigned char> px(static_cast<size_t>(N) * N, 100);
    ASSERT_TRUE(stbi_write_png(eightBit.c_str(), N, N, 1, px.data(), N));
  }
  const std::string small = tempPath("small.png");
  ASSERT_TRUE(writeGrey16Png(small, 64, 64, std::vector<uint16_t>(64 * 64, 500)));
  const std::string truncated = tempPath("truncated.png");
  {
    const std::string good = tempPath("good-for-truncation.png");
    ASSERT_TRUE(writeGrey16Png(good, N, N, std::vector<uint16_t>(static_cast<size_t>(N) * N, 7)));
    std::ifstream in(good, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::ofstream(truncated, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
  }
  for (const std::string& path : {tempPath("missing.png"), garbage, eightBit, small, truncated}) {
    SCOPED_TRACE(path);
    LogCapture log;
    EXPECT_EQ(DepthMap::load(path), nullptr);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find(path), std::string::npos);
  }
}

// File rows run north to south; lookups interpolate and open sea lies outside.
TEST(DepthMapFile, AGoodMapReadsBackNorthUp) {
  std::vector<uint16_t> rows(static_cast<size_t>(N) * N, 1000);  // 10 m
  for (int x = 0; x < N; ++x) rows[x] = 300;                     // the north edge 3 m
  rows[static_cast<size_t>(N - 1) * N + 0] = 0;                  // the south-west corner dry
  const std::string path = tempPath("good.png");
  ASSERT_TRUE(writeGrey16Png(path, N, N, rows));
  LogCapture log;
  const auto map = DepthMap::load(path);
  ASSERT_NE(map, nullptr);
  EXPECT_TRUE(log.lines().empty());
  const float h = DepthMap::kHalf, cell = 2.0f * h / (N - 1);
  EXPECT_NEAR(map->depthAt(0.0f, h), 3.0f, 0.01f);
  EXPECT_NEAR(map->depthAt(-h, -h), 0.0f, 0.01f);
  // Halfway between a dry and a 10 m sample the water is 10 m: land takes no
  // part in the blend.
  EXPECT_NEAR(map->depthAt(-h + 0.5f * cell, -h), 10.0f, 0.01f);
  EXPECT_NEAR(map->depthAt(0.0f, h - 0.5f * cell), 6.5f, 0.01f);  // halfway to the next sample
  EXPECT_FLOAT_EQ(map->depthAt(0.0f, 0.0f), 10.0f);
  EXPECT_FLOAT_EQ(map->depthAt(h + 1.0f, 0.0f), DepthMap::kOpenSea);
  EXPECT_FLOAT_EQ(map->depthAt(0.0f, -h - 1.0f), DepthMap::kOpenSea);
}

// The committed map is what the generator makes from today's chart; after a
// change of the chart or the depths, run build/tools/shiphandler-depthmap.
TEST(DepthMapFile, TheGamesMapAgreesWithTheChart) {
  const std::string path = findAsset("depthmap-cm.png");
  ASSERT_FALSE(path.empty());
  const auto map = DepthMap::load(path);
  ASSERT_NE(map, nullptr);
  const auto fresh =
      DepthMap::fromGrid(depthGrid(worldChart(), worldBathymetry(), N, DepthMap::kHalf));
  ASSERT_NE(fresh, nullptr);
  int differ = 0;
  for (float z = -1990.0f; z < 2000.0f; z += 37.0f)
    for (float x = -1990.0f; x < 2000.0f; x += 37.0f)
      differ += map->depthAt(x, z) != fresh->depthAt(x, z);
  EXPECT_EQ(differ, 0) << "run build/tools/shiphandler-depthmap and commit assets/depthmap-cm.png";
  // Where the game sails: the sea channel dredged through its bank, the bank
  // itself, the port basin, the lock, and the shore.
  const Vec2 sea(734.2f, -1148.0f);
  EXPECT_NEAR(map->depthAt(sea.x, sea.y), 6.5f, 0.01f);
  EXPECT_NEAR(map->depthAt(sea.x + 300.0f, sea.y), 4.5f, 0.01f);
  EXPECT_NEAR(map->depthAt(733.66f, 100.0f), 6.0f, 0.01f);
  EXPECT_NEAR(map->depthAt(387.0f, -593.0f), 5.5f, 0.01f);  // the lock approach
}

}  // namespace
}  // namespace sh
