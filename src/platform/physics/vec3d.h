#pragma once
#include <cmath>

#include "platform/math.h"

namespace eng::physics {

// Contact maths runs in double: positions are floats, but crossing times must stay exact to
// well below a microsecond late in a long session.
struct Vec3d {
  double x = 0, y = 0, z = 0;
  friend Vec3d operator+(Vec3d a, Vec3d b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vec3d operator-(Vec3d a, Vec3d b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vec3d operator*(Vec3d a, double s) { return {a.x * s, a.y * s, a.z * s}; }
  friend bool operator==(Vec3d a, Vec3d b) = default;
  double Dot(Vec3d o) const { return x * o.x + y * o.y + z * o.z; }
  bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }
};

inline Vec3d ToDouble(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3d Lerp(Vec3d a, Vec3d b, double s) { return a + (b - a) * s; }

}  // namespace eng::physics
