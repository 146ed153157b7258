/*
 * Lists the stages found in the data folder and runs the headless game on them for tests. The
 * lists come straight from the JSON files and need no running game. A ShippedGame installs its
 * services when built; Start must come next, because Enter and RunUntilStage work through the
 * manager that the start scene brings up. Logged errors are collected only once Start has
 * succeeded.
 */
#include "support/shipped_game.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include <gtest/gtest.h>

#include "core/data_names.h"
#include "core/game_sounds.h"
#include "core/manager_game.h"
#include "core/node_t.h"
#include "core/support/game_clips.h"
#include "platform/json/json.h"
#include "platform/log.h"
#include "platform/services.h"
#include "platform/support/required.h"

namespace game {

namespace content_test {
namespace {

namespace fs = std::filesystem;

fs::path DataFolder() { return RS_TEST_DATA_DIR; }

// Read while the test list is made, before any test runs: a bad file is reported here and
// leaves its stages out, and the data lint fails on it.
eng::Json ReadDataJson(const std::string& relativePath) {
  std::ifstream in(DataFolder() / relativePath);
  std::ostringstream text;
  text << in.rdbuf();
  eng::Json doc;
  std::string error;
  if (!eng::ParseJson(text.str(), doc, error)) {
    std::cerr << "content tests: " << relativePath << ": " << error << "\n";
    return eng::Json::object();
  }
  return doc;
}

// The game's own sound set, queued once per process; the bank makes it on its worker.
}  // namespace

// Goes through the start scene's objects to each ManagerGame component and takes the names in its
// eight lists, chapter by chapter, then adds the keys of "Node". Duplicates are kept.
std::vector<ShippedStage> ShippedStages() {
  std::vector<ShippedStage> stages;
  const eng::Json start = ReadDataJson("scenes/LevelMain.json");
  // A missing key or a value of the wrong type gives an empty array, so the nested loops simply
  // pass over it.
  const auto members = [](const eng::Json& object, const char* key) {
    return object.is_object() && object.contains(key) && object[key].is_array() ? object[key] : eng::Json::array();
  };
  for (const eng::Json& entry : members(start, "objects"))
    for (const eng::Json& component : members(entry, "components"))
      if (component.value("type", "") == "ManagerGame")
        for (const char* chapter : {"waterScenes", "forestScenes", "starScenes", "snowScenes", "waterHiddenLevels",
                                    "forestHiddenLevels", "starHiddenLevels", "snowHiddenLevels"})
          for (const eng::Json& name : members(component, chapter))
            if (name.is_string()) stages.push_back({name.get<std::string>(), false});
  const eng::Json challenges = ReadDataJson("text/Node.json");
  for (auto it = challenges.begin(); it != challenges.end(); ++it) stages.push_back({it.key(), true});
  return stages;
}

std::vector<ShippedStage> ShippedStagesWithMufflers() {
  std::vector<ShippedStage> stages;
  for (const ShippedStage& stage : ShippedStages()) {
    // A challenge's name is a key in "Node" and not a scene file, so there is no scene of that
    // name to read.
    if (stage.challenge) continue;
    const eng::Json scene = ReadDataJson("scenes/" + stage.name + ".json");
    if (!scene.is_object() || !scene.contains("objects") || !scene["objects"].is_array()) continue;
    // Either mark is enough, the template or the tag, and only the scene's top-level objects are
    // looked at.
    const bool muffled = std::any_of(scene["objects"].begin(), scene["objects"].end(), [](const eng::Json& entry) {
      return entry.is_object() &&
             (entry.value("template", "") == "NodeMuffler" || entry.value("tag", "") == tags::kNodeMuffler);
    });
    if (muffled) stages.push_back(stage);
  }
  return stages;
}

ShippedGame::ShippedGame() {
  eng::SetLogEcho(false);
  // The listener keeps this object's address, so the destructor has to remove it.
  listener_ = eng::AddLogListener([this](eng::LogLevel level, std::string_view line) {
    if (watching_ && level == eng::LogLevel::Error) errors_.emplace_back(line);
  });
  const fs::path scratch = fs::temp_directory_path() / "rs_content_tests";
  // Replaces the process-wide services. The preferences start empty for each game, so no progress
  // carries over from an earlier test.
  eng::InstallServices(std::make_unique<eng::Services>(eng::Services{
      eng::Folders(scratch / "user", scratch / "cache", DataFolder()), eng::Settings::FromJsonText("{}"),
      eng::Preferences::OpenInMemory(), eng::PlatformId::Other, eng::SystemLanguage::English}));
  QueueGameSoundsOnce();
}

ShippedGame::~ShippedGame() {
  eng::RemoveLogListener(listener_);
  eng::SetLogEcho(true);
}

void ShippedGame::Start() {
  // A failed ASSERT returns from this method only: watching_ stays false and the calling test goes
  // on.
  ASSERT_TRUE(run.world().LoadSceneNow(scenes::kLevelMain));
  run.StepFrames(1);
  // The start-up's complaint that this machine has no native SDK adapter is not the data's.
  watching_ = true;
}

// All challenges share one scene, so the level's data and name are set before that scene is
// loaded; a classic stage is its own scene.
void ShippedGame::Enter(const ShippedStage& stage) {
  if (stage.challenge) {
    NodeT* loader = LevelLoader();
    ASSERT_NE(loader, nullptr);
    ASSERT_TRUE(loader->LoadOfficialSceneJson(stage.name));
    manager().SetLevelSceneName(stage.name);
    manager().LoadScene(std::string(scenes::kOfficialScene));
  } else {
    manager().LoadScene(stage.name);
  }
  run.StepFrames(1);
}

bool ShippedGame::RunUntilStage(GameStage stage, double maxSeconds) {
  // The manager is looked up afresh at each check, so no reference is held across a scene load.
  return run.StepUntil([&] { return manager().GetGameStage() == stage; }, maxSeconds);
}

ManagerGame& ShippedGame::manager() {
  return test::Required(ManagerGame::Instance(), "no game manager: the start scene is not up");
}

}  // namespace content_test

}  // namespace game
