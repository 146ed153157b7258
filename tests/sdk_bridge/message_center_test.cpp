// The callback bridge: what the adapter's callback takes, answers and queues, and how the
// frame pump hands messages to the event hub.
#include "sdk_bridge/message_center.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "sdk_bridge/message_queue.h"
#include "sdk_bridge/tavi_event.h"
#include "support/sdk_fixture.h"

namespace {

using Tavi::MessageCenter;
using Tavi::TaviEvent;
using Tavi::Text;

// Turns each hub event into a line of text in heard, so a test can compare a whole run of
// dispatches, order included, with one vector. Deliver plays the adapter and fills the queue;
// Frames then pumps it, which raises the events these handlers listen to.
class Bridge : public sdk_test::SdkTest {
 protected:
  void SetUp() override {
    SdkTest::SetUp();
    // Needs the base set-up to have run, since world is null before it.
    MessageCenter::Instance(*world);
    hub.LoginEvent.Add(this, [this](const Tavi::LoginRet& r) { heard.push_back("login " + std::to_string(r.flag)); });
    hub.ShareEvent.Add(this, [this](const Tavi::ShareRet& r) { heard.push_back("share " + std::to_string(r.flag)); });
    hub.OnWebProgressChangedEvent.Add(this, [this](const Text& url, float progress) {
      heard.push_back("progress " + Tavi::TextOrEmpty(url) + " " + std::to_string(progress));
    });
    hub.OnWebCloseEvent.Add(this, [this] { heard.push_back("web closed"); });
    hub.CheckUpdateEvent.Add(
        this, [this](std::int64_t apk, const Text& feature, std::int64_t patch, int status, const Text&, int method) {
          heard.push_back("update " + std::to_string(apk) + " " + Tavi::TextOrEmpty(feature) + " " +
                          std::to_string(patch) + " " + std::to_string(status) + " " + std::to_string(method));
        });
  }
  void TearDown() override {
    // The handlers capture this, and the hub is reached through a shared Instance, so a
    // subscription left behind would write into a destroyed fixture. One Remove per event is
    // enough because SetUp adds one to each.
    hub.LoginEvent.Remove(this);
    hub.ShareEvent.Remove(this);
    hub.OnWebProgressChangedEvent.Remove(this);
    hub.OnWebCloseEvent.Remove(this);
    hub.CheckUpdateEvent.Remove(this);
    SdkTest::TearDown();
  }

  // The callback as the adapter calls it: the answer, with the buffer released.
  static std::string Deliver(const char* message) {
    // A null answer fails the expectation yet still yields "", so the one test that wants null
    // calls MessageConsumer directly.
    char* answer = MessageCenter::MessageConsumer(message);
    EXPECT_NE(answer, nullptr);
    std::string text = answer ? answer : "";
    std::free(answer);
    return text;
  }
  static std::size_t Queued() { return Tavi::MessageQueue::Shared().Size(); }

  TaviEvent& hub = TaviEvent::Instance();
  std::vector<std::string> heard;
};

TEST_F(Bridge, MessagesOfOneFrameArriveOnePerFrameOldestFirst) {
  EXPECT_EQ(Deliver(R"({"TaviMethod":"OnShareNotify","flag":0})"), "");
  EXPECT_EQ(Deliver(R"({"TaviMethod":"OnLoginNotify","flag":1001})"), "");
  EXPECT_TRUE(heard.empty()) << "nothing is dispatched on the adapter's thread";
  Frames(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"share 0"}));
  Frames(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"share 0", "login 1001"}));
  // A third frame on an empty queue must raise nothing again.
  Frames(1);
  EXPECT_EQ(heard.size(), 2u);
}

TEST_F(Bridge, MessagesNamingNoHandlerAreAnsweredEmptyAndNeverQueued) {
  // No name, an empty name, empty text, and JSON that isn't an object.
  for (const char* message : {R"({"flag":0})", R"({"TaviMethod":"","flag":0})", "", R"([1,2])"}) {
    EXPECT_EQ(Deliver(message), "") << message;
    EXPECT_EQ(Queued(), 0u) << message;
  }
  EXPECT_EQ(Deliver(nullptr), "");
  EXPECT_EQ(Queued(), 0u);
  // Such messages are ignored silently, unlike an unknown name, broken JSON or a numeric name,
  // which each log a warning.
  EXPECT_TRUE(log.All().empty());
}

