#pragma once
#include <vector>

#include "platform/component.h"
#include "platform/render/drawable.h"
#include "platform/targets.h"

namespace eng {

// A polyline through `points`: world coordinates, or with `useWorldSpace` false, offsets from
// the object scaled by its world scale. The width is world units and ignores scale. It sorts
// by its object's z like other world visuals.
class LineRenderer : public Component, public Drawable, public ColorTarget {
 public:
  std::vector<Vec3> points;
  bool useWorldSpace = true;
  float width = 0.1f;
  Color color;

  int positionCount() const { return static_cast<int>(points.size()); }
  // New points start at the origin; a negative count is refused (logged).
  void SetPositionCount(int count);
  // An index outside the line is refused (logged) and changes nothing.
  void SetPosition(int index, Vec3 point);
  void SetPositions(std::vector<Vec3> newPoints) { points = std::move(newPoints); }
  // Outside the line: the origin (logged).
  Vec3 GetPosition(int index) const;

  DrawKey Key() const override;
  void AppendDraws(const Camera& camera, DrawList& out) const override;
  Color GetColor() const override { return color; }
  void SetColor(Color c) override { color = c; }

 private:
  bool HasPoint(int index) const;  // logs when not
};

}  // namespace eng
