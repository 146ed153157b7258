#pragma once
#include <string>

#include <gtest/gtest.h>

#include "core/game_sounds.h"
#include "core/game_stage.h"
#include "core/manager_game.h"
#include "core/scene_seting.h"
#include "platform/headless/headless_runtime.h"
#include "platform/log.h"
#include "platform/math.h"
#include "platform/render/camera.h"
#include "platform/services.h"
#include "platform/sound/sound_system.h"
#include "platform/storage/resources.h"

namespace test {

// Where the player must tap on a shipped stage, on the 1920x1080 canvas, and the frame its
// demonstration has ended by: found by playing the stage in this process the way
// `ripplesong --headless --stage` does (the start scene's first frame, then the stage).
struct Answer {
  eng::Vec2 canvas;
  long long startFrame = 0;
};

inline Answer FindAnswer(const std::string& stage) {
  eng::SetLogEcho(false);
  eng::InstallServices(eng::MakeHeadlessServices());
  game::QueueGameSounds(eng::Clips());
  Answer answer;
  {
    eng::HeadlessRuntime run;
    run.world().SetDataReader([](std::string_view path) { return eng::ReadDataFile(eng::AppServices().folders, path); });
    EXPECT_TRUE(run.world().LoadSceneNow("LevelMain"));
    run.StepFrames(1);
    // As the command line's --stage enters a classic stage.
    game::ManagerGame* manager = game::ManagerGame::Instance();
    EXPECT_NE(manager, nullptr) << "the start scene is not up";
    if (manager) manager->LoadScene(stage);
    const bool started = manager && run.StepUntil(
        [] { return game::ManagerGame::Instance() && game::ManagerGame::Instance()->GetGameStage() == game::GameStage::START; }, 60);
    EXPECT_TRUE(started) << "the demonstration never ended";
    if (started && game::SceneSeting::Instance() && eng::Camera::Main()) {
      answer.canvas = eng::Camera::Main()->WorldToScreen(game::SceneSeting::Instance()->preferPoint);
      answer.startFrame = run.world().time().frameCount;
    }
  }
  eng::InstallServices(nullptr);
  eng::SetLogEcho(true);
  return answer;
}


inline std::string Point(eng::Vec2 p) { return std::to_string(p.x) + " " + std::to_string(p.y); }

// The verdict the game logs when the nodes sounded as often and in the order the melody asks.
// The judge's line is a debug line: the runs that read it pass --verbose.
inline bool LoggedAWin(const std::string& output) { return output.find("对率1判断True") != std::string::npos; }

}  // namespace test
