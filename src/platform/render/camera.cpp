/*
 * Converts between world units and screen pixels for an orthographic view, and holds the one
 * screen size and the main camera slot that the conversions and their callers share. Both
 * directions take their scale from PixelsPerUnit, which rests on HalfHeight, so a change to how
 * the field is fitted reaches them together.
 */
#include "platform/render/camera.h"

#include "platform/component_type.h"
#include "platform/object.h"
#include "platform/render/screen.h"

RS_REGISTER_COMPONENT(eng::Camera, "Camera") {
  t.Field("orthographicSize", &eng::Camera::orthographicSize);
  t.Field("fieldAspect", &eng::Camera::fieldAspect);
  t.Field("background", &eng::Camera::background);
}

namespace eng {
namespace {
Handle<Camera>& MainSlot() {
  static Handle<Camera> slot;
  return slot;
}
}  // namespace

ScreenInfo& Screen() {
  static ScreenInfo info;
  return info;
}

Camera* Camera::Main() { return MainSlot().get(); }
void Camera::OnCreate() { MainSlot() = this; }
// The camera created last holds the slot, so an older one that is destroyed must leave it alone.
void Camera::OnDestroyed() {
  if (MainSlot().get() == this) MainSlot().reset();
}

float Camera::Aspect() const {
  const auto& s = Screen();
  return s.height > 0 ? static_cast<float>(s.width) / static_cast<float>(s.height) : 1.0f;
}

// With size 5, field aspect 2 and a square window this gives 5 * 2 / 1 = 10, so the half-width is
// also 10, the field's full half-width.
float Camera::HalfHeight() const {
  const float aspect = Aspect();
  // A window narrower than the field shows the field's whole width.
  if (fieldAspect > 0 && aspect > 0 && aspect < fieldAspect) return orthographicSize * fieldAspect / aspect;
  return orthographicSize;
}

float Camera::PixelsPerUnit() const {
  const float half = HalfHeight();
  return half > 0 ? static_cast<float>(Screen().height) / (2 * half) : 1.0f;
}

Vec3 Camera::ScreenToWorld(Vec2 screen) const {
  const auto& s = Screen();
  Vec3 c = object().position();
  float ppu = PixelsPerUnit();
  // Screen y grows downwards and world y upwards, hence the minus; WorldToScreen mirrors it.
  return {c.x + (screen.x - static_cast<float>(s.width) * 0.5f) / ppu, c.y - (screen.y - static_cast<float>(s.height) * 0.5f) / ppu, c.z};
}

Vec2 Camera::WorldToScreen(Vec3 world) const {
  const auto& s = Screen();
  Vec3 c = object().position();
  float ppu = PixelsPerUnit();
  return {static_cast<float>(s.width) * 0.5f + (world.x - c.x) * ppu, static_cast<float>(s.height) * 0.5f - (world.y - c.y) * ppu};
}

Vec3 Camera::ViewTopRight() const { return ScreenToWorld({static_cast<float>(Screen().width), 0}); }

}  // namespace eng
