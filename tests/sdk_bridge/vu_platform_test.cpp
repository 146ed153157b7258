// The SDK facade: its start-up, what each kind of operation hands the adapter, and the SDK
// turned off when the adapter library is missing.
#include "sdk_bridge/vu_platform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "native/tavi/tavi_adapter.h"
#include "platform/json/json.h"
#include "sdk_bridge/quilo_agent.h"
#include "support/sdk_fixture.h"

namespace {

using Tavi::Text;

// Shared by the Record functions below. Those are handed over as bare addresses and so can capture
// nothing, which is why the list sits at namespace scope. It outlives a test, so the fixture
// empties it before each one.
std::vector<std::string> calls;  // "Entry(arguments)" in call order

// A null pointer shows as a bare NULL and an empty text as a pair of quotes, so the expected lines
// can tell "no text" from "empty text".
std::string Show(tavi_text text) { return text ? std::string("\"") + text + "\"" : "NULL"; }

void RecordQuiloLog(tavi_int level, tavi_text log) {
  calls.push_back("QuiloLog(" + std::to_string(level) + "," + Show(log) + ")");
}
void RecordSetPermission(tavi_int bits) { calls.push_back("SetPermission(" + std::to_string(bits) + ")"); }
// Only the presence of the callback is recorded, because its address is no fixed value to compare
// with.
void RecordSetBridge(TaviBridge bridge) { calls.push_back(bridge ? "setBridge(callback)" : "setBridge(NULL)"); }
void RecordReport(tavi_text name, tavi_text json) {
  calls.push_back("ReportEngineData(" + Show(name) + "," + Show(json) + ")");
}
// The bytes are reduced to present or NULL; their number shows through the length argument, as in
// "data,5".
void RecordGameline(tavi_bytes data, tavi_int lens, tavi_text extra) {
  calls.push_back(std::string("ShareToYxGameline(") + (data ? "data" : "NULL") + "," + std::to_string(lens) + "," +
                  Show(extra) + ")");
}
void RecordOpenUrl(tavi_text url, tavi_text algorithm) {
  calls.push_back("OpenUrl(" + Show(url) + "," + Show(algorithm) + ")");
}
void RecordOpenUrlWithScreenDir(tavi_text url, tavi_int dir, tavi_text algorithm) {
  calls.push_back("OpenUrlWithScreenDir(" + Show(url) + "," + std::to_string(dir) + "," + Show(algorithm) + ")");
}
void RecordFeedback(tavi_text body) { calls.push_back("FeedbackWithBody(" + Show(body) + ")"); }
tavi_bool RecordUnbind(tavi_text unionid) {
  calls.push_back("UnbindTalloGroup(" + Show(unionid) + ")");
  return TAVI_TRUE;
}
// The two unnamed texts are left out of the record, so a mix-up of title and description would go
// unnoticed here.
tavi_bool RecordSendToKesto(tavi_int scene, tavi_text, tavi_text, tavi_text url, tavi_text imgurl, tavi_int len) {
  calls.push_back("SendToKesto(" + std::to_string(scene) + "," + Show(url) + "," + Show(imgurl) + "," +
                  std::to_string(len) + ")");
  return TAVI_FALSE;
}
void RecordReportEvent(tavi_text name, tavi_text events, tavi_bool realTime) {
  calls.push_back("ReportEvent(" + Show(name) + "," + Show(events) + "," + std::to_string(realTime) + ")");
}
void RecordRichPhoto(tavi_text summary, tavi_text paths, tavi_text, tavi_text) {
  calls.push_back("SendToKestoWithRichPhoto(" + Show(summary) + "," + Show(paths) + ")");
}
// The macros supply the guild's parameters and the same names again as arguments. Every text is
// followed by a comma, the last one too, hence the expected ending "group",) with its trailing
// comma.
void RecordJoinGroup(TAVI_GUILD_PARAMS, tavi_text groupId) {
  std::string all;
  for (tavi_text text : {TAVI_GUILD_ARGS, groupId}) all += Show(text) + ",";
  calls.push_back("JoinKestoGroupV2(" + all + ")");
}

// Puts recording functions in place of adapter entries and drives the facade through its
// interface. The facade is the one shared instance, not a fresh object per test.
class Facade : public sdk_test::SdkTest {
 protected:
  void SetUp() override {
    SdkTest::SetUp();
    calls.clear();
  }
  // The cast to void* drops the function's type, so the compiler can't check it: a recorder's
  // signature must match the entry it replaces. Probes have to be set before the operation that is
  // to be recorded.
  void Probe(const char* entry, void* address) { adapter->Replace(entry, address); }
  Tavi::ITavi& sdk = Tavi::VuPlatform::Instance();
};

TEST_F(Facade, InitLogsTheVersionThenMakesTheBridgeAndRegistersTheCallbackBeforeTheVersionReport) {
  Probe("QuiloLog", reinterpret_cast<void*>(&RecordQuiloLog));
  Probe("SetPermission", reinterpret_cast<void*>(&RecordSetPermission));
  Probe("setBridge", reinterpret_cast<void*>(&RecordSetBridge));
  Probe("ReportEngineData", reinterpret_cast<void*>(&RecordReport));
  sdk.Init();
  // Comparing the whole list checks the order as well as the arguments, and fails on an extra call
  // to any of the four probed entries. Calls to other entries leave no trace in it.
  EXPECT_EQ(calls, (std::vector<std::string>{
                       R"(QuiloLog(4,"TAVI Engine Version : 3.3.12u"))",
                       "SetPermission(16777215)",
                       "setBridge(callback)",
                       R"(ReportEngineData("engine_version_report","{"taviEngineVersion":"3.3.12u"}"))",
                   }));
  EXPECT_EQ(log.Containing("TAVI Engine:TAVI Engine Version : 3.3.12u").size(), 1u);
  EXPECT_EQ(log.Containing("TAVI Engine:Init TAVICallbackBridge").size(), 1u);
  eng::GameObject* bridge = world->FindByName("TAVICallbackBridge", true);
  ASSERT_NE(bridge, nullptr);
  EXPECT_TRUE(Tavi::QuiloAgent::IsInitialized()) << "the crash agent captures from the start-up on";
  EXPECT_TRUE(log.Of(eng::LogLevel::Error).empty());
  EXPECT_TRUE(log.Of(eng::LogLevel::Warning).empty());
}

TEST_F(Facade, AMissingAdapterLogsOneLineAndTurnsTheSdkOff) {
  // Set before Init, so that start-up itself is the first to meet the missing library.
  adapter->SetMissing(true);
  sdk.Init();
  sdk.VuSetPermission(Tavi::ePermission::eOPEN_ALL);
  sdk.VuLogin(Tavi::ePlatform_Kesto);
  EXPECT_FALSE(sdk.VuIsPlatformInstalled(Tavi::ePlatform_Kesto));
  EXPECT_EQ(sdk.VuGetLoginRecord().flag, Tavi::eFlag::eFlag_Error);
  sdk.VuSendToKestoWithPhoto(Tavi::KestoScene_Session, Text("/tmp/shot.png"));
  const std::vector<std::string> warnings = log.Of(eng::LogLevel::Warning);
  // Init and five further operations ran, yet one warning is allowed in total: later operations
  // fail quietly with a false or an error flag. The assertion also guards the index below.
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0],
            "TAVI SDK unavailable, playing offline: Unable to load DLL 'TaviAdapter': The specified module could not "
            "be found.");
  EXPECT_TRUE(log.Of(eng::LogLevel::Error).empty());
  EXPECT_NE(world->FindByName("TAVICallbackBridge", true), nullptr) << "the rest of the start-up still runs";
  EXPECT_TRUE(Tavi::QuiloAgent::IsInitialized());
}

