// The crash-report agent: what it sends, which captured errors it reports and how it names
// them and cleans their stack traces.
#include "sdk_bridge/quilo_agent.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <thread>

#include "platform/json/json.h"
#include "platform/log.h"
#include "sdk_bridge/desktop_crash_backend.h"
#include "sdk_bridge/quilo_report_text.h"
#include "support/recording_crash_backend.h"
#include "support/sdk_fixture.h"

namespace {

using Tavi::LogSeverity;
using Tavi::QuiloAgent;

// Shared set-up for the agent tests: the recorder stands in for the crash service, so a test
// drives the static QuiloAgent calls or the engine log and then reads back the calls and posts
// that came out.
class CrashAgent : public sdk_test::SdkTest {
 protected:
  void SetUp() override {
    // The base set-up resets the agent, so the recorder is installed after it, onto a fresh agent.
    SdkTest::SetUp();
    QuiloAgent::UseBackend(backend);
  }
  // The SDK start-up's configuration.
  static void StartLikeTheSdk() {
    QuiloAgent::ConfigCrashReporter(1, 4);
    QuiloAgent::ConfigDebugMode(false);
    QuiloAgent::ConfigAutoReportLogLevel(LogSeverity::LogException);
    QuiloAgent::EnableExceptionHandler();
  }

