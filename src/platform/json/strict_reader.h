#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/json/json.h"

namespace eng {

enum class Need { Required, Optional };

// A place in a document being read: the value there and its path ("lights[3].x") for errors.
// A view is empty when an optional member is absent or when reading it already failed.
class JsonView {
 public:
  JsonView() = default;

  bool Present() const { return value_ != nullptr; }
  const Json* Value() const { return value_; }
  const std::string& Path() const { return path_; }
  // Members of an object or elements of an array; 0 for anything else.
  std::size_t Size() const;

 private:
  friend class StrictReader;
  JsonView(const Json* value, std::string path) : value_(value), path_(std::move(path)) {}

  const Json* value_ = nullptr;
  std::string path_;
};

// Reads a parsed document with strict types and keeps the first error, with its path, such as
// "lights[3].x: expected a text number, got integer 5". A wrong type is always an error, never
// a default. Reads on an empty view quietly return nothing, so a caller can read a whole
// document, check Ok() once, and build only then; logging the error is the caller's part.
//
// Types: an integer is a JSON number without fraction or exponent within 32 bits (5.0 is not
// one); a text number is a string that ParseTextNumber accepts (a bare number is not one).
// Nothing here throws, whatever the document holds.
class StrictReader {
 public:
  // The document itself; errors about it name it "document".
  JsonView Root(const Json& document) const { return JsonView(&document, ""); }

  // A member of an object by name. Required: absence is an error. Optional: absence gives an
  // empty view without error, but a present member must still have the right type.
  JsonView Member(const JsonView& object, std::string_view key, Need need = Need::Required);
  // The index-th member of an object, in document order, or element of an array.
  JsonView At(const JsonView& container, std::size_t index);

  // Type checks of the value a view holds. The bool reads return true when `out` was set;
  // on failure `out` is left as it was.
  JsonView Object(const JsonView& value);
  JsonView Array(const JsonView& value);
  bool Int(const JsonView& value, std::int32_t& out);
  bool TextNumber(const JsonView& value, float& out);
  bool String(const JsonView& value, std::string& out);
  bool Bool(const JsonView& value, bool& out);
  // Arrays whose every element is of that type.
  bool Ints(const JsonView& value, std::vector<std::int32_t>& out);
  bool TextNumbers(const JsonView& value, std::vector<float>& out);

  // The same for a member by name: Member(object, key, need), then the type check.
  JsonView Object(const JsonView& object, std::string_view key, Need need = Need::Required);
  JsonView Array(const JsonView& object, std::string_view key, Need need = Need::Required);
  bool Int(const JsonView& object, std::string_view key, std::int32_t& out,
           Need need = Need::Required);
  bool TextNumber(const JsonView& object, std::string_view key, float& out,
                  Need need = Need::Required);
  bool String(const JsonView& object, std::string_view key, std::string& out,
              Need need = Need::Required);
  bool Bool(const JsonView& object, std::string_view key, bool& out, Need need = Need::Required);
  bool Ints(const JsonView& object, std::string_view key, std::vector<std::int32_t>& out,
            Need need = Need::Required);
  bool TextNumbers(const JsonView& object, std::string_view key, std::vector<float>& out,
                   Need need = Need::Required);

  // Records a caller's own finding about a value (a kind it does not know, say) as an error.
  void Fail(const JsonView& at, std::string_view message);

  // Where a path was written in the text the document came from ("line 3, column 9", or "");
  // once set, every error names it after the path.
  using Locator = std::function<std::string(std::string_view path)>;
  void SetLocator(Locator locator) { locator_ = std::move(locator); }

  bool Ok() const { return !failed_; }
  // The first error, or "" while Ok().
  const std::string& Error() const { return error_; }

 private:
  bool failed_ = false;
  std::string error_;
  Locator locator_;
};

}  // namespace eng
