#pragma once

#include <memory>

namespace eng {
class InputSource;
class Mixer;
class RenderBackend;
struct AppIdentity;
struct Services;
struct WindowOptions;
}  // namespace eng

namespace app {

// What the frame loop needs from where it runs: the window with its devices, or nothing at all
// (headless). Both run the same world and the same frame order.
class AppBackend {
 public:
  virtual ~AppBackend() = default;

  // False (logged) when the window or a device cannot be had.
  virtual bool Open() = 0;
  virtual eng::InputSource& input() = 0;
  virtual eng::RenderBackend& renderer() = 0;
  virtual eng::Mixer& mixer() = 0;

  // Before a frame: reads the output size into Screen(); returns the frame's real duration.
  virtual double BeginFrame() = 0;
  // After a frame has been presented: pacing and the audio stream.
  struct FrameEnd {
    double gameTime = 0;            // the world's time after the frame
    bool fullscreenToggle = false;  // the frame saw the fullscreen key
  };
  virtual void EndFrame(const FrameEnd& frame) = 0;
  virtual bool quitRequested() const = 0;
  // Gives the installed services what the devices offer in place of the headless defaults:
  // the desktop's clipboard and its opener for links.
  virtual void InstallDeviceServices(eng::Services&) {}
};

// The desktop window with its devices, titled by the identity.
std::unique_ptr<AppBackend> MakeSdlBackend(const eng::AppIdentity& identity, const eng::WindowOptions& window);
std::unique_ptr<AppBackend> MakeHeadlessBackend();

}  // namespace app
