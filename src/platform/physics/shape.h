#pragma once
#include "platform/physics/vec3d.h"

namespace eng::physics {

// A collider in world space: every point within `radius` of the segment from `a` to `b`.
// A sphere has a == b.
struct Shape {
  Vec3d a, b;
  double radius = 0;

  bool IsPoint() const { return a == b; }
  bool IsFinite() const;
  Vec3d Centre() const { return Lerp(a, b, 0.5); }
};

struct Bounds {
  Vec3d min, max;
  bool Touches(const Bounds& o) const;
};

Bounds BoundsOf(const Shape& shape);
Shape Lerp(const Shape& from, const Shape& to, double s);

// Squared distance between the segments [p0, p1] and [q0, q1].
double SegmentDistanceSquared(Vec3d p0, Vec3d p1, Vec3d q0, Vec3d q1);

// The shapes overlap when the distance between their segments is strictly below the sum of
// their radii: shapes that only touch do not.
bool Overlaps(const Shape& p, const Shape& q);

// Whether the point (x, y) lies on the shape's outline seen along z (the rim counts).
bool CoversXY(const Shape& shape, double x, double y);

}  // namespace eng::physics
