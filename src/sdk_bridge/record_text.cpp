/*
 * Builds the "name:value" lines of a record's text form by appending to a string the caller owns,
 * and decides what counts as a secret. FieldsText picks the AppendLine overload from each field's
 * type, so a new field type needs an overload of its own.
 */
#include "sdk_bridge/record_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace Tavi::records {

void AppendLine(std::string& out, std::string_view name, const Text& value) {
  out.append(name).append(":");
  if (value) out += *value;
  out += "\n";
}

void AppendLine(std::string& out, std::string_view name, std::int32_t value) {
  out.append(name).append(":").append(std::to_string(value)).append("\n");
}

void AppendLine(std::string& out, std::string_view name, std::int64_t value) {
  out.append(name).append(":").append(std::to_string(value)).append("\n");
}

void AppendLine(std::string& out, std::string_view name, double value) {
  std::array<char, 32> digits{};
  const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value);
  out.append(name).append(":").append(digits.data(), result.ptr).append("\n");
}

void AppendLine(std::string& out, std::string_view name, bool value) {
  out.append(name).append(":").append(value ? "True" : "False").append("\n");
}

Text MaskedSecret(const Text& secret) {
  if (!secret || secret->empty()) return secret;
  return std::string("<hidden>");
}

bool IsSecretKey(std::string_view key) {
  std::string lower(key);
  // The parameter is unsigned char because tolower is undefined for negative values, which a plain
  // char above 127 can be.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower.find("token") != std::string::npos || lower.find("pf_key") != std::string::npos ||
         lower.find("pfkey") != std::string::npos;
}

}  // namespace Tavi::records
