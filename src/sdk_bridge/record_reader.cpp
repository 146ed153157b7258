/*
 * Turns parsed JSON values into the C++ types that record fields have, and sorts a record's text
 * before any field is read. Fill calls a ReadValue overload for each member that matches a field;
 * an overload that refuses a value describes the mismatch in the ReadFailure and returns false,
 * and the callers add their path steps as the failure travels outward. ReadDocument decides
 * whether there is an object to fill at all, and LogFailure reports what went wrong.
 */
#include "sdk_bridge/record_reader.h"

#include <limits>

#include "platform/log.h"
#include "sdk_bridge/safe_reader_error.h"

namespace Tavi::records {
namespace {

const char* KindOf(const eng::Json& value) {
  switch (value.type()) {
    case eng::Json::value_t::null:
      return "null";
    case eng::Json::value_t::boolean:
      return "true or false";
    case eng::Json::value_t::string:
      return "a text";
    case eng::Json::value_t::number_integer:
    case eng::Json::value_t::number_unsigned:
      return "an integer";
    case eng::Json::value_t::number_float:
      return "a fractional number";
    case eng::Json::value_t::object:
      return "an object";
    case eng::Json::value_t::array:
      return "an array";
    default:
      return "another kind";
  }
}

// Fractional kinds are refused even when whole, such as 1.0. Among integers only an unsigned one
// above the signed maximum fails: 9223372036854775807 passes, 9223372036854775808 does not.
bool FitsInt64(const eng::Json& value) {
  return value.is_number_integer() &&
         (!value.is_number_unsigned() ||
          value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()));
}

// The 64-bit test must come first: without it 18446744073709551615 could wrap to -1 in the signed
// read and pass the range check.
bool FitsInt32(const eng::Json& value) {
  if (!FitsInt64(value)) return false;
  const std::int64_t number = value.get<std::int64_t>();
  return number >= std::numeric_limits<std::int32_t>::min() && number <= std::numeric_limits<std::int32_t>::max();
}

// The whole trimmed text must be the word: " null\n" is blank, while "nullx" and a quoted "null"
// are not.
bool IsBlank(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return true;
  const std::size_t last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1) == "null";
}

}  // namespace

// Starts a failure at the innermost value, so any older path is dropped here and rebuilt by
// PrefixPath. Only the kind of the value is named, which keeps its content out of the log.
void FailKind(const eng::Json& value, const char* wanted, ReadFailure& failure) {
  failure.path.clear();
  failure.what = std::string("expected ") + wanted + ", got " + KindOf(value);
}

// Steps arrive from the inside out, and a dot goes in only before a name: "type", then "[0].type",
// then "token[0].type".
void PrefixPath(ReadFailure& failure, std::string_view step) {
  if (failure.path.empty() || failure.path.front() == '[') {
    failure.path = std::string(step) + failure.path;
  } else {
    failure.path = std::string(step) + "." + failure.path;
  }
}

// Null becomes none, which stays distinct from an empty text. The number and boolean overloads
// below refuse null instead.
bool ReadValue(const eng::Json& value, Text& out, ReadFailure& failure) {
  if (value.is_null()) {
    out.reset();
    return true;
  }
  if (!value.is_string()) {
    FailKind(value, "a text", failure);
    return false;
  }
  out = value.get<std::string>();
  return true;
}

bool ReadValue(const eng::Json& value, std::int32_t& out, ReadFailure& failure) {
  if (!FitsInt32(value)) {
    FailKind(value, "a 32-bit integer", failure);
    // The general message would read "got an integer" for 2147483648 and hide the real cause, so
    // it is replaced; the path FailKind cleared stays empty.
    if (value.is_number_integer()) failure.what = "expected a 32-bit integer, got one out of range";
    return false;
  }
  out = static_cast<std::int32_t>(value.get<std::int64_t>());
  return true;
}

bool ReadValue(const eng::Json& value, std::int64_t& out, ReadFailure& failure) {
  if (!FitsInt64(value)) {
    FailKind(value, "a 64-bit integer", failure);
    if (value.is_number_integer()) failure.what = "expected a 64-bit integer, got one out of range";
    return false;
  }
  out = value.get<std::int64_t>();
  return true;
}

bool ReadValue(const eng::Json& value, double& out, ReadFailure& failure) {
  if (value.is_number_float()) {
    out = value.get<double>();
    return true;
  }
  // Whole numbers are taken only within 32 bits: 3 becomes 3.0, but 3000000000 is refused while
  // 3000000000.0 passes as a float above.
  if (FitsInt32(value)) {
    out = static_cast<double>(value.get<std::int64_t>());
    return true;
  }
  FailKind(value, "a number", failure);
  return false;
}

bool ReadValue(const eng::Json& value, bool& out, ReadFailure& failure) {
  if (!value.is_boolean()) {
    FailKind(value, "true or false", failure);
    return false;
  }
  out = value.get<bool>();
  return true;
}

Document ReadDocument(std::string_view text, eng::Json& document) {
  if (IsBlank(text)) return Document::Blank;
  std::string error;
  if (!eng::ParseJson(text, document, error)) {
    // The parser's error can quote the message, so it is cut before it reaches the log.
    LogFailure({"", SafeReaderError(error)});
    return Document::Failed;
  }
  // Valid JSON such as [1] or 5 also fails here, because filling walks named members.
  if (!document.is_object()) {
    ReadFailure failure;
    FailKind(document, "an object at the top level", failure);
    LogFailure(failure);
    return Document::Failed;
  }
  return Document::Ready;
}

void LogFailure(const ReadFailure& failure) {
  const std::string message = failure.path.empty() ? failure.what : failure.path + ": " + failure.what;
  eng::LogInfo("errro:" + message + "\n" + failure.path);
}

}  // namespace Tavi::records
