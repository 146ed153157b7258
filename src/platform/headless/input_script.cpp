/*
 * Turns replay text into a list of timed steps. ParseInputScript cuts the text into lines, and
 * ParseStep reads each one through a Words cursor, with helpers that convert words to frame
 * counts, points and keys. Bad input throws a Fault, which ParseInputScript catches and returns as
 * a message, so parsing stops at the first fault and no partial script gets out.
 */
#include "platform/headless/input_script.h"

#include <charconv>
#include <cmath>
#include <map>

#include "platform/storage/text_safety.h"

namespace eng {
namespace {

// Bounds start times and drag lengths alike, and keeps the cast from double to an integer within
// range.
constexpr long long kLastFrame = 1'000'000'000;
constexpr float kCanvasWidth = 1920, kCanvasHeight = 1080;
constexpr double kDefaultDragSeconds = 0.25;

// Carries the reason alone; ParseInputScript adds the line number.
struct Fault {
  std::string reason;
};

// The words of one line; a double-quoted word keeps its spaces and takes \" \\ \n escapes.
class Words {
 public:
  explicit Words(std::string_view line) : line_(line) {}

  // Spaces are skipped first, so # starts a comment only where a word could begin: "@Panel#2"
  // stays one word.
  bool AtEnd() {
    SkipSpaces();
    return pos_ >= line_.size() || line_[pos_] == '#';
  }
  // Relies on AtEnd having moved pos_ to the start of a word, so the result is never empty. Quotes
  // mean nothing here, which is why a path cannot contain spaces.
  std::string Next(const char* what) {
    if (AtEnd()) throw Fault{std::string("expected ") + what};
    size_t start = pos_;
    while (pos_ < line_.size() && line_[pos_] != ' ' && line_[pos_] != '\t') ++pos_;
    return std::string(line_.substr(start, pos_ - start));
  }
  // Reads from the opening quote to the first unescaped one, so # and spaces inside are plain
  // text. An empty pair of quotes gives an empty string.
  std::string Quoted() {
    if (AtEnd() || line_[pos_] != '"') throw Fault{"expected a text in double quotes"};
    std::string out;
    for (++pos_; pos_ < line_.size(); ++pos_) {
      char c = line_[pos_];
      if (c == '"') {
        // Step past the closing quote, so that ParseStep's check for leftover words starts behind
        // it.
        ++pos_;
        return out;
      }
      if (c == '\\') {
        // A backslash at the very end of the line has nothing to escape and is reported as a
        // missing closing quote.
        if (++pos_ >= line_.size()) break;
        c = line_[pos_];
        if (c == 'n') out += '\n';
        else if (c == '"' || c == '\\') out += c;
        else throw Fault{std::string("unknown escape \\") + c};
      } else {
        out += c;
      }
    }
    throw Fault{"the text's closing quote is missing"};
  }

