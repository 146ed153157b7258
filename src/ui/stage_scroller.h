#pragma once
#include <string_view>

namespace eng {
class GameObject;
}

namespace game {

// The snapping scroller of a stage list, as the screens around the lists use it; the lists'
// scroller component implements it.
class StageScroller {
 public:
  virtual ~StageScroller() = default;
  // Cells moved per viewport length dragged; 0 holds the list still.
  virtual void SetScrollSensitivity(float sensitivity) = 0;
  // Stores the index under the scroller's selected-cell key and scrolls there (0 s: at once).
  virtual void ScrollTo(int index, float duration) = 0;
};

// The scroller on the object at `path` below `list`, or nullptr.
StageScroller* ScrollerAt(eng::GameObject* list, std::string_view path);

}  // namespace game
