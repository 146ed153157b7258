// The SDK's roads end to end on the stand-in adapter: start-up, platform login, token sign-in
// after a restart, logout, installed checks, shares and crash reports.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "native/standin/standin_files.h"
#include "native/tavi/tavi_adapter.h"
#include "platform/json/json.h"
#include "platform/log.h"
#include "platform/render/png_codec.h"
#include "sdk_bridge/message_center.h"
#include "sdk_bridge/tavi_event.h"
#include "sdk_bridge/vu_platform.h"
#include "support/sdk_fixture.h"

namespace {

using Tavi::Text;

// Runs the SDK facade against the in-process adapter and collects the login and share results in
// order of arrival. Tests call the facade, then Settle, then look at the two lists.
class SdkRoad : public sdk_test::SdkTest {
 protected:
  void SetUp() override {
    SdkTest::SetUp();
    // Subscribing comes before Init, so a result raised during start-up would be recorded as well.
    Subscribe();
    sdk().Init();
  }
  void TearDown() override {
    // The event hub is reached through a static Instance and outlives the fixture, while the
    // listeners hold this. Left in place, they would write into a destroyed object.
    Tavi::TaviEvent::Instance().LoginEvent.Remove(this);
    Tavi::TaviEvent::Instance().ShareEvent.Remove(this);
    SdkTest::TearDown();
  }
  static Tavi::ITavi& sdk() { return Tavi::VuPlatform::Instance(); }
  void Subscribe() {
    Tavi::TaviEvent::Instance().LoginEvent.Add(this, [this](const Tavi::LoginRet& r) { logins.push_back(r); });
    Tavi::TaviEvent::Instance().ShareEvent.Add(this, [this](const Tavi::ShareRet& r) { shares.push_back(r); });
  }
  // What the adapter has answered, handed out by the frames that follow.
  void Settle() {
    // The order matters: Drain waits until the worker has delivered its answers, and the frames
    // then pass them to the listeners.
    Drain();
    Frames(4);
  }
  // A process start: a new world, the library loaded afresh, the start-up again.
  void Restart() {
    // Answers still under way are delivered before the old world goes. Files under the root, the
    // listeners and the collected results survive, so a stored login can be found again and later
    // results continue the same numbering.
    Drain();
    world = std::make_unique<eng::World>();
    adapter = sdk_test::UseInProcessAdapter();
    ASSERT_EQ(tavi_abi::TaviAdapterControl(nullptr), TAVI_TRUE);
    sdk().Init();
  }
  std::filesystem::path Picture(const char* name) {
    // A 4 by 2 picture needs 4 * 2 * 3 = 24 bytes, three per pixel.
    eng::RgbImage image{4, 2, std::vector<std::uint8_t>(4 * 2 * 3, 200)};
    const std::filesystem::path file = root / name;
    EXPECT_TRUE(eng::WritePng(file.string(), image));
    return file;
  }