 private:
  void SkipSpaces() {
    while (pos_ < line_.size() && (line_[pos_] == ' ' || line_[pos_] == '\t')) ++pos_;
  }
  std::string_view line_;
  size_t pos_ = 0;
};

double Number(const std::string& word, const char* what) {
  double value = 0;
  auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The whole word must be consumed, so "12abc" is refused. from_chars also accepts "inf" and
  // "nan", hence the finite check.
  if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
    throw Fault{std::string("expected ") + what + ", not \"" + PrintableForLog(word) + "\""};
  return value;
}

// "120" frames or "2.5s" seconds, as a frame count.
long long Frames(const std::string& word, const char* what) {
  const bool seconds = !word.empty() && word.back() == 's';
  double value = Number(seconds ? word.substr(0, word.size() - 1) : word, what);
  // Without the s a fraction is refused: "2.5" fails, while "2.5s" becomes 150 frames.
  if (!seconds && value != std::floor(value)) throw Fault{std::string(what) + " in frames must be whole (or add s for seconds)"};
  // Seconds go to the nearest frame: "0.51s" is 30.6 frames and becomes 31.
  if (seconds) value = std::round(value * kScriptFramesPerSecond);
  // Tested after the conversion, so the limit holds for frames whichever unit was written.
  if (value < 0 || value > static_cast<double>(kLastFrame)) throw Fault{std::string(what) + " is out of range"};
  return static_cast<long long>(value);
}

ScriptPoint Point(Words& words) {
  std::string first = words.Next("a point (X Y or @Path)");
  if (first[0] == '@') {
    // An empty path marks a canvas point, so a bare @ would otherwise pass as the canvas origin.
    if (first.size() == 1) throw Fault{"@ needs an object's path"};
    return {{}, first.substr(1)};
  }
  float x = static_cast<float>(Number(first, "an x coordinate"));
  float y = static_cast<float>(Number(words.Next("a y coordinate"), "a y coordinate"));
  // The edges belong to the canvas: x = 1920 and y = 1080 are accepted.
  if (x < 0 || x > kCanvasWidth || y < 0 || y > kCanvasHeight) throw Fault{"the point lies outside the 1920x1080 canvas"};
  return {{x, y}, {}};
}

// The transparent std::less<> lets ReadKey look up a string_view without building a string.
const std::map<std::string, EditKey, std::less<>>& EditKeys() {
  static const std::map<std::string, EditKey, std::less<>> keys{
      {"left", EditKey::Left},     {"right", EditKey::Right}, {"up", EditKey::Up},         {"down", EditKey::Down},
      {"home", EditKey::Home},     {"end", EditKey::End},     {"delete", EditKey::Delete}, {"selectall", EditKey::SelectAll},
      {"copy", EditKey::Copy},     {"cut", EditKey::Cut},     {"paste", EditKey::Paste},
  };
  return keys;
}

void ReadKey(const std::string& name, ScriptStep& step) {
  if (name == "back") step.key = ScriptKey::Back;
  else if (name == "enter") step.key = ScriptKey::Enter;
  else if (name == "backspace") step.key = ScriptKey::Backspace;
  else {
    // "shift+left" drops its 6-character prefix and finds "left". The three keys above are matched
    // whole, so "shift+enter" is an unknown key.
    const bool shift = name.starts_with("shift+");
    auto it = EditKeys().find(shift ? std::string_view(name).substr(6) : std::string_view(name));
    if (it == EditKeys().end()) throw Fault{"unknown key \"" + PrintableForLog(name) + "\""};
    step.key = ScriptKey::Edit;
    step.edit = {it->second, shift};
  }
}

// Reads time, action and arguments in that order. Each branch takes only its own words, and the
// check at the end refuses whatever is left on the line.
ScriptStep ParseStep(Words& words, int line) {
  ScriptStep step;
  step.line = line;
  step.frame = Frames(words.Next("a time"), "the time");
  const std::string action = words.Next("an action");
  using Kind = ScriptStep::Kind;
  if (action == "press" || action == "move" || action == "tap") {
    step.kind = action == "press" ? Kind::Press : action == "move" ? Kind::Move : Kind::Tap;
    step.at = Point(words);
  } else if (action == "release") {
    step.kind = Kind::Release;
    // Without a point the release happens wherever the pointer is.
    if (!words.AtEnd()) step.at = Point(words);
  } else if (action == "drag") {
    step.kind = Kind::Drag;
    step.at = Point(words);
    if (words.Next("\"to\"") != "to") throw Fault{"a drag reads: drag FROM to TO [over TIME]"};
    step.to = Point(words);
    // 0.25 seconds at 60 a second gives 15 frames.
    step.frames = static_cast<long long>(std::round(kDefaultDragSeconds * kScriptFramesPerSecond));
    if (!words.AtEnd()) {
      if (words.Next("\"over\"") != "over") throw Fault{"a drag reads: drag FROM to TO [over TIME]"};
      step.frames = Frames(words.Next("the drag's time"), "the drag's time");
      // The player queues one move per frame of the drag, so with zero frames the pointer would
      // never reach the end point.
      if (step.frames < 1) throw Fault{"a drag takes at least one frame"};
    }
  } else if (action == "key") {
    step.kind = Kind::Key;
    ReadKey(words.Next("a key name"), step);
  } else if (action == "type") {
    step.kind = Kind::Type;
    step.text = words.Quoted();
    if (!IsValidUtf8(step.text)) throw Fault{"the text is not UTF-8"};
  } else if (action == "wheel") {
    step.kind = Kind::Wheel;
    step.steps = static_cast<float>(Number(words.Next("wheel steps"), "wheel steps"));
  } else if (action == "pause" || action == "resume") {
    step.kind = action == "pause" ? Kind::Pause : Kind::Resume;
  } else {
    throw Fault{"unknown action \"" + PrintableForLog(action) + "\""};
  }
  // AtEnd has just found a word, so this Next cannot throw its own Fault, and its empty
  // description is never shown.
  if (!words.AtEnd()) throw Fault{"unexpected \"" + PrintableForLog(words.Next("")) + "\" after the " + action};
  return step;
}

}  // namespace

std::variant<InputScript, std::string> ParseInputScript(std::string_view text) {
  InputScript script;
  int number = 0;
  size_t start = 0;
  // Text that ends in a newline yields one last empty line, which is skipped; start then passes
  // the size and the loop ends.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    // Drop the carriage return of a CRLF ending; Words does not treat it as a space and would read
    // it as part of a word.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Blank and comment lines are counted too, so the number in a message matches the file.
    ++number;
    start = end + 1;
    Words words(line);
    if (words.AtEnd()) continue;
    try {
      ScriptStep step = ParseStep(words, number);
      // Equal frames are allowed. ScriptPlayer::Poll stops at the first step that is not yet due,
      // so it depends on this order.
      if (!script.steps.empty() && step.frame < script.steps.back().frame)
        throw Fault{"the time goes back (frame " + std::to_string(step.frame) + " after frame " +
                    std::to_string(script.steps.back().frame) + ")"};
      script.steps.push_back(std::move(step));
    } catch (const Fault& fault) {
      return "line " + std::to_string(number) + ": " + fault.reason;
    }
  }
  return script;
}

}  // namespace eng