TEST_F(Bridge, TheAnswerIsANewBufferHoldingOnlyTheNul) {
  char* answer = MessageCenter::MessageConsumer(R"({"TaviMethod":"OnWebClose"})");
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(answer[0], '\0');
  std::free(answer);
}

TEST_F(Bridge, CrashQueriesAreAnsweredAtOnceAndNeverQueued) {
  // With no handler subscribed, both queries get an empty string, not null.
  EXPECT_EQ(Deliver(R"({"TaviMethod":"OnCrashExtMessageNotify"})"), "");
  EXPECT_EQ(Deliver(R"({"TaviMethod":"OnCrashExtDataNotify"})"), "");
  EXPECT_EQ(Queued(), 0u);

  hub.CrashReportMessageEvent.Add(this, [] { return Text("stage w1"); });
  hub.CrashReportDataEvent.Add(this, [] { return Tavi::Bytes(std::vector<std::uint8_t>{'o', 'k'}); });
  EXPECT_EQ(Deliver(R"({"TaviMethod":"OnCrashExtMessageNotify"})"), "stage w1");
  EXPECT_EQ(Deliver(R"({"TaviMethod":"OnCrashExtDataNotify"})"), "ok");
  // The old handler goes first so that the new one is the only source of the answer.
  hub.CrashReportDataEvent.Remove(this);
  // The bytes 0xff and 0xfe can't occur in UTF-8, so the handler's data is replaced by an empty
  // answer.
  hub.CrashReportDataEvent.Add(this, [] { return Tavi::Bytes(std::vector<std::uint8_t>{0xff, 0xfe}); });
  EXPECT_EQ(Deliver(R"({"TaviMethod":"OnCrashExtDataNotify"})"), "") << "not UTF-8";
  hub.CrashReportMessageEvent.Remove(this);
  hub.CrashReportMessageEvent.Add(this, [] { return Text(); });
  EXPECT_EQ(MessageCenter::MessageConsumer(R"({"TaviMethod":"OnCrashExtMessageNotify"})"), nullptr)
      << "a handler's none is the one null answer";
  hub.CrashReportMessageEvent.Remove(this);
  hub.CrashReportDataEvent.Remove(this);
  EXPECT_EQ(Queued(), 0u);
}

TEST_F(Bridge, EachMessageIsReadWholeSoLayoutAndCraftedMembersCannotMisdirectIt) {
  // A leading space, and a description that imitates another handler's name before the real one.
  Deliver(R"( {"TaviMethod":"OnShareNotify","flag":0})");
  // The decoy name sits inside a string value ahead of the real member; a plain text search for
  // the first name would pick OnLoginNotify.
  Deliver(R"({"desc":"x,TaviMethod:OnLoginNotify","TaviMethod":"OnShareNotify","flag":5})");
  // Only a top-level TaviMethod counts. This one is nested, so the message names no handler and
  // two of the three deliveries are queued.
  Deliver(R"({"nested":{"TaviMethod":"OnLoginNotify"},"flag":0})");
  EXPECT_EQ(Queued(), 2u);
  Frames(3);
  EXPECT_EQ(heard, (std::vector<std::string>{"share 0", "share 5"}));
}

TEST_F(Bridge, ABadMessageLogsOneLineAndIsDroppedWhileTheNextStillArrives) {
  // An unknown name, JSON cut off after a comma, and a name that is a number.
  const char* const bad[] = {R"({"TaviMethod":"OnNoSuchNotify","flag":0})", R"({"TaviMethod":"OnShareNotify",)",
                             R"({"TaviMethod":7})"};
  for (const char* message : bad) {
    log.Clear();
    heard.clear();
    EXPECT_EQ(Deliver(message), "");
    Deliver(R"({"TaviMethod":"OnShareNotify","flag":0})");
    // Two frames leave room for the bad message to use one up, so the test holds whether it is
    // dropped on delivery or at the pump.
    Frames(2);
    EXPECT_EQ(log.Of(eng::LogLevel::Warning).size(), 1u) << message;
    EXPECT_TRUE(log.Of(eng::LogLevel::Error).empty()) << message;
    EXPECT_EQ(heard, (std::vector<std::string>{"share 0"})) << message;
  }
}