  std::vector<Tavi::LoginRet> logins;
  std::vector<Tavi::ShareRet> shares;
};

TEST_F(SdkRoad, StartUpWithTheAdapterLogsNoError) {
  EXPECT_TRUE(log.Of(eng::LogLevel::Error).empty());
  EXPECT_TRUE(log.Of(eng::LogLevel::Warning).empty());
  EXPECT_FALSE(Tavi::VuPlatform::AdapterMissing());
  EXPECT_NE(world->FindByName("TAVICallbackBridge", true), nullptr);
}

TEST_F(SdkRoad, PlatformLoginTokenSignInAfterRestartAndLogout) {
  sdk().VuLoginOpt(Tavi::ePlatform_Kesto, 20);
  Settle();
  ASSERT_EQ(logins.size(), 1u);
  const Tavi::LoginRet first = logins[0];
  EXPECT_EQ(first.flag, 0);
  EXPECT_EQ(first.platform, Tavi::ePlatform_Kesto);
  EXPECT_EQ(first.open_id, Text(standin::OpenIdFor("player", 2)));
  const std::string access = first.GetAccessToken();
  EXPECT_EQ(access.size(), 32u);

  struct stat record {};
  ASSERT_EQ(::stat((root / "tavi" / "login_record.json").c_str(), &record), 0);
  // The mask strips the file type bits from the mode. What remains must be read and write for the
  // owner alone, since the record holds the access token.
  EXPECT_EQ(record.st_mode & 0777, 0600u);
  EXPECT_EQ(sdk().VuGetLoginRecord().GetAccessToken(), access);

  Restart();
  // Naming no platform signs in from the stored record. The same open id and token must come back
  // after the restart.
  sdk().VuLogin(Tavi::ePlatform_None);
  Settle();
  ASSERT_EQ(logins.size(), 2u);
  EXPECT_EQ(logins[1].flag, 0);
  EXPECT_EQ(logins[1].open_id, first.open_id);
  EXPECT_EQ(logins[1].GetAccessToken(), access) << "signed in with the stored token";

  EXPECT_TRUE(sdk().VuLogout());
  EXPECT_FALSE(std::filesystem::exists(root / "tavi" / "login_record.json"));
  // With the record deleted, reading it gives flag -1, and the next sign-in without a platform
  // ends in eFlag_Local_Invalid.
  EXPECT_EQ(sdk().VuGetLoginRecord().flag, -1);
  sdk().VuLogin(Tavi::ePlatform_None);
  Settle();
  ASSERT_EQ(logins.size(), 3u);
  EXPECT_EQ(logins[2].flag, Tavi::eFlag::eFlag_Local_Invalid);

  // Neither secret may show up in a log line of any level. An empty text is found in every string,
  // so this also fails if pf_key came back empty while lines were logged.
  for (const auto& line : log.All()) {
    EXPECT_EQ(line.text.find(access), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find(Tavi::TextOrEmpty(first.pf_key)), std::string::npos) << line.text;
  }
}

TEST_F(SdkRoad, InstalledChecksFollowTheControlDocument) {
  EXPECT_TRUE(sdk().VuIsPlatformInstalled(Tavi::ePlatform_Tallo));
  // The keys are platform numbers, 1 for Tallo and 2 for Kesto. Before this document arrives Tallo
  // counts as installed.
  Control(R"({"tavi":{"installed":{"1":false,"2":true}},"account":"bob"})");
  EXPECT_FALSE(sdk().VuIsPlatformInstalled(Tavi::ePlatform_Tallo));
  EXPECT_TRUE(sdk().VuIsPlatformInstalled(Tavi::ePlatform_Kesto));
  sdk().VuLogin(Tavi::ePlatform_Tallo);
  sdk().VuQrCodeLogin(Tavi::ePlatform_Tallo);
  Settle();
  ASSERT_EQ(logins.size(), 2u);
  EXPECT_EQ(logins[0].flag, Tavi::eFlag::eFlag_Yx_NotInstall);
  EXPECT_EQ(logins[1].flag, 0) << "a QR-code login needs no app";
  EXPECT_EQ(logins[1].open_id, Text(standin::OpenIdFor("bob", 1)));
}

TEST_F(SdkRoad, LoginOutcomesComeFromTheControlDocument) {
  Control(R"({"tavi":{"loginState":"eFlag_Kesto_UserCancel"}})");
  sdk().VuLogin(Tavi::ePlatform_Kesto);
  Settle();
  Control(R"({"tavi":{"loginTimeout":true}})");
  sdk().VuLoginOpt(Tavi::ePlatform_Kesto, 20);
  // No Drain here, just ten frames, and the login that times out has brought no result by then.
  // Settle then waits for the worker, and the login ends as eFlag_Kesto_LoginFail.
  Frames(10);
  ASSERT_EQ(logins.size(), 1u) << "a login that times out stays silent";
  Settle();
  ASSERT_EQ(logins.size(), 2u);
  EXPECT_EQ(logins[0].flag, Tavi::eFlag::eFlag_Kesto_UserCancel);
  EXPECT_EQ(logins[1].flag, Tavi::eFlag::eFlag_Kesto_LoginFail);
  // Neither the cancelled nor the failed login may leave a record behind.
  EXPECT_FALSE(std::filesystem::exists(root / "tavi" / "login_record.json"));
  // An unknown flag name and a text that is not JSON are both refused.
  EXPECT_EQ(tavi_abi::TaviAdapterControl(R"({"tavi":{"loginState":"NoSuchFlag"}})"), TAVI_FALSE);
  EXPECT_EQ(tavi_abi::TaviAdapterControl("not json"), TAVI_FALSE);
}

TEST_F(SdkRoad, AShareOfARealPngLandsInTheOutbox) {
  const std::filesystem::path png = Picture("ScreenShot.png");
  const std::filesystem::path text = root / "notes.png";
  // The temporary stream closes at the end of this statement, so the file is complete before it is
  // shared. Its name ends in .png but its content is no picture.
  std::ofstream(text) << "not a picture";
  sdk().VuSendToKestoWithPhoto(Tavi::KestoScene_Session, Text(png.string()));
  sdk().VuSendToTalloWithPhotoPath(Tavi::TalloScene_Timeline, Text("MSG_INVITE"), Text(png.string()), Text(""),
                                   Text("WECHAT_SNS_JUMP_APP"));
  sdk().VuSendToKestoWithPhoto(Tavi::KestoScene_Session, Text((root / "missing.png").string()));
  sdk().VuSendToKestoWithPhoto(Tavi::KestoScene_Session, Text(text.string()));
  Settle();
  // Results arrive in call order: two good shares, then the missing file and the false picture
  // with -1. Just the first two reach the outbox.
  ASSERT_EQ(shares.size(), 4u);
  EXPECT_EQ(shares[0].flag, 0);
  EXPECT_EQ(shares[0].platform, Tavi::ePlatform_Kesto);
  EXPECT_EQ(shares[1].flag, 0);
  EXPECT_EQ(shares[1].platform, Tavi::ePlatform_Tallo);
  EXPECT_EQ(shares[2].flag, -1);
  EXPECT_EQ(shares[3].flag, -1);
  const std::vector<std::string> outbox = Lines("outbox/shares.jsonl");
  ASSERT_EQ(outbox.size(), 2u);
  eng::Json line;
  std::string error;
  ASSERT_TRUE(eng::ParseJson(outbox[0], line, error)) << error;
  EXPECT_EQ(line["entry"], "SendToKestoWithPhoto");
  EXPECT_EQ(line["imgPath"], png.string());
}

TEST_F(SdkRoad, ALoggedExceptionReachesTheCrashReports) {
  // The Init call in SetUp has already turned capture on, so the test configures no agent itself.
  eng::LogException("SaveException: the slot is locked");
  bool reported = false;
  for (const std::string& text : Lines("crash/reports.jsonl")) {
    eng::Json line;
    std::string error;
    ASSERT_TRUE(eng::ParseJson(text, line, error)) << error;
    if (line["call"] != "postException") continue;
    reported = true;
    EXPECT_EQ(line["name"], "SaveException");
    EXPECT_EQ(line["reason"], "the slot is locked");
  }
  EXPECT_TRUE(reported);
  const std::vector<std::string> sdkLog = Lines("crash/sdk_log.jsonl");
  // One line exactly: the logged exception goes to the reports file and adds nothing to this log.
  ASSERT_EQ(sdkLog.size(), 1u) << "the start-up's version line";
  EXPECT_NE(sdkLog[0].find("TAVI Engine Version : 3.3.12u"), std::string::npos);
}

}  // namespace
