/*
 * Keeps typed settings that come from a JSON object and can be changed by text overrides. LoadFile
 * reads the file and passes it to FromJsonText, which stores the members it can type as boolean,
 * 32-bit integer or text. Override then parses its text as the type already stored, so a setting's
 * type stays fixed once it is known. The getters share Typed, which never converts between types
 * and gives the caller's fallback when the key is absent or of another type.
 */
#include "platform/storage/settings.h"

#include <charconv>
#include <limits>
#include <optional>
#include <set>
#include <vector>

#include "platform/json/json.h"
#include "platform/json/json_error_line.h"
#include "platform/json/member_split.h"
#include "platform/log.h"
#include "platform/storage/file_read.h"
#include "platform/storage/text_safety.h"

namespace eng {
namespace {

// In the order of the alternatives of Settings::Value.
constexpr const char* kTypeNames[] = {"a boolean", "an integer", "a text"};

// Fills `out` and answers true when `value` is a boolean, a text or a 32-bit integer.
bool FromJson(const Json& value, Settings::Value& out) {
  if (value.is_boolean()) {
    out = value.get<bool>();
  } else if (value.is_string()) {
    out = value.get<std::string>();
  } else if (value.is_number_unsigned()) {
    // Compared while still 64 bits wide: 4294967295 is refused here, where a direct cast would
    // turn it into -1.
    auto number = value.get<uint64_t>();
    if (number > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return false;
    out = static_cast<int32_t>(number);
  } else if (value.is_number_integer()) {
    auto number = value.get<int64_t>();
    if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max()) return false;
    out = static_cast<int32_t>(number);
  } else {
    // Null, arrays, objects and numbers with a fraction end here, with `out` left as it was.
    return false;
  }
  return true;
}

std::optional<int32_t> ParseInt(std::string_view text) {
  int32_t number = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be consumed, so "12px" is no integer; a leading '+' or space and a value
  // beyond 32 bits fail as well.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

std::optional<bool> ParseBool(std::string_view text) {
  if (text == "true") return true;
  if (text == "false") return false;
  return std::nullopt;
}

// Reads an override as the type of `like` into `out`.
bool ParseAs(const Settings::Value& like, std::string_view text, Settings::Value& out) {
  if (std::holds_alternative<bool>(like)) {
    auto flag = ParseBool(text);
    if (flag) out = *flag;
    return flag.has_value();
  }
  if (std::holds_alternative<int32_t>(like)) {
    auto number = ParseInt(text);
    if (number) out = *number;
    return number.has_value();
  }
  // Any text fits a text setting, so overriding one with "5" stores the text "5" and not a number.
  out = std::string(text);
  return true;
}

// Used for a key that has no type yet: "true" becomes a boolean, "42" an integer, and "4.2" or
// "3000000000" a text. Later overrides of that key must then fit the guessed type.
Settings::Value Guess(std::string_view text) {
  if (auto flag = ParseBool(text)) return *flag;
  if (auto number = ParseInt(text)) return *number;
  return std::string(text);
}

}  // namespace

Settings Settings::FromJsonText(std::string_view text, std::string_view origin) {
  Settings settings;
  const std::string from = PrintableForLog(origin);
  std::vector<MemberText> members;
  JsonFault fault;
  if (!SplitObjectMembers(text, members, fault)) {
    LogError("settings: " + from + " is not a JSON object (" + JsonErrorLine(text, fault.offset, fault.what) +
             "); using built-in defaults");
    // The result is empty here, so each getter answers with its caller's fallback.
    return settings;
  }
  // Each member is read on its own, so a bad one is left out alone.
  std::set<std::string, std::less<>> seen;
  for (const MemberText& member : members) {
    const std::string which =
        "settings: '" + PrintableForLog(member.name) + "' in " + from + " (" + TextPlace(text, member.nameOffset) + ")";
    // The name is recorded before its value is parsed, so a later duplicate is skipped whether or
    // not the first value was usable.
    if (!seen.insert(member.name).second) {
      LogError(which + " appears twice; the first one stays");
      continue;
    }
    Json value;
    Value typed;
    if (!ParseJson(member.value, value, fault)) {
      // The fault's offset counts from the start of the member's value; adding valueOffset places
      // it in the whole text, so 3 within a value starting at 20 is reported at 23.
      LogError(which + " is left out: " + JsonErrorLine(text, member.valueOffset + fault.offset, fault.what));
    } else if (FromJson(value, typed)) {
      settings.values_.insert_or_assign(member.name, std::move(typed));
    } else {
      LogError(which + " is not a text, a 32-bit integer or a boolean; left out");
    }
  }
  return settings;
}

Settings Settings::LoadFile(const std::filesystem::path& file) {
  auto text = ReadWholeFile(file);
  if (!text) {
    LogError("settings: cannot read " + file.string() + "; using built-in defaults");
    return Settings();
  }
  return FromJsonText(*text, file.string());
}

bool Settings::Override(std::string_view key, std::string_view value) {
  if (key.empty() || !IsValidUtf8(key) || !IsValidUtf8(value)) {
    LogError("settings: refused the override '" + PrintableForLog(key) + "=" + PrintableForLog(value) +
             "': key and value must be UTF-8 text and the key not empty");
    return false;
  }
  auto existing = values_.find(key);
  if (existing == values_.end()) {
    values_.emplace(std::string(key), Guess(value));
    return true;
  }
  // Parsed into a separate value, so a refused override leaves the stored setting unchanged.
  Value parsed;
  if (!ParseAs(existing->second, value, parsed)) {
    LogError("settings: refused the override '" + PrintableForLog(key) + "=" + PrintableForLog(value) +
             "': the setting is " + kTypeNames[existing->second.index()]);
    return false;
  }
  existing->second = std::move(parsed);
  // Forgetting the key lets a read with the wrong type be logged once more for the new value.
  if (auto reported = reportedKeys_.find(key); reported != reportedKeys_.end()) reportedKeys_.erase(reported);
  return true;
}

// True for a value of any type, so a typed getter can still return its fallback for this key.
bool Settings::Has(std::string_view key) const { return values_.find(key) != values_.end(); }

// Returns a pointer into the stored value, or null when the key is absent or holds another type.
// Only the second case is logged, since an absent key is the normal way to get a default. The
// getters copy the value at once and do not keep the pointer.
template <typename T>
const T* Settings::Typed(std::string_view key, const char* wanted) const {
  auto it = values_.find(key);
  if (it == values_.end()) return nullptr;
  if (const T* value = std::get_if<T>(&it->second)) return value;
  // The insertion succeeds only the first time, so a getter called repeatedly logs its mismatch
  // once. This means that even a const read can change the object.
  if (reportedKeys_.emplace(key).second) {
    LogError("settings: '" + PrintableForLog(key) + "' is " + kTypeNames[it->second.index()] + ", asked as " +
             wanted + "; using the default");
  }
  return nullptr;
}

// A number stored as the text "5" is not converted and gives the fallback.
int32_t Settings::GetInt(std::string_view key, int32_t fallback) const {
  const int32_t* value = Typed<int32_t>(key, kTypeNames[1]);
  return value ? *value : fallback;
}

bool Settings::GetBool(std::string_view key, bool fallback) const {
  const bool* value = Typed<bool>(key, kTypeNames[0]);
  return value ? *value : fallback;
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* value = Typed<std::string>(key, kTypeNames[2]);
  return value ? *value : std::string(fallback);
}

}  // namespace eng
