// The application's pause, resume and quit reach the components of active objects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/headless/headless_runtime.h"
#include "platform/object.h"
#include "platform/world.h"

namespace eng {
namespace {

// Keeps the notices in the order they arrive, so one comparison covers their order, their number
// and their kind.
class LifeRecorder : public Component {
 public:
  std::vector<std::string> heard;
  void OnApplicationPause(bool paused) override { heard.emplace_back(paused ? "pause" : "resume"); }
  void OnApplicationQuit() override { heard.emplace_back("quit"); }
};

TEST(ApplicationLife, PauseResumeAndQuitReachActiveObjectsOncePerChange) {
  HeadlessRuntime runtime;
  World& world = runtime.world();
  LifeRecorder* awake = world.CreateObject("awake")->AddComponent<LifeRecorder>();
  GameObject* asleepObject = world.CreateObject("asleep");
  LifeRecorder* asleep = asleepObject->AddComponent<LifeRecorder>();
  // Switched off only after the recorder is attached, so it is the inactive state that silences
  // it, not a lacking component.
  asleepObject->SetActive(false);
  runtime.StepFrames(1);

  runtime.input().SetApplicationPaused(true);
  runtime.StepFrames(1);
  // The repeated value is followed by frames of its own, giving a duplicate notice time to appear
  // before the resume.
  runtime.input().SetApplicationPaused(true);  // already in the background: no second notice
  runtime.StepFrames(2);
  runtime.input().SetApplicationPaused(false);
  runtime.StepFrames(1);
  // No frame follows, so the quit notice must be delivered within this call.
  world.NotifyApplicationQuit();

  EXPECT_EQ(awake->heard, (std::vector<std::string>{"pause", "resume", "quit"}));
  EXPECT_TRUE(asleep->heard.empty()) << "an inactive object hears nothing";
}

}  // namespace
}  // namespace eng
