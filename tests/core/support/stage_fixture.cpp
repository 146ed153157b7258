/*
 * Builds a small but complete game for tests out of in-memory scenes and templates. The
 * constructor installs the process services, queues the sounds and registers the data, but loads
 * nothing; StartGame then loads the start scene, which brings up the manager and the UI. Stage
 * scenes have to be added with AddStageScene before Enter loads them, and Enter goes through the
 * manager, so it only works after StartGame. Time moves only when frames are stepped, which the
 * helpers here do one frame at a time or until a stage is reached.
 */
#include "support/stage_fixture.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "core/data_names.h"
#include "core/game_sounds.h"
#include "core/note_names.h"
#include "core/support/game_clips.h"
#include "platform/json/json.h"
#include "platform/services.h"
#include "platform/support/required.h"
#include "platform/world.h"

namespace game {

namespace core_test {
namespace {

// Goes up from the support folder to its parent, so a source at tests/core/support/ gives
// tests/core/fixtures, whatever the working directory is.
std::filesystem::path FixtureDataFolder() { return std::filesystem::path(__FILE__).parent_path().parent_path() / "fixtures"; }

void InstallTestServices(const std::filesystem::path& prefsFile) {
  const auto scratch = std::filesystem::temp_directory_path() / "rs_core_tests";
  auto services = std::make_unique<eng::Services>(eng::Services{
      eng::Folders(scratch / "data", scratch / "cache", FixtureDataFolder()),
      eng::Settings::FromJsonText("{}"),
      prefsFile.empty() ? eng::Preferences::OpenInMemory() : eng::Preferences::Open(prefsFile),
      eng::PlatformId::Other,
      eng::SystemLanguage::English,
  });
  eng::InstallServices(std::move(services));
}

// The note bank with every note: field "A2s" names the clip "A2#".
std::string BanksTemplate() {
  eng::Json audio = {{"type", "AllNodeAudio"}};
  for (std::string_view note : NoteNames()) {
    std::string field(note);
    // Only a trailing '#' is replaced, and only in the field name: "A2#" becomes field "A2s" with
    // the value "A2#", while "C4" is the same on both sides.
    if (field.back() == '#') field.back() = 's';
    audio[field] = std::string(note);
  }
  eng::Json banks = {{"name", "Banks"},
                     {"components", {audio, {{"type", "AllNodeTemplate"}, {"nodeSound", "Sound"}, {"SceneSetting", "Registry"}}}}};
  return banks.dump();
}

// std::to_string writes floating-point values with six decimals, so {2, 0, 0} becomes
// [2.000000,0.000000,0.000000] and finer fractions are rounded away.
std::string Vec(eng::Vec3 v) {
  return "[" + std::to_string(v.x) + "," + std::to_string(v.y) + "," + std::to_string(v.z) + "]";
}

// The names "Ripple", "Banks", "Hud" and "Win" refer to templates that the constructor registers,
// and nodeT points back at the Manager object itself, which carries the NodeT component.
const char* const kStartScene = R"([
  {"name": "Camera", "position": [0, 0, 0],
   "components": [{"type": "Camera", "orthographicSize": 5}, {"type": "DontDestory"}]},
  {"name": "Manager", "components": [
     {"type": "ManagerGame", "nodeT": "Manager", "perNodeWave": "Ripple", "perRandWave": "Ripple",
      "allNodeAndAudio": "Banks", "waterScenes": ["w2", "w1"], "forestScenes": ["f1"]},
     {"type": "NodeT"}, {"type": "DontDestory"}]},
  {"name": "UI", "components": [{"type": "ManagerUI", "PanelGames": "Hud", "PanelWin": "Win"}, {"type": "DontDestory"}]}
])";

const char* const kRipple = R"({"name": "Ripple", "tag": "NodeWave", "scale": [0, 0, 0], "components": [
  {"type": "NodeWave"}, {"type": "SphereCollider", "radius": 0.5},
  {"type": "ShapeRenderer", "shape": "ring"}]})";

const char* const kSoundNode = R"({"name": "Sound", "tag": "NodeSound", "components": [
  {"type": "GetNodeUseTime", "useTime": 0, "nodeType": "Normal"}, {"type": "SphereCollider", "radius": 0.6},
  {"type": "NewTouch"}, {"type": "NodeSound"}, {"type": "NodeAnimator"}, {"type": "AddPath"},
  {"type": "AudioSource"}]})";

