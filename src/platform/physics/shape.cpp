/*
 * Does the geometry behind contacts and pointer picks. Overlaps and CoversXY both compare
 * SegmentDistanceSquared with a squared radius, so no square root is needed; a sphere is a segment
 * of length 0.
 */
#include "platform/physics/shape.h"

#include <algorithm>

namespace eng::physics {

bool Shape::IsFinite() const { return a.IsFinite() && b.IsFinite() && std::isfinite(radius); }

// Equal edges count, which makes this test looser than the strict one in Overlaps.
bool Bounds::Touches(const Bounds& o) const {
  return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y && min.z <= o.max.z &&
         o.min.z <= max.z;
}

Bounds BoundsOf(const Shape& s) {
  Vec3d r{s.radius, s.radius, s.radius};
  Vec3d low{std::min(s.a.x, s.b.x), std::min(s.a.y, s.b.y), std::min(s.a.z, s.b.z)};
  Vec3d high{std::max(s.a.x, s.b.x), std::max(s.a.y, s.b.y), std::max(s.a.z, s.b.z)};
  return {low - r, high + r};
}

Shape Lerp(const Shape& from, const Shape& to, double s) {
  return {Lerp(from.a, to.a, s), Lerp(from.b, to.b, s), from.radius + (to.radius - from.radius) * s};
}

double SegmentDistanceSquared(Vec3d p0, Vec3d p1, Vec3d q0, Vec3d q1) {
  // Closest points of two segments, each clamped to its own span.
  Vec3d r = p0 - q0;
  if (p0 == p1 && q0 == q1) return r.Dot(r);
  Vec3d d1 = p1 - p0, d2 = q1 - q0;
  double a = d1.Dot(d1), e = d2.Dot(d2), f = d2.Dot(r);
  double s = 0, t = 0;
  // Ends that differ by very little can still square to 0, so the lengths are tested before any
  // division.
  if (a <= 0 && e <= 0) return r.Dot(r);
  if (a <= 0) {
    t = std::clamp(f / e, 0.0, 1.0);
  } else {
    double c = d1.Dot(r);
    if (e <= 0) {
      s = std::clamp(-c / a, 0.0, 1.0);
    } else {
      double b = d1.Dot(d2);
      double denom = a * e - b * b;
      // Parallel segments have denom 0 and start from s = 0. For x 0..2 at y 0 and x 3..5 at y 1,
      // t comes out as -1.5 and is set to 0, then s becomes 1: squared distance 2.
      s = denom > 0 ? std::clamp((b * f - c * e) / denom, 0.0, 1.0) : 0.0;
      t = (b * s + f) / e;
      if (t < 0) {
        t = 0;
        s = std::clamp(-c / a, 0.0, 1.0);
      } else if (t > 1) {
        t = 1;
        s = std::clamp((b - c) / a, 0.0, 1.0);
      }
    }
  }
  Vec3d gap = (p0 + d1 * s) - (q0 + d2 * t);
  return gap.Dot(gap);
}

bool Overlaps(const Shape& p, const Shape& q) {
  double reach = p.radius + q.radius;
  return SegmentDistanceSquared(p.a, p.b, q.a, q.b) < reach * reach;
}

bool CoversXY(const Shape& shape, double x, double y) {
  Vec3d a{shape.a.x, shape.a.y, 0}, b{shape.b.x, shape.b.y, 0}, point{x, y, 0};
  // The point goes in as a segment of length 0; a capsule along z flattens to a disk.
  return SegmentDistanceSquared(a, b, point, point) <= shape.radius * shape.radius;
}

}  // namespace eng::physics
