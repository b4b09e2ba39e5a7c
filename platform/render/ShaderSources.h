#pragma once
// GLSL ES 3.00 sources of the renderer's programs. All lighting is done in
// scene coordinates (left-handed, Y up); only the view matrix converts to GL.
#include <string>
#include <vector>

namespace sh::shaders {

// `source` (a "#version" line first) with "#define NAME" lines after that line.
std::string withDefines(const char* source, const std::vector<const char*>& defines);

extern const char* const kLitVertex;
extern const char* const kLitFragment;
extern const char* const kWaterVertex;
extern const char* const kWaterFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kUpscaleVertex;
extern const char* const kUpscaleFragment;
extern const char* const kStripVertex;
extern const char* const kStripFragment;

}  // namespace sh::shaders