  std::shared_ptr<sdk_test::RecordingCrashBackend> backend = std::make_shared<sdk_test::RecordingCrashBackend>();
};

TEST_F(CrashAgent, TheStartUpTurnsCaptureOnWithoutStartingTheServiceAgain) {
  StartLikeTheSdk();
  QuiloAgent::InitWithAppId("the app id");
  QuiloAgent::EnableExceptionHandler();
  // The whole list is compared, so order and number count: the four calls appear once, the later
  // app id adds no initCrashReport, and the second EnableExceptionHandler adds nothing.
  EXPECT_EQ(backend->calls(), (std::vector<std::string>{"setGameType 2", "setSdkPackageName quilo.crashreport",
                                                        "setLogEnable false", "setSdkConfig EngineVersion"}));
  EXPECT_TRUE(QuiloAgent::IsInitialized());
}

TEST_F(CrashAgent, AnAppIdStartsTheServiceOnAFreshAgent) {
  // An empty app id leaves the agent uninitialized and reaches no backend call: the list checked
  // below begins with the calls of the second attempt.
  QuiloAgent::InitWithAppId("");
  EXPECT_FALSE(QuiloAgent::IsInitialized());
  QuiloAgent::ConfigCrashReporter(2, 0);
  QuiloAgent::InitWithAppId("the app id");
  EXPECT_EQ(backend->calls(), (std::vector<std::string>{"setGameType 2", "setSdkPackageName tavi.quilo.crashreport",
                                                        "initCrashReport the app id", "setSdkConfig EngineVersion"}));
  EXPECT_TRUE(QuiloAgent::IsInitialized());
}

TEST_F(CrashAgent, LoggedExceptionsAreReportedByNameAndReasonOtherLinesAreNot) {
  StartLikeTheSdk();
  struct Case {
    eng::LogLevel level;
    const char* text;
    const char* name;  // null: not reported
    const char* reason;
  };
  // The text before the colon becomes the name and the rest the reason; a text without a colon
  // gets the name EngineLogException and is kept whole as the reason. The Error and Warning lines
  // stay under the LogException threshold, even the one worded as an unhandled exception. The last
  // line has the right level but carries the agent's own prefix, so the agent does not report its
  // own output.
  const Case cases[] = {
      {eng::LogLevel::Exception, "NullReferenceException: Object reference not set", "NullReferenceException",
       "Object reference not set"},
      {eng::LogLevel::Exception, "the save could not be written", "EngineLogException",
       "the save could not be written"},
      {eng::LogLevel::Error, "Unhandled Exception: System.InvalidOperationException: bad state at A.B ()", nullptr, ""},
      {eng::LogLevel::Error, "cannot open the level", nullptr, ""},
      {eng::LogLevel::Warning, "slow frame", nullptr, ""},
      {eng::LogLevel::Exception, "[QuiloAgent] <Log> SomeException: echo", nullptr, ""},
  };
  for (const Case& c : cases) {
    // The recorder keeps the posts of earlier cases, so each case is judged by growth over this
    // count.
    const std::size_t before = backend->posts().size();
    if (c.level == eng::LogLevel::Exception) eng::LogException(c.text);
    if (c.level == eng::LogLevel::Error) eng::LogError(c.text);
    if (c.level == eng::LogLevel::Warning) eng::LogWarning(c.text);
    const auto posts = backend->posts();
    if (!c.name) {
      EXPECT_EQ(posts.size(), before) << c.text;
      continue;
    }
    ASSERT_EQ(posts.size(), before + 1) << c.text;
    EXPECT_EQ(posts.back().name, c.name);
    EXPECT_EQ(posts.back().reason, c.reason);
    EXPECT_FALSE(posts.back().quit);
    EXPECT_FALSE(posts.back().stackTrace.empty()) << "the logging call's own stack";
  }
}

TEST_F(CrashAgent, ExplicitReportsCleanTheirStackTrace) {
  StartLikeTheSdk();
  // Of six lines two survive. The frame of QuiloAgent itself, the ..ctor frame, the blank line and
  // the System.Collections.Generic frame are dropped. In the first line Foo:Bar turns into
  // Foo.Bar, and /home/p is cut so that the path starts at /Assets.
  QuiloAgent::ReportException("Boom", "went wrong",
                              "Foo:Bar () (at /home/p/Assets/Scripts/Foo.x:12)\n"
                              "QuiloAgent:Send ()\n"
                              "Thing:..ctor ()\n"
                              "   \n"
                              "System.Collections.Generic.List:Add ()\n"
                              "  Foo:Bar () (at Assets/Scripts/Foo.x:12)  ");
  const auto posts = backend->posts();
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].name, "Boom");
  EXPECT_EQ(posts[0].reason, "went wrong");
  EXPECT_EQ(posts[0].stackTrace, "Foo.Bar () (at /Assets/Scripts/Foo.x:12)\nFoo.Bar () (at Assets/Scripts/Foo.x.12)\n");
  const auto calls = backend->calls();
  // The printed line joins name, reason and cleaned stack. The stack already ends in a line break,
  // so an empty line stands before the closing stars.
  EXPECT_NE(std::find(calls.begin(), calls.end(),
                      "printLog <LogError> - ReportException: Boom went wrong\n*********\n" + posts[0].stackTrace +
                          "\n*********"),
            calls.end());

  // A C++ exception is named by its readable type, and the extra text follows what() after a line
  // break and three stars.
  QuiloAgent::ReportException(std::runtime_error("disk full"), Tavi::Text("while saving"));
  ASSERT_EQ(backend->posts().size(), 2u);
  EXPECT_EQ(backend->posts()[1].name, "std::runtime_error");
  EXPECT_EQ(backend->posts()[1].reason, "disk full\n***while saving");
}

// StartLikeTheSdk is left out on purpose here, so neither the log road nor the explicit call may
// post.
TEST_F(CrashAgent, NothingIsReportedBeforeCaptureIsOn) {
  eng::LogException("NullReferenceException: early");
  QuiloAgent::ReportException("Boom", "early", "");
  EXPECT_TRUE(backend->posts().empty());
}

TEST_F(CrashAgent, AReportThatEndsTheAppClosesTheCapturePaths) {
  StartLikeTheSdk();
  // Set after start-up, this still applies to the next report: the first exception is posted with
  // quit true, and the second finds capture closed and leaves the count at one.
  QuiloAgent::ConfigAutoQuitApplication(true);
  eng::LogException("FirstException: fatal");
  eng::LogException("SecondException: after the end");
  const auto posts = backend->posts();
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_TRUE(posts[0].quit);
}

