/*
 * Keeps the language choice in a single preference with no cached copy, and lets a label's font
 * change only for a known code.
 */
#include "ui/language.h"

#include "platform/services.h"
#include "platform/ui/ui_text.h"

namespace game {

int CurrentLanguage() { return eng::Prefs().GetInt(kLanguagesKey); }

bool IsLanguageCode(int code) { return code >= 1 && code <= 4; }

void StoreLanguage(int code) { eng::Prefs().SetInt(kLanguagesKey, code); }

void SetLanguageFont(eng::UiText& label, int code) {
  if (IsLanguageCode(code)) label.SetLanguage(code);
}

}  // namespace game
