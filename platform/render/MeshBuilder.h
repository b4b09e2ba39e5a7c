#pragma once
// Builds procedural meshes part by part. Every part is added in the builder's
// current transform (set with `transform`, or pushed/popped around a group)
// with a vertex colour, so a whole model comes out as one mesh.
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Mesh.h"

namespace sh {

class MeshBuilder {
 public:
  // One cross-section of a lofted hull: z along the length, and the
  // starboard half of the section from the keel up to the deck edge as
  // (half-breadth x >= 0, height y) points with a colour each.
  struct Section {
    float z = 0.0f;
    std::vector<Vec2> points;
    std::vector<Color> colors;
  };

  // Transform applied to every part added from now on.
  void setTransform(const glm::mat4& m) { xf_ = m; }
  const glm::mat4& transform() const { return xf_; }
  void push() { stack_.push_back(xf_); }
  void pop();
  void translate(const Vec3& t);
  void rotate(const Quat& q);

  // Axis-aligned box centred at `center` with full extents `size`.
  void box(const Vec3& center, const Vec3& size, const Color& color);
  // Box whose top face is narrower: a tapered block (funnels, deck houses).
  void taperedBox(const Vec3& center, const Vec3& bottomSize, const Vec2& topSizeXZ,
                  const Color& color);
  // Cylinder between two points, `segments` around, capped at both ends.
  void cylinder(const Vec3& a, const Vec3& b, float radius, const Color& color, int segments = 12);
  // Cone (or frustum when radiusB > 0) from a to b.
  void cone(const Vec3& a, const Vec3& b, float radiusA, float radiusB, const Color& color,
            int segments = 12);
  void sphere(const Vec3& center, float radius, const Color& color, int rings = 8,
              int segments = 12);
  // Flat grid in the XZ plane centred at the origin, facing up, with uvs 0..1.
  void planeGrid(float sizeX, float sizeZ, int cellsX, int cellsZ, const Color& color);
  // A single quad given by its four corners (counter-clockwise seen from the front).
  void quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Color& color);
  // A closed hull lofted through sections mirrored about x = 0: sides, a deck
  // joining the top points, and end caps at the first and last sections.
  void loft(const std::vector<Section>& sections, const Color& deckColor);
  // Appends another mesh with a transform (on top of the current one).
  void merge(const Mesh& other, const glm::mat4& m = glm::mat4(1.0f));

  size_t vertexCount() const { return mesh_.positions.size(); }
  // The mesh built so far; the builder is left empty.
  MeshPtr build();

 private:
  uint32_t vertex(const Vec3& p, const Vec3& n, const Color& c, const Vec2& uv = Vec2(0));
  void tri(uint32_t a, uint32_t b, uint32_t c) {
    mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
  }

  Mesh mesh_;
  glm::mat4 xf_{1.0f};
  std::vector<glm::mat4> stack_;
};

// A camera-following sea grid: a square of (2 n)² cells whose spacing grows
// geometrically from `innerCell` near the centre out to `radius`, so that
// the near water has detail and the far water reaches the horizon cheaply.
MeshPtr buildSeaGrid(float radius, float innerCell, int n);

}  // namespace sh
