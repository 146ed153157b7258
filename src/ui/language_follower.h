#pragma once

namespace eng {
class World;
}

namespace game {

// A component whose texts come from the player's language. The caption components translate
// once from what was authored; when the player picks another language they translate again from
// the same authored texts, so the labels on screen change at once.
class LanguageFollower {
 public:
  virtual ~LanguageFollower() = default;
  virtual void FollowLanguage() = 0;
};

// Every follower of the world, on active and inactive objects, in creation order.
void FollowLanguageEverywhere(eng::World& world);

}  // namespace game
