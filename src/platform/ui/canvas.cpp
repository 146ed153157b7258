/*
 * Maps between canvas units and screen pixels by fitting the root canvas's reference area into the
 * screen at one scale and centring it. The conversions go through RootCanvas, so a nested canvas
 * gives the same result as its root. Scale and area are worked out again on each call, so they
 * follow a change of screen size.
 */
#include "platform/ui/canvas.h"

#include "platform/component_type.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/render/screen.h"
#include "platform/ui/ui_tree.h"

RS_REGISTER_COMPONENT(eng::Canvas, "Canvas") {
  t.Field("referenceResolution", &eng::Canvas::referenceResolution);
  t.Field("sortingOrder", &eng::Canvas::sortingOrder);
  t.Field("overrideSorting", &eng::Canvas::overrideSorting);
}

namespace eng {
namespace {
const Vec2 kDefaultResolution{1920, 1080};
}

void Canvas::OnCreate() {
  if (referenceResolution.x > 0 && referenceResolution.y > 0) return;
  LogError("canvas " + object().name() + ": reference resolution must be positive; using 1920x1080");
  referenceResolution = kDefaultResolution;
}

bool Canvas::IsRoot() const { return &RootCanvas() == this; }

const Canvas& Canvas::RootCanvas() const { return *RootCanvasOf(object()); }

float Canvas::ScaleFactor() const {
  const Canvas& root = RootCanvas();
  Vec2 ref = root.referenceResolution;
  // The field is public and can change after OnCreate has checked it.
  if (ref.x <= 0 || ref.y <= 0) return 1;
  return std::min(static_cast<float>(Screen().width) / ref.x, static_cast<float>(Screen().height) / ref.y);
}

// A 1920x1080 reference on a 1600x1200 screen scales by 1600/1920, covers 1600x900 and starts at
// (0, 150).
UiBox Canvas::ScreenArea() const {
  Vec2 size = RootCanvas().referenceResolution * ScaleFactor();
  Vec2 origin{(static_cast<float>(Screen().width) - size.x) * 0.5f, (static_cast<float>(Screen().height) - size.y) * 0.5f};
  return {origin, origin + size};
}

Vec2 Canvas::CanvasToScreen(Vec2 p) const {
  UiBox area = ScreenArea();
  float k = ScaleFactor();
  // max.y is the area's bottom edge on screen, where canvas y is 0.
  return {area.min.x + p.x * k, area.max.y - p.y * k};
}

Vec2 Canvas::ScreenToCanvas(Vec2 s) const {
  UiBox area = ScreenArea();
  float k = ScaleFactor();
  // A screen of zero width or height gives scale 0, which cannot be divided by.
  if (k <= 0) return {};
  return {(s.x - area.min.x) / k, (area.max.y - s.y) / k};
}

}  // namespace eng
