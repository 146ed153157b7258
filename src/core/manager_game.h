#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/game_stage.h"
#include "core/get_shot_path.h"
#include "core/progress_keys.h"
#include "platform/component.h"
#include "platform/field_io.h"
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/routine.h"
#include "platform/ui/canvas_group.h"
#include "service_client/orin_client.h"
#include "service_client/orin_records.h"
#include "sdk_bridge/tavi_records.h"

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

  // --- account (the flows: manager_game_account*.cpp; what they ask of the screens:
  // account_screens.h)
  Orin::OrinClient* orinService = nullptr;
  Orin::IProfileService* profileService = nullptr;
  Orin::IExtendService* extendService = nullptr;
  bool isOrinInit = false;
  Orin::OrinAccountInfo accountInfo;
  Orin::SigningState m_state = Orin::SigningState::SignedOut;  // the last state the service reported
  Orin::ChannelType loginChannel = Orin::ChannelType::None;      // Empty after a failed or cancelled login
  bool isOnline = false;
  bool alreadySignIn = false;
  std::string openId;
  bool isvisitor = false;
  bool bAutoLogin = false, istimeout = false, offlineAuto = false, isAutoLogin = false;
  bool isFirExp = true, needToTipsError = false, needToTipsLogin = true, loginToUpload = false;
  bool isFirstOpenGame = true;
  // --- cloud save: the last download and the device's text of the last comparison
  std::string downLoadStr = "false";
  bool isDownLoad = false;
  std::string getLocalInfo;
  // --- sharing
  GetShotPath getshowpath;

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

  // --- account: start-up, and what the title's buttons call
  void InitOrin();
  // A login with the SDK's stored record; the outcome comes back as the login event.
  void AutoSignIn();
  // A platform login (Tallo 1, Kesto 2) with a time-out of 20.
  void TAVILogin(Tavi::ePlatform platform);
  void Logout();
  bool IsInstallYx();
  bool IsInstallKesto();
  bool GetAlreadySignIn() const { return alreadySignIn; }
  bool IsAutoTimeOut() const { return istimeout; }
  bool GetIsOnline() const { return isOnline; }
  const std::string& GetOpenId() const { return openId; }
  bool GetIsVisitor() const { return isvisitor; }
  bool GetIsFirstOpenGame() const { return isFirstOpenGame; }
  void SetIsOnline(bool online) { isOnline = online; }
  void SetIsVisitor(bool visitor) { isvisitor = visitor; }
  void SetIsFirstOpenGame(bool first) { isFirstOpenGame = first; }
  // Writes "localOpenId" (guest play passes ""): the device's progress is no longer an account's
  // unsent work. Progress no cloud confirmed (the named account's unsent work, or play before
  // any sign-in) is set aside for a later reconciliation first; false (logged, nothing changed)
  // when it cannot be.
  bool SetOpenId(const std::string& id);

  // --- account: the SDK's and the service's results
  void OnTaviLoginResult(const Tavi::LoginRet& ret);
  void OnTaviWakeup(const Tavi::WakeupRet& ret);
  // Hands the SDK's stored login record to the service client and signs in on the channel.
  void TAVIToOrinSignIn(const std::string& appId, Orin::ChannelType channel);
  static Orin::OrinLoginRet TAVILoginRetToOrinLoginRet(const Tavi::LoginRet& ret);
  void LoginFailCommont();
  // Run by name 0.3 s after a login cancelled on the title.
  void WaitCanleTips();
  void OnGameSignIn(const Orin::OrinResult& result);
  void OnGameSignOut(const Orin::OrinResult& result);
  void OnGameStateChange(Orin::SigningState state, const Orin::OrinResult& result);
  void OnCheckRealName(const Orin::RealNameResponse& response);

  // --- cloud save. Nothing uploads for an account until it has reconciled in this sign-in.
  void Download();
  void OnGameCloudFlush(const Orin::FlushDataResponseInfo& response);
  void OnGameCloudLoad(const Orin::LoadDataResponseInfo& response);
  // Reconciles a downloaded progress text with the device; a text that does not read changes
  // nothing. When the two differ and the device's progress is not known to be safe elsewhere,
  // the player chooses.
  void CheckDataStart(const std::string& cloudText);
  // Applies a progress text: the store, then the upload (or the guest copy). False when it was
  // not applied.
  bool LoadUserInfo(const std::string& text);
  // The chooser's two answers: take the cloud save (the device's progress is cleared first), or
  // keep the device's and upload it. Nothing when no choice is waiting for this account.
  void UploadOnlineData();
  void KeepDeviceSave();
  bool HasPendingSaveChoice() const { return saveChoice_.has_value(); }
  // Shows a waiting choice on the live chooser; false when none waits or no chooser is live.
  // A screen that offers the chooser calls it when it appears.
  bool OfferSaveChoice();

  // --- sharing: hand the picture that getshowpath.getPNG wrote to the SDK
  void ShareImage(const std::string& type);
  void ShareMessage(const std::string& type);
  // The SDK's share result as a bottom tip; uses nothing of a manager.
  static void OnTaviShareResult(const Tavi::ShareRet& ret);

 private:
  static inline eng::Handle<ManagerGame> instance_;
  GameStage stage = GameStage::LISTEN;

  void StartSdk();
  void SubscribeSdkEvents();
  static void SubscribeShareResultOnce();

  // Account session state: which account reconciled in this sign-in, the requests waiting for
  // their answers and a save choice waiting for the player.
  struct CloudRequest {
    std::int64_t asyncId = 0;
    std::string openId;
  };
  // Progress set aside at a guest start: under its account's id, or under none when it was made
  // before any sign-in (then the first account to sign in is offered it).
  struct SetAsideCopy {
    std::string key;
    std::string text;
  };
  struct SaveChoice {
    std::string openId;
    std::optional<std::string> cloudText;  // none: the account has no cloud save
    std::optional<SetAsideCopy> setAside;  // the device's side, when it is a set-aside copy
  };
  std::string reconciledOpenId_;
  std::optional<CloudRequest> download_, upload_;
  std::optional<SaveChoice> saveChoice_;

  void EndAccountSession();
  bool OnTitle() const { return stage == GameStage::MENU; }
  void GiveTitleInputBack();
  void FailLogin(bool cancelled);
  void ReconcileWithoutCloudSave();
  void SettleReconciliation();
  bool ApplyCloudText(const std::string& text);
  void AskSaveChoice(std::optional<std::string> cloudText, std::optional<SetAsideCopy> setAside = std::nullopt);
  // The progress set aside at a guest start (manager_game_account_aside.cpp).
  bool SetAsideUnconfirmedProgress(const std::string& nextHolder);
  std::optional<SetAsideCopy> SetAsideOfSignedIn() const;
  void ReconcileSetAside(const SetAsideCopy& copy, const std::optional<std::string>& cloudText);
  void SettleSetAside(const SetAsideCopy& copy, const std::string& outcome);
  bool HasDeviceProgress() const;
  bool DeviceProgressUnsent() const;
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
