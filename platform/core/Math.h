#pragma once
// Scene maths. The scene frame is the game's: Y up, X east (starboard of a ship
// heading north), Z north, left-handed. GLM's rotation matrices already give
// that frame's sense of turning (a positive yaw about Y carries +Z toward +X),
// so game code uses them as they are; only the renderer flips Z for GL.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace sh {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Color = glm::vec4;  // r, g, b, a in [0, 1]

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

// Euler angles in degrees as (pitch about X, yaw about Y, roll about Z),
// composed roll first, then pitch, then yaw: q = yaw * pitch * roll.
Quat quatFromEuler(const Vec3& eulerDeg);
// The inverse of quatFromEuler, each angle normalised to [0, 360).
Vec3 eulerFromQuat(const Quat& q);
// An angle in degrees brought into [0, 360).
float normalizeDegrees(float deg);
// A rotation about Y by an angle in degrees.
Quat yawRotation(float deg);
// Rotation that looks along `forward` with `up` kept as near vertical as it can be.
Quat lookRotation(const Vec3& forward, const Vec3& up = Vec3(0, 1, 0));
// Horizontal unit vector of a heading in radians: (sin θ, 0, cos θ).
inline Vec3 headingVector(float rad) {
  return Vec3(std::sin(rad), 0.0f, std::cos(rad));
}

}  // namespace sh
