#pragma once
#include "platform/component.h"
#include "platform/handle.h"

namespace Orin {

// Runs the bridge's pump every frame from the persistent unnamed object that carries it, and
// tells the bridge when the application quits, pauses and resumes.
class VerdexPump : public eng::Component {
 public:
  // Makes the object and the component in the current world when the world has none.
  static void EnsureInCurrentWorld();
  void Step() override;
  void OnApplicationQuit() override;
  void OnApplicationPause(bool paused) override;

 private:
  static inline eng::Handle<VerdexPump> instance_;
};

}  // namespace Orin
