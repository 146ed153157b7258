/*
 * Reads exception names, reasons and frames out of logged text, and tidies stack traces for
 * sending. ReadLoggedError chooses by severity and wording between a plain split at the colon and
 * ReadUnhandled, which also extracts the frames; text in neither form leaves type and reason empty
 * for the caller to fill. CleanStackTrace is separate and works line by line. No state is kept
 * between calls.
 */
#include "sdk_bridge/quilo_report_text.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace Tavi::quilo {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string Trim(std::string_view text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && IsSpace(text[begin])) ++begin;
  while (end > begin && IsSpace(text[end - 1])) --end;
  return std::string(text.substr(begin, end - begin));
}

// The search resumes behind the inserted text, so a replacement may contain what it replaces. An
// empty "from" would loop forever.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

// Index of `part` when it occurs at index 1 or later, else npos.
std::size_t FoundAfterStart(std::string_view text, std::string_view part) {
  const std::size_t at = text.find(part);
  return at != std::string_view::npos && at >= 1 ? at : std::string_view::npos;
}

// "^(\S+):\s*(.*)" with the dot matching line breaks: the longest leading run of non-space
// characters that is followed by a colon, then the rest after the colon and its spaces.
bool SplitKind(std::string_view text, std::string& kind, std::string& rest) {
  std::size_t run = 0;
  while (run < text.size() && !IsSpace(text[run])) ++run;
  // Takes the last colon before the first space: "A::B: text" gives "A::B" and "text". With no
  // colon, or only a leading one, both outputs stay untouched.
  const std::size_t colon = text.substr(0, run).rfind(':');
  if (colon == std::string_view::npos || colon == 0) return false;
  std::size_t restStart = colon + 1;
  while (restStart < text.size() && IsSpace(text[restStart])) ++restStart;
  kind = std::string(text.substr(0, colon));
  rest = std::string(text.substr(restStart));
  return true;
}

void ReadUnhandled(std::string_view message, LoggedError& out) {
  // The caller has already matched this prefix, so the cut stays within the message.
  std::string_view rest = message.substr(std::string_view("Unhandled Exception:").size());
  while (!rest.empty() && IsSpace(rest.front())) rest.remove_prefix(1);
  std::string name, detailText;
  if (!SplitKind(rest, name, detailText)) return;
  out.type = Trim(name);
  // "System.IO.IOException" is shortened to "IOException".
  if (const std::size_t dot = out.type.rfind('.'); dot != std::string::npos && dot >= 1)
    out.type = out.type.substr(dot + 1);
  const std::string detail = Trim(detailText);
  // For "disk full at A.B () at C.D ()" the reason is "disk full", and "A.B ()" and "C.D ()" are
  // added as two lines after the given trace.
  if (const std::size_t at = FoundAfterStart(detail, " at "); at != std::string::npos) {
    out.reason = detail.substr(0, at);
    std::string frames = detail.substr(at + 4);
    ReplaceAll(frames, " at ", "\n");
    ReplaceAll(frames, "in <filename unknown>:0", "");
    ReplaceAll(frames, "[0x00000]", "");
    out.stackTrace += "\n" + Trim(frames);
  } else {
    out.reason = detail;
  }
  constexpr std::string_view kTraceback = "stack traceback:";
  const std::size_t traceback = FoundAfterStart(detail, kTraceback);
  // Comes after the split at " at " and overrides its reason: a Lua error keeps the text before
  // the traceback, and each " [" in the traceback starts a new line.
  if (out.type == "LuaScriptException" && FoundAfterStart(detail, ".lua") != std::string::npos &&
      traceback != std::string::npos) {
    out.reason = detail.substr(0, traceback);
    std::string frames = detail.substr(traceback + kTraceback.size());
    ReplaceAll(frames, " [", " \n[");
    out.stackTrace += "\n" + Trim(frames);
  }
}

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

std::string ColonsAsDots(std::string text) {
  std::replace(text.begin(), text.end(), ':', '.');
  return text;
}

}  // namespace

LoggedError ReadLoggedError(LogSeverity severity, const std::string& message, const std::string& stackTrace) {
  LoggedError out{"", "", stackTrace};
  if (message.empty()) return out;
  // Both conditions must hold: "TimeoutException: no reply" logged at another severity is not
  // split here.
  if (severity == LogSeverity::LogException && message.find("Exception") != std::string::npos) {
    std::string kind, rest;
    if (SplitKind(message, kind, rest)) {
      out.type = Trim(kind);
      out.reason = Trim(rest);
    }
  } else if (severity == LogSeverity::LogError && StartsWith(message, "Unhandled Exception:")) {
    ReadUnhandled(message, out);
  }
  return out;
}

std::string CleanStackTrace(const std::string& stackTrace) {
  std::string out;
  std::size_t start = 0;
  // With start equal to the size, one last empty piece is read and dropped; start then passes the
  // size and the loop ends. An empty trace therefore gives an empty result.
  while (start <= stackTrace.size()) {
    std::size_t end = stackTrace.find('\n', start);
    if (end == std::string::npos) end = stackTrace.size();
    const std::string line = Trim(std::string_view(stackTrace).substr(start, end - start));
    start = end + 1;
    if (line.empty() || StartsWith(line, "System.Collections.Generic.") || StartsWith(line, "ShimEnumerator") ||
        StartsWith(line, "Quilo") || line.find("..ctor") != std::string::npos)
      continue;
    // Lowercasing goes byte by byte and keeps the length, so positions found in the copy are valid
    // in the original line.
    std::string lower = line;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    const std::size_t at = FoundAfterStart(lower, "(at");
    const std::size_t assets = FoundAfterStart(lower, "/assets/");
    if (at != std::string::npos && assets != std::string::npos) {
      // "Foo:Bar () (at /src/Assets/x.cs:12)" becomes "Foo.Bar () (at /Assets/x.cs:12)"; the colon
      // before the line number stays because only the part ahead of "(at" is converted.
      out += ColonsAsDots(line.substr(0, at)) + "(at " + line.substr(assets) + "\n";
    } else {
      out += ColonsAsDots(line) + "\n";
    }
  }
  return out;
}

}  // namespace Tavi::quilo
