// The client and its two services over a probe library: what each operation hands the library,
// what it makes of the answers, and what the callback handlers raise.
#include <gtest/gtest.h>

#include <cstring>

#include "service_client/extend_service.h"
#include "service_client/orin_client.h"
#include "service_client/profile_service.h"
#include "service_client/verdex_object_manager.h"
#include "support/log_capture.h"
#include "support/recording_core.h"

namespace {

using Orin::Bytes;
using Orin::Text;
using Orin::VerdexObjectManager;

// What the probe entries saw and will answer.
struct Probe {
  // Calls are appended in order for the whole test, while bytes keeps only what the latest call
  // received.
  std::vector<std::string> calls;
  Bytes bytes;
  std::int64_t answerId = 77;
  std::int32_t answerInt = 1;
  // GetRecord: the code, what to write and the size to report.
  std::int32_t recordCode = 0;
  // What is written and the size reported for it are set apart, so a test can make the library
  // claim less or more than it wrote.
  Bytes record;
  std::int32_t reportedSize = 0;
  std::string channelId;
};
// The entries are plain functions without an object to hold their state, so they share this one.
// SetUp replaces it, which keeps one test's calls and answers out of the next.
Probe g_probe;

// The bytes are copied during the call, so the checks do not depend on how long the caller keeps
// its buffer.
void Saw(const char* entry, const std::uint8_t* bytes, std::size_t length) {
  g_probe.calls.emplace_back(entry);
  g_probe.bytes.assign(bytes, bytes + length);
}

std::int32_t Initialize(const std::uint8_t* bytes, std::int32_t length) {
  Saw("initialize", bytes, static_cast<std::size_t>(length));
  return g_probe.answerInt;
}
void Update() { g_probe.calls.emplace_back("update"); }
std::int64_t Save(const std::uint8_t* bytes, std::uint32_t length) {
  Saw("save", bytes, length);
  return g_probe.answerId;
}
std::int64_t Request(const std::uint8_t* bytes, std::uint32_t length) {
  Saw("request", bytes, length);
  return g_probe.answerId;
}
// The size works in both directions: on entry it is the room the client offers, on return the
// length the library reports. The room is noted first because the same variable is then
// overwritten.
std::int32_t GetRecord(std::uint8_t* buffer, std::int32_t* size) {
  g_probe.calls.push_back("record room " + std::to_string(*size));
  std::memcpy(buffer, g_probe.record.data(), g_probe.record.size());
  *size = g_probe.reportedSize;
  return g_probe.recordCode;
}
// No terminating zero is written and no length is returned. The end of a shorter id therefore
// depends on what the client put in the buffer beforehand.
void ChannelId(char* buffer, std::int32_t size) {
  g_probe.calls.push_back("channel room " + std::to_string(size));
  std::memcpy(buffer, g_probe.channelId.data(), g_probe.channelId.size());
}

Bytes Encoded(const Orin::VerdexBufferBase& record) {
  std::optional<Bytes> bytes;
  EXPECT_TRUE(record.Encode(bytes));
  return bytes.value_or(Bytes());
}

class OrinServices : public ::testing::Test {
 protected:
  void SetUp() override {
    g_probe = Probe();
    // Each test gets its own table, so removing an entry in one test does not affect another.
    orin = std::make_shared<service_test::TableLibrary>("orin");
    orin->Serve("koriel_orin_initialize", reinterpret_cast<void*>(&Initialize));
    orin->Serve("koriel_orin_update", reinterpret_cast<void*>(&Update));
    orin->Serve("koriel_orin_profile_save", reinterpret_cast<void*>(&Save));
    // The four requests share one function and all appear as "request" in the calls. Which of them
    // was made cannot be told from the list.
    for (const char* entry : {"koriel_orin_extend_ProcessSensWords", "koriel_orin_extend_ReportChapter",
                              "koriel_orin_extend_GeneralReport", "koriel_orin_extend_GetSafeToken"})
      orin->Serve(entry, reinterpret_cast<void*>(&Request));
    orin->Serve("koriel_orin_extend_GetRecord", reinterpret_cast<void*>(&GetRecord));
    orin->Serve("koriel_orin_extend_GetChannelId", reinterpret_cast<void*>(&ChannelId));
    // The client is a single shared instance, so it has to be pointed at this test's table before
    // any call.
    VerdexObjectManager::UseNativeLibraries(orin, service_test::RecordingCore());
  }
  void TearDown() override {
    // The client outlives the fixture, and the handlers capture locals of the test. A subscription
    // left behind would later run with references to variables that are gone.
    client().SignInEvent.Remove(this);
    client().StateChangeEvent.Remove(this);
  }
  static Orin::OrinClient& client() { return Orin::OrinClient::Instance(); }
  static Orin::IExtendService& extend() { return client().GetExtendService(); }
  static Orin::IProfileService& profile() { return client().GetProfileService(); }

