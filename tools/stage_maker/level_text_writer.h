#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/json.h"

namespace stage_maker {

// One coaching text of a stage: its occasion, its caption as authored (the simplified-Chinese
// text, which the text table turns into the player's language) and, for a hint after losses,
// when it shows.
struct LevelTextPlan {
  enum class Kind { Intro, Standby, Fail };
  Kind kind = Kind::Intro;
  std::string caption;
  int failureTimes = 0;       // Fail: at this many losses (0: at every loss)
  bool afterTimesShow = false;  // Fail: and at every loss after it
};

// The level texts file: {"<stage>": [{"kind": "intro" | "standby" | "fail", "text": "...",
// "failureTimes": n, "afterTimesShow": bool}, ...], ...}. One line in `error` on failure.
std::optional<std::map<std::string, std::vector<LevelTextPlan>>> ReadLevelTexts(std::string_view text,
                                                                                 std::string& error);

// The stage scene with its level texts appended, each a copy of the level text template with
// the occasion's tag and component and its place on screen.
std::string WithLevelTexts(const std::string& sceneText, const std::vector<LevelTextPlan>& texts,
                           const eng::Json& levelTextTemplate);

}  // namespace stage_maker
