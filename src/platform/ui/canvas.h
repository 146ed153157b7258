#pragma once
#include "platform/component.h"
#include "platform/math.h"
#include "platform/ui/ui_box.h"

namespace eng {

// Root of a UI tree. A canvas with no canvas above it lays its tree out in a reference area
// (canvas units, y up, origin bottom-left) that is scaled uniformly to fit the screen and
// centred, so the layout keeps its aspect and the rest of the screen is letterboxed.
// A canvas nested in another one only changes the sorting order, and only with
// overrideSorting; its layout follows its rect like any other element.
class Canvas : public Component {
 public:
  Vec2 referenceResolution{1920, 1080};
  int sortingOrder = 0;
  bool overrideSorting = false;

  void OnCreate() override;

  bool IsRoot() const;
  // The canvas whose reference area this one lays out in (itself when it is a root).
  const Canvas& RootCanvas() const;

  // Canvas → screen map of the root canvas: screen = area origin + canvas × scale, y flipped.
  float ScaleFactor() const;
  Vec2 CanvasToScreen(Vec2 canvasPoint) const;
  Vec2 ScreenToCanvas(Vec2 screenPoint) const;
  // The screen pixels the reference area covers.
  UiBox ScreenArea() const;
};

}  // namespace eng
