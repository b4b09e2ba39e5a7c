#pragma once
// The game's generated asset files (the current map). An installed game keeps
// them in assets/ beside its executable; a build run from its build folder
// finds them in the source tree's assets/.
#include <string>
#include <string_view>

namespace sh {

// The path of the asset `name` (e.g. "currentmap.png"): beside the executable
// first, then in the source tree. Empty when neither holds a readable file.
std::string findAsset(std::string_view name);

// Where the source tree keeps the assets (the generator writes there).
std::string sourceAssetFolder();

}  // namespace sh
