#pragma once
#include <filesystem>
#include <string>

#include "platform/render/rgb_image.h"

namespace eng {

enum class VideoState { Idle, Playing, Ended, Failed };

// Plays one clip at a time for the game. The window backend decodes with libav; a run without
// one (headless, tools) has the null service, whose clips fail at once, so screens that wait
// for a clip go on as they would after a broken file.
class VideoService {
 public:
  virtual ~VideoService() = default;
  // Restarts from the beginning; a missing or broken file fails (logged).
  virtual void Play(const std::filesystem::path& file) = 0;
  virtual void Stop() = 0;
  // Advances the clip's clock; true when a new picture became current.
  virtual bool Advance(double seconds) = 0;
  virtual VideoState state() const = 0;
  // The sprite name under which the backend shows the current picture.
  virtual std::string PictureName() const = 0;
};

VideoService& Video();
// The backend installs its service for the run; nullptr puts the null service back.
void SetVideoService(VideoService* service);

}  // namespace eng
