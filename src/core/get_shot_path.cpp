#include "core/get_shot_path.h"

#include <string>

#include "platform/log.h"
#include "platform/render/capture.h"
#include "platform/render/png_codec.h"
#include "platform/services.h"
#include "platform/storage/file_write.h"
#include "platform/world.h"

namespace game {

namespace {

constexpr std::string_view kPictureName = "ScreenShot";

}  // namespace

const eng::RgbImage& GetShotPath::CaptureScreen() {
  eng::World* world = eng::World::Current();
  screenShot = world ? eng::CaptureScreen(*world) : eng::RgbImage{};
  return screenShot;
}

bool GetShotPath::getPNG() {
  written_ = false;
  if (CaptureScreen().empty()) {
    eng::LogError("转换PNG失败: nothing was captured");
    return false;
  }
  bytes = eng::EncodePng(screenShot);
  if (bytes.empty()) {
    eng::LogError("转换PNG失败: the picture did not encode");
    return false;
  }
  std::string error;
  written_ = eng::ReplaceFileContents(GetFilepath(kPictureName), bytes, &error);
  if (!written_) eng::LogError("转换PNG失败: " + error);
  return written_;
}

std::filesystem::path GetShotPath::GetFilepath(std::string_view name) {
  // The platform's own path ("/sdcard" on a phone) does not exist on the desktop that runs the
  // game under any identity, so every platform uses the cache folder.
  return eng::AppServices().folders.TemporaryCache() / (std::string(name) + ".png");
}

}  // namespace game
