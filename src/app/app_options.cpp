/*
 * Turns the command line into AppOptions or an exit code, and later lays the --set pairs over the
 * loaded settings. The check functions run while CLI11 parses, so ParseCommandLine can split the
 * accepted texts afterwards without testing them again. ApplySettingOverrides is a separate step
 * because a key can be checked only against settings that have been loaded.
 */
#include "app/app_options.h"

#include <CLI/CLI.hpp>

#include <exception>
#include <string>

#include "app/exit_codes.h"
#include "platform/log.h"
#include "platform/storage/settings.h"

namespace app {
namespace {

constexpr const char* kVersion = "ripplesong 0.1.0";

// CLI11 takes an empty string as acceptance and any other text as the error to show; the other two
// checks follow the same rule.
std::string CheckFrameCount(const std::string& text) {
  try {
    size_t used = 0;
    long long n = std::stoll(text, &used);
    // stoll stops at the first character that is not a digit, so "12x" gives 12 with used at 2 of
    // 3 and is refused. Text without a number, or one too large, throws and falls through to the
    // same message.
    if (used == text.size() && n >= 1) return {};
  } catch (const std::exception&) {
  }
  return "must be a whole number of at least 1";
}

std::string CheckScreenshotAt(const std::string& text) {
  return ParseScreenshotAt(text) ? std::string() : std::string("expected FRAME:FILE with a whole FRAME of 0 or more");
}

std::string CheckSetting(const std::string& text) {
  auto eq = text.find('=');
  // An empty key is refused but an empty value is allowed: "=5" fails, "name=" passes.
  if (eq == std::string::npos || eq == 0) return "expected key=value";
  return {};
}

}  // namespace

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv) {
  CLI::App cli{"A calm music puzzle: release a ripple, let the nodes sing the melody back.", "ripplesong"};
  cli.set_version_flag("--version", kVersion);
  AppOptions options;
  std::vector<std::string> sets;
  bool fullscreen = false;
  cli.add_flag("--headless", options.headless, "Run without a window or sound device (fixed 1/60 s frames)");
  cli.add_option("--frames", options.frames, "Quit after this many frames")->check(CheckFrameCount);
  cli.add_option("--screenshot", options.screenshot, "Write the last frame to this PNG file");
  cli.add_option("--stage", options.stage, "Go straight into a shipped stage: a classic scene (Level01Water) or a challenge key (h001)");
  cli.add_option("--platform", options.platform, "Behave as this phone")->check(CLI::IsMember({"android", "iphone", "other"}));
  cli.add_option("--lang", options.language, "Language as a locale name: zh_CN, zh_TW, en, ja")
      ->check(CLI::IsMember({"zh_CN", "zh_TW", "en", "ja"}));
  cli.add_option("--data-dir", options.dataDir, "The read-only data folder");
  auto* windowed = cli.add_flag("--windowed", options.windowed, "Play in a window");
  // The variable is not read afterwards; options.windowed alone decides. The flag lets the default
  // be spelled out and makes giving both an error.
  cli.add_flag("--fullscreen", fullscreen, "Play fullscreen (the default)")->excludes(windowed);
  cli.add_flag("--verbose", options.verbose, "Also print the game's debug lines");
  cli.add_option("--set", sets, "Override a designer setting of settings.json")->check(CheckSetting);
  std::vector<std::string> shotsAt;
  cli.add_option("--input-script", options.inputScript, "Replay the presses, drags and keys of this script (format below)");
  cli.add_option("--screenshot-at", shotsAt, "Write the picture of frame FRAME to FILE (FRAME:FILE; repeatable)")
      ->check(CheckScreenshotAt);
  cli.footer(kInputScriptHelp);
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // CLI11 reports --help and --version as parse errors too. exit prints the fitting text and
    // returns 0 for those two, which keeps them apart from real mistakes.
    int code = cli.exit(error);
    return code == 0 ? kExitOk : kExitBadCommandLine;
  }
  // Dereferenced without a test because CheckScreenshotAt has already put the same text through
  // the same parser.
  for (const std::string& s : shotsAt) options.screenshotsAt.push_back(*ParseScreenshotAt(s));
  for (const std::string& s : sets) {
    // Splits at the first '=', so a value may contain more of them: "a=b=c" gives key "a" and
    // value "b=c".
    auto eq = s.find('=');
    options.settings.emplace_back(s.substr(0, eq), s.substr(eq + 1));
  }
  return options;
}

// Pairs are applied in the order given, so the last one wins for a repeated key. Pairs ahead of a
// refused one stay applied; the caller ends the run on false.
bool ApplySettingOverrides(const AppOptions& options, eng::Settings& settings) {
  for (const auto& [key, value] : options.settings) {
    // Checked first so that a misspelled key is reported by name.
    if (!settings.Has(key)) {
      eng::LogError("ripplesong: --set " + key + ": settings.json has no such setting");
      return false;
    }
    if (!settings.Override(key, value)) return false;
  }
  return true;
}

}  // namespace app
