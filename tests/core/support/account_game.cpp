/*
 * Runs a game against native account libraries linked into the test, so that logins, cloud saves
 * and shares can be driven and observed. The constructor prepares the root folder, the log
 * capture, the libraries and the settings; Start then builds the title, chooser and toast, and
 * Settle moves answers and frames along. Control steers the libraries through a file in the root.
 * Collect gathers tokens and ids as they appear, for LeakingLines to search the captured log. The
 * libraries' state and the message queue belong to the process, so both constructor and destructor
 * clear them.
 */
#include "support/account_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "core/data_names.h"
#include "core/manager_game.h"
#include "native/orin/orin_service.h"
#include "native/standin/standin_files.h"
#include "native/standin/standin_root.h"
#include "native/tavi/tavi_adapter.h"
#include "platform/json/json.h"
#include "platform/object.h"
#include "platform/services.h"
#include "platform/storage/file_read.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_text.h"
#include "platform/world.h"
#include "sdk_bridge/message_queue.h"
#include "sdk_bridge/quilo_agent.h"
#include "sdk_bridge/vu_platform.h"
#include "service_client/orin_native.h"
#include "service_client/verdex_object_manager.h"
#include "service_client/support/table_library.h"
#include "ui/language_change.h"
#include "ui/manager_ui.h"

namespace game {

namespace core_test {
namespace {

using service_test::TableLibrary;

constexpr const char* kSettings = R"({"TalloAppId": "tallo-test-app", "KestoAppId": "1101000000",
  "QuiloAppId": "quilo-test-app", "kestoGameCentre": "https://gamecentre.kesto.example.com"})";

// The child must be called "Text" and carry a UiText, because Popup reads the message from there.
const char* const kTipsTemplate = R"({"name": "Tips", "children": [{"name": "Text", "components": [{"type": "UiText"}]}]})";

struct Libraries {
  std::shared_ptr<TableLibrary> adapter, orin, devuvazido;
};

// The three stand-ins linked into the test, served to the game's bindings.
Libraries ServeStandIns() {
  Libraries served{std::make_shared<TableLibrary>("TaviAdapter"),
                   std::make_shared<TableLibrary>(Orin::native::kPluginName),
                   std::make_shared<TableLibrary>(Orin::native::kDevuvaZidoPluginName)};
// Each ENTRIES list applies the macro once per function, with the function's name as the lookup
// key and its address as the value. An entry added to a list is therefore served without a change
// here.
#define SERVE_TAVI(result, name, params, ...) served.adapter->Serve(#name, reinterpret_cast<void*>(&tavi_abi::name));
  TAVI_ADAPTER_ENTRIES(SERVE_TAVI)
#undef SERVE_TAVI
#define SERVE_ORIN(result, name, params, ...) served.orin->Serve(#name, reinterpret_cast<void*>(&orin_abi::name));
  ORIN_SERVICE_ENTRIES(SERVE_ORIN)
#undef SERVE_ORIN
#define SERVE_CORE(result, name, params, ...) \
  served.devuvazido->Serve(#name, reinterpret_cast<void*>(&devuvazido_abi::name));
  DEVUVAZIDO_ENTRIES(SERVE_CORE)
#undef SERVE_CORE
  Tavi::VuPlatform::UseAdapterLibrary(served.adapter);
  Orin::VerdexObjectManager::UseNativeLibraries(served.orin, served.devuvazido);
  // The bridge outlives the worlds of earlier tests; this test's world pumps it from now on.
  Orin::VerdexObjectManager::Instance();
  return served;
}

// Later tests of the process find no native library, as a plain game test expects.
void ServeNothing() {
  // New tables marked as missing replace the served ones, so the bindings still have a library
  // object to ask and learn from it that nothing is there.
  Libraries missing{std::make_shared<TableLibrary>("TaviAdapter"),
                    std::make_shared<TableLibrary>(Orin::native::kPluginName),
                    std::make_shared<TableLibrary>(Orin::native::kDevuvaZidoPluginName)};
  for (auto* library : {&missing.adapter, &missing.orin, &missing.devuvazido}) (*library)->SetMissing(true);
  Tavi::VuPlatform::UseAdapterLibrary(missing.adapter);
  Orin::VerdexObjectManager::UseNativeLibraries(missing.orin, missing.devuvazido);
}

// The queue is shared by the whole process, so a message left in it could reach the next test's
// handlers. The loop ends at the first Pop that yields nothing.
void EmptySdkQueue() {
  while (Tavi::MessageQueue::Shared().Pop()) {
  }
}

// Gives each test a root folder of its own. It needs a running test, as current_test_info() is
// null outside one.
std::string TestName() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  return std::string(info->test_suite_name()) + "." + info->name();
}

}  // namespace

