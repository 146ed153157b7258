#pragma once
#include <string>

#include "platform/component.h"
#include "ui/language_follower.h"

namespace game {

// The headphone notice: at its first frame, and again when the player picks another language,
// its label reads the notice in the player's language; a code outside 1 to 4 leaves the
// authored text.
class BeforeTextSetting : public eng::Component, public LanguageFollower {
 public:
  void OnFirstFrame() override;
  void FollowLanguage() override;

 private:
  bool shown_ = false;
  std::string authored_;
};

}  // namespace game
