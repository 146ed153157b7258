/*
 * Computes a snapping list's position in cells from drags, leftover speed and eased scrolls. A
 * drag sets the position directly while Step measures its speed; after the release, Step runs on
 * or springs back and then hands over to ScrollTo, whose easing later Steps carry out. Position
 * changes go through UpdatePosition, so the listener sees each one. The caller must use one clock
 * for the times given to ScrollTo and Step.
 */
#include "ui/scroll_motion.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace game {

namespace {

constexpr float kStoppedSpeed = 0.001f;

int Nearest(float value) { return static_cast<int>(std::lround(value)); }

}  // namespace

// Grows ever more slowly and never reaches viewSize, keeping the sign of the stretch. With a view
// of 1, a stretch of 0.5 shows as about 0.22 and a stretch of 1 as about 0.35.
float RubberDelta(float overStretch, float viewSize) {
  const float sign = overStretch < 0 ? -1.0f : 1.0f;
  return (1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1)) * viewSize * sign;
}

float EaseInOutCubic(float start, float end, float value) {
  value *= 2;
  if (value < 1) return (end - start) / 2 * value * value * value + start;
  value -= 2;
  return (end - start) / 2 * (value * value * value + 2) + start;
}

// `length` must be positive; callers here return on an empty list first. With 5 cells, -1 becomes
// 4, -6 also 4, and 5 becomes 0. A position between the last and first cell, such as 4.5, stays as
// it is.
float GetLoopPosition(float position, int length) {
  const auto span = static_cast<float>(length);
  if (position < 0) return (span - 1) + std::fmod(position + 1, span);
  if (position > span - 1) return std::fmod(position, span);
  return position;
}

// The correction that brings a position back to the nearest end, 0 when none is needed. With 5
// cells, 5.3 gives -1.3 and -0.5 gives 0.5.
float ScrollMotion::CalculateOffset(float position) const {
  if (settings.movement == ScrollSettings::Movement::Unrestricted) return 0;
  const auto last = static_cast<float>(dataCount_ - 1);
  if (position < 0) return -position;
  if (position > last) return last - position;
  return 0;
}

void ScrollMotion::UpdatePosition(float position) {
  position_ = position;
  if (onPosition) onPosition(position);
}

void ScrollMotion::ScrollTo(int index, float duration, double now) {
  if (dataCount_ <= 0) return;
  if (onScrollTarget) onScrollTarget(index);
  autoScrolling_ = true;
  velocity_ = 0;
  autoScrollDuration_ = duration;
  autoScrollStart_ = now;
  // The easing in Step starts from dragStartPosition_, which drags use as their origin too.
  dragStartPosition_ = position_;
  auto target = static_cast<float>(index);
  if (settings.movement == ScrollSettings::Movement::Unrestricted) {
    // The shorter way round a looping list.
    float diff = GetLoopPosition(target, dataCount_) - GetLoopPosition(position_, dataCount_);
    const auto count = static_cast<float>(dataCount_);
    // With 10 cells, going from 9 to 0 gives a difference of -9, which becomes +1. The target is
    // then 10, one cell onward, and is wrapped to 0 only when the landing is reported.
    if (std::abs(diff) > count * 0.5f) diff = (diff > 0 ? -1.0f : 1.0f) * (count - std::abs(diff));
    target = position_ + diff;
  }
  autoScrollTarget_ = target;
}

void ScrollMotion::DragStart(eng::Vec2 localPoint) {
  pointerStart_ = localPoint;
  dragging_ = true;
  dragStartPosition_ = position_;
}

void ScrollMotion::DragMove(eng::Vec2 localPoint, float viewportSize) {
  if (!dragging_ || dataCount_ <= 0 || !(viewportSize > 0)) return;
  const eng::Vec2 d = localPoint - pointerStart_;
  const float travel = settings.direction == ScrollSettings::Direction::Horizontal ? -d.x : d.y;
  // Measured from the start of the drag, not from the last move, so errors do not add up. A
  // sensitivity of 3 and a drag over half the viewport move 1.5 cells.
  float position = dragStartPosition_ + settings.scrollSensitivity * travel / viewportSize;
  const float offset = CalculateOffset(position);
  // This puts the position exactly on the end, which is all a clamped list needs. An elastic list
  // then gets part of the stretch back: with last cell 4 and sensitivity 1, a drag to 5 shows
  // about 4.35.
  position += offset;
  if (settings.movement == ScrollSettings::Movement::Elastic && offset != 0)
    position -= RubberDelta(offset, settings.scrollSensitivity);
  UpdatePosition(position);
}

