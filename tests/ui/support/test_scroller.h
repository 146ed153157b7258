#pragma once
#include "platform/component.h"
#include "ui/stage_scroller.h"

namespace game::ui_test {

// A stage list's scroller that records what the screens ask of it.
class TestScroller : public eng::Component, public StageScroller {
 public:
  float sensitivity = -1;
  int scrolledTo = -1;
  float scrollDuration = -1;

  void SetScrollSensitivity(float value) override { sensitivity = value; }
  void ScrollTo(int index, float duration) override {
    scrolledTo = index;
    scrollDuration = duration;
  }
};

}  // namespace game::ui_test
