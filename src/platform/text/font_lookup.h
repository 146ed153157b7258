#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace eng {

// One face inside a font file (collections such as .ttc hold several).
struct FontFace {
  std::filesystem::path file;
  int index = 0;
  friend bool operator==(const FontFace&, const FontFace&) = default;
};

// The CJK family that covers every language of the game, in the regional form the language
// expects (1 simplified Chinese, 2 traditional Chinese, 3 English, 4 Japanese).
std::string FontPatternForLanguage(int language);

// The face fontconfig picks for a pattern such as "Noto Sans CJK SC:lang=zh-cn". nullopt (logged)
// when fontconfig offers nothing or only a face that does not cover the pattern's language.
std::optional<FontFace> FindFontFace(const std::string& pattern);

}  // namespace eng
