#pragma once
#include "platform/component.h"
#include "platform/math.h"

namespace eng {

// The main orthographic camera. It looks along +z from its object's position (a smaller z is
// nearer); orthographic size is the half-height of the view in world units. With a field
// aspect the view always holds a field that many times as wide as it is high, centred: a
// narrower window sees more above and below it, a wider one more at the sides, never less of it.
class Camera : public Component {
 public:
  float orthographicSize = 5;
  float fieldAspect = 0;  // width over height of the field always in view; 0: none
  Color background{0.05f, 0.07f, 0.1f, 1};

  static Camera* Main();

  float Aspect() const;
  // Half the view's size in world units at the current screen size.
  float HalfHeight() const;
  float HalfWidth() const { return HalfHeight() * Aspect(); }
  float PixelsPerUnit() const;
  // Screen pixels (origin top-left, y down) to world at screen depth 0, which is the
  // camera's own z.
  Vec3 ScreenToWorld(Vec2 screen) const;
  Vec2 WorldToScreen(Vec3 world) const;
  // Top-right corner of the view in world units.
  Vec3 ViewTopRight() const;

  void OnCreate() override;
  void OnDestroyed() override;
};

}  // namespace eng
