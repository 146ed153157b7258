#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/game_stage.h"
#include "core/progress_keys.h"
#include "platform/component.h"
#include "platform/field_io.h"
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/routine.h"
#include "platform/ui/canvas_group.h"
#include "service_client/orin_client.h"
#include "service_client/orin_records.h"

namespace game {

class NodeSound;
namespace progress {
struct ProgressText;
}

// The game manager: one component of the start scene that survives every scene load. Its
// public fields are the shared game state; it owns the stage machine, starts the game, turns
// the player's release into the ripple, judges attempts and presents wins and losses.
class ManagerGame : public eng::Component {
 public:
  static ManagerGame* Instance() { return instance_.get(); }

  // --- stage machine and level in play
  GameStage GetGameStage() const { return stage; }
  // Stores the stage, then runs its entry action at once (also when it does not change).
  void SetGameStage(GameStage s);
  std::string currentLevelName;
  std::string levelSceneName;
  bool EditorMode = false;
  eng::ObjectRef thisItemLevel;
  eng::Handle<eng::CanvasGroup> canvasGroup;

  // --- attempt state
  bool picked = false;
  bool isPutWave = false;
  bool pickWavePrepare = false;
  bool judgeIsOn = false;
  int RTime = 0;
  bool resetUseT = false;
  bool gameIsWin = false;
  bool outCameraNotWin = true;
  eng::ObjectRef LastWeaverW;
  int WinfinalStar = 0;
  int failCount = 0;
  bool isFirstLost = false;
  bool failIsCount = false;
  float nodeRightCount = 0;
  bool sceneNodeNumRight = true;
  int finalNodeGetTriggerCount = 0;
  float longestDis = 0;
  eng::ObjectRef longestNode;
  float tempDis = 0;
  std::vector<eng::ObjectRef> disNodes;
  eng::Vec3 WavePosition;

  // --- level name lists (designer arrays, and the sorted lists built before the first frame)
  std::vector<std::string> waterScenes, forestScenes, starScenes, snowScenes;
  std::vector<std::string> waterHiddenLevels, forestHiddenLevels, starHiddenLevels, snowHiddenLevels;
  int waterPages = 1, forestPages = 1, starPages = 1, snowPages = 1;
  std::vector<std::string> scenes, allHiddenScenes, jsonOfficialScenes, hardScene;
  std::vector<int> HideLevelUnlock;

  // --- screen, language and device
  bool isIPhoneX = false;
  bool isPad = false;
  float width = 0, height = 0;
  eng::Vec3 cameraSceneToWorld;
  std::string localLangID;
  int CSVCount = 0;
  bool hasWork = false;

  // --- endless mode
  int nodeCount = 3;
  int randLevel = 0;
  bool randIsFristWin = true;
  bool randIsOn = false;

  // --- templates and designer objects
  eng::TemplateRef perNodeWave;
  eng::TemplateRef perRandWave;
  eng::TemplateRef allNodeAndAudio;
  eng::ObjectRef nodeT;  // carries the level loader NodeT
  eng::TemplateRef trailRound;
  bool isDelectAll = false;

  // --- creator nickname, memory only
  bool hasNickName = false;
  std::string fromNickName;

  // --- account
  bool isOnline = false;
  std::string openId;
  bool isvisitor = false;
  Orin::ChannelType loginChannel = Orin::ChannelType::None;
  bool alreadySignIn = false, bAutoLogin = false, offlineAuto = false, istimeout = false, isAutoLogin = false;
  bool isFirstOpenGame = true;
  Orin::SigningState m_state = Orin::SigningState::SignedOut;
  Orin::OrinAccountInfo accountInfo;
  Orin::OrinClient* orinService = nullptr;
  Orin::IProfileService* profileService = nullptr;
  bool isOrinInit = false;
  bool isFirExp = true, needToTipsError = false, needToTipsLogin = true, loginToUpload = false;

  // --- an inert judge timer and flags that several screens write
  bool isJudge = false;
  float judgeTimer = 0;
  float judgeTime = 2;
  bool judging = false;
  int nodeIsPlay = 0;
  bool IsNextScene = false;