const char* const kHudController = R"({"layers": [{"defaultState": "GameMainIn", "states": [
  {"name": "GameMainIn", "length": 0.5}, {"name": "BgSideOut", "length": 0.5},
  {"name": "LoseOut", "length": 0.5}]}]})";

}  // namespace

// The name and note are pasted between quotes without escaping, so they must not contain quotes or
// backslashes; the two lists go through the JSON writer.
std::string SoundNodeEntry(const SoundNodeSpec& node) {
  eng::Json times = node.rightTimes, nums = node.rightNum;
  return R"({"name": ")" + node.name + R"(", "tag": "NodeSound", "position": )" + Vec(node.at) +
         R"(, "components": [{"type": "GetNodeUseTime", "useTime": 0, "nodeType": "Normal"},
         {"type": "SphereCollider", "radius": 0.6}, {"type": "NewTouch", "rightTimes": )" + times.dump() +
         R"(, "rightNodeNum": )" + nums.dump() + R"(}, {"type": "NodeSound"}, {"type": "NodeAnimator"},
         {"type": "AddPath"}, {"type": "AudioSource", "clip": ")" + node.note + R"("}]})";
}

GameHarness::GameHarness(const std::filesystem::path& prefsFile) {
  InstallTestServices(prefsFile);
  QueueGameSoundsOnce();
  data.Install(run.world());
  data.Scene(std::string(scenes::kLevelMain), kStartScene);
  data.Template("Ripple", kRipple);
  data.Template("Sound", kSoundNode);
  // This bank names "Sound" and "Registry" in turn, so renaming either template means changing
  // BanksTemplate too.
  data.Template("Banks", BanksTemplate());
  data.Template("Hud", R"({"name": "Hud", "tag": "PanelGame", "components": [{"type": "PanelGame"},
    {"type": "Animator", "controller": "Hud"}]})");
  data.Template("Win", R"({"name": "Win", "tag": "PanelWin"})");
  data.Template("Registry", R"({"name": "Registry", "tag": "SceneSetting", "components": [{"type": "SceneSeting"}]})");
  data.files["animations/Hud.json"] = kHudController;
  data.Scene(std::string(scenes::kOfficialScene), R"([{"name": "Registry", "tag": "SceneSetting",
    "components": [{"type": "SceneSeting", "WaveSpeed": 4}, {"type": "NodeAnimationSeting"}]}])");
  data.Scene(std::string(scenes::kEditorToScenes), R"([{"name": "Registry", "tag": "SceneSetting",
    "components": [{"type": "SceneSeting", "WaveSpeed": 4}, {"type": "NodeAnimationSeting"}]}])");
}

void GameHarness::StartGame() {
  // EXPECT records a failed load without stopping, so the frame below is stepped either way.
  EXPECT_TRUE(run.world().LoadSceneNow(scenes::kLevelMain));
  run.StepFrames(1);
}

void GameHarness::AddStageScene(const std::string& name, const std::vector<SoundNodeSpec>& nodes, int degree,
                                bool demonstration, const std::string& moreObjects) {
  // The registry object is written first in every stage, which is why each later entry can start
  // with a comma, even when there are no nodes. moreObjects must therefore be bare entries with no
  // comma at the front and no brackets.
  std::string objects = R"([{"name": "Registry", "tag": "SceneSetting", "components": [
    {"type": "SceneSeting", "WaveSpeed": 4, "SceneDegree": )" + std::to_string(degree) + "}" +
                        (demonstration ? R"(, {"type": "NodeAnimationSeting"})" : "") + "]}";
  for (const auto& node : nodes) objects += "," + SoundNodeEntry(node);
  if (!moreObjects.empty()) objects += "," + moreObjects;
  data.Scene(name, objects + "]");
}

void GameHarness::Enter(std::string_view scene) {
  manager().LoadScene(std::string(scene));
  run.StepFrames(1);
}

bool GameHarness::RunUntilStage(GameStage stage, double maxSeconds) {
  // The manager is looked up again at each check instead of being held across frames.
  return run.StepUntil([&] { return manager().GetGameStage() == stage; }, maxSeconds);
}

ManagerGame& GameHarness::manager() {
  return test::Required(ManagerGame::Instance(), "no game manager: the start scene is not up");
}

// Hands over the errors logged so far and leaves the list empty, so a second call returns only
// what was logged in between.
std::vector<std::string> GameHarness::TakeErrors() { return std::exchange(log.errors, {}); }

}  // namespace core_test

}  // namespace game
