/*
 * Gives animation tests components whose colour, alpha or anchored position is a public member
 * behind the target interface's getter and setter. An animator writes through the interface, and
 * the test reads the member directly, with no rendering or layout in between.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/log.h"
#include "support/log_capture.h"
#include "platform/targets.h"

namespace eng::anim_test {

// Stand-ins for the image, canvas group and UI rect components that implement the targets.
class Swatch : public Component, public ColorTarget {
 public:
  Color color{1, 1, 1, 1};
  Color GetColor() const override { return color; }
  void SetColor(Color c) override { color = c; }
};

class Group : public Component, public AlphaTarget {
 public:
  float alpha = 1;
  float GetAlpha() const override { return alpha; }
  void SetAlpha(float a) override { alpha = a; }
};

class Rect : public Component, public AnchoredTarget {
 public:
  Vec2 anchored;
  Vec2 GetAnchored() const override { return anchored; }
  void SetAnchored(Vec2 a) override { anchored = a; }
};

using test::LogLines;

}  // namespace eng::anim_test
