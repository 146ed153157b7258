// The desktop simulation of SDK results and its settings in the control document.
#include <gtest/gtest.h>

#include <fstream>

#include "native/tavi/tavi_adapter.h"
#include "platform/json/json.h"
#include "platform/storage/file_read.h"
#include "sdk_bridge/data_generator.h"
#include "sdk_bridge/message_center.h"
#include "sdk_bridge/tavi_event.h"
#include "support/sdk_fixture.h"

namespace {

using Tavi::CallbackStates;
using Tavi::DataGenerator;

class Simulation : public sdk_test::SdkTest {};

TEST_F(Simulation, SettingsNameTheirCode) {
  // An empty setting and a text without the eFlag_ prefix, such as "UserCancel", give 0 quietly.
  // An unknown name that has the prefix also gives 0 but logs one warning, as checked below.
  const std::pair<const char*, int> cases[] = {
      {"", 0}, {"eFlag_Succ", 0}, {"eFlag_Kesto_UserCancel", 1001}, {"eFlag_Error", -1}, {"UserCancel", 0}};
  for (const auto& [setting, code] : cases) EXPECT_EQ(DataGenerator::ParseConfig(setting), code) << setting;
  EXPECT_TRUE(log.Of(eng::LogLevel::Warning).empty());
  EXPECT_EQ(DataGenerator::ParseConfig("eFlag_NoSuchFlag"), 0);
  EXPECT_EQ(log.Of(eng::LogLevel::Warning).size(), 1u);
}

TEST_F(Simulation, TheLoginSettingChoosesTheSample) {
  CallbackStates states;
  // A new generator is built after each change of the settings, so the test does not depend on
  // whether an existing one follows later edits.
  DataGenerator allSuccess(states);
  EXPECT_EQ(allSuccess.LoginData().flag, 0);
  ASSERT_TRUE(allSuccess.LoginData().token);
  EXPECT_EQ(allSuccess.LoginData().token->size(), 2u);
  states.loginState = "eFlag_Kesto_UserCancel";
  DataGenerator cancelling(states);
  EXPECT_EQ(cancelling.LoginData().flag, 1001);
  EXPECT_EQ(cancelling.LoginData().desc, Tavi::Text("Login fail"));
  states.loginState = "eFlag_NoSuchFlag";
  DataGenerator unknown(states);
  EXPECT_EQ(unknown.LoginData().flag, 0);
  // The login setting goes back to empty, so the auth failure is the only one set. It must leave
  // the share result at success.
  states.loginState = "";
  states.authState = "eFlag_Error";
  DataGenerator failingAuth(states);
  EXPECT_EQ(failingAuth.AuthData().flag, -1);
  EXPECT_EQ(failingAuth.AuthData().platform, Tavi::ePlatform_Kesto) << "the login's platform";
  EXPECT_EQ(failingAuth.ShareData().flag, 0);
}

TEST_F(Simulation, AWakeUpIsSimulatedOnlyWhenItsSettingNamesAFlag) {
  CallbackStates states;
  DataGenerator none(states);
  // For a wake-up an empty setting means no result at all, unlike login, auth and share, where it
  // means success.
  EXPECT_EQ(none.WakeupData(), nullptr);
  states.wakeupState = "eFlag_Succ";
  DataGenerator generator(states);
  ASSERT_NE(generator.WakeupData(), nullptr);
  EXPECT_EQ(generator.WakeupData()->flag, 0);
}

TEST_F(Simulation, NotifyRaisesTheSimulatedLoginAndNoWakeUpWithoutOne) {
  // No control document: every setting is success.
  Tavi::TaviEvent& hub = Tavi::TaviEvent::Instance();
  std::vector<int> logins;
  int wakeups = 0;
  // Both listeners refer to locals of this test, so they have to be removed before it returns. No
  // frame is run: the notify calls raise their events before they return.
  hub.LoginEvent.Add(this, [&](const Tavi::LoginRet& r) { logins.push_back(r.flag); });
  hub.WakeupEvent.Add(this, [&](const Tavi::WakeupRet&) { ++wakeups; });
  Tavi::MessageCenter::NotifyLogin();
  Tavi::MessageCenter::NotifyWakeup();
  hub.LoginEvent.Remove(this);
  hub.WakeupEvent.Remove(this);
  EXPECT_EQ(logins, (std::vector<int>{0}));
  EXPECT_EQ(wakeups, 0);
  EXPECT_TRUE(log.Of(eng::LogLevel::Error).empty());
}

TEST_F(Simulation, SettingsLiveInTheControlDocumentBesideTheOtherHalves) {
  {
    // The inner block closes the stream, so the text is on disk before Load reads it.
    std::ofstream out(root / "control.json");
    out << R"({"tavi":{"loginState":"eFlag_Kesto_UserCancel","installed":{"1":false}},"account":"bob"})";
  }
  std::optional<CallbackStates> states = CallbackStates::Load();
  ASSERT_TRUE(states);
  EXPECT_EQ(states->loginState, "eFlag_Kesto_UserCancel");
  states->shareState = "eFlag_Error";
  // Update must change its own settings and keep the rest of the document: account belongs to
  // another half, and installed sits beside the settings under tavi.
  ASSERT_TRUE(states->Update());
  eng::Json document;
  std::string error;
  ASSERT_TRUE(eng::ParseJson(*eng::ReadWholeFile(root / "control.json"), document, error)) << error;
  EXPECT_EQ(document["account"], "bob");
  EXPECT_EQ(document["tavi"]["installed"]["1"], false);
  EXPECT_EQ(document["tavi"]["shareState"], "eFlag_Error");
  EXPECT_EQ(document["tavi"]["loginState"], "eFlag_Kesto_UserCancel");
  EXPECT_EQ(tavi_abi::TaviAdapterControl(nullptr), TAVI_TRUE) << "the stand-in reads what was written";

  {
    std::ofstream out(root / "control.json");
    out << R"({"tavi":{"loginState":3}})";
  }
  // A number where a setting's text belongs makes the whole load fail, not just that setting.
  EXPECT_FALSE(CallbackStates::Load());
}

}  // namespace
