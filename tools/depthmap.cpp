// The depth-map generator: computes the depth of the world's water from its
// chart (world/Bathymetry.h) and writes the game's depth map, a 2048×2048
// 16-bit grey PNG over the square -2000…+2000 in X and Z, each sample the
// depth in centimetres of scene metres (ship/DepthMap.h). File rows run
// north (top) to south.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/core/Assets.h"
#include "platform/core/CommandLine.h"
#include "ship/DepthMap.h"
#include "world/Bathymetry.h"

using namespace sh;

int main(int argc, char** argv) {
  std::string out = sourceAssetFolder() + "/depthmap-cm.png";
  CLI::App app("Writes the depth map (default: the source tree's assets/depthmap-cm.png).",
               "shiphandler-depthmap");
  app.add_option("--out", out, "the map PNG to write");
  const int status = parseCommandLine(app, argc, argv);
  if (status >= 0) return status;
  if (out.empty()) {
    std::fprintf(stderr, "shiphandler-depthmap: --out: wants a file name (see --help)\n");
    return 2;
  }
  constexpr int n = DepthMap::kSize;
  const std::vector<uint16_t> grid = depthGrid(worldChart(), worldBathymetry(), n, DepthMap::kHalf);
  std::vector<uint16_t> rows(grid.size());
  for (int row = 0; row < n; ++row)
    for (int x = 0; x < n; ++x)
      rows[static_cast<size_t>(row) * n + x] = grid[static_cast<size_t>(n - 1 - row) * n + x];
  if (!writeGrey16Png(out, n, n, rows)) {
    std::fprintf(stderr, "shiphandler-depthmap: cannot write %s\n", out.c_str());
    return 1;
  }
  std::printf("wrote %s\n", out.c_str());
  return 0;
}
