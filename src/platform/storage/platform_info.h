#pragma once
#include <string_view>

#include "platform/storage/environment.h"
#include "platform/storage/settings.h"

namespace eng {

// Which phone the game behaves as; desktop builds play the Android branch unless told otherwise.
enum class PlatformId { Android, IPhone, Other };

// "android", "iphone" or "other"; anything else logs one line and gives Android.
PlatformId ParsePlatform(std::string_view text);
// The setting "platform", Android when absent.
PlatformId PlatformFromSettings(const Settings& settings);

enum class SystemLanguage { ChineseSimplified, ChineseTraditional, English, Japanese, Other };

// A locale name such as "zh_TW.UTF-8", "zh-Hant", "ja_JP" or "en"; the first entry of a
// colon-separated list is used. Plain "zh" is simplified Chinese.
SystemLanguage LanguageFromLocale(std::string_view locale);

// The setting "language" when it is not empty, else LANGUAGE, LC_ALL, LC_MESSAGES, LANG: the
// first that is not empty.
SystemLanguage DetectSystemLanguage(const Settings& settings, const EnvLookup& env);

}  // namespace eng
