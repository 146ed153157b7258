#pragma once
#include <cstddef>
#include <string_view>

namespace game {

// The creator menu's own check of an author nickname, in place of an outside verdict: 1 to 16
// characters of well-formed UTF-8, none of them a control character, not all of them spaces.
// "ok" or the refusal text the dialog shows.
inline constexpr std::size_t kNickNameMaxCharacters = 16;
std::string_view NickNameVerdict(std::string_view name);

}  // namespace game
