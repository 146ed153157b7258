/*
 * Runs the game headlessly, either to read the facts a layout needs or to play a stage through and
 * record what its sound nodes registered. Each read or play builds its own runtime and loads the
 * start scene first, because the manager found there is what enters a stage. Classic and challenge
 * plays share one path and differ in the callback that enters the stage and in whether there are
 * drags. That path waits for START, drags the movable nodes, taps the answer point, then waits for
 * the judgement and the verdict. Overlaid texts serve plays, while the facts come straight from
 * the data folder.
 */
#include "rehearsal.h"

#include <algorithm>
#include <cmath>

#include "core/data_names.h"
#include "core/manager_game.h"
#include "core/new_touch.h"
#include "core/node_t.h"
#include "core/game_sounds.h"
#include "core/scene_seting.h"
#include "platform/audio/clip.h"
#include "platform/audio/clip_bank.h"
#include "platform/headless/headless_runtime.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/render/camera.h"
#include "platform/sound/sound_system.h"
#include "platform/storage/resources.h"

namespace stage_maker {
namespace {

// The longest demonstration and attempt a stage may take, in game seconds.
constexpr double kLongestListen = 90;
constexpr double kLongestAttempt = 60;

// Collects the error lines logged while it lives: a rehearsal that logs one has found a fault
// in the data.
class ErrorWatch {
 public:
  // The listener captures `this`, so the object must stay in place for as long as it is
  // registered.
  ErrorWatch() {
    listener_ = eng::AddLogListener([this](eng::LogLevel level, std::string_view line) {
      if (level == eng::LogLevel::Error && first_.empty()) first_ = line;
    });
  }
  ~ErrorWatch() { eng::RemoveLogListener(listener_); }
  // A copy would hold the same listener number and remove it a second time.
  ErrorWatch(const ErrorWatch&) = delete;
  ErrorWatch& operator=(const ErrorWatch&) = delete;
  const std::string& first() const { return first_; }