  std::shared_ptr<service_test::TableLibrary> orin;
  service_test::LogCapture log;
};

TEST_F(OrinServices, InitializeAnswersExactlyWhatTheLibrarySays) {
  Orin::OrinInitInfo info;
  info.AutoReSignIn = false;
  // Any answer other than zero counts as success, so 7 gives true just as 1 does.
  for (const std::int32_t answer : {0, 1, 7}) {
    g_probe.answerInt = answer;
    EXPECT_EQ(client().Initialize(info), answer != 0) << answer;
  }
  // The single zero byte is the encoded AutoReSignIn, turned off above. A default record would
  // have sent 1.
  EXPECT_EQ(g_probe.bytes, Bytes{0});
}

TEST_F(OrinServices, FlushSendsAtMostTheDataItHas) {
  const Bytes data{1, 2, 3, 4, 5};
  // The length is limited to the data: 9 asked of 5 bytes sends 5, and the 3 asked below sends the
  // first three. The 77 is the probe's answer handed back.
  EXPECT_EQ(profile().FlushRemoteData(data, 9), 77);
  EXPECT_EQ(g_probe.bytes, data) << "a length beyond the data sends the data";
  profile().FlushRemoteData(data, 3);
  EXPECT_EQ(g_probe.bytes, (Bytes{1, 2, 3}));
}

TEST_F(OrinServices, RequestsWithoutARecordAreMinusOneAndCallNothing) {
  EXPECT_EQ(extend().ProcessSensWords(nullptr), -1);
  EXPECT_EQ(extend().ReportChapter(nullptr), -1);
  EXPECT_EQ(extend().GeneralReport(nullptr), -1);
  EXPECT_EQ(extend().GetSafeToken(nullptr), -1);
  Orin::SafeSessionInfo session;
  session.SessionData = Bytes{1};
  EXPECT_EQ(extend().GetSafeToken(&session), 77);
  // One entry for five calls shows that the four null requests stopped in the client, and that
  // their -1 did not come from the library.
  EXPECT_EQ(g_probe.calls, std::vector<std::string>{"request"});

  Orin::SensWordsInfo words;
  words.Text = "hi";
  // A negative id other than -1 shows that the client passes on the library's answer and does not
  // turn it into its own value for a missing record.
  g_probe.answerId = -9;
  EXPECT_EQ(extend().ProcessSensWords(&words), -9) << "the library's id comes back unchanged";
  EXPECT_EQ(g_probe.bytes, Encoded(words));
}

TEST_F(OrinServices, GetRecordDecodesOnlyWhatTheLibraryWrote) {
  Orin::OrinAccountInfo written;
  written.Channel = Orin::ChannelType::Kesto;
  written.OpenId = "OPEN";
  written.AccessToken = "ACCESS";
  const Bytes bytes = Encoded(written);
  // A case sets what the library answers and states what must be left in the result and in the
  // account afterwards.
  struct RecordCase {
    const char* what;
    std::int32_t code;
    Bytes record;
    std::int32_t size;
    Orin::OrinErrorCode result;
    Orin::ChannelType channel;
    Text openId;
  };
  // The channel fills bytes 0 to 3, the length of OpenId bytes 4 to 7, and "OPEN" follows. A size
  // of 4 ends between fields, so the channel is taken and OpenId keeps its old value. A size of 9
  // leaves one letter of four, which turns the result into InnerError with the channel already
  // changed. A size beyond the buffer is limited to its room, and the bytes after the record are
  // ignored.
  const RecordCase cases[] = {
      {"nothing written", 20, bytes, 0, Orin::OrinErrorCode::NeedSignIn, Orin::ChannelType::Guest, Text("before")},
      {"a whole record", 0, bytes, static_cast<std::int32_t>(bytes.size()), Orin::OrinErrorCode::Success,
       Orin::ChannelType::Kesto, Text("OPEN")},
      {"an error code with a record", 13, bytes, static_cast<std::int32_t>(bytes.size()),
       Orin::OrinErrorCode::NoPermission, Orin::ChannelType::Kesto, Text("OPEN")},
      {"a size cutting the record", 0, bytes, 4, Orin::OrinErrorCode::Success, Orin::ChannelType::Kesto,
       Text("before")},
      {"a size cutting inside a text", 0, bytes, 9, Orin::OrinErrorCode::InnerError, Orin::ChannelType::Kesto,
       Text("before")},
      {"a size beyond the buffer", 0, bytes, 1 << 30, Orin::OrinErrorCode::Success, Orin::ChannelType::Kesto,
       Text("OPEN")},
  };
  for (const RecordCase& c : cases) {
    g_probe.recordCode = c.code;
    g_probe.record = c.record;
    g_probe.reportedSize = c.size;
    Orin::OrinAccountInfo account;
    // Values that the library never writes here, so an untouched field can be told from a decoded
    // one.
    account.Channel = Orin::ChannelType::Guest;
    account.OpenId = "before";
    const Orin::OrinResult result = extend().GetRecord(account);
    EXPECT_EQ(result.ErrorCode, c.result) << c.what;
    // The entry returns only a code, so there is no reason to pass on, even for an error.
    EXPECT_FALSE(result.Reason.has_value()) << c.what;
    EXPECT_EQ(account.Channel, c.channel) << c.what;
    EXPECT_EQ(account.OpenId, c.openId) << c.what;
  }
  EXPECT_EQ(g_probe.calls.front(), "record room 4096");
}

TEST_F(OrinServices, ChannelIdsAreTheTextTheLibraryWrote) {
  // The id of 128 characters fills the whole room, so the client must stop at the end of the
  // buffer without finding a zero. The byte 0xFF is not valid UTF-8 and is read as the replacement
  // character.
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"10004", "10004"},
      {std::string(128, 'x'), std::string(128, 'x')},
      {"a\xFF", "a\uFFFD"},
  };
  for (const auto& [written, read] : cases) {
    g_probe.channelId = written;
    EXPECT_EQ(extend().GetChannelId(), read);
  }
  EXPECT_EQ(g_probe.calls.front(), "channel room 128");
}

