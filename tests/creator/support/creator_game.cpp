/*
 * Runs the real game without a display for the creator tests. The constructor installs the
 * services and the data reader, Start loads the main scene and OpenCreator puts the board on top
 * of it, and they have to come in that order. The other methods then look up the live board,
 * managers and registry on each call, or play input into the runtime and step its clock. No
 * pointer to them is kept, so the lookups stay right when a scene change replaces an object.
 */
#include "support/creator_game.h"

#include <gtest/gtest.h>

#include "core/data_names.h"
#include "core/game_sounds.h"
#include "core/manager_game.h"
#include "core/scene_seting.h"
#include "core/support/game_clips.h"
#include "creator/data_names.h"
#include "creator/panel_creator.h"
#include "platform/object.h"
#include "platform/render/png_codec.h"
#include "platform/services.h"
#include "platform/storage/resources.h"
#include "platform/support/required.h"
#include "platform/ui/ui_text.h"
#include "platform/world.h"
#include "ui/manager_ui.h"

namespace game::creator_test {
namespace {

namespace fs = std::filesystem;

// The hold the drag component waits for before the object follows the pointer, and a little.
constexpr double kHold = 0.4;

}  // namespace

fs::path ShippedData() { return RS_TEST_DATA_DIR; }

// Services must be in place before Start, since loading a scene draws on them. Preferences are
// kept in memory, so none pass from one game to the next.
CreatorGame::CreatorGame(eng::PlatformId platform, int language) {
  const fs::path scratch = fs::temp_directory_path() / "rs_creator_tests";
  eng::InstallServices(std::make_unique<eng::Services>(eng::Services{
      eng::Folders(scratch / "user", scratch / "cache", ShippedData()), eng::Settings::LoadFile(ShippedData() / "settings.json"),
      eng::Preferences::OpenInMemory(), platform, eng::SystemLanguage::English}));
  // A language of 0 leaves the preference unset, as on a first launch.
  if (language != 0) eng::Prefs().SetInt("Languages", language);
  QueueGameSoundsOnce();
  // Captures nothing and asks for the current services at each read, so it uses whichever folders
  // are installed at that moment.
  run.world().SetDataReader([](std::string_view path) { return eng::ReadDataFile(eng::AppServices().folders, path); });
}

// Separate from the constructor because a fatal assertion returns from its function and can only
// be used in one that returns void.
void CreatorGame::Start() {
  ASSERT_TRUE(run.world().LoadSceneNow(scenes::kLevelMain));
  run.StepFrames(1);
}

// Needs Start to have run. Editor mode is set before the board is opened, so the board finds it on
// from its first frame.
void CreatorGame::OpenCreator() {
  ManagerUI* ui = ManagerUI::Instance();
  ASSERT_NE(ui, nullptr);
  manager().EditorMode = true;
  ui->InCreator();
  run.StepFrames(2);
  ASSERT_NE(PanelCreator::Instance(), nullptr);
}

PanelCreator& CreatorGame::board() {
  return test::Required(PanelCreator::Instance(), "the creator is not open");
}

ManagerGame& CreatorGame::manager() {
  return test::Required(ManagerGame::Instance(), "no game manager");
}

ManagerUI& CreatorGame::ui() {
  return test::Required(ManagerUI::Instance(), "no UI manager");
}

SceneSeting* CreatorGame::registry() { return BoardRegistry(world()); }

// An empty string may mean a missing label as well as an empty caption.
std::string CreatorGame::Caption() {
  eng::GameObject* label = board().object().Find(paths::kCaptionsText);
  auto* text = label ? label->GetComponent<eng::UiText>() : nullptr;
  return text ? text->text : std::string();
}

bool CreatorGame::Click(std::string_view pathBelowBoard) {
  return run.ClickUi(std::string(objects::kCanvas) + "/PanelCreator/" + std::string(pathBelowBoard));
}

// The press has to land on the object where it now lies, so its position is read first. Moving
// before the hold is over would not take the object along, and the two frames after the move let
// it follow before the release.
void CreatorGame::DragTo(eng::GameObject& object, eng::Vec3 to) {
  const eng::Vec3 from = object.position();
  run.PressAt(from);
  run.AdvanceSeconds(kHold);
  run.input().MoveTo(run.ScreenOf(to));
  run.StepFrames(2);
  run.ReleaseAt(to);
  run.StepFrames(1);
}

// True only when a run both started and ended within the limit. It does not tell a win from a
// loss.
bool CreatorGame::TestRun(double maxSeconds) {
  board().NodePointCreate();
  if (!board().isPlaying) return false;
  return run.StepUntil([this] { return !board().isPlaying; }, maxSeconds);
}

fs::path CreatorGame::Screenshot(const std::string& name) {
  const fs::path folder = fs::path(RS_BINARY_DIR) / "screenshots" / "creator";
  fs::create_directories(folder);
  const fs::path file = folder / (name + ".png");
  // A failed write is reported without stopping the test, and the path is returned either way.
  EXPECT_TRUE(eng::WritePng(file.string(), run.renderer().LastFrame())) << file;
  return file;
}

}  // namespace game::creator_test
