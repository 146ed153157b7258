#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/input/input.h"
#include "platform/math.h"

namespace eng {

// A replay of what a player does, as text (the format is in docs/replay.md and `--help`):
//
//   # comment
//   <time> <action> [arguments]
//
// time: a frame number ("120"; frame 0 is the first frame) or seconds ("2.5s", counted as
// frames at 60 a second). Times never go back; steps of one frame apply in file order.
// actions: press AT | move AT | release [AT] | tap AT | drag AT to AT [over TIME] |
//          key NAME | type "TEXT" | wheel STEPS | pause | resume
// AT: "X Y" on the 1920x1080 canvas (origin top-left, y down, as in a screenshot), or
// "@Path/To/Object" for the centre of that UI object.
struct ScriptPoint {
  Vec2 canvas;        // when no path is given
  std::string path;   // a UI object's path; empty for a canvas point
};

enum class ScriptKey { Back, Enter, Backspace, Edit };

struct ScriptStep {
  enum class Kind { Press, Move, Release, Tap, Drag, Key, Type, Wheel, Pause, Resume };
  int line = 0;
  long long frame = 0;
  Kind kind = Kind::Press;
  std::optional<ScriptPoint> at;  // press, move, tap, drag; release when given
  ScriptPoint to;                 // drag
  long long frames = 0;           // drag: frames the move takes, at least 1
  ScriptKey key = ScriptKey::Back;
  EditKeyPress edit{EditKey::Left};  // key: an editing key
  std::string text;                  // type
  float steps = 0;                   // wheel
};

struct InputScript {
  std::vector<ScriptStep> steps;  // in time order
};

inline constexpr double kScriptFramesPerSecond = 60;

// The script, or one line "line N: reason" naming the first fault.
std::variant<InputScript, std::string> ParseInputScript(std::string_view text);

}  // namespace eng