TEST_F(OrinServices, TheHandlersRaiseWhatDecodes) {
  std::vector<std::string> raised;
  client().SignInEvent.Add(this, [&](const Orin::OrinResult& r) { raised.push_back("sign-in " + r.ToString()); });
  client().StateChangeEvent.Add(this, [&](Orin::SigningState state, const Orin::OrinResult& r) {
    raised.push_back("state " + std::to_string(static_cast<int>(state)) + " " + r.ToString());
  });
  // Callbacks from the library name their target by this id, so the calls below take the same way
  // as real ones.
  const std::uint64_t id = client().ObjectId;
  const Bytes failed = Encoded([] {
    Orin::OrinResult r;
    r.ErrorCode = Orin::OrinErrorCode::AuthExpired;
    return r;
  }());
  // Two bytes are fewer than the four of the code, so this cannot be decoded as a result.
  const std::uint8_t broken[] = {0, 0};
  // The handlers run inside these calls, and no pump is needed before the raised events are
  // checked.
  VerdexObjectManager::onSendBuffer(id, "OnSignInProc", failed.data(), static_cast<std::int32_t>(failed.size()));
  VerdexObjectManager::onSendBuffer(id, "OnSignInProc", nullptr, 0);
  VerdexObjectManager::onSendBuffer(id, "OnSignInProc", broken, 2);
  // A state change without result bytes is still raised, with a default result that reads as
  // success. A sign-in answer without bytes is dropped and logged. The state number is passed on
  // as it came.
  VerdexObjectManager::onSendResultBuffer(id, "OnStateChangeProc", 7, nullptr, 0);
  VerdexObjectManager::onSendResultBuffer(id, "OnStateChangeProc", 2, failed.data(),
                                          static_cast<std::int32_t>(failed.size()));
  EXPECT_EQ(raised, (std::vector<std::string>{"sign-in AuthExpired, 0, 0, ", "state 7 Success, 0, 0, ",
                                              "state 2 AuthExpired, 0, 0, "}));
  EXPECT_EQ(log.Containing("OnSignInProc").size(), 2u) << "the empty and the broken result are each one line";

  client().SignInEvent.Remove(this);
  VerdexObjectManager::onSendBuffer(id, "OnSignInProc", broken, 2);
  EXPECT_EQ(log.Containing("OnSignInProc").size(), 2u) << "without a subscriber nothing is even decoded";
}

