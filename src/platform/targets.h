#pragma once
#include "platform/math.h"

namespace eng {

// Properties that animators and tweens drive, implemented by the components that own them
// (images, texts, shapes, canvas groups, UI rects).
class ColorTarget {
 public:
  virtual ~ColorTarget() = default;
  virtual Color GetColor() const = 0;
  virtual void SetColor(Color color) = 0;
};

class AlphaTarget {
 public:
  virtual ~AlphaTarget() = default;
  virtual float GetAlpha() const = 0;
  virtual void SetAlpha(float alpha) = 0;
};

class AnchoredTarget {
 public:
  virtual ~AnchoredTarget() = default;
  virtual Vec2 GetAnchored() const = 0;
  virtual void SetAnchored(Vec2 anchored) = 0;
};

}  // namespace eng