// A critically damped approach with no speed limit, its running speed kept in velocity_.
float ScrollMotion::SpringTowards(float target, double dt) {
  // The floor keeps an elasticity of 0 from dividing by zero. `dt` must be positive, which Step
  // checks first.
  const float smoothTime = std::max(0.0001f, settings.elasticity);
  const float omega = 2 / smoothTime;
  const float x = omega * static_cast<float>(dt);
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = position_ - target;
  const float temp = (velocity_ + omega * change) * static_cast<float>(dt);
  velocity_ = (velocity_ - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // True when the result has passed the target; it is then put on the target with its speed at
  // zero, so the spring does not swing across.
  if ((target - position_ > 0) == (output > target)) {
    output = target;
    velocity_ = (output - target) / static_cast<float>(dt);
  }
  return output;
}

void ScrollMotion::Step(double now, double dt) {
  if (!(dt > 0)) return;
  if (dataCount_ <= 0) {
    autoScrolling_ = false;
    velocity_ = 0;
    if (position_ != 0) UpdatePosition(0);
    prevPosition_ = position_;
    return;
  }
  const float offset = CalculateOffset(position_);
  if (autoScrolling_) {
    // The floor avoids dividing by a duration of 0; any later time then gives a huge quotient that
    // the clamp turns into 1, landing at once.
    const double elapsed = (now - autoScrollStart_) / std::max(autoScrollDuration_, FLT_MIN);
    const auto alpha = static_cast<float>(std::clamp(elapsed, 0.0, 1.0));
    UpdatePosition(dragStartPosition_ + (autoScrollTarget_ - dragStartPosition_) * EaseInOutCubic(0, 1, alpha));
    if (std::abs(alpha - 1) < FLT_EPSILON) {
      // Cleared before the callback, so a new scroll started from inside it is not cancelled.
      autoScrolling_ = false;
      if (onItemSelected) onItemSelected(Nearest(GetLoopPosition(autoScrollTarget_, dataCount_)));
    }
  } else if (!dragging_ && (offset != 0 || velocity_ != 0)) {
    float position = position_;
    if (settings.movement == ScrollSettings::Movement::Elastic && offset != 0) {
      position = SpringTowards(position_ + offset, dt);
    } else if (settings.inertia) {
      // Raising the rate to the power of dt makes the slowing independent of frame rate: at 0.03,
      // a speed of 10 falls to 0.3 after one second, however many steps that takes.
      velocity_ *= std::pow(settings.decelerationRate, static_cast<float>(dt));
      if (std::abs(velocity_) < kStoppedSpeed) velocity_ = 0;
      position += velocity_ * static_cast<float>(dt);
      if (settings.snapEnable && std::abs(velocity_) < settings.snapVelocityThreshold) {
        ScrollTo(Nearest(position_), settings.snapDuration, now);
        // This early return skips the end of the function, so the previous position has to be
        // stored here as well.
        prevPosition_ = position_;
        return;
      }
    } else {
      velocity_ = 0;
    }
    if (velocity_ != 0) {
      if (settings.movement == ScrollSettings::Movement::Clamped) position += CalculateOffset(position);
      UpdatePosition(position);
      if (position < 0) {
        ScrollTo(0, settings.snapDuration, now);
      } else if (position >= static_cast<float>(dataCount_ - 1)) {
        ScrollTo(dataCount_ - 1, settings.snapDuration, now);
      }
    }
  }
  if (!autoScrolling_ && dragging_ && settings.inertia) {
    const float speed = (position_ - prevPosition_) / static_cast<float>(dt);
    // Blends towards the measured speed to smooth out jerky pointer moves: a 0.02 s frame closes
    // 20% of the gap, and frames of 0.1 s or longer take the new speed whole.
    velocity_ += (speed - velocity_) * std::min(1.0f, static_cast<float>(dt) * 10);
  }
  prevPosition_ = position_;
}

}  // namespace game
