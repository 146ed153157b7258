#include "platform/physics/contact_moment.h"

#include <algorithm>
#include <cmath>

namespace eng::physics {
namespace {

// Spheres: |d(s)|^2 - R(s)^2 = A s^2 + B s + C with d and R linear in s. C > 0 and the value at
// s = 1 is negative, so exactly one root lies in (0, 1).
double SphereEntry(const Shape& pBefore, const Shape& pAfter, const Shape& qBefore, const Shape& qAfter) {
  Vec3d d0 = qBefore.a - pBefore.a;
  Vec3d e = (qAfter.a - pAfter.a) - d0;
  double r0 = pBefore.radius + qBefore.radius;
  double g = (pAfter.radius + qAfter.radius) - r0;
  double A = e.Dot(e) - g * g;
  double B = 2 * (d0.Dot(e) - r0 * g);
  double C = d0.Dot(d0) - r0 * r0;
  if (C <= 0) return 0;
  double s;
  if (A == 0) {
    s = -C / B;
  } else {
    // The stable pair of roots; with A > 0 the smaller one is inside, with A < 0 zero lies
    // between the roots and the larger one is inside.
    double q = -0.5 * (B + std::copysign(std::sqrt(std::max(0.0, B * B - 4 * A * C)), B));
    double r1 = q / A, r2 = C / q;
    s = A > 0 ? std::min(r1, r2) : std::max(r1, r2);
  }
  return std::clamp(s, 0.0, 1.0);
}

// Capsules: the distance between two linearly moving segments of fixed direction is convex in
// s, so the overlapping part of the step is one interval ending at 1 and bisection finds its
// start.
double ShapeEntry(const Shape& pBefore, const Shape& pAfter, const Shape& qBefore, const Shape& qAfter) {
  auto overlapsAt = [&](double s) { return Overlaps(Lerp(pBefore, pAfter, s), Lerp(qBefore, qAfter, s)); };
  if (overlapsAt(0)) return 0;
  double outside = 0, inside = 1;
  for (int i = 0; i < 60; ++i) {
    double mid = 0.5 * (outside + inside);
    (overlapsAt(mid) ? inside : outside) = mid;
  }
  return inside;
}

}  // namespace

double EntryFraction(const Shape& pBefore, const Shape& pAfter, const Shape& qBefore, const Shape& qAfter) {
  bool spheres = pBefore.IsPoint() && pAfter.IsPoint() && qBefore.IsPoint() && qAfter.IsPoint();
  return spheres ? SphereEntry(pBefore, pAfter, qBefore, qAfter) : ShapeEntry(pBefore, pAfter, qBefore, qAfter);
}

}  // namespace eng::physics
