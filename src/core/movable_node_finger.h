#pragma once

namespace eng {
class GameObject;
}

namespace game {

// A tutorial finger that points at a movable node; the tutorial's finger component implements
// it. A movable node hides the fingers that point at it when it is first dragged in play.
class MovableNodeFinger {
 public:
  virtual ~MovableNodeFinger() = default;
  virtual const eng::GameObject* CanMoveTarget() const = 0;
  virtual void HideCanMove() = 0;
};

}  // namespace game
