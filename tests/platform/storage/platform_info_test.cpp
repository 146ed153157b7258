/*
 * Checks how the platform and the system language are worked out from settings and environment
 * variables. Each test walks a table with fresh inputs per row: the platform rows also count error
 * lines, the locale rows feed names straight to LanguageFromLocale, and the last test covers the
 * order of precedence that DetectSystemLanguage applies before a locale is read.
 */
#include "platform/storage/platform_info.h"

#include <gtest/gtest.h>

#include <map>

#include "support/log_capture.h"

namespace eng {
namespace {

using test::ErrorCapture;

TEST(PlatformInfo, PlatformComesFromTheSettingWithAndroidAsDefault) {
  struct Case {
    const char* setting;  // nullptr: not set
    PlatformId expected;
    size_t errors;
  };
  // Names match by exact case, so "iPhone" is an unknown value that falls back to Android with one
  // error line. An absent setting gives the same platform silently, but an empty one counts as an
  // error.
  const Case cases[] = {
      {nullptr, PlatformId::Android, 0}, {"android", PlatformId::Android, 0}, {"iphone", PlatformId::IPhone, 0},
      {"other", PlatformId::Other, 0},   {"iPhone", PlatformId::Android, 1},  {"", PlatformId::Android, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting ? c.setting : "(absent)");
    Settings settings;
    // A null entry skips the override, keeping "not set" apart from "set to nothing".
    if (c.setting) settings.Override("platform", c.setting);
    ErrorCapture errors;
    EXPECT_EQ(PlatformFromSettings(settings), c.expected);
    EXPECT_EQ(errors.lines.size(), c.errors);
  }
}

TEST(PlatformInfo, LocaleNamesMapToTheFourLanguages) {
  struct Case {
    const char* locale;
    SystemLanguage expected;
  };
  // Case, the choice of "_" or "-", and anything after "." or "@" make no difference. For Chinese
  // the script or region decides, and bare "zh" reads as simplified. In a colon list the first
  // non-empty entry counts, so ":ja:en" is Japanese. "eng" and "jazz" guard against matching on
  // the first two letters alone.
  const Case cases[] = {
      {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},  {"zh_SG", SystemLanguage::ChineseSimplified},
      {"zh-Hans", SystemLanguage::ChineseSimplified},      {"zh", SystemLanguage::ChineseSimplified},
      {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional}, {"zh_HK", SystemLanguage::ChineseTraditional},
      {"zh_MO", SystemLanguage::ChineseTraditional},       {"zh-Hant", SystemLanguage::ChineseTraditional},
      {"zh_Hant_TW", SystemLanguage::ChineseTraditional},  {"ZH_tw", SystemLanguage::ChineseTraditional},
      {"ja_JP.UTF-8", SystemLanguage::Japanese},           {"ja", SystemLanguage::Japanese},
      {"en_US.UTF-8", SystemLanguage::English},            {"en_GB@euro", SystemLanguage::English},
      {"zh_TW:en", SystemLanguage::ChineseTraditional},    {":ja:en", SystemLanguage::Japanese},
      {"de_DE", SystemLanguage::Other},                    {"C", SystemLanguage::Other},
      {"POSIX", SystemLanguage::Other},                    {"eng", SystemLanguage::Other},
      {"", SystemLanguage::Other},                         {"jazz", SystemLanguage::Other},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LanguageFromLocale(c.locale), c.expected) << c.locale;
  }
}

TEST(PlatformInfo, LanguageTakesTheSettingThenTheFirstNonEmptyVariable) {
  struct Case {
    const char* what;
    const char* setting;
    std::map<std::string, std::string, std::less<>> env;
    SystemLanguage expected;
  };
  // Together the rows put the setting before LANGUAGE, and LC_ALL and LC_MESSAGES before LANG.
  const Case cases[] = {
      {"LANGUAGE first", "", {{"LANGUAGE", "ja"}, {"LC_ALL", "en_US"}, {"LANG", "zh_CN"}}, SystemLanguage::Japanese},
      {"empty LANGUAGE skipped", "", {{"LANGUAGE", ""}, {"LC_ALL", "zh_TW"}, {"LANG", "en"}},
       SystemLanguage::ChineseTraditional},
      {"LC_MESSAGES before LANG", "", {{"LC_MESSAGES", "en_US"}, {"LANG", "ja_JP"}}, SystemLanguage::English},
      {"LANG last", "", {{"LANG", "zh_CN.UTF-8"}}, SystemLanguage::ChineseSimplified},
      {"nothing set", "", {}, SystemLanguage::Other},
      {"setting wins", "ja", {{"LANGUAGE", "zh_CN"}}, SystemLanguage::Japanese},
      {"setting in locale form", "zh_HK", {{"LANG", "en_US"}}, SystemLanguage::ChineseTraditional},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The key starts as empty text so that the override keeps it as text. A row with an empty
    // setting therefore falls through to the environment.
    Settings settings = Settings::FromJsonText(R"({"language": ""})");
    settings.Override("language", c.setting);
    auto env = [&](std::string_view name) {
      auto it = c.env.find(name);
      return it == c.env.end() ? std::string() : it->second;
    };
    EXPECT_EQ(DetectSystemLanguage(settings, env), c.expected);
  }
}

}  // namespace
}  // namespace eng
