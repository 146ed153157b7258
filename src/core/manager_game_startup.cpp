/*
 * Brings the game manager up in two steps. OnCreate starts the SDK, registers the scene-load
 * callback, picks the language and measures the screen; OnFirstFrame then builds the level lists,
 * counts the open levels and enters the menu. The preferences carry language, open-level counters
 * and the endless node count from one run to the next, so each step reads what is stored before it
 * writes. The level lists must be filled before the open levels are counted, because the count
 * walks those lists.
 */
#include <exception>
#include <sstream>

#include "core/manager_game.h"
#include "core/node_t.h"
#include "core/startup_rules.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/services.h"
#include "platform/world.h"
#include "sdk_bridge/tavi_codes.h"
#include "sdk_bridge/vu_platform.h"
#include "ui/csv.h"

namespace game {

// The SDK events are subscribed before StartSdk, so that an answer raised while the SDK
// initialises already has its listeners.
void ManagerGame::OnCreate() {
  SubscribeSdkEvents();
  StartSdk();
  InitOrin();
  SubscribeShareResultOnce();
  accountInfo = Orin::OrinAccountInfo{};
  instance_ = this;
  world().OnSceneLoaded(*this, [this](const std::string& scene) { OnLevelLoaded(scene); });
  ChooseLanguage();
  MeasureScreen();
  // A counter that was never stored starts at 1, while one from an earlier run is kept.
  // CountOpenLevels later overwrites both with the counts it works out.
  for (const char* key : {"AllOpenScene", "AllHardOpenScene"})
    if (!eng::Prefs().HasKey(key)) eng::Prefs().SetInt(key, 1);
  const eng::PlatformId platform = eng::Platform();
  // The flag is cleared before the call, so sign-in is not started again for as long as the flag
  // stays down.
  if ((platform == eng::PlatformId::Android || platform == eng::PlatformId::IPhone) && isFirstOpenGame) {
    isFirstOpenGame = false;
    AutoSignIn();
  }
}

void ManagerGame::StartSdk() {
  // Without the native adapter the game goes on offline.
  try {
    // If Init throws, the permission call is skipped as well. The handler catches only exceptions
    // derived from std::exception.
    Tavi::ITavi& sdk = Tavi::VuPlatform::Instance();
    sdk.Init();
    sdk.VuSetPermission(Tavi::ePermission::eOPEN_ALL);
  } catch (const std::exception& e) {
    eng::LogError(std::string("SDK start-up failed, playing offline: ") + e.what());
  }
}

// A valid stored choice wins over the system language. With no stored choice the system language
// is mapped to a code and saved, and an invalid stored code is replaced by 1. localLangID follows
// the system in all three cases.
void ManagerGame::ChooseLanguage() {
  localLangID = eng::SystemLanguageName();
  eng::Preferences& prefs = eng::Prefs();
  if (!prefs.HasKey("Languages")) {
    prefs.SetInt("Languages", LanguageCodeForSystem(localLangID));
  } else if (!IsValidLanguageCode(prefs.GetInt("Languages"))) {
    prefs.SetInt("Languages", 1);
  }
}

void ManagerGame::MeasureScreen() {
  width = static_cast<float>(eng::Screen().width);
  height = static_cast<float>(eng::Screen().height);
  std::ostringstream line;
  line << width << " " << height << " " << width / height;
  eng::LogDebug(line.str());
  // The model test needs the exact landscape size. The tablet test uses the aspect ratio: 2048 by
  // 1536 gives 1.33 and counts as a pad, 1920 by 1080 gives 1.78 and does not. Both sides are
  // floats, so the division keeps its fraction.
  isIPhoneX = eng::Screen().width == 2436 && eng::Screen().height == 1125;
  isPad = width / height < 1.5f;
  if (eng::Camera* camera = eng::Camera::Main()) {
    cameraSceneToWorld = camera->ViewTopRight();
  } else {
    eng::LogWarning("ManagerGame: no main camera when the view's corner was measured");
  }
}

// The order matters: a requested wipe comes before the preferences are read here, the loader's
// names arrive before BuildLevelLists copies them, and CountOpenLevels needs the finished lists.
void ManagerGame::OnFirstFrame() {
  eng::Preferences& prefs = eng::Prefs();
  if (isDelectAll) prefs.DeleteAll();
  if (NodeT* loader = LevelLoader()) jsonOfficialScenes = loader->GetOffSceneString();
  BuildLevelLists();
  isPutWave = false;
  resetUseT = false;
  picked = false;
  getshowpath = GetShotPath{};
  stage = GameStage::MENU;
  CountOpenLevels();
  if (eng::Platform() == eng::PlatformId::IPhone) {
    CSV::GetInstance().LoadFile(eng::AppServices().folders.Data().string(), "test.csv");
    CSVCount = CSV::GetInstance().GetCount();
  }
  eng::SetTargetFrameRate(60);
  if (!allNodeAndAudio.empty()) {
    // The sound banks are marked to survive scene loads, so they outlast the scene they are
    // created in.
    if (eng::GameObject* banks = world().Instantiate(allNodeAndAudio.name)) banks->MarkSurviveLoads();
  }
  SetEndlessNodeCount();
}

// Gathers the names in local copies and sorts those, so the chapter lists and jsonOfficialScenes
// keep their own order. The three results are assigned whole, so a repeated call does not append
// duplicates.
void ManagerGame::BuildLevelLists() {
  std::vector<std::string> classic;
  for (const auto* chapter : {&waterScenes, &forestScenes, &starScenes, &snowScenes})
    classic.insert(classic.end(), chapter->begin(), chapter->end());
  std::vector<std::string> hidden;
  for (const auto* chapter : {&waterHiddenLevels, &forestHiddenLevels, &starHiddenLevels, &snowHiddenLevels})
    hidden.insert(hidden.end(), chapter->begin(), chapter->end());
  std::vector<std::string> official = jsonOfficialScenes;
  SortLevelNames(classic);
  SortLevelNames(official);
  SortLevelNames(hidden);
  scenes = classic;
  hardScene = official;
  allHiddenScenes = hidden;
}

// For each list, the rule function returns the number of open levels and sometimes one more key to
// open. That key is stored as "true" and the number replaces the list's counter.
void ManagerGame::CountOpenLevels() {
  eng::Preferences& prefs = eng::Prefs();
  const auto hasKey = [&prefs](const std::string& key) { return prefs.HasKey(key); };
  const std::pair<const std::vector<std::string>*, const char*> lists[] = {{&scenes, "AllOpenScene"},
                                                                           {&hardScene, "AllHardOpenScene"}};
  for (const auto& [names, counter] : lists) {
    // The namespace qualifier is needed: inside the class the plain name would find this member
    // function instead of the free one.
    const OpenLevels open = game::CountOpenLevels(*names, hasKey);
    if (open.keyToOpen) prefs.SetString(*open.keyToOpen, "true");
    prefs.SetInt(counter, open.count);
  }
}

// The stored number passes through EndlessNodeCountFor and the result is written back, so
// nodeCount and the preference agree afterwards and the next start begins from that result.
void ManagerGame::SetEndlessNodeCount() {
  nodeCount = EndlessNodeCountFor(eng::Prefs().GetInt("RandNum"));
  eng::Prefs().SetInt("RandNum", nodeCount);
}

}  // namespace game