bool RecordingTitle::Called(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }

// The same test name gives the same folder, so a second AccountGame in one test can find the first
// one's files when it is told to keep the root.
std::filesystem::path AccountGame::RootFor(const std::string& testName) {
  return std::filesystem::temp_directory_path() / "rs_account_tests" / testName;
}

// The order matters: the root and its environment variable come first, then leftovers of the
// previous test are cleared, and only then is the default control document applied.
AccountGame::AccountGame(const std::filesystem::path& prefsFile, bool keepRoot)
    : root(RootFor(TestName())), game(prefsFile) {
  // A login record or cloud save from an earlier run would otherwise be taken for this test's own.
  if (!keepRoot) std::filesystem::remove_all(root);
  std::filesystem::create_directories(root);
  ::setenv(standin::kRootVariable, root.c_str(), 1);
  // Debug lines are kept apart because LeakingLines judges them by a looser rule. The callback
  // captures this, so the destructor has to remove it.
  listener_ = eng::AddLogListener([this](eng::LogLevel level, std::string_view line) {
    (level == eng::LogLevel::Debug ? debugLines_ : lines_).emplace_back(line);
  });
  tavi_abi::TaviAdapterDrain();
  ServeStandIns();
  orin_abi::koriel_orin_quit();
  // Comes after the drain, so that messages delivered by it are dropped too.
  EmptySdkQueue();
  Tavi::QuiloAgent::Reset();
  Control("{}");
  eng::Services& services = eng::AppServices();
  services.settings = eng::Settings::FromJsonText(kSettings);
  // The old Data() is read while the new Folders is being built, so the data folder in use is kept
  // and only the other two move under the root.
  services.folders = eng::Folders(root / "data", root / "cache", services.folders.Data());
  game.data.Template("Tips", kTipsTemplate);
}

// The body runs before the members are destroyed, so the game still exists while its libraries are
// emptied and switched to missing. The listener goes last and hears lines logged until then.
AccountGame::~AccountGame() {
  tavi_abi::TaviAdapterDrain();
  EmptySdkQueue();
  orin_abi::koriel_orin_quit();
  Tavi::QuiloAgent::Reset();
  ServeNothing();
  eng::RemoveLogListener(listener_);
}

// A document without an "account" gets "alice", so "{}" means her with nothing else set. Text that
// is not JSON throws in parse, before the file is touched.
void AccountGame::Control(const std::string& document) {
  eng::Json control = eng::Json::parse(document);
  if (!control.contains("account")) control["account"] = "alice";
  // The unnamed stream is destroyed at the end of this statement, which closes the file before the
  // libraries are told to read it.
  std::ofstream(root / "control.json") << control.dump();
  ASSERT_EQ(tavi_abi::TaviAdapterControl(nullptr), TAVI_TRUE) << document;
  ASSERT_EQ(orin_abi::OrinServiceControl(nullptr), 1) << document;
}

