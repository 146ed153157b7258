#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace eng {

// Designer constants: a flat JSON object of texts, integers and booleans, with command-line
// overrides on top. Getters are strict: a value of another type logs once per key and gives the
// caller's default; an absent key gives the default quietly.
class Settings {
 public:
  using Value = std::variant<bool, int32_t, std::string>;

  Settings() = default;

  // Text that is not a JSON object logs one line and gives empty settings; members that are not
  // text, a 32-bit integer or a boolean are logged and left out.
  static Settings FromJsonText(std::string_view text, std::string_view origin = "settings");
  // A missing or unreadable file logs one line and gives empty settings.
  static Settings LoadFile(const std::filesystem::path& file);

  // `--set key=value`, already split by the caller. The text is read as the type the key has
  // (a new key: "true"/"false" is a boolean, a 32-bit decimal an integer, anything else text).
  // A value that does not fit that type logs one line and changes nothing.
  bool Override(std::string_view key, std::string_view value);

  bool Has(std::string_view key) const;
  int32_t GetInt(std::string_view key, int32_t fallback) const;
  bool GetBool(std::string_view key, bool fallback) const;
  std::string GetString(std::string_view key, std::string_view fallback) const;

 private:
  template <typename T>
  const T* Typed(std::string_view key, const char* wanted) const;

  std::map<std::string, Value, std::less<>> values_;
  mutable std::set<std::string, std::less<>> reportedKeys_;
};

}  // namespace eng
