// Feeds arbitrary bytes to the JSON reader, reads every value of what parses with every strict
// read, and checks that the written text parses back to the same document.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/json.h"
#include "platform/json/number_text.h"
#include "platform/json/strict_reader.h"
#include "platform/json/writer.h"

namespace {

void ReadEveryWay(eng::StrictReader& reader, const eng::JsonView& value) {
  std::int32_t integer = 0;
  float number = 0.0f;
  std::string text;
  bool flag = false;
  std::vector<std::int32_t> integers;
  std::vector<float> numbers;
  reader.Int(value, integer);
  reader.TextNumber(value, number);
  reader.String(value, text);
  reader.Bool(value, flag);
  reader.Ints(value, integers);
  reader.TextNumbers(value, numbers);
  reader.Object(value);
  reader.Array(value);
}

// Depth is bounded by the parser's nesting limit.
void Walk(const eng::JsonView& view) {
  eng::StrictReader reader;
  ReadEveryWay(reader, view);
  const eng::Json& value = *view.Value();
  for (std::size_t i = 0; i < view.Size(); ++i) {
    const eng::JsonView child = reader.At(view, i);
    if (!child.Present()) __builtin_trap();
    Walk(child);
  }
  if (value.is_object()) {
    for (const auto& member : value.items()) {
      if (!reader.Member(view, member.key()).Present()) __builtin_trap();
    }
    reader.Member(view, "absent", eng::Need::Optional);
  }
  reader.At(view, view.Size());
  if (reader.Ok() != reader.Error().empty()) __builtin_trap();
}

void CheckTextNumber(std::string_view bytes) {
  const auto number = eng::ParseTextNumber(bytes);
  if (!number) return;
  const auto again = eng::ParseTextNumber(eng::FormatTextNumber(*number));
  if (!again) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  CheckTextNumber(bytes);

  eng::Json document;
  std::string error;
  if (!eng::ParseJson(bytes, document, error)) {
    if (error.empty()) __builtin_trap();
    return 0;
  }
  // A raw NUL byte is no JSON anywhere, so a text holding one must never parse.
  if (bytes.find('\0') != std::string_view::npos) __builtin_trap();
  eng::StrictReader reader;
  Walk(reader.Root(document));

  for (const int indent : {-1, 2}) {
    eng::Json back;
    if (!eng::ParseJson(eng::WriteJson(document, indent), back, error)) __builtin_trap();
    if (back != document) __builtin_trap();
  }
  return 0;
}