TEST_F(OrinServices, TheTickRunsTheLibrarysUpdateOncePerPump) {
  Orin::OrinClient& c = client();
  VerdexObjectManager& bridge = VerdexObjectManager::Instance();
  bridge.AddAcceptUpdatedObject(&c);
  // Clearing here leaves only calls made from this point on to be counted.
  g_probe.calls.clear();
  c.Update();
  EXPECT_TRUE(g_probe.calls.empty()) << "the game's own per-frame call does nothing";
  bridge.Pump(0.1f);
  bridge.Pump(0.1f);
  EXPECT_EQ(g_probe.calls, (std::vector<std::string>{"update", "update"}));
  bridge.OnStop();
  bridge.Pump(0.1f);
  EXPECT_EQ(g_probe.calls.size(), 2u) << "a stopped bridge no longer updates the library";
  // Besides showing that updates return, this leaves the shared bridge running for the tests that
  // follow.
  bridge.OnResume();
  bridge.Pump(0.1f);
  EXPECT_EQ(g_probe.calls.size(), 3u);
}

TEST_F(OrinServices, AMissingLibraryTurnsTheServiceOffWithOneLine) {
  auto missing = std::make_shared<service_test::TableLibrary>("orin");
  missing->SetMissing(true);
  VerdexObjectManager::UseNativeLibraries(missing, service_test::RecordingCore());
  EXPECT_FALSE(client().Initialize(Orin::OrinInitInfo()));
  EXPECT_EQ(profile().LoadRemoteData(), 0);
  VerdexObjectManager::Instance().Pump(0.1f);
  // Initialize, the load and the pump all met the missing library, but only the first of them may
  // log it. The count is asserted because the next line reads the first entry.
  ASSERT_EQ(log.Problems().size(), 1u);
  EXPECT_EQ(log.Problems()[0],
            "service client unavailable, playing offline: Unable to load DLL 'orin': The specified module could not "
            "be found.");
}

TEST_F(OrinServices, AMissingEntryThrowsAtItsCallAndTheTickSaysSoOnce) {
  // Entries are looked up when they are called, so removing them after SetUp is enough. The
  // library itself is still found, which makes this a different failure from a missing library.
  orin->Remove("koriel_orin_initialize");
  orin->Remove("koriel_orin_update");
  try {
    client().Initialize(Orin::OrinInitInfo());
    // Reached only if nothing was thrown. Without it, a call that returned normally would pass the
    // test.
    ADD_FAILURE() << "no error";
  } catch (const eng::NativeEntryMissing& e) {
    EXPECT_STREQ(e.what(), "Unable to find an entry point named 'koriel_orin_initialize' in 'orin'.");
  }
  VerdexObjectManager& bridge = VerdexObjectManager::Instance();
  bridge.AddAcceptUpdatedObject(&client());
  // In the tick the missing entry is logged and not thrown, so the game loop goes on. The second
  // pump must not repeat the line.
  bridge.Pump(0.1f);
  bridge.Pump(0.1f);
  EXPECT_EQ(log.Containing("koriel_orin_update").size(), 1u);
}

}  // namespace
