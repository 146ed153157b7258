/*
 * Turns settings and environment text into the platform and language values. A locale name is cut
 * to its first list entry, stripped of encoding and modifier, split into lower-case parts and
 * matched by its first part; for Chinese the later parts choose the script. Text that matches
 * nothing ends in a default, so callers get a usable value in each case.
 */
#include "platform/storage/platform_info.h"

#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/storage/text_safety.h"

namespace eng {
namespace {

// Changes ASCII letters only, so the result does not depend on the C locale.
std::string Lowered(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// The first non-empty entry of a colon-separated list such as LANGUAGE="zh_TW:en".
std::string_view FirstEntry(std::string_view list) {
  while (!list.empty() && list.front() == ':') list.remove_prefix(1);
  return list.substr(0, list.find(':'));
}

// "zh_Hant_TW.UTF-8@euro" -> {"zh", "hant", "tw"}.
std::vector<std::string> LocaleParts(std::string_view locale) {
  locale = FirstEntry(locale);
  locale = locale.substr(0, locale.find_first_of(".@"));
  std::vector<std::string> parts;
  size_t start = 0;
  // The <= makes even an empty locale give one empty part, which LanguageFromLocale relies on when
  // it calls front().
  while (start <= locale.size()) {
    size_t end = locale.find_first_of("_-", start);
    if (end == std::string_view::npos) end = locale.size();
    parts.push_back(Lowered(locale.substr(start, end - start)));
    start = end + 1;
  }
  return parts;
}

// The first telling part wins, so "zh_Hans_HK" is simplified although "hk" alone means
// traditional. Part 0 is the language itself and is skipped.
SystemLanguage ChineseScript(const std::vector<std::string>& parts) {
  for (size_t i = 1; i < parts.size(); ++i) {
    const std::string& part = parts[i];
    if (part == "hant" || part == "tw" || part == "hk" || part == "mo") return SystemLanguage::ChineseTraditional;
    if (part == "hans" || part == "cn" || part == "sg") return SystemLanguage::ChineseSimplified;
  }
  return SystemLanguage::ChineseSimplified;
}

}  // namespace

PlatformId ParsePlatform(std::string_view text) {
  if (text == "android") return PlatformId::Android;
  if (text == "iphone") return PlatformId::IPhone;
  if (text == "other") return PlatformId::Other;
  LogError("platform: unknown platform '" + PrintableForLog(text) + "'; using android");
  return PlatformId::Android;
}

PlatformId PlatformFromSettings(const Settings& settings) {
  return ParsePlatform(settings.GetString("platform", "android"));
}

SystemLanguage LanguageFromLocale(std::string_view locale) {
  std::vector<std::string> parts = LocaleParts(locale);
  const std::string& language = parts.front();
  if (language == "zh") return ChineseScript(parts);
  if (language == "ja") return SystemLanguage::Japanese;
  if (language == "en") return SystemLanguage::English;
  return SystemLanguage::Other;
}

SystemLanguage DetectSystemLanguage(const Settings& settings, const EnvLookup& env) {
  // A setting of another type also reads as "", and the environment then decides.
  std::string chosen = settings.GetString("language", "");
  if (!chosen.empty()) return LanguageFromLocale(chosen);
  // The first non-empty value settles it even when its language is not known: with LANGUAGE unset,
  // LC_ALL=C gives Other and LANG is not read.
  for (std::string_view name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    std::string value = env(name);
    if (!value.empty()) return LanguageFromLocale(value);
  }
  return SystemLanguage::Other;
}

}  // namespace eng
