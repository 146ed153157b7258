#pragma once

namespace eng {
class GameObject;
}

namespace game {

// A tutorial finger; the tutorial's finger component implements it. A movable node hides the
// fingers that point at it when it is first dragged in play; a restart poses the others.
class MovableNodeFinger {
 public:
  virtual ~MovableNodeFinger() = default;
  // The movable node it points at, or nullptr.
  virtual const eng::GameObject* CanMoveTarget() const = 0;
  // It shows a tap rather than a move.
  virtual bool IsTouch() const = 0;
  virtual void HideCanMove() = 0;
};

}  // namespace game
