#pragma once
#include "platform/sdl/video_player.h"
#include "platform/video/video_service.h"

namespace eng {

class SdlRenderer;

// The game's video service in the window: libav decoding through VideoPlayer, each new picture
// handed to the renderer under one sprite name.
class SdlVideoService : public VideoService {
 public:
  explicit SdlVideoService(SdlRenderer& renderer) : renderer_(renderer) {}

  void Play(const std::filesystem::path& file) override { player_.Play(file); }
  void Stop() override { player_.Stop(); }
  bool Advance(double seconds) override;
  VideoState state() const override { return player_.state(); }
  std::string PictureName() const override { return kPictureName; }
  const VideoPlayer& player() const { return player_; }

 private:
  static constexpr const char* kPictureName = "video";
  SdlRenderer& renderer_;
  VideoPlayer player_;
};

}  // namespace eng
