/*
 * Runs the entry action of each game stage and clears the scene between levels. SetGameStage
 * records the stage and then dispatches: the two menus and LEVEL clean up, LISTEN starts the
 * demonstration and START prepares an attempt. A loaded level scene arrives through OnLevelLoaded,
 * which moves both the game and the interface to LISTEN. Cleaning works by tag, so an object is
 * removed only if its tag is among those handled here.
 */
#include "core/manager_game.h"

#include "core/data_names.h"
#include "core/node_animation_seting.h"
#include "core/node_wave.h"
#include "core/scene_seting.h"
#include "core/use_time.h"
#include "platform/anim/tweens.h"
#include "platform/component_type.h"
#include "platform/object.h"
#include "platform/world.h"
#include "ui/manager_ui.h"
#include "ui/panel_game.h"

namespace game {

namespace {

// TextReset destroys just the texts under these tags; a text with a new tag outlives the level
// unless the tag is added here.
constexpr std::string_view kLevelTextTags[] = {
    tags::kSpecialTouchText, tags::kNormalTouchText, tags::kFailGroupTouchText, tags::kNormalWinText,
    tags::kPerfectWinText,   tags::kOnLevelLoadText, tags::kFailText,           tags::kStandbyText};

void DestroyTagged(eng::World& world, std::string_view tag) {
  for (eng::GameObject* o : world.FindAllWithTag(tag)) world.Destroy(o);
}

}  // namespace

void ManagerGame::SetGameStage(GameStage s) {
  // Stored before the entry action, so whatever the action starts already sees the new stage.
  stage = s;
  switch (s) {
    case GameStage::MAINMENU:
    case GameStage::CREATORMENU: CleanStage(false); break;
    case GameStage::LEVEL: CleanStage(true); break;
    case GameStage::LISTEN: ListenEntry(); break;
    case GameStage::RANDLISTEN: StartRoutine(PutRandWave()); break;
    case GameStage::START: StartEntry(); break;
    // These stages only get recorded. Listing them instead of using a default lets a compiler warn
    // when a new stage is not handled.
    case GameStage::BEFORE:
    case GameStage::MENU:
    case GameStage::END: break;
  }
}

void ManagerGame::FadeCanvasIn(double seconds) {
  if (eng::CanvasGroup* group = canvasGroup.get())
    eng::tween::Fade(*group, 1, seconds, eng::TweenOptions().WithEase(eng::Ease::Linear));
}

void ManagerGame::ListenEntry() {
  ClearMask(world());
  FadeCanvasIn(1.6);
  isPutWave = false;
  picked = false;
  if (auto* demonstration = world().FindFirstOf<NodeAnimationSeting>()) demonstration->NodeAnimationPlay();
  outCameraNotWin = true;
  gameIsWin = true;
  judgeTimer = 0;
}

void ManagerGame::StartEntry() {
  ClearMask(world());
  FadeCanvasIn(1.6);
  StartRoutine(waitPick());
  isPutWave = false;
  WinfinalStar = 0;
  outCameraNotWin = true;
  gameIsWin = true;
  DisReset();
  // Every attempt counts its reflector and weaver uses from zero.
  RTime = 0;
  if (SceneSeting* registry = SceneSeting::Instance()) {
    if (registry->hasReflector) addRT();
    if (registry->hasWeaver) addWT();
  }
  pickWavePrepare = false;
}

void ManagerGame::CleanSceneToMenu() { CleanStage(false); }

// LEVEL passes true; the two menu stages and CleanSceneToMenu pass false, which leaves the canvas
// group's alpha to others.
void ManagerGame::CleanStage(bool fadeCanvasIn) {
  eng::World& w = world();
  ClearMask(w);
  // Makes the next stage count as entered fresh, which is what HideForIntro and ShowIntro test.
  if (ManagerUI* ui = ManagerUI::Instance()) ui->isFristTimeGameIn = true;
  if (fadeCanvasIn) FadeCanvasIn(2);
  // The first ripple of any kind, the endless demonstration's included.
  if (NodeWave* ripple = w.FindFirstOf<NodeWave>()) w.Destroy(&ripple->object());
  TextReset();
  failCount = 0;
  for (std::string_view tag : {tags::kNodeSound, tags::kNodeReflector}) {
    for (eng::GameObject* node : w.FindAllWithTag(tag)) {
      // Comes before the node is destroyed, because the shadow is found by climbing from the node
      // to its root.
      CleanUseNodeShadow(node);
      w.Destroy(node);
    }
  }
  DestroyTagged(w, tags::kNodeWeaver);
  WinfinalStar = 0;
  IsNextScene = false;
  for (std::string_view tag : {tags::kBadNode, tags::kNodeAnimatorWave, tags::kCanMoveWave, tags::kArrow})
    DestroyTagged(w, tag);
  w.Destroy(w.FindWithTag(tags::kCricle));
  for (eng::GameObject* muffler : w.FindAllWithTag(tags::kNodeMuffler)) {
    CleanUseNodeShadow(muffler);
    w.Destroy(muffler);
  }
  w.Destroy(w.FindWithTag(tags::kSceneSetting));
  // The manager outlives the objects destroyed above, so the judging state of the old level has to
  // be cleared by hand.
  isJudge = false;
  judgeTimer = 0;
  nodeIsPlay = 0;
  judging = false;
  RTime = 0;
  isFirstLost = false;
}

void ManagerGame::TextReset() {
  for (std::string_view tag : kLevelTextTags) DestroyTagged(world(), tag);
}

// The shadow is not part of the layer object but is looked up by path from the root. Layer 2, for
// example, uses the second path.
void ManagerGame::CleanUseNodeShadow(eng::GameObject* node) {
  if (!node) return;
  const int layer = UseLayerOf(*node);
  // Leaves nodes without use layers alone and also keeps the index below within 0 to 2.
  if (layer < 1 || layer > 3) return;
  world().Destroy(GetRootObject(node)->Find(kLayerShadowPaths[static_cast<std::size_t>(layer - 1)]));
}

// Passes null through; CleanUseNodeShadow uses the result unchecked because it has already refused
// a null node.
eng::GameObject* ManagerGame::GetRootObject(eng::GameObject* object) { return object ? object->Root() : nullptr; }

void ManagerGame::WaveDestroy(const std::vector<eng::GameObject*>& objects) {
  for (eng::GameObject* o : objects) world().Destroy(o);
}

void ManagerGame::TextsDestroy(const std::vector<eng::GameObject*>& objects) {
  for (eng::GameObject* o : objects) world().Destroy(o);
}

void ManagerGame::LoadScene(const std::string& name) {
  world().LoadScene(name);
}

void ManagerGame::OnLevelLoaded(const std::string& scene) {
  currentLevelName = scene;
  // The main scene only updates currentLevelName; no stage is entered for it.
  if (scene == scenes::kLevelMain) return;
  // The official scene's own name does not tell which level it shows, so levelSceneName has to be
  // set before this runs.
  if (scene == scenes::kOfficialScene) currentLevelName = levelSceneName;
  // Tested after the replacement above, so an official scene whose levelSceneName is kRand also
  // stays out of LISTEN.
  if (currentLevelName == scenes::kRand) return;
  SetGameStage(GameStage::LISTEN);
  if (ManagerUI* ui = ManagerUI::Instance()) ui->SetStage(ManagerUI::UIStage::LISTEN);
}

// The quoted names are separate from the C++ members: renaming a member leaves its registered name
// as it was, and changing a string, even its spelling, changes the name by which the field or
// method is known. Running state such as failCount and judgeTimer is not registered.
RS_REGISTER_COMPONENT(ManagerGame, "ManagerGame") {
  t.Field("canvasGroup", &ManagerGame::canvasGroup);
  t.Field("waterScenes", &ManagerGame::waterScenes);
  t.Field("forestScenes", &ManagerGame::forestScenes);
  t.Field("starScenes", &ManagerGame::starScenes);
  t.Field("snowScenes", &ManagerGame::snowScenes);
  t.Field("waterHiddenLevels", &ManagerGame::waterHiddenLevels);
  t.Field("forestHiddenLevels", &ManagerGame::forestHiddenLevels);
  t.Field("starHiddenLevels", &ManagerGame::starHiddenLevels);
  t.Field("snowHiddenLevels", &ManagerGame::snowHiddenLevels);
  t.Field("waterPages", &ManagerGame::waterPages);
  t.Field("forestPages", &ManagerGame::forestPages);
  t.Field("starPages", &ManagerGame::starPages);
  t.Field("snowPages", &ManagerGame::snowPages);
  t.Field("HideLevelUnlock", &ManagerGame::HideLevelUnlock);
  t.Field("perNodeWave", &ManagerGame::perNodeWave);
  t.Field("perRandWave", &ManagerGame::perRandWave);
  t.Field("allNodeAndAudio", &ManagerGame::allNodeAndAudio);
  t.Field("nodeT", &ManagerGame::nodeT);
  t.Field("trailRound", &ManagerGame::trailRound);
  t.Field("isDelectAll", &ManagerGame::isDelectAll);
  t.Field("judgeTime", &ManagerGame::judgeTime);
  t.Field("isAutoLogin", &ManagerGame::isAutoLogin);
  t.Method("ReloadTextReset", &ManagerGame::ReloadTextReset);
  t.Method("WaitCanleTips", &ManagerGame::WaitCanleTips);
}

}  // namespace game
