#pragma once
#include <string_view>

namespace eng {
class UiText;
}

namespace game {

// The player's language, the preference "Languages": 1 simplified Chinese, 2 traditional
// Chinese, 3 English, 4 Japanese; 0 when absent. Read anew at every call.
inline constexpr std::string_view kLanguagesKey = "Languages";
int CurrentLanguage();
bool IsLanguageCode(int code);
void StoreLanguage(int code);

// Gives the label the font of a language: codes 1 and 2 the Chinese face (the traditional
// regional form for 2, so its glyphs read as traditional texts should), 3 the English face,
// 4 the Japanese one. A code outside 1 to 4 changes nothing.
void SetLanguageFont(eng::UiText& label, int code);

}  // namespace game
