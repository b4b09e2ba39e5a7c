#pragma once
// An off-screen image to draw a scene into: a linear-filtered, edge-clamped
// RGBA8 colour texture with a 24-bit depth renderbuffer, as the scaled scene
// and the reflection both use.

namespace sh {

// Makes the three GL objects at the size and leaves the framebuffer bound.
// On an incomplete framebuffer it binds `previousFbo` again, deletes what it
// made and returns false (the handles read 0).
bool makeColourDepthTarget(int width, int height, int previousFbo, unsigned& fbo, unsigned& colour,
                           unsigned& depth);
// Deletes whichever of the three exist and zeroes the handles.
void deleteColourDepthTarget(unsigned& fbo, unsigned& colour, unsigned& depth);

}  // namespace sh
