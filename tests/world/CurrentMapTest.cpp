// Reading the current map: the game's own map, and files that are missing,
// not images, or of the wrong size, each refused with one log line.
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "world/Chart.h"
#include "world/current.h"

namespace sh {
namespace {

std::string tempPath(const std::string& name) {
  return ::testing::TempDir() + "currentmap-test-" + name;
}

// A w×h PNG whose top file row has red 255 and the rest red 0.
std::string writePng(const std::string& name, int w, int h) {
  std::vector<unsigned char> px(static_cast<size_t>(w) * h * 4, 0);
  for (int x = 0; x < w; ++x) px[static_cast<size_t>(x) * 4] = 255;
  for (size_t i = 3; i < px.size(); i += 4) px[i] = 255;
  const std::string path = tempPath(name);
  EXPECT_TRUE(stbi_write_png(path.c_str(), w, h, 4, px.data(), w * 4));
  return path;
}

TEST(CurrentMapFile, BadFilesAreRefusedWithOneLogLine) {
  const std::string garbage = tempPath("garbage.png");
  std::ofstream(garbage, std::ios::binary) << "\x89PNG\r\n\x1a\n not really a picture";
  const std::string truncated = tempPath("truncated.png");
  {
    const std::string good = writePng("good-for-truncation.png", 1024, 1024);
    std::ifstream in(good, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::ofstream(truncated, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
  }
  // A small PNG whose header declares 16384 x 16384: decoding it would take
  // a gigabyte; the header alone refuses it.
  const std::string huge = tempPath("huge.png");
  {
    const std::string small = writePng("small-for-huge.png", 16, 16);
    std::ifstream in(small, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (size_t at : {16u, 20u}) bytes.replace(at, 4, std::string("\0\0\x40\0", 4));
    std::ofstream(huge, std::ios::binary) << bytes;
  }
  const std::string jpeg = tempPath("map.jpg");
  std::ofstream(jpeg, std::ios::binary) << "\xff\xd8\xff\xe0 a JPEG is not what the game reads";
  struct Bad {
    std::string path;
    const char* why;
  };
  const Bad bad[] = {{tempPath("missing.png"), "is missing"},
                     {garbage, "is a PNG"},
                     {truncated, "is a PNG"},
                     {writePng("small.png", 512, 512), "is 512x512, not 1024x1024"},
                     {writePng("tall.png", 1024, 1000), "is 1024x1000, not 1024x1024"},
                     {huge, "is 16384x16384, not 1024x1024"},
                     {jpeg, "is not a PNG"}};
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.path);
    LogCapture log;
    EXPECT_EQ(current::loadMap(b.path), nullptr);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find(b.path), std::string::npos);
    EXPECT_NE(log.lines()[0].find(b.why), std::string::npos) << log.lines()[0];
  }
}

// Pixel row 0 is the south edge (Z = -1000): the file's top row is north.
TEST(CurrentMapFile, AGoodMapLoadsNorthUpAndClampsOutsideTheSquare) {
  LogCapture log;
  TexturePtr map = current::loadMap(writePng("good.png", 1024, 1024));
  ASSERT_NE(map, nullptr);
  EXPECT_TRUE(log.lines().empty());
  EXPECT_FALSE(map->repeat);
  EXPECT_FLOAT_EQ(map->getPixel(5, 1023).r, 1.0f);
  EXPECT_FLOAT_EQ(map->getPixel(5, 1022).r, 0.0f);
  EXPECT_FLOAT_EQ(map->getPixel(5, 0).r, 0.0f);
}

// The committed map is the generator's output for the chart as it stands:
// no stream on land, and open water far from land runs at half the setting
// toward the ebb direction. A chart changed without running the generator
// again shows up here.
TEST(CurrentMapFile, TheGamesMapAgreesWithTheChart) {
  LogCapture log;
  TexturePtr map = current::loadGameMap();
  ASSERT_NE(map, nullptr) << (log.lines().empty() ? "" : log.lines()[0]);
  const Chart& chart = worldChart();
  int land = 0, wet = 0, streamOnLand = 0;
  for (int py = 0; py < 1024; py += 4)
    for (int px = 0; px < 1024; px += 4) {
      const Vec2 p(px / 1023.0f * 2000.0f - 1000.0f, py / 1023.0f * 2000.0f - 1000.0f);
      const Color c = map->getPixel(px, py);
      if (chart.isLand(p)) {
        ++land;
        if (c.g > 0.05f) ++streamOnLand;
      } else if (c.g > 0.0f) {
        ++wet;
      }
    }
  EXPECT_LE(streamOnLand, land / 100);
  EXPECT_GT(wet, 1000);
  // The south-east corner is the square's open water farthest from land and
  // fairways (the land of the port and the lock fills its north and west);
  // the stream there bends a little round that land.
  const Color open = map->getPixel(1000, 40);
  EXPECT_NEAR(open.g, 0.5f, 0.08f);
  EXPECT_NEAR(open.r * 360.0f, chart.ebbDirection, 15.0f);
}

}  // namespace
}  // namespace sh
