/*
 * Keeps one pointer to the installed video service and looks it up on each Video() call, falling
 * back to a service that plays nothing.
 */
#include "platform/video/video_service.h"

#include "platform/log.h"

namespace eng {
namespace {

class NullVideoService : public VideoService {
 public:
  void Play(const std::filesystem::path& file) override {
    LogInfo("no video playback here: " + file.string() + " counts as failed");
    // The failure stays readable through state() until Stop returns it to Idle.
    state_ = VideoState::Failed;
  }
  void Stop() override { state_ = VideoState::Idle; }
  bool Advance(double) override { return false; }
  VideoState state() const override { return state_; }
  std::string PictureName() const override { return {}; }

 private:
  VideoState state_ = VideoState::Idle;
};

NullVideoService& Null() {
  static NullVideoService service;
  return service;
}

VideoService*& Current() {
  static VideoService* service = nullptr;
  return service;
}

}  // namespace

VideoService& Video() { return Current() ? *Current() : Null(); }
// The pointer is not owned: whoever installed the service must replace it before destroying it.
void SetVideoService(VideoService* service) { Current() = service; }

}  // namespace eng
