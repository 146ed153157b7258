/*
 * Turns a language number into a fontconfig pattern, and a pattern into a font file with a face
 * index. The lookup parses the pattern, completes it with the configuration's rules and defaults,
 * asks for the best match and compares languages before accepting it. Each failure is logged and
 * gives nullopt.
 */
#include "platform/text/font_lookup.h"

#include <fontconfig/fontconfig.h>

#include <memory>

#include "platform/log.h"

namespace eng {
namespace {

struct PatternDeleter {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

FcConfig* Config() {
  // Initialised once and kept: fontconfig's own caches make later lookups cheap.
  static FcConfig* config = FcInitLoadConfigAndFonts();
  // A failed start stays null as well, so later calls do not try again.
  return config;
}

}  // namespace

std::string FontPatternForLanguage(int language) {
  switch (language) {
    case 1: return "Noto Sans CJK SC:lang=zh-cn";
    case 2: return "Noto Sans CJK TC:lang=zh-tw";
    case 4: return "Noto Sans CJK JP:lang=ja";
    default: return "Noto Sans CJK SC:lang=en";
  }
}

std::optional<FontFace> FindFontFace(const std::string& pattern) {
  FcConfig* config = Config();
  if (!config) {
    LogError("font: fontconfig could not be initialised");
    return std::nullopt;
  }
  PatternPtr wanted(FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str())));
  if (!wanted) {
    LogError("font: unreadable font pattern \"" + pattern + "\"");
    return std::nullopt;
  }
  // FcFontMatch expects a pattern that has been through both substitutions, the configuration's
  // rules before the defaults.
  FcConfigSubstitute(config, wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());
  FcResult result = FcResultNoMatch;
  PatternPtr match(FcFontMatch(config, wanted.get(), &result));
  // The string belongs to the match, so it is valid only while the match lives; the returned
  // FontFace takes a copy.
  FcChar8* file = nullptr;
  if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch || !file) {
    LogError("font: fontconfig has no face for \"" + pattern + "\"");
    return std::nullopt;
  }
  // fontconfig always answers with something; a face without the language's glyphs would draw
  // boxes, so it is refused here rather than discovered on screen.
  FcLangSet* wantedLangs = nullptr;
  FcLangSet* matchLangs = nullptr;
  // When either pattern has no language set to compare, the test is skipped and the match stands.
  if (FcPatternGetLangSet(wanted.get(), FC_LANG, 0, &wantedLangs) == FcResultMatch &&
      FcPatternGetLangSet(match.get(), FC_LANG, 0, &matchLangs) == FcResultMatch &&
      !FcLangSetContains(matchLangs, wantedLangs)) {
    LogError("font: the face fontconfig offers for \"" + pattern + "\" (" +
             reinterpret_cast<const char*>(file) + ") does not cover its language; install fonts-noto-cjk");
    return std::nullopt;
  }
  // Stays 0, the first face, if the match names no index.
  int index = 0;
  FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
  return FontFace{reinterpret_cast<const char*>(file), index};
}

}  // namespace eng
