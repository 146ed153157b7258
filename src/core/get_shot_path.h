#pragma once
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/render/rgb_image.h"

namespace game {

// The share picture: the main camera's view with its UI, as a PNG at the share path.
class GetShotPath {
 public:
  eng::RgbImage screenShot;    // the last capture
  std::vector<uint8_t> bytes;  // its PNG encoding; empty until a capture is encoded

  // The current world through its main camera, at the screen size, kept in screenShot.
  const eng::RgbImage& CaptureScreen();
  // Captures, encodes and replaces the picture at the share path of "ScreenShot" in one step (a
  // reader never finds half a file). False, logged as "转换PNG失败" with the reason, when no new
  // picture was written; the share that follows then sends nothing.
  bool getPNG();
  // Whether the last getPNG wrote its picture.
  bool HasPicture() const { return written_; }

  // The share path of a picture name: the per-user temporary cache folder, name + ".png".
  static std::filesystem::path GetFilepath(std::string_view name);

 private:
  bool written_ = false;
};

}  // namespace game
