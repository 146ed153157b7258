#pragma once
#include <optional>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/targets.h"
#include "platform/ui/ui_box.h"
#include "platform/ui/ui_frame.h"

namespace eng {

// Layout of a UI element inside its parent's rect. The anchors are fractions of the parent
// rect; the element's size is the anchors' span plus sizeDelta; anchoredPosition places the
// pivot relative to the point the pivot picks between the anchors. The object's local scale
// (x, y) scales the element and everything under it around the pivot. Units are canvas units,
// y up.
class UiRect : public Component, public AnchoredTarget {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 anchoredPosition;
  Vec2 sizeDelta{100, 100};
  Vec2 pivot{0.5f, 0.5f};

  // Covers the parent's rect exactly.
  void StretchOverParent();

  // Size in the element's own units; zero when it is in no UI tree.
  Vec2 Size() const;
  std::optional<UiBox> CanvasRect() const;
  std::optional<UiBox> ScreenRect() const;
  // A screen point in the element's local units (pivot at the origin, y up); nullopt when the
  // element is in no UI tree or scaled flat.
  std::optional<Vec2> ScreenToLocal(Vec2 screen) const;

  Vec2 GetAnchored() const override { return anchoredPosition; }
  void SetAnchored(Vec2 anchored) override { anchoredPosition = anchored; }
};

}  // namespace eng
