#include "platform/text/line_breaks.h"


namespace eng {
namespace {

// Characters that must not start a line.
constexpr std::u32string_view kNoLineStart =
    U"!%),.:;?]}¢°·’”‰′″℃、。〃〉》」』】〕〗〙〛〞・ーゝゞヽヾ々〻ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ"
    U"…‥！％），．：；？］｝～｡｣､･ｰ";
// Characters that must not end a line.
constexpr std::u32string_view kNoLineEnd = U"([{‘“〈《「『【〔〖〘〚〝（［｛｢＄￥＃";

bool IsWide(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) ||   // radicals, CJK punctuation, kana, ideographs
         (c >= 0xAC00 && c <= 0xD7AF) ||   // hangul syllables
         (c >= 0xF900 && c <= 0xFAFF) ||   // compatibility ideographs
         (c >= 0xFE30 && c <= 0xFE4F) ||   // compatibility forms
         (c >= 0xFF00 && c <= 0xFFEF) ||   // full- and half-width forms
         (c >= 0x20000 && c <= 0x3FFFF);  // supplementary ideographs
}

bool In(std::u32string_view set, char32_t c) { return set.find(c) != std::u32string_view::npos; }

}  // namespace

bool IsBreakSpace(char32_t c) { return c == U' ' || c == 0x3000; }

std::vector<bool> LineStartOpportunities(std::u32string_view text) {
  std::vector<bool> canStart(text.size(), false);
  for (size_t i = 1; i < text.size(); ++i) {
    const char32_t before = text[i - 1], here = text[i];
    if (IsBreakSpace(here)) continue;  // spaces stay on the line they follow
    bool allowed = IsBreakSpace(before) || IsWide(before) || IsWide(here);
    if (In(kNoLineStart, here) || In(kNoLineEnd, before)) allowed = false;
    canStart[i] = allowed;
  }
  return canStart;
}

}  // namespace eng
