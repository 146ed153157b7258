#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <variant>

#include "platform/headless/headless_runtime.h"
#include "platform/headless/input_script.h"
#include "platform/headless/script_player.h"
#include "platform/input/input.h"

namespace test {

// A replay script played as the input of a headless run, UI objects found as the replay driver
// finds them, stepped to the script's own times.
class ScriptRoad {
 public:
  ScriptRoad(eng::HeadlessRuntime& run, const std::filesystem::path& scriptFile)
      : run_(run), player_(Read(scriptFile), &run.input(), eng::UiObjectLocator(run.world())) {
    eng::Input::Of(run.world())->SetSource(&player_);
  }
  // The run takes its own input back, so the fixture never polls a player that has gone.
  ~ScriptRoad() {
    if (eng::Input* input = eng::Input::Of(run_.world())) input->SetSource(&run_.input());
  }
  ScriptRoad(const ScriptRoad&) = delete;
  ScriptRoad& operator=(const ScriptRoad&) = delete;

  // Runs the frames up to `seconds` into the script (60 frames a second).
  void RunTo(double seconds) {
    const auto until = static_cast<long long>(seconds * eng::kScriptFramesPerSecond);
    run_.StepFrames(static_cast<int>(until - frame_));
    frame_ = until;
  }

  const eng::ScriptPlayer& player() const { return player_; }

 private:
  static eng::InputScript Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    auto parsed = eng::ParseInputScript(text.str());
    if (auto* error = std::get_if<std::string>(&parsed)) ADD_FAILURE() << file << ": " << *error;
    auto* script = std::get_if<eng::InputScript>(&parsed);
    return script ? *script : eng::InputScript{};
  }

  eng::HeadlessRuntime& run_;
  eng::ScriptPlayer player_;
  long long frame_ = 0;
};

}  // namespace test