void AccountGame::Start(eng::PlatformId platform) {
  // Set before the scene loads, so that objects created by the load already see the chosen
  // platform.
  eng::AppServices().platform = platform;
  eng::World& world = game.world();
  ASSERT_TRUE(world.LoadSceneNow(scenes::kLevelMain));
  eng::GameObject* text = world.CreateObject("Texts");
  // The texts and the toast live through scene changes. The title is not marked, so it goes with
  // its scene.
  text->MarkSurviveLoads();
  text->AddComponent<LanguageChange>();
  eng::GameObject* titleObject = world.CreateObject("Title");
  title_ = titleObject->AddComponent<RecordingTitle>();
  eng::CanvasGroup* group = titleObject->AddComponent<eng::CanvasGroup>();
  // The title's login buttons take its input away until the answer comes.
  group->interactable = false;
  group->blocksRaycasts = false;
  // As a child of the title it also counts as hidden when the title is, since Chooser() asks for
  // activeInHierarchy().
  eng::GameObject* chooser = world.CreateObject("PanelCheckData", titleObject);
  for (const char* label : {"OnlineText", "OfflineText"}) world.CreateObject(label, chooser)->AddComponent<eng::UiText>();
  chooser_ = chooser->AddComponent<PanelCheckData>();
  chooser->SetActive(false);
  eng::GameObject* toast = world.CreateObject("BotTips");
  toast->MarkSurviveLoads();
  toast_ = toast->AddComponent<RecordingToast>();
  ManagerUI* ui = ManagerUI::Instance();
  ASSERT_NE(ui, nullptr);
  ui->panelMenu = titleObject;
  ui->BotTips = toast;
  ui->PanelTipsTemplate = {"Tips"};
  game.run.StepFrames(1);
  Collect();
}

// Drains the adapter before each frame, so that finished answers are waiting when the frame runs.
// Collecting after each frame catches tokens that are held for a short time only.
void AccountGame::Settle(int frames) {
  for (int i = 0; i < frames; ++i) {
    tavi_abi::TaviAdapterDrain();
    game.run.StepFrames(1);
    Collect();
  }
}

void AccountGame::LeaveTitle() { manager().SetGameStage(GameStage::MAINMENU); }

// Throws once the title is gone, which fails the test with a message instead of a null
// dereference.
RecordingTitle& AccountGame::title() {
  RecordingTitle* recorded = title_.get();
  if (!recorded) throw std::logic_error("the title is gone");
  return *recorded;
}

std::vector<std::string>& AccountGame::tips() { return toast_.get()->tips; }

// An empty result covers several cases: no UI manager, no tips showing, no label, or a label
// without text.
std::string AccountGame::Popup() const {
  ManagerUI* ui = ManagerUI::Instance();
  if (!ui || !ui->IsShowTips()) return {};
  eng::GameObject* label = ui->panelTips->Find("Text");
  auto* text = label ? label->GetComponent<eng::UiText>() : nullptr;
  return text ? text->text : std::string();
}

// Gives the online text first and the offline text after a bar, as in "a|b", or an empty string
// while the chooser is hidden or gone.
std::string AccountGame::Chooser() const {
  PanelCheckData* shown = chooser_.get();
  if (!shown || !shown->object().activeInHierarchy()) return {};
  const auto text = [shown](const char* label) { return shown->object().Find(label)->GetComponent<eng::UiText>()->text; };
  return text("OnlineText") + "|" + text("OfflineText");
}

PanelCheckData& AccountGame::chooser() {
  PanelCheckData* shown = chooser_.get();
  if (!shown) throw std::logic_error("the chooser is gone");
  return *shown;
}

// Searches the debug lines as well as the others.
bool AccountGame::Logged(std::string_view part) const {
  const auto holds = [part](const std::string& l) { return l.find(part) != std::string::npos; };
  return std::any_of(lines_.begin(), lines_.end(), holds) || std::any_of(debugLines_.begin(), debugLines_.end(), holds);
}

// Values are added and not removed, so a token that has since been replaced or cleared is still
// searched for in the log.
void AccountGame::Collect() {
  if (const auto record = eng::ReadWholeFile(root / "tavi" / "login_record.json")) {
    // Parsing without exceptions turns an incomplete record into a discarded value, which the
    // is_object() check then passes over.
    const eng::Json json = eng::Json::parse(*record, nullptr, false);
    if (json.is_object()) {
      if (json.contains("pf_key") && json["pf_key"].is_string()) secrets_.insert(json["pf_key"].get<std::string>());
      if (json.contains("token") && json["token"].is_array())
        for (const auto& token : json["token"])
          if (token.contains("value") && token["value"].is_string()) secrets_.insert(token["value"].get<std::string>());
      if (json.contains("open_id") && json["open_id"].is_string()) ids_.insert(json["open_id"].get<std::string>());
    }
  }
  ManagerGame* current = ManagerGame::Instance();
  if (!current) return;
  // Empty values are left out, because an empty string is found in every line and would make them
  // all count as leaks.
  for (const auto& value : {current->accountInfo.AccessToken, current->accountInfo.RefreshToken})
    if (value && !value->empty()) secrets_.insert(*value);
  if (current->accountInfo.OpenId && !current->accountInfo.OpenId->empty()) ids_.insert(*current->accountInfo.OpenId);
}

