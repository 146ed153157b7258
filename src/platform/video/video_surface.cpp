/*
 * Connects one object's image to the shared video service, with playing_ recording whether this
 * surface has started a clip and not yet stopped it.
 */
#include "platform/video/video_surface.h"

#include "platform/component_type.h"
#include "platform/object.h"
#include "platform/services.h"
#include "platform/storage/path_safety.h"
#include "platform/ui/ui_image.h"
#include "platform/world.h"
#include "platform/log.h"

RS_REGISTER_COMPONENT(eng::VideoSurface, "VideoSurface") {
  t.Field("file", &eng::VideoSurface::file);
  t.Field("playOnActivate", &eng::VideoSurface::playOnActivate);
}

namespace eng {

void VideoSurface::Play() {
  // A refused path returns before anything changes, so a clip already running goes on.
  if (!IsSafeRelativePath(file)) {
    LogError("refused video path " + file);
    return;
  }
  Video().Play(AppServices().folders.Data() / file);
  playing_ = true;
}

void VideoSurface::Stop() {
  if (playing_) Video().Stop();
  playing_ = false;
}

// playing_ stays set when a clip ends or fails, so Ended or Failed can be read here until Stop.
VideoState VideoSurface::State() const { return playing_ ? Video().state() : VideoState::Idle; }

void VideoSurface::OnActivated() {
  if (playOnActivate) Play();
}

void VideoSurface::Step() {
  if (!playing_) return;
  // Unscaled time keeps the clip moving while the time scale is 0.
  if (Video().Advance(world().time().unscaledDeltaTime))
    if (auto* image = object().GetComponent<UiImage>()) image->sprite = Video().PictureName();
}

}  // namespace eng