// Unlike a missing library, a single missing entry does not switch the SDK off: the exception
// reaches the caller and AdapterMissing stays false.
TEST_F(Facade, AMissingEntryStillFailsAtTheCall) {
  adapter->Remove("Login");
  EXPECT_THROW(sdk.VuLogin(Tavi::ePlatform_Kesto), eng::NativeEntryMissing);
  EXPECT_FALSE(Tavi::VuPlatform::AdapterMissing());
}

TEST_F(Facade, IPhoneOnlyOperationsLogAndFailWithoutCallingTheAdapter) {
  // The type picks the overloads that take picture bytes. The overloads that take a path as Text
  // do reach the adapter, as SendToKesto does in the next test.
  const Tavi::Bytes bytes = std::vector<std::uint8_t>{1};
  const std::function<void()> operations[] = {
      [&] { sdk.VuSendToKesto(Tavi::KestoScene_Session, Text("t"), Text("d"), Text("u"), bytes, 1); },
      [&] { sdk.VuSendToKestoWithPhoto(Tavi::KestoScene_Session, bytes, 1); },
      [&] { sdk.VuAddLocalNotification(Tavi::LocalMessageIOS{}); },
      [&] { sdk.VuAddLocalNotificationAtFront(Tavi::LocalMessageIOS{}); },
      [&] { sdk.VuClearLocalNotification(Tavi::LocalMessageIOS{}); },
      [&] { sdk.VuOpenTAVILog(true); },
      [&] { sdk.VuGetGuestID(); },
      [&] { sdk.VuResetGuestID(); },
  };
  for (const auto& operation : operations) EXPECT_THROW(operation(), std::logic_error);
  // One line for each operation in the array, so this count must change along with it.
  EXPECT_EQ(log.Containing("TAVI Engine:Error : This interface is only use in iOS!").size(), 8u);
  // Stricter than "not called": no entry was even looked up.
  EXPECT_TRUE(adapter->lookups().empty());
  // Answers false where the others throw, and stands after the count so that it can't affect it.
  EXPECT_FALSE(sdk.VuQueryAppleMyInfo());
}