 private:
  int listener_ = 0;
  std::string first_;
};

// Both in game seconds: how long a released node may stay picked, and the pause between START and
// the first drag.
constexpr double kLongestPickRelease = 1;
constexpr double kStartSettles = 0.1;

// Press on the node, move frame by frame, release on its place; then wait until the game lets
// the pointer place a ripple again. True when a node ends on the place.
bool Drag(eng::HeadlessRuntime& run, const Move& move) {
  const eng::Vec3 from{move.from.x, move.from.y, 0}, to{move.to.x, move.to.y, 0};
  run.DragFromTo(from, to);
  game::ManagerGame* manager = game::ManagerGame::Instance();
  // The pick must be gone before the next drag or the answer tap begins.
  if (!manager || !run.StepUntil([manager] { return !manager->picked; }, kLongestPickRelease)) return false;
  game::SceneSeting* registry = game::SceneSeting::Instance();
  if (!registry) return false;
  // Asks whether some registered node lies within 0.001 units of the place, not which one: for a
  // place at (2, 1), a node at (2.0005, 1) counts and one at (2.002, 1) does not.
  return std::any_of(registry->allNode.begin(), registry->allNode.end(), [&](const eng::ObjectRef& node) {
    return node && std::hypot(node->position().x - to.x, node->position().y - to.y) < 1e-3f;
  });
}

// Without a manager the answer is false, so this can be polled while scenes change.
bool StageIs(game::GameStage stage) {
  game::ManagerGame* manager = game::ManagerGame::Instance();
  return manager && manager->GetGameStage() == stage;
}

}  // namespace

void AddSilentClips() {
  std::vector<std::string> names;
  {
    eng::ClipBank sounds;  // only asked for the names: dropped before it makes anything much
    game::QueueGameSounds(sounds);
    names = sounds.Names();
  }
  // Names that already have a clip keep it, so a repeated call adds nothing.
  for (const std::string& name : names)
    if (!eng::Clips().Find(name)) eng::Clips().Add(eng::MakeClip(name, std::vector<float>(480, 0.0f)));
}

Rehearsals::Rehearsals(std::filesystem::path dataFolder) : dataFolder_(std::move(dataFolder)) {}

std::optional<GameFacts> Rehearsals::ReadFacts(std::string& error) {
  eng::HeadlessRuntime run;
  eng::Folders folders({}, {}, dataFolder_);
  run.world().SetDataReader([&folders](std::string_view path) { return eng::ReadDataFile(folders, path); });
  if (!run.world().LoadSceneNow(game::scenes::kLevelMain)) {
    error = "the start scene does not load";
    return std::nullopt;
  }
  run.StepFrames(1);
  game::ManagerGame* manager = game::ManagerGame::Instance();
  eng::Camera* camera = eng::Camera::Main();
  if (!manager || !camera) {
    error = "LevelMain has no game manager or no camera";
    return std::nullopt;
  }
  GameFacts facts;
  // The view is centred on 0, so this one corner gives half its width and half its height.
  const eng::Vec3 corner = camera->ViewTopRight();
  facts.field.topRight = {corner.x, corner.y};
  facts.frameSeconds = run.dt();
  facts.rippleTriggerRadius = game::SceneSeting::kRippleRadius;
  facts.chapterScenes = {{"water", manager->waterScenes},
                         {"forest", manager->forestScenes},
                         {"star", manager->starScenes},
                         {"snow", manager->snowScenes}};
  facts.hiddenScenes = {{"water", manager->waterHiddenLevels},
                        {"forest", manager->forestHiddenLevels},
                        {"star", manager->starHiddenLevels},
                        {"snow", manager->snowHiddenLevels}};
  return facts;
}

// The callback reports success right after LoadScene; whether the stage really comes up is found
// by the waits in Play.
std::optional<Take> Rehearsals::PlayClassic(const std::string& scene, const std::vector<Move>& moves, std::string& error) {
  return Play([&scene](game::ManagerGame& manager) {
    manager.LoadScene(scene);
    return true;
  }, moves, error);
}

// The level is loaded under its key before the scene shared by the challenge levels is entered. A
// key the loader refuses ends the play there. The empty move list skips both the drags and the
// pause before them.
std::optional<Take> Rehearsals::PlayChallenge(const std::string& key, std::string& error) {
  return Play([&key](game::ManagerGame& manager) {
    game::NodeT* loader = game::LevelLoader();
    if (!loader || !loader->LoadOfficialSceneJson(key)) return false;
    manager.SetLevelSceneName(key);
    manager.LoadScene(std::string(game::scenes::kOfficialScene));
    return true;
  }, {}, error);
}

std::optional<Take> Rehearsals::Play(const std::function<bool(game::ManagerGame&)>& enter,
                                     const std::vector<Move>& moves, std::string& error) {
  eng::HeadlessRuntime run;
  eng::Folders folders({}, {}, dataFolder_);
  // An overlaid text wins over the folder's file, so a stage can be played before it is saved. The
  // key must equal the path the game asks for, character for character.
  run.world().SetDataReader([this, &folders](std::string_view path) -> std::optional<std::string> {
    if (auto it = overlay_.find(path); it != overlay_.end()) return it->second;
    return eng::ReadDataFile(folders, path);
  });
  if (!run.world().LoadSceneNow(game::scenes::kLevelMain)) {
    error = "the start scene does not load";
    return std::nullopt;
  }
  run.StepFrames(1);
  // From here on: the start-up's own complaints (no native SDK adapter on this machine) are
  // not the stage's.
  ErrorWatch errors;
  // Adds the first logged error in brackets to the reason, since it often tells more than the step
  // that timed out.
  const auto fail = [&](std::string why) -> std::optional<Take> {
    error = errors.first().empty() ? why : why + " (" + errors.first() + ")";
    return std::nullopt;
  };
  game::ManagerGame* manager = game::ManagerGame::Instance();
  if (!manager || !enter(*manager)) return fail("the stage cannot be entered");
  run.StepFrames(1);
  if (!run.StepUntil([] { return StageIs(game::GameStage::START); }, kLongestListen))
    return fail("the demonstration never hands over to START");
  game::SceneSeting* registry = game::SceneSeting::Instance();
  if (!registry) return fail("the stage has no registry");
  // START lets go of any pick a moment after it begins: a drag begun before then stops.
  if (!moves.empty()) run.AdvanceSeconds(kStartSettles);
  for (const Move& move : moves)
    if (!Drag(run, move)) return fail("a drag did not bring its node to its place");
  // Taken from the running stage's registry rather than from the caller, so the tap tests the
  // point the game itself loaded.
  const eng::Vec3 answer = registry->preferPoint;
  run.TapAt(answer);
  // Checked straight after the tap, which tells a refused press from an attempt that started but
  // was never judged.
  if (!manager->isPutWave) return fail("a release on the answer point placed no ripple");
  if (!run.StepUntil([manager] { return manager->judgeIsOn; }, kLongestAttempt)) return fail("the attempt is never judged");
  Take take;
  take.won = manager->gameIsWin;
  // Null entries and nodes without a NewTouch are passed over, so `nodes` can be shorter than the
  // registry and its indices need not match.
  for (const eng::ObjectRef& node : registry->allNode) {
    if (!node) continue;
    auto* record = node->GetComponent<game::NewTouch>();
    if (!record) continue;
    take.nodes.push_back({node->name(), record->getTriggerTime, record->nodeNum});
  }
  if (!run.StepUntil([] { return StageIs(game::GameStage::END); }, kLongestAttempt))
    return fail("the verdict is never shown");
  // Read after END, unlike the win flag, which is taken as soon as the attempt is judged.
  take.stars = manager->WinfinalStar;
  // Even a won attempt is turned down when an error was logged on the way.
  if (!errors.first().empty()) return fail("the stage logged an error");
  return take;
}

}  // namespace stage_maker
