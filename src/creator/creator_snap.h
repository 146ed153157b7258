#pragma once
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "platform/math.h"

namespace game {

// The snap grid: the 315 integer points with x from -10 to 10 and y from -7 to 7, x in the
// outer and y in the inner order, both rising.
std::vector<eng::Vec2> GridPoints();

// How far a released object reaches for a grid point.
inline constexpr float kGridReach = 1.5f;

// The grid point nearest to p in the plane, strictly within `reach`; on equal distances the
// earlier point of the list wins.
std::optional<eng::Vec2> NearestGridPoint(std::span<const eng::Vec2> points, eng::Vec3 p, float reach = kGridReach);

// The member ring (given by its radius around the circle centre, in member order) that a
// released object at `distance` from the centre lies on: within 1 of the radius, the smallest
// difference, later members winning ties. A ring passing exactly through the object counts as
// found like any other.
std::optional<std::size_t> NearestRing(std::span<const float> radii, float distance);

// Where the line from the centre c through p meets the circle of radius r around c, on p's
// side, at depth 0. A point straight above or below the centre is taken 0.1 to its right first.
eng::Vec3 ProjectOntoCircle(eng::Vec3 c, eng::Vec3 p, float r);

}  // namespace game