TEST_F(Facade, OperationsReachTheEntryOfTheirStemWithTheTextsItExpects) {
  Probe("ShareToYxGameline", reinterpret_cast<void*>(&RecordGameline));
  Probe("OpenUrl", reinterpret_cast<void*>(&RecordOpenUrl));
  Probe("OpenUrlWithScreenDir", reinterpret_cast<void*>(&RecordOpenUrlWithScreenDir));
  Probe("FeedbackWithBody", reinterpret_cast<void*>(&RecordFeedback));
  Probe("UnbindTalloGroup", reinterpret_cast<void*>(&RecordUnbind));
  Probe("SendToKesto", reinterpret_cast<void*>(&RecordSendToKesto));
  Probe("ReportEvent", reinterpret_cast<void*>(&RecordReportEvent));
  Probe("SendToKestoWithRichPhoto", reinterpret_cast<void*>(&RecordRichPhoto));
  Probe("JoinKestoGroupV2", reinterpret_cast<void*>(&RecordJoinGroup));

  sdk.VuShareToYxGameline(std::nullopt, Text("x"));
  // Parentheses make five bytes of value 7; braces would make the two bytes 5 and 7, and the
  // recorded length would be 2.
  sdk.VuShareToYxGameline(std::vector<std::uint8_t>(5, 7), std::nullopt);
  sdk.VuOpenUrl(Text("https://a"), Text("v1"));
  // The direction argument selects another overload, which goes to an entry of its own with
  // landscape as 2.
  sdk.VuOpenUrl(Text("https://a"), Tavi::eTAVI_SCREENDIR_LANDSCAPE, Text("v1"));
  sdk.VuFeedback(Text("it crashed"));
  sdk.VuUnbindTalloGroup(Text("u1"));
  sdk.VuSendToKesto(Tavi::KestoScene_Vassel, Text("t"), Text("d"), Text("https://g"), Text("/p.png"), 6);
  sdk.VuReportEvent(Text("stage"), {{"level", "w1"}, {"stars", "3"}}, true);
  // An image without a path stays in the list as null, giving ["/a.png",null], so the positions
  // are kept.
  sdk.VuSendToKestoWithRichPhoto(Text("s"), {Tavi::ImageParams{Text("/a.png")}, Tavi::ImageParams{}}, Text(), Text());
  // Only the id is set. The unset texts must arrive as empty texts, not NULL, with "0" and "1"
  // just before the group id.
  Tavi::GameGuild guild;
  guild.guildId = "g";
  sdk.VuJoinKestoGroupV2(guild, Text("group"));

  EXPECT_EQ(calls, (std::vector<std::string>{
                       R"(ShareToYxGameline(NULL,0,"x"))",
                       "ShareToYxGameline(data,5,NULL)",
                       R"(OpenUrl("https://a","v1"))",
                       R"(OpenUrlWithScreenDir("https://a",2,"v1"))",
                       R"(FeedbackWithBody("it crashed"))",
                       R"(UnbindTalloGroup("u1"))",
                       R"(SendToKesto(1,"https://g","/p.png",6))",
                       R"(ReportEvent("stage","{"level":"w1","stars":"3"}",1))",
                       R"(SendToKestoWithRichPhoto("s","["/a.png",null]"))",
                       R"(JoinKestoGroupV2("g","","","","","","","","","","","","0","1","group",))",
                   }));
  // The method's own name, prefix included, must never be looked up; the entry is found by the
  // stem alone.
  EXPECT_EQ(std::count(adapter->lookups().begin(), adapter->lookups().end(), "VuUnbindTalloGroup"), 0);
  EXPECT_EQ(log.Containing(R"(TAVI Engine:输出 richPhoto img:["/a.png",null])").size(), 1u);
}

TEST_F(Facade, TheLoginRecordWithoutAStoredLoginIsAFreshFailedRecord) {
  const Tavi::LoginRet record = sdk.VuGetLoginRecord();
  EXPECT_EQ(record.flag, -1);
  EXPECT_EQ(record.open_id, Text(""));
  // Stops the test before the next line dereferences an absent list. A record without a login
  // still carries a token list, only an empty one.
  ASSERT_TRUE(record.token.has_value());
  EXPECT_TRUE(record.token->empty());
  EXPECT_EQ(&Tavi::VuPlatform::Instance(), &sdk);
}

}  // namespace
