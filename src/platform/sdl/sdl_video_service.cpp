/*
 * Advances the player and hands the renderer a picture only when it changed.
 */
#include "platform/sdl/sdl_video_service.h"

#include "platform/sdl/sdl_renderer.h"

namespace eng {

bool SdlVideoService::Advance(double seconds) {
  if (!player_.Advance(seconds)) return false;
  renderer_.SetPicture(kPictureName, player_.picture());
  return true;
}

}  // namespace eng
