/*
 * Runs the whole game headless over the shipped data for the UI tests. Building a ScreensGame
 * installs new services with preferences kept in memory and a data reader that asks an overlay map
 * before the folders, so stages made in code load like shipped ones. Start then brings up the main
 * scene, after which warnings and errors are recorded. The other calls put in input or change the
 * scene and step frames, and most of them need Start first, since the two managers come with that
 * scene.
 */
#include "support/screens_game.h"

#include <gtest/gtest.h>

#include "core/data_names.h"
#include "core/game_sounds.h"
#include "core/manager_game.h"
#include "core/node_t.h"
#include "core/support/game_clips.h"
#include "platform/json/json.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/render/png_codec.h"
#include "platform/services.h"
#include "platform/storage/file_read.h"
#include "platform/storage/resources.h"
#include "platform/support/required.h"
#include "platform/world.h"
#include "ui/manager_ui.h"
#include "ui/panel_game.h"

namespace game::ui_test {
namespace {

namespace fs = std::filesystem;

// Written as a JSON array, ready to be put into scene text.
std::string Vec(eng::Vec3 v) {
  eng::Json at = {v.x, v.y, v.z};
  return at.dump();
}

// The shipped sound node template as a scene entry: renamed, placed, with its note and hits.
eng::Json NodeEntry(const TestNode& node) {
  // Read and parsed once for the whole process and then copied for each node; a failure is
  // therefore reported only in the test that asks first.
  static const eng::Json shipped = [] {
    eng::Json doc;
    std::string error;
    const auto text = eng::ReadWholeFile(ShippedData() / "templates" / "NodeSound.json");
    if (!text || !eng::ParseJson(*text, doc, error)) ADD_FAILURE() << "the shipped NodeSound template: " << error;
    return doc;
  }();
  eng::Json entry = shipped;
  // Taken before the name is replaced, because the paths inside the components still begin with
  // the old one.
  const std::string root = entry.value("name", "");
  entry["name"] = node.name;
  entry["position"] = {node.at.x, node.at.y, node.at.z};
  for (eng::Json& component : entry["components"]) {
    for (auto it = component.begin(); it != component.end(); ++it) {
      if (!it.value().is_string()) continue;
      const std::string value = it.value().get<std::string>();
      // Paths to the template's own children follow the new name: with a root called Root and a
      // node called A, Root/Glow becomes A/Glow. The slash belongs to the match, so a value such
      // as Rootless is left alone.
      if (value.rfind(root + "/", 0) == 0) it.value() = node.name + value.substr(root.size());
    }
    const std::string type = component.value("type", "");
    if (type == "NewTouch") {
      // Both are lists in the scene format; a test node has one hit, so each gets a single entry.
      component["rightTimes"] = {node.rightTime};
      component["rightNodeNum"] = {node.rightNum};
    }
    if (type == "AudioSource") component["clip"] = node.note;
  }
  return entry;
}

// Only the size concerns the runtime; the platform and the language go to the services and the
// preferences in the constructor.
eng::HeadlessRuntime::Options RuntimeOptions(const ScreensGame::Options& options) {
  eng::HeadlessRuntime::Options run;
  run.width = options.width;
  run.height = options.height;
  return run;
}

}  // namespace

fs::path ShippedData() { return RS_TEST_DATA_DIR; }

ScreensGame::ScreensGame() : ScreensGame(Options{}) {}

ScreensGame::ScreensGame(Options options) : run(RuntimeOptions(options)) {
  eng::SetLogEcho(false);
  // The listener writes into this object, so its handle is kept and the destructor takes it off
  // again.
  listener_ = eng::AddLogListener([this](eng::LogLevel level, std::string_view line) {
    // Lines logged before Start has finished are dropped, so the recorded lists hold only what the
    // test itself caused.
    if (!watching_) return;
    if (level == eng::LogLevel::Warning) warnings.emplace_back(line);
    if (level == eng::LogLevel::Error) errors.emplace_back(line);
  });
  const fs::path scratch = fs::temp_directory_path() / "rs_ui_tests";
  eng::InstallServices(std::make_unique<eng::Services>(eng::Services{
      eng::Folders(scratch / "user", scratch / "cache", ShippedData()), eng::Settings::LoadFile(ShippedData() / "settings.json"),
      eng::Preferences::OpenInMemory(), options.platform, eng::SystemLanguage::English}));
  // A language of 0 stores nothing, which leaves the choice to the start-up as on a first launch.
  if (options.language != 0) eng::Prefs().SetInt("Languages", options.language);
  QueueGameSoundsOnce();
  run.world().SetDataReader([this](std::string_view path) -> std::optional<std::string> {
    // The overlay comes first, so a test can also replace a shipped file by adding text under the
    // same path.
    if (auto it = overlay_.find(path); it != overlay_.end()) return it->second;
    return eng::ReadDataFile(eng::AppServices().folders, path);
  });
}

ScreensGame::~ScreensGame() {
  eng::RemoveLogListener(listener_);
  eng::SetLogEcho(true);
}

// A second text for the same path replaces the first.
void ScreensGame::Overlay(const std::string& relativePath, std::string text) { overlay_[relativePath] = std::move(text); }

void ScreensGame::AddStage(const std::string& name, const std::vector<TestNode>& nodes, eng::Vec3 answer,
                           float snapRadius, const std::string& moreObjects) {
  // Opens the array of objects with the stage's registry and leaves it open; nodes and further
  // objects are added with a comma before each, and the last line closes it.
  std::string objects = R"([{"name": "Registry", "tag": "SceneSetting", "components": [
    {"type": "SceneSeting", "WaveSpeed": 4, "preferRadius": )" + std::to_string(snapRadius) +
                        R"(, "preferPoint": )" + Vec(answer) + R"(}, {"type": "NodeAnimationSeting"}]})";
  for (const TestNode& node : nodes) objects += "," + NodeEntry(node).dump();
  // Must be bare JSON objects separated by commas, without brackets around them, since the text
  // goes straight into the open array.
  if (!moreObjects.empty()) objects += "," + moreObjects;
  Overlay("scenes/" + name + ".json", "{\"objects\": " + objects + "]}");
}

void ScreensGame::Start() {
  // A failure here returns only from Start, so the caller goes on without the managers and without
  // recording.
  ASSERT_TRUE(run.world().LoadSceneNow(scenes::kLevelMain));
  run.StepFrames(1);
  watching_ = true;
}

void ScreensGame::Enter(const std::string& scene) {
  manager().LoadScene(scene);
  run.StepFrames(1);
}

void ScreensGame::EnterChallenge(const std::string& key) {
  NodeT* loader = LevelLoader();
  ASSERT_NE(loader, nullptr);
  // The challenge's data has to be loaded before the scene that shows it; if that fails the scene
  // is not entered.
  ASSERT_TRUE(loader->LoadOfficialSceneJson(key));
  manager().SetLevelSceneName(key);
  manager().LoadScene(std::string(scenes::kOfficialScene));
  run.StepFrames(1);
}

// False when the stage was not reached in time, so callers assert on it.
bool ScreensGame::RunUntilStage(GameStage stage, double maxSeconds) {
  return run.StepUntil([&] { return manager().GetGameStage() == stage; }, maxSeconds);
}

// True means only that the tap was judged, by a win or a loss; which of them it was is read from
// the manager.
bool ScreensGame::TapAndJudge(eng::Vec3 point, double maxSeconds) {
  run.TapAt(point);
  return RunUntilStage(GameStage::END, maxSeconds);
}

eng::GameObject* ScreensGame::UiAt(std::string_view pathBelowCanvas) {
  return world().FindPath(std::string(objects::kCanvas) + "/" + std::string(pathBelowCanvas));
}

bool ScreensGame::Click(std::string_view pathBelowCanvas) {
  return run.ClickUi(std::string(objects::kCanvas) + "/" + std::string(pathBelowCanvas));
}

// Includes the frame that handles the press, which callers timing two presses have to count.
void ScreensGame::PressBackKey() {
  run.input().PressBack();
  run.StepFrames(1);
}

fs::path ScreensGame::Screenshot(const std::string& name) {
  const fs::path folder = fs::path(RS_BINARY_DIR) / "screenshots" / "ui";
  fs::create_directories(folder);
  const fs::path file = folder / (name + ".png");
  // A picture that could not be written fails the test without ending it, and the path is returned
  // either way. The same name overwrites an earlier picture.
  EXPECT_TRUE(eng::WritePng(file.string(), run.renderer().LastFrame())) << file;
  return file;
}

ManagerGame& ScreensGame::manager() {
  // Gives a reference, so a call before Start stops here with a message instead of failing
  // somewhere later on a null pointer.
  return test::Required(ManagerGame::Instance(), "no game manager: the start scene is not up");
}

ManagerUI& ScreensGame::ui() {
  return test::Required(ManagerUI::Instance(), "no UI manager: the start scene is not up");
}

// A plain pointer, unlike the managers: the HUD exists only with a stage, and callers must expect
// null outside one.
PanelGame* ScreensGame::hud() { return PanelGame::Instance(); }

}  // namespace game::ui_test
