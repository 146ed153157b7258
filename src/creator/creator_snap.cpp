/*
 * Stateless geometry for dragging on the board: a list of grid points, two searches for the
 * nearest candidate, and a projection onto a circle. The searches return nothing when no candidate
 * is in reach, so callers must test the result.
 */
#include "creator/creator_snap.h"

#include <cmath>

namespace game {

namespace {

constexpr int kGridHalfWidth = 10;
constexpr int kGridHalfHeight = 7;
constexpr float kRingReach = 1;
constexpr float kVerticalNudge = 0.1f;

float PlaneDistance(eng::Vec2 a, eng::Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

std::vector<eng::Vec2> GridPoints() {
  std::vector<eng::Vec2> points;
  for (int x = -kGridHalfWidth; x <= kGridHalfWidth; ++x)
    for (int y = -kGridHalfHeight; y <= kGridHalfHeight; ++y)
      points.push_back({static_cast<float>(x), static_cast<float>(y)});
  return points;
}

std::optional<eng::Vec2> NearestGridPoint(std::span<const eng::Vec2> points, eng::Vec3 p, float reach) {
  std::optional<eng::Vec2> best;
  float bestDistance = reach;
  for (const eng::Vec2& g : points) {
    const float d = PlaneDistance(g, p);
    if (d < reach && d < bestDistance) {
      bestDistance = d;
      best = g;
    }
  }
  return best;
}

std::optional<std::size_t> NearestRing(std::span<const float> radii, float distance) {
  std::optional<std::size_t> best;
  float bestDifference = 0;
  for (std::size_t i = 0; i < radii.size(); ++i) {
    const float r = radii[i];
    // Both ends count: a ring of radius 3 takes distances from 2 to 4.
    if (distance < r - kRingReach || distance > r + kRingReach) continue;
    const float e = std::fabs(r - distance);
    if (!best || bestDifference >= e) {
      best = i;
      bestDifference = e;
    }
  }
  return best;
}

eng::Vec3 ProjectOntoCircle(eng::Vec3 c, eng::Vec3 p, float r) {
  // A zero dx would make the slope below a division by zero.
  if (c.x - p.x == 0) p.x += kVerticalNudge;
  const float dx = c.x - p.x;
  const float k = (c.y - p.y) / dx;
  // A step of h in x along the line is h * sqrt(k * k + 1) long, which must equal r. With c (0,
  // 0), p (3, 4) and r 10, k is 4/3 and h is 6, so a is (6, 8), b is (-6, -8) and a is nearer.
  const float h = std::sqrt(r * r / (k * k + 1));
  const eng::Vec3 a{c.x + h, p.y + (c.y - p.y) * (c.x + h - p.x) / dx, 0};
  const eng::Vec3 b{c.x - h, p.y + (c.y - p.y) * (c.x - h - p.x) / dx, 0};
  return eng::Distance(a, p) < eng::Distance(b, p) ? a : b;
}

}  // namespace game
