#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/json.h"
#include "platform/math.h"

namespace stage_maker {

// A chapter's look: the template that dresses its scenes and the colours of its nodes.
struct ChapterLook {
  std::string dressing;
  std::map<std::string, std::string> colours;  // node child path -> "#RRGGBB"
};

// The chapters file: {"roles": {role: [child paths]}, "chapters": {name: {"dressing": template,
// role: "#RRGGBB", ...}}}. One line in `error` on failure.
std::optional<std::map<std::string, ChapterLook>> ReadChapters(std::string_view text, std::string& error);

struct StageNode {
  std::string note;
  eng::Vec2 at;                     // where it sounds right
  std::optional<eng::Vec2> start;   // a movable node: where it starts
  bool oneUse = false;              // made from the one-layer template
  std::vector<float> rightTimes;
  std::vector<int> rightNum;
};

struct StagePlan {
  eng::Vec2 answer;
  float waveSpeed = 3;
  int degree = 1;
  std::vector<StageNode> nodes;
  bool anchors = false;  // an anchor holds each movable node's place
  std::vector<eng::Vec2> mufflers;
  std::optional<eng::Vec2> reflector;
};

// The objects a classic stage places besides its sound nodes.
inline constexpr const char* kAnchorTemplate = "Anchor";
inline constexpr const char* kMufflerTemplate = "NodeMuffler";
inline constexpr const char* kReflectorTemplate = "NodeReflector";
inline constexpr const char* kGhostRippleTemplate = "PreWave";

// The anchor that holds a movable node's place is named after the node.
inline std::string AnchorNameOf(const std::string& nodeName) { return nodeName + "Anchor"; }

// A classic stage's scene file: a copy of the base scene's registry entry with the stage's ripple
// speed, answer point and degree, the chapter's dressing, and one sound node per note made from
// the node template (one-use nodes from the one-layer template, their note and records on the
// layer), recoloured for the chapter; movable nodes at their starts with their anchors, and the
// mufflers and the reflector.
std::string WriteStageScene(const StagePlan& plan, const ChapterLook& look, const eng::Json& registryEntry,
                            const eng::Json& nodeTemplate, const eng::Json& oneUseTemplate);

// The text resource "Node": every challenge level as the game's level writer writes it, under
// its key, in the order given.
std::string WriteChallengeLevels(const std::vector<std::pair<std::string, StagePlan>>& levels);

}  // namespace stage_maker