  // --- engine hooks
  void OnCreate() override;
  void OnFirstFrame() override;
  void Step() override;
  void OnDestroyed() override;

  // --- scenes and clean-ups
  void LoadScene(const std::string& name);
  void OnLevelLoaded(const std::string& scene);
  void CleanSceneToMenu();
  void TextReset();
  void CleanUseNodeShadow(eng::GameObject* node);
  static eng::GameObject* GetRootObject(eng::GameObject* object);
  void WaveDestroy(const std::vector<eng::GameObject*>& objects);
  void TextsDestroy(const std::vector<eng::GameObject*>& objects);
  void SetLevelSceneName(const std::string& key) { levelSceneName = key; }
  const std::string& GetLevelSceneName() const { return levelSceneName; }
  void SetHasNickName(bool has) { hasNickName = has; }
  bool GetHasNickName() const { return hasNickName; }
  void SaveNickName(const std::string& name) { fromNickName = name; }
  const std::string& GetNickName() const { return fromNickName; }

  // --- the attempt
  // Re-arms ripple input 0.02 s after a press that an object took, unless a ripple was placed.
  static eng::Routine waitPick();
  void ReloadLevel();
  void DisReset();
  void NodeDistance(eng::Vec3 point);
  bool TriggerNodeDis(eng::Vec3 point, eng::GameObject* node);
  void addRT();
  void addWT();
  void CreatorAddRTORWT();
  void ShowFirstLost();
  eng::Routine waitResetUT();
  void ReloadAllNodeGetTrigger();
  // Hides the level texts marked for removal (run by name 1 s after a restart).
  void ReloadTextReset();
  void LevelLoadText();
  eng::Routine waitTextShow(eng::ObjectRef text);

  // --- the verdict
  void Judge();
  void JudgeCheckNodeTime();
  void GetNodeTriggerTime();
  void WinStar();
  void OnNodeMuffler() { Judge(); }
  void OnBadNode() { gameIsWin = false; }
  eng::Routine WaitSetWin();
  eng::Routine WaitSetLose();
  void GamePlayWin();
  void GamePlayLose();
  void IsNormalWin();
  // Every hint text tagged "FailText" hears the failures counted so far.
  void FailText(int count);
  bool IsFailCount();
  bool getFailIsCount();
  bool GetJudgeIsOn() const { return judgeIsOn; }
  bool GetRandIsOn() const { return randIsOn; }
  void setGameWin(bool win) { gameIsWin = win; }

  // --- endless mode
  eng::Routine PutRandWave();
  void RandListenOver();
  eng::Routine RandBgSideOut();

  // --- progress
  std::string userInfo;  // the last progress text built or applied
  // The progress text of the store, kept in userInfo; with `upload` also sent to the cloud save.
  std::string SaveUserInfo(bool upload);
  // Records a win: opens the next stage of the won stage's list, keeps the best stars, saves.
  void setSceneIsWin(const std::string& levelName);
  // Won stages of a progress text, as decimal text.
  std::string GetSceneCount(const progress::ProgressText& text) const;
  void Upload(const std::string& text);
  progress::StageLists StageLists() const { return {scenes, allHiddenScenes, hardScene}; }
  // A guest keeps the text in "VisitorData"; a signed-in player uploads it.
  void SaveProgressAfterChange();

  // --- account
  void InitOrin();
  void AutoSignIn();
  void OnGameStateChange(Orin::SigningState state, const Orin::OrinResult& result);
  void OnGameCloudFlush(const Orin::FlushDataResponseInfo& response);

 private:
  static inline eng::Handle<ManagerGame> instance_;
  GameStage stage = GameStage::LISTEN;

  void StartSdk();
  void ChooseLanguage();
  void MeasureScreen();
  void BuildLevelLists();
  void CountOpenLevels();
  void SetEndlessNodeCount();

  void ListenEntry();
  void StartEntry();
  void CleanStage(bool fadeCanvasIn);
  void FadeCanvasIn(double seconds);
  void PlaceRipple(eng::Vec3 worldPoint);
  void ArmOnPress(eng::Vec3 worldPoint);
  void PoseFingers();
  eng::Vec3 PointerWorldPoint() const;
  void ResetRegistryAttempt();
};

}  // namespace game
