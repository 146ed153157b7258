/*
 * Builds the game on a headless runtime and drives it as a player would. The constructor installs
 * services and a data reader, Start loads the level scene, EnterNew opens a stage, and the
 * remaining steps advance frames until a condition holds or time runs out. An overlay has to be
 * registered before the scene that reads it is loaded. Start comes before the stage calls, because
 * they reach the game through its singletons.
 */
#include "support/endless_game.h"

#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "core/data_names.h"
#include "core/game_sounds.h"
#include "core/manager_game.h"
#include "core/support/game_clips.h"
#include "endless/endless_events.h"
#include "platform/object.h"
#include "platform/services.h"
#include "platform/storage/resources.h"
#include "platform/world.h"
#include "ui/data_names.h"
#include "ui/manager_ui.h"
#include "ui/panel_game.h"
#include "ui/panel_win.h"

namespace game::endless_test {

namespace fs = std::filesystem;

namespace {

eng::HeadlessRuntime::Options WindowOf(int width, int height) {
  eng::HeadlessRuntime::Options options;
  options.width = width;
  options.height = height;
  return options;
}

}  // namespace

EndlessGame::EndlessGame(int width, int height) : run(WindowOf(width, height)) {
  const fs::path data = RS_TEST_DATA_DIR;
  const fs::path scratch = fs::temp_directory_path() / "rs_endless_tests";
  eng::InstallServices(std::make_unique<eng::Services>(eng::Services{
      eng::Folders(scratch / "user", scratch / "cache", data), eng::Settings::LoadFile(data / "settings.json"),
      eng::Preferences::OpenInMemory(), eng::PlatformId::Android, eng::SystemLanguage::English}));
  eng::Prefs().SetInt("Languages", 3);
  QueueGameSoundsOnce();
  // The overlay is searched on every read, so text added after construction is still seen. The
  // lambda holds `this`, which stays valid because the class cannot be copied.
  run.world().SetDataReader([this](std::string_view path) -> std::optional<std::string> {
    if (auto it = overlay_.find(path); it != overlay_.end()) return it->second;
    return eng::ReadDataFile(eng::AppServices().folders, path);
  });
}

void EndlessGame::Start() {
  // ASSERT_TRUE needs a void function and leaves only this one; the calling test goes on unless it
  // checks for a fatal failure.
  ASSERT_TRUE(run.world().LoadSceneNow(scenes::kLevelMain));
  run.StepFrames(1);
}

void EndlessGame::EnterNew() {
  ASSERT_TRUE(EnterNewEndlessStage());
  run.StepFrames(1);
}

bool EndlessGame::RunUntilStage(GameStage stage, double maxSeconds) {
  return run.StepUntil([&] { return manager().GetGameStage() == stage; }, maxSeconds);
}

bool EndlessGame::TapAndJudge(eng::Vec3 point, double maxSeconds) {
  // The player's turn takes a moment to open (the last attempt's release is forgotten after
  // 0.02 s).
  run.AdvanceSeconds(0.1);
  run.TapAt(point);
  // True means a verdict was reached, won or lost; the caller checks which.
  return RunUntilStage(GameStage::END, maxSeconds);
}

bool EndlessGame::ClickWinButton(const std::string& name) {
  const bool ready = run.StepUntil(
      [&] {
        // Looked up again on each step, since the panel may not exist yet when the wait begins.
        ManagerUI* ui = ManagerUI::Instance();
        eng::GameObject* panel = ui ? ui->GetPanelWin() : nullptr;
        return panel && panel->GetComponent<PanelWin>()->canClick;
      },
      15);
  if (!ready) return false;
  return run.ClickUi(std::string(objects::kCanvas) + "/PanelWin/Panel/" + name);
}

ManagerGame& EndlessGame::manager() { return *ManagerGame::Instance(); }

PanelGame* EndlessGame::hud() { return PanelGame::Instance(); }

}  // namespace game::endless_test