TEST_F(Bridge, ARecordThatDoesNotFitRaisesAFreshFailedRecord) {
  Deliver(R"({"TaviMethod":"OnLoginNotify","flag":"x"})");
  Frames(1);
  // The flag is a string where a number belongs. The handler is still called, with a record whose
  // flag is -1, so listeners learn of the failure.
  EXPECT_EQ(heard, (std::vector<std::string>{"login -1"}));
  EXPECT_EQ(log.Containing("errro:").size(), 1u);
}

TEST_F(Bridge, MemberMessagesNeedEveryMemberOfItsKind) {
  struct Case {
    const char* message;
    std::vector<std::string> heard;
    std::size_t errors;
  };
  // The number's form matters: 50 is refused as progress while 50.0 is taken. Missing members are
  // errors, extra ones are ignored. 5000000000 is above the 32-bit maximum of 2147483647, so it
  // fits newApkSize, which is 64 bits wide, but not status.
  const Case cases[] = {
      {R"({"TaviMethod":"OnWebProgressChanged","url":"u","progress":50})", {}, 1},
      {R"({"TaviMethod":"OnWebProgressChanged","url":"u","progress":50.0})", {"progress u 50.000000"}, 0},
      {R"({"TaviMethod":"OnWebProgressChanged","progress":0.5})", {}, 1},
      {R"({"TaviMethod":"OnWebClose","anything":[1]})", {"web closed"}, 0},
      {R"({"TaviMethod":"OnCheckNeedUpdateInfo","newApkSize":5000000000,"newFeature":"f","patchSize":12,
           "status":0,"updateDownloadUrl":"d","updateMethod":2})",
       {"update 5000000000 f 12 0 2"},
       0},
      {R"({"TaviMethod":"OnCheckNeedUpdateInfo","newApkSize":1,"newFeature":"f","patchSize":12,
           "status":5000000000,"updateDownloadUrl":"d","updateMethod":2})",
       {},
       1},
  };
  for (const Case& c : cases) {
    log.Clear();
    heard.clear();
    Deliver(c.message);
    Frames(1);
    EXPECT_EQ(heard, c.heard) << c.message;
    EXPECT_EQ(log.Of(eng::LogLevel::Error).size(), c.errors) << c.message;
  }
}

TEST_F(Bridge, AFailingHandlerEndsItsRaiseAndTheQueueGoesOn) {
  // Takes the fixture's own handler off so that the throwing one runs first and the counter comes
  // right after it.
  hub.LoginEvent.Remove(this);
  int later = 0;
  hub.LoginEvent.Add(this, [](const Tavi::LoginRet&) { throw std::runtime_error("handler broke"); });
  hub.LoginEvent.Add(this, [&later](const Tavi::LoginRet&) { ++later; });
  Deliver(R"({"TaviMethod":"OnLoginNotify","flag":0})");
  Deliver(R"({"TaviMethod":"OnShareNotify","flag":0})");
  Frames(1);
  EXPECT_EQ(later, 0) << "the handlers after a failing one are skipped for that message";
  const auto errors = log.Of(eng::LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("handler broke"), std::string::npos);
  // The failed login used up its own frame only; the share message was still queued and arrives
  // now.
  Frames(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"share 0"}));
  // Two subscriptions under this owner need two calls, since each Remove takes one. The further
  // Remove in TearDown then finds none.
  hub.LoginEvent.Remove(this);
  hub.LoginEvent.Remove(this);
}

TEST_F(Bridge, ThePumpLogsTheHandlerAndFlagNeverTheMessage) {
  Deliver(R"({"TaviMethod":"OnLoginNotify","flag":0,"pf_key":"0f1e2d3c4b5a69788796a5b4c3d2e1f0",
              "token":[{"type":1,"value":"C0FFEE00C0FFEE00C0FFEE00C0FFEE00","expiration":1}]})");
  Deliver(R"({"TaviMethod":"OnCreateGroupV2Notify","flag":0})");
  Frames(2);
  EXPECT_EQ(log.Containing("TAVI Engine:MessageCenter receive : OnLoginNotify flag 0").size(), 1u);
  // The newline in the search text makes sure nothing else follows the flag directly.
  EXPECT_EQ(log.Containing("groupret is :flag:0\n").size(), 1u);
  // Lines of every level are searched, and for the first eight characters of each secret, so a
  // shortened print of one would be caught too.
  for (const auto& line : log.All()) {
    EXPECT_EQ(line.text.find("C0FFEE00"), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find("0f1e2d3c"), std::string::npos) << line.text;
  }
}

}  // namespace
