#pragma once
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/ui/ui_text.h"
#include "ui/language_follower.h"

namespace game {

// One authored caption in the four languages (index 0 is language 1; empty: the caption
// itself), and the font size each language sets first (0: the size stays).
struct CaptionText {
  std::string_view caption;
  std::array<std::string_view, 4> texts;
  std::array<float, 4> sizes;
};

// The captions TextFont translates, in lookup order.
std::span<const CaptionText> FontCaptions();

// A caption component: at its first frame it gives its label the font of the player's language
// and, when the label's authored text is one of its captions, that caption's text (and for some
// captions a font size) in the language. When the player picks another language it does the
// same again from the authored text and size.
class TextFont : public eng::Component, public LanguageFollower {
 public:
  int i = 0;                       // the language code read at the first frame
  eng::Handle<eng::UiText> _text;  // its own label

  void OnFirstFrame() override;
  void FollowLanguage() override;
  // Sets the label to caption `s` in language `i`; any other text, or a code outside 1 to 4,
  // leaves `s` and the size as they are.
  void textLanguageChange(const std::string& s);

 private:
  bool translated_ = false;
  std::string authored_;
  float authoredSize_ = 0;
};

}  // namespace game
