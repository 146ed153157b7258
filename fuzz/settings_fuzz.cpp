// Feeds arbitrary bytes to the settings reader. Every refusal is one printable log line. For a
// JSON object with distinct member names and no member nested too deep, every member that is a
// text, a 32-bit integer or a boolean is kept with its value and every other member is left out
// alone with one line. A kept setting then takes its own value back as a command-line override,
// and takes the raw input as an override or refuses it without a change.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/json.h"
#include "platform/log.h"
#include "platform/storage/settings.h"
#include "support/fuzz_check.h"

namespace {

std::vector<std::string>& Logged() {
  static std::vector<std::string> lines;
  return lines;
}

enum class Kind { Refused, Boolean, Integer, Text };

Kind KindOf(const nlohmann::ordered_json& value) {
  if (value.is_boolean()) return Kind::Boolean;
  if (value.is_string()) return Kind::Text;
  if (value.is_number_unsigned())
    return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())
               ? Kind::Integer
               : Kind::Refused;
  if (value.is_number_integer()) {
    const auto number = value.get<std::int64_t>();
    return number >= std::numeric_limits<std::int32_t>::min() && number <= std::numeric_limits<std::int32_t>::max()
               ? Kind::Integer
               : Kind::Refused;
  }
  return Kind::Refused;
}

// The setting's value as the command line would write it.
std::string TextOf(const eng::Settings& settings, const std::string& key, Kind kind) {
  switch (kind) {
    case Kind::Boolean: return settings.GetBool(key, false) ? "true" : "false";
    case Kind::Integer: return std::to_string(settings.GetInt(key, 0));
    case Kind::Text: return settings.GetString(key, "");
    case Kind::Refused: break;
  }
  return "";
}

void CheckKept(eng::Settings& settings, const std::string& key, const nlohmann::ordered_json& value, Kind kind,
               std::string_view raw) {
  fuzz::Require(settings.Has(key));
  switch (kind) {
    case Kind::Boolean: fuzz::Require(settings.GetBool(key, !value.get<bool>()) == value.get<bool>()); break;
    case Kind::Integer: {
      const auto expected = static_cast<std::int32_t>(value.get<std::int64_t>());
      fuzz::Require(settings.GetInt(key, expected ^ 1) == expected);
      break;
    }
    case Kind::Text: fuzz::Require(settings.GetString(key, "") == value.get_ref<const std::string&>()); break;
    case Kind::Refused: break;
  }
  if (key.empty()) return;  // the command line cannot name it

  const std::string own = TextOf(settings, key, kind);
  fuzz::Require(settings.Override(key, own));
  fuzz::Require(TextOf(settings, key, kind) == own);

  Logged().clear();
  const bool taken = settings.Override(key, raw);
  const std::string now = TextOf(settings, key, kind);
  fuzz::Require(taken ? (kind != Kind::Text || now == raw) : now == own);
  // One line for a refusal, none from the getter: the setting kept its type.
  fuzz::Require(Logged().size() == (taken ? 0u : 1u));
}

// The top-level member names in order and the deepest nesting inside any member, read without
// building a document, so no nesting depth can overflow the check itself.
class TopLevelShape : public nlohmann::json_sax<nlohmann::ordered_json> {
 public:
  std::vector<std::string> names;
  int deepestMember = 0;

  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return Open(); }
  bool start_array(std::size_t) override { return Open(); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool key(string_t& name) override {
    if (depth_ == 1) names.push_back(name);
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

 private:
  bool Open() {
    ++depth_;
    if (depth_ > 1 && depth_ - 1 > deepestMember) deepestMember = depth_ - 1;
    return true;
  }
  bool Close() {
    --depth_;
    return true;
  }
  int depth_ = 0;
};

bool HasDistinctNames(const std::vector<std::string>& names) {
  std::vector<std::string> sorted = names;
  std::sort(sorted.begin(), sorted.end());
  return std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  eng::SetLogEcho(false);
  eng::AddLogListener([](eng::LogLevel, std::string_view line) { Logged().emplace_back(line); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  Logged().clear();
  eng::Settings settings = eng::Settings::FromJsonText(bytes);
  const std::vector<std::string> lines = Logged();
  for (const std::string& line : lines) fuzz::Require(fuzz::IsOneLogLine(line));

  // The library would read past a raw NUL byte, which is no JSON anywhere.
  if (bytes.find('\0') != std::string_view::npos) return 0;
  TopLevelShape shape;
  const bool wellFormed = nlohmann::ordered_json::sax_parse(bytes.begin(), bytes.end(), &shape);
  if (!wellFormed || !HasDistinctNames(shape.names) || shape.deepestMember >= eng::kMaxJsonDepth) return 0;
  const auto document = nlohmann::ordered_json::parse(bytes.begin(), bytes.end());
  if (!document.is_object()) {
    fuzz::Require(lines.size() == 1);
    return 0;
  }
  std::size_t refused = 0;
  for (const auto& member : document.items()) {
    const Kind kind = KindOf(member.value());
    if (kind == Kind::Refused) {
      ++refused;
      fuzz::Require(!settings.Has(member.key()));
    } else {
      CheckKept(settings, member.key(), member.value(), kind, bytes);
    }
  }
  fuzz::Require(lines.size() == refused);
  return 0;
}
