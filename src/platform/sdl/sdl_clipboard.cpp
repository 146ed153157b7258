/*
 * Passes text to and from SDL's clipboard, freeing SDL's copy after reading, turning a null result
 * into empty text and logging a failed copy.
 */
#include "platform/sdl/sdl_clipboard.h"

#include <SDL.h>

#include "platform/log.h"

namespace eng {

std::string SdlClipboard::Text() {
  char* text = SDL_GetClipboardText();
  std::string out = text ? text : "";
  SDL_free(text);
  return out;
}

bool SdlClipboard::SetText(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) == 0) return true;
  LogError(std::string("clipboard: cannot copy: ") + SDL_GetError());
  return false;
}

}  // namespace eng
