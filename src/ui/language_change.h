#pragma once
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/ui/ui_text.h"

namespace game {

// The key of the message shown when a pasted level text is refused.
inline constexpr std::string_view kPastedLevelRefused = "无法读取关卡文字";

// One text that code composes at run time, keyed by its fixed simplified-Chinese form, in the
// four languages (index 0 is language 1).
struct RuntimeText {
  std::string_view key;
  std::array<std::string_view, 4> texts;
};

// The text of `key` in the player's language; the key itself when no text table is live.
std::string Say(std::string_view key);

// The table LanguageChange::Change reads, in lookup order.
std::span<const RuntimeText> RuntimeTexts();

// Turns the fixed texts that code composes (login states, save counts, mode names, share
// results) into the player's language. Keeps no language of its own: every call reads the
// preference again, so a text composed after a language change comes out in the new language.
class LanguageChange : public eng::Component {
 public:
  static LanguageChange* Instance() { return instance_.get(); }

  eng::Handle<eng::UiText> _text;  // the one label whose size follows a text (scene data)

  void OnCreate() override { instance_ = this; }

  // The text of `key` in the current language; the empty text for an unknown key or a language
  // code outside 1 to 4.
  std::string Change(std::string_view key);

 private:
  static inline eng::Handle<LanguageChange> instance_;
};

}  // namespace game