// Ordinary lines come first and debug lines after them, so the result is not in the order of
// logging. A line holding several values is listed once.
std::vector<std::string> AccountGame::LeakingLines() const {
  const auto holdsAny = [](const std::string& line, const std::set<std::string>& values) {
    return std::any_of(values.begin(), values.end(), [&line](const std::string& v) { return line.find(v) != std::string::npos; });
  };
  std::vector<std::string> leaking;
  for (const std::string& line : lines_)
    if (holdsAny(line, secrets_) || holdsAny(line, ids_)) leaking.push_back(line);
  // Debug lines may name accounts, never carry a token.
  for (const std::string& line : debugLines_)
    if (holdsAny(line, secrets_)) leaking.push_back(line);
  return leaking;
}

// With nothing collected LeakingLines() returns an empty list whatever was logged, so its result
// means something only when this is true.
bool AccountGame::SawSecrets() const { return !secrets_.empty() && !ids_.empty(); }

std::string AccountGame::OpenId(const std::string& account, int platform) { return standin::OpenIdFor(account, platform); }

std::optional<std::string> AccountGame::CloudSave(const std::string& account, int platform) const {
  return eng::ReadWholeFile(root / "orin" / "cloud" / (OpenId(account, platform) + ".save"));
}

// One entry per line of the file. A missing file gives an empty list, since the first getline on
// an unopened stream fails.
std::vector<std::string> AccountGame::Shares() const {
  std::vector<std::string> shares;
  std::ifstream in(root / "outbox" / "shares.jsonl");
  for (std::string line; std::getline(in, line);) shares.push_back(line);
  return shares;
}

// The parameter won counts stages from the front. With won = 1, f1 has three stars, w1 is open
// with none, w2 is absent and AllOpenScene is 2. With won = 3 there is no further stage to open,
// and the minimum keeps the count at 3.
std::string ProgressText(const std::string& openId, int won) {
  static const char* const kStages[] = {"f1", "w1", "w2"};
  std::string level;
  for (int i = 0; i < 3 && i <= won; ++i) {
    if (!level.empty()) level += ",";
    level += std::string("\"") + kStages[i] + "\":" + (i < won ? R"({"S":3})" : R"({"W":"t","S":0})");
  }
  const int open = std::min(won + 1, 3);
  return R"({"user":{"AllOpenScene":)" + std::to_string(open) +
         R"(,"AllowOpenHide":0,"AllHideOpenScene":0,"AllHardOpenScene":1,"RandNum":3,"openId":")" + openId +
         R"(","HardScene":3},"level":{"openScene":{)" + level + R"(},"hideScene":{},"hardScene":{}}})";
}

// Puts the same progress into the preferences: won = 1 writes AllOpenScene 2, f1WinStar,
// f1isPerfect and w1isWin. The first stage gets no isWin key, and keys from larger progress stored
// earlier are not removed.
void StoreProgress(int won) {
  static const char* const kStages[] = {"f1", "w1", "w2"};
  eng::Preferences& prefs = eng::Prefs();
  prefs.SetInt("AllOpenScene", std::min(won + 1, 3));
  for (int i = 0; i < 3; ++i) {
    const std::string stage = kStages[i];
    if (i < won) {
      prefs.SetInt(stage + "WinStar", 3);
      prefs.SetInt(stage + "isPerfect", 1);
    }
    if (i > 0 && i <= won) prefs.SetString(stage + "isWin", "true");
  }
}

}  // namespace core_test

}  // namespace game