TEST_F(CrashAgent, ThreadsLoggingAtOnceAreEachReportedOnce) {
  StartLikeTheSdk();
  std::vector<std::thread> threads;
  // Four threads of 25 lines must give exactly 100 posts. Lines of one thread share the same text,
  // so dropping repeats would fail the test just as a lost or doubled report would.
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([t] {
      for (int i = 0; i < 25; ++i) eng::LogException("WorkerException: thread " + std::to_string(t));
    });
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(backend->posts().size(), 100u);
}

TEST_F(CrashAgent, AnUncaughtExceptionReachesTheReportsFileBeforeTheProcessEnds) {
  // In this style the child process runs the test binary again from its start, so SetUp runs there
  // too and clears the same root. The parent reads that root only after the child has died.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The block runs in the child alone, which swaps the recorder for the desktop backend that
  // writes to disk. An exception leaving a thread's function calls std::terminate, so join does
  // not return normally.
  EXPECT_DEATH(
      {
        QuiloAgent::UseBackend(std::make_shared<Tavi::DesktopCrashBackend>());
        StartLikeTheSdk();
        std::thread([] { throw std::out_of_range("stage index 99"); }).join();
      },
      "");
  std::ifstream reports(root / "crash" / "reports.jsonl");
  // A missing file makes the loop run zero times without an error, so this flag is what proves
  // that a post was found.
  bool posted = false;
  for (std::string line; std::getline(reports, line);) {
    eng::Json call;
    std::string error;
    ASSERT_TRUE(eng::ParseJson(line, call, error)) << error;
    if (call["call"] != "postException") continue;
    posted = true;
    EXPECT_EQ(call["name"], "std::out_of_range");
    EXPECT_EQ(call["reason"], "stage index 99");
    EXPECT_EQ(call["crashType"], 4);
    EXPECT_FALSE(call["stackTrace"].get<std::string>().empty());
  }
  EXPECT_TRUE(posted);
}

TEST(CrashReportText, UnhandledErrorsGiveTheirKindReasonAndFrames) {
  struct Case {
    const char* message;
    const char* type;
    const char* reason;
    const char* stack;
  };
  // The type loses its namespace, as in System.InvalidOperationException. The reason ends where
  // the first " at " or "stack traceback:" begins, and the frames go on lines of their own after
  // the stack passed in, "old". Without frames that stack stays as it was; without a second colon
  // both type and reason are empty.
  const Case cases[] = {
      {"Unhandled Exception: System.InvalidOperationException: bad state at A.B () [0x00000] in <filename "
       "unknown>:0 at C.D ()",
       "InvalidOperationException", "bad state", "old\nA.B ()  \nC.D ()"},
      {"Unhandled Exception: LuaScriptException: main.lua:3: oops stack traceback: [C]: in ? [string]: in main",
       "LuaScriptException", "main.lua:3: oops ", "old\n[C]: in ? \n[string]: in main"},
      {"Unhandled Exception: Plain: no frames", "Plain", "no frames", "old"},
      {"Unhandled Exception: nothing to split", "", "", "old"},
  };
  for (const Case& c : cases) {
    const Tavi::quilo::LoggedError read = Tavi::quilo::ReadLoggedError(LogSeverity::LogError, c.message, "old");
    EXPECT_EQ(read.type, c.type) << c.message;
    EXPECT_EQ(read.reason, c.reason) << c.message;
    EXPECT_EQ(read.stackTrace, c.stack) << c.message;
  }
  // The split falls on the second colon here, so the kind keeps the first one.
  const auto kind = Tavi::quilo::ReadLoggedError(LogSeverity::LogException, "a:b:Exception c", "");
  EXPECT_EQ(kind.type, "a:b");
  EXPECT_EQ(kind.reason, "Exception c");
}

}  // namespace
