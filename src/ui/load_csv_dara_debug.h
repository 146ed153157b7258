#pragma once
#include <string>

#include "platform/component.h"
#include "ui/language_follower.h"

namespace game {

// The caption component of every platform but the iPhone: at its first frame it replaces its
// label's authored text by that text's row of the table "test" in the player's language, and
// does so again from the authored text when the player picks another language. A caption
// without a row keeps its text.
class LoadCSVDara_debug : public eng::Component, public LanguageFollower {
 public:
  void OnFirstFrame() override;
  void FollowLanguage() override;
  void LoadCSVData_debug();

 private:
  bool translated_ = false;
  std::string authored_;
};

// The table's name (test.csv in the read-only data folder).
inline constexpr const char* kTextTableName = "test";

}  // namespace game
