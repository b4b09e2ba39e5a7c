// The current-map generator: computes the tidal stream of the world's chart
// (world/Chart) and writes the game's current map, a 1024×1024 PNG over the
// square -1000…+1000 in X and Z: red = direction toward which the ebb flows
// as a fraction of 360°, green = speed as a fraction of the current setting
// (open water 0.5, so narrows can run twice as fast). Blue 0, alpha 255.
// File rows run north (top) to south; the game flips them on loading so
// that pixel row 0 is Z = -1000. With --picture it also draws the map for
// people: speed as colour, land, and arrows along the stream.
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/core/Assets.h"
#include "platform/core/CommandLine.h"
#include "tools/StreamSolver.h"
#include "world/Chart.h"

using namespace sh;

namespace {

constexpr int kSize = 1024;
constexpr float kOpenWaterGreen = 0.5f;
// The solve reaches past the square so that its edges do not pinch the stream.
constexpr float kSolveHalf = 1300.0f;
constexpr int kSolveCells = 648;

// The scene position of a map pixel: the inverse of the game's lookup
// u = (X + 1000) / 2000 × 1023.
float coordinate(int pixel) {
  return pixel / 1023.0f * 2000.0f - 1000.0f;
}

struct Rgb {
  std::vector<unsigned char> px = std::vector<unsigned char>(kSize * kSize * 3);
  void set(int x, int row, Vec3 c) {
    if (x < 0 || row < 0 || x >= kSize || row >= kSize) return;
    for (int k = 0; k < 3; ++k)
      px[(static_cast<size_t>(row) * kSize + x) * 3 + k] =
          static_cast<unsigned char>(std::clamp(c[k], 0.0f, 1.0f) * 255.0f + 0.5f);
  }
  void line(Vec2 a, Vec2 b, Vec3 c) {
    const int steps = static_cast<int>(std::max(std::fabs(b.x - a.x), std::fabs(b.y - a.y))) + 1;
    for (int s = 0; s <= steps; ++s) {
      const Vec2 p = glm::mix(a, b, static_cast<float>(s) / steps);
      set(static_cast<int>(p.x), static_cast<int>(p.y), c);
    }
  }
};

Vec3 speedColour(float g) {
  // Slack water deep blue, open water teal, the fastest runs pale yellow.
  const Vec3 slow(0.05f, 0.1f, 0.35f), mid(0.1f, 0.55f, 0.6f), fast(1.0f, 0.95f, 0.6f);
  return g < 0.5f ? glm::mix(slow, mid, g / 0.5f) : glm::mix(mid, fast, (g - 0.5f) / 0.5f);
}

bool writePicture(const std::string& path, const tools::StreamField& f,
                  const std::vector<unsigned char>& map) {
  Rgb img;
  for (int py = 0; py < kSize; ++py)
    for (int px = 0; px < kSize; ++px) {
      const int row = kSize - 1 - py;
      const Vec2 p(coordinate(px), coordinate(py));
      const unsigned char* m = &map[(static_cast<size_t>(row) * kSize + px) * 4];
      img.set(px, row, f.landAt(p) ? Vec3(0.45f, 0.5f, 0.3f) : speedColour(m[1] / 255.0f));
    }
  // Arrows every 24 pixels (47 m), as long as the speed.
  for (int py = 12; py < kSize; py += 24)
    for (int px = 12; px < kSize; px += 24) {
      const int row = kSize - 1 - py;
      const unsigned char* m = &map[(static_cast<size_t>(row) * kSize + px) * 4];
      if (f.landAt(Vec2(coordinate(px), coordinate(py))) || m[1] == 0) continue;
      const float dir = m[0] / 255.0f * 360.0f * kDeg2Rad;
      const float len = 40.0f * m[1] / 255.0f;
      // Image rows grow southward, so the Z part goes up the picture.
      const Vec2 d(std::sin(dir), -std::cos(dir));
      const Vec2 a(px - 0.5f * len * d.x, row - 0.5f * len * d.y);
      const Vec2 b = a + len * d;
      const Vec2 side(-d.y, d.x);
      const Vec3 white(1.0f);
      img.line(a, b, white);
      img.line(b, b - 6.0f * d + 3.5f * side, white);
      img.line(b, b - 6.0f * d - 3.5f * side, white);
    }
  return stbi_write_png(path.c_str(), kSize, kSize, 3, img.px.data(), kSize * 3) != 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string out = sourceAssetFolder() + "/currentmap.png", picture;
  CLI::App app("Writes the current map (default: the source tree's assets/currentmap.png).",
               "shiphandler-currentmap");
  app.add_option("--out", out, "the map PNG to write");
  app.add_option("--picture", picture, "also draws the stream over the coastline for people");
  const int status = parseCommandLine(app, argc, argv);
  if (status >= 0) return status;
  if (out.empty()) {
    std::fprintf(stderr, "shiphandler-currentmap: --out: wants a file name (see --help)\n");
    return 2;
  }
  // The solve takes about a minute: a place that cannot be written is told first.
  for (const std::string* file : {&out, &picture})
    if (!file->empty() && !canWriteFile(*file)) {
      std::fprintf(stderr, "shiphandler-currentmap: cannot write %s\n", file->c_str());
      return 1;
    }

  const Chart& chart = worldChart();
  const tools::StreamField f = tools::solveStream(chart, kSolveHalf, kSolveCells);
  std::vector<unsigned char> map(static_cast<size_t>(kSize) * kSize * 4);
  for (int py = 0; py < kSize; ++py)
    for (int px = 0; px < kSize; ++px) {
      const Vec2 q = f.at(Vec2(coordinate(px), coordinate(py)));
      const float speed = f.landAt(Vec2(coordinate(px), coordinate(py))) ? 0.0f : glm::length(q);
      float dir = std::atan2(q.x, q.y) * kRad2Deg;
      if (dir < 0.0f) dir += 360.0f;
      unsigned char* m = &map[(static_cast<size_t>(kSize - 1 - py) * kSize + px) * 4];
      m[0] = static_cast<unsigned char>(std::lround(dir / 360.0f * 255.0f) % 256);
      m[1] = static_cast<unsigned char>(
          std::lround(std::clamp(speed * kOpenWaterGreen, 0.0f, 1.0f) * 255.0f));
      m[2] = 0;
      m[3] = 255;
    }
  if (!stbi_write_png(out.c_str(), kSize, kSize, 4, map.data(), kSize * 4)) {
    std::fprintf(stderr, "shiphandler-currentmap: cannot write %s\n", out.c_str());
    return 1;
  }
  std::printf("wrote %s (%d relaxation sweeps)\n", out.c_str(), f.iterations);
  if (!picture.empty()) {
    if (!writePicture(picture, f, map)) {
      std::fprintf(stderr, "shiphandler-currentmap: cannot write %s\n", picture.c_str());
      return 1;
    }
    std::printf("wrote %s\n", picture.c_str());
  }
  return 0;
}
