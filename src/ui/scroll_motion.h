#pragma once
#include <functional>

#include "platform/math.h"

namespace game {

// How a snapping list moves: past its ends, how fast it runs on and when it snaps.
struct ScrollSettings {
  enum class Direction : int { Vertical = 0, Horizontal = 1 };
  enum class Movement : int { Unrestricted = 0, Elastic = 1, Clamped = 2 };

  Direction direction = Direction::Vertical;
  Movement movement = Movement::Elastic;
  float elasticity = 0.1f;         // seconds the rubber band takes to pull back
  float scrollSensitivity = 1;     // cells moved per viewport length dragged
  bool inertia = true;
  float decelerationRate = 0.03f;  // fraction of the speed left after one second of running on
  bool snapEnable = true;
  float snapVelocityThreshold = 0.5f;  // cells per second
  float snapDuration = 0.3f;
};

// The motion of a snapping list, measured in cells (0 is the first cell, count − 1 the last),
// apart from the engine so it runs on any clock: drags, the rubber band past an end, running
// on after a release, the snap to the nearest cell once slow, the end snaps, and eased scrolls
// to a cell. Times are seconds of the clock the caller hands in.
//
// An empty list idles at 0: it neither moves, snaps nor asks to store a cell. A step whose
// frame time is not positive changes nothing.
class ScrollMotion {
 public:
  ScrollSettings settings;
  // Every new position.
  std::function<void(float)> onPosition;
  // The cell an eased scroll landed on.
  std::function<void(int)> onItemSelected;
  // Every eased scroll, before it starts: the cell it goes to (the list's remembered cell).
  std::function<void(int)> onScrollTarget;

  void SetDataCount(int count) { dataCount_ = count; }
  int dataCount() const { return dataCount_; }
  float position() const { return position_; }
  float velocity() const { return velocity_; }
  bool dragging() const { return dragging_; }
  bool autoScrolling() const { return autoScrolling_; }

  void UpdatePosition(float position);
  void SetDragStartPosition(float position) { dragStartPosition_ = position; }
  // Eases to the cell over `duration` seconds from `now`; 0 lands in the next step.
  void ScrollTo(int index, float duration, double now);

  // Points in the viewport's local units; `viewportSize` is its length along the direction.
  void DragStart(eng::Vec2 localPoint);
  void DragMove(eng::Vec2 localPoint, float viewportSize);
  void DragEnd() { dragging_ = false; }

  void Step(double now, double dt);

  float CalculateOffset(float position) const;

 private:
  float SpringTowards(float target, double dt);

  int dataCount_ = 0;
  float position_ = 0;
  float prevPosition_ = 0;
  float dragStartPosition_ = 0;
  eng::Vec2 pointerStart_;
  bool dragging_ = false;
  float velocity_ = 0;
  bool autoScrolling_ = false;
  float autoScrollDuration_ = 0;
  double autoScrollStart_ = 0;
  float autoScrollTarget_ = 0;
};

// Over-stretch `overStretch` of a view `viewSize` long, as a drag past an end shows it.
float RubberDelta(float overStretch, float viewSize);
float EaseInOutCubic(float start, float end, float value);
// A position of a looping list of `length` cells brought into 0 .. length − 1.
float GetLoopPosition(float position, int length);

}  // namespace game
