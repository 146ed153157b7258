/*
 * Checks a nickname by its decoded characters and stops at the first reason to refuse it.
 */
#include "creator/nickname_rule.h"

#include "platform/storage/text_safety.h"
#include "platform/text/utf8_decode.h"

namespace game {

namespace {

constexpr std::string_view kAccepted = "ok";
constexpr std::string_view kRefused = "名字不合法或重复，请重新输入";

}  // namespace

std::string_view NickNameVerdict(std::string_view name) {
  if (!eng::IsValidUtf8(name)) return kRefused;
  const std::u32string characters = eng::DecodeUtf8(name);
  // The limit counts code points, not bytes: 16 Chinese characters of three bytes each pass.
  if (characters.empty() || characters.size() > kNickNameMaxCharacters) return kRefused;
  bool onlySpaces = true;
  for (char32_t c : characters) {
    if (c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029) return kRefused;
    // The ideographic space counts as a space too.
    if (c != U' ' && c != U'\u3000') onlySpaces = false;
  }
  return onlySpaces ? kRefused : kAccepted;
}

}  // namespace game
