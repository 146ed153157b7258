/*
 * Passes text between callers and the installed clipboard with a UTF-8 check in both directions;
 * with no clipboard, reads are empty and sets return false.
 */
#include "platform/clipboard.h"

#include "platform/log.h"
#include "platform/services.h"
#include "platform/storage/text_safety.h"

namespace eng {

std::string ClipboardText() {
  Clipboard* clipboard = AppServices().clipboard.get();
  if (!clipboard) return {};
  std::string text = clipboard->Text();
  if (IsValidUtf8(text)) return text;
  LogError("clipboard: ignored its text, which is not UTF-8");
  return {};
}

bool SetClipboardText(std::string_view text) {
  Clipboard* clipboard = AppServices().clipboard.get();
  // Comes before the null test, so bad text is logged even without a clipboard.
  if (!IsValidUtf8(text)) {
    LogError("clipboard: refused text that is not UTF-8");
    return false;
  }
  return clipboard && clipboard->SetText(std::string(text));
}

}  // namespace eng
