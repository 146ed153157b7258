#pragma once

namespace eng {

class Camera;
struct DrawList;

// The camera looks along +z: a larger z is farther away and drawn first. Sort keys put world
// visuals first (far to near, then creation order), then UI canvases by sorting order, each
// canvas in tree order.
struct DrawKey {
  int layer = 0;       // 0 world, 1 UI
  float depth = 0;     // world: z
  int order = 0;       // UI: canvas sorting order
  long long sequence = 0;  // ties: creation order (world) or tree order (UI)
};

// A component that shows something. The render system gathers every active drawable each
// frame, sorts by key, and lets each append its primitives.
class Drawable {
 public:
  virtual ~Drawable() = default;
  virtual DrawKey Key() const = 0;
  virtual void AppendDraws(const Camera& camera, DrawList& out) const = 0;
};

}  // namespace eng
