#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>

#include "platform/log.h"
#include "platform/services.h"
#include "platform/url_opener.h"
#include "support/log_capture.h"

namespace eng {
namespace {

struct UrlCase {
  const char* url;
  bool openable;
};

TEST(OpenUrl, OnlyPlainWebLinksAreOpenable) {
  const UrlCase cases[] = {
      {"https://example.org", true},
      {"http://example.org/works?id=7&lang=ja#top", true},
      {"HTTPS://Example.org:8443/a%20b", true},
      {"https://example.org/?q=$(touch%20x);`id`", true},  // only ever an argument, never a command
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://example.org", false},
      {"https://", false},
      {"https://user:pass@example.org", false},
      {"https://example.org@evil.example", false},
      {"https://-flag.example", false},
      {"https://example.org:port", false},
      {"https://exa mple.org", false},
      {"https://example.org/\nnext", false},
      {"https://例え.jp", false},
      {"--help", false},
      {"", false},
  };
  for (const UrlCase& c : cases) EXPECT_EQ(IsOpenableUrl(c.url), c.openable) << c.url;
  EXPECT_FALSE(IsOpenableUrl("https://example.org/" + std::string(3000, 'a'))) << "too long";
}

class OpenUrlTest : public ::testing::Test {
 protected:
  void SetUp() override { InstallServices(MakeHeadlessServices()); }
  void TearDown() override { InstallServices(nullptr); }
};

TEST_F(OpenUrlTest, HeadlessRunsRecordLinksAndRefuseOthersWithOneLine) {
  test::LogLines log;
  EXPECT_TRUE(OpenUrl("https://example.org/credits"));
  EXPECT_FALSE(OpenUrl("file:///etc/passwd"));
  EXPECT_TRUE(OpenUrl("http://example.org/store"));
  EXPECT_EQ(RecordedUrls(), (std::vector<std::string>{"https://example.org/credits", "http://example.org/store"}));
  EXPECT_EQ(log.errors.size(), 1u);
}

// Collects error lines from any thread: the opener's exit is reported by its watcher.
class ThreadSafeErrors {
 public:
  ThreadSafeErrors() {
    id_ = AddLogListener([this](LogLevel level, std::string_view text) {
      if (level != LogLevel::Error) return;
      std::lock_guard lock(mutex_);
      lines_.emplace_back(text);
    });
  }
  ~ThreadSafeErrors() { RemoveLogListener(id_); }
  std::vector<std::string> Lines() {
    std::lock_guard lock(mutex_);
    return lines_;
  }
  // The opener runs as its own process, so this waits on the wall clock, briefly.
  bool WaitFor(size_t count) {
    for (int i = 0; i < 200 && Lines().size() < count; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return Lines().size() >= count;
  }

 private:
  std::mutex mutex_;
  std::vector<std::string> lines_;
  int id_;
};

TEST(SystemUrlOpener, HandsTheUrlOverAsOneArgumentWithoutAShell) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::path(::testing::TempDir()) / ("url_opener_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const fs::path opener = folder / "opener", written = folder / "argument";
  std::ofstream(opener) << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << written.string() << "'\n";
  fs::permissions(opener, fs::perms::owner_all);
  const std::string url = "https://example.org/?q=$(touch%20pwned);`id`&x=1";
  ThreadSafeErrors errors;
  ASSERT_TRUE(SystemUrlOpener(opener.string()).Open(url));
  for (int i = 0; i < 200 && !fs::exists(written); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  std::ifstream in(written);
  std::string seen((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(seen, "1|" + url);
  EXPECT_FALSE(fs::exists(fs::current_path() / "pwned"));
  EXPECT_TRUE(errors.Lines().empty());
  fs::remove_all(folder);
}

TEST(SystemUrlOpener, AMissingOrFailingOpenerIsOneLogLine) {
  SetLogEcho(false);
  {
    ThreadSafeErrors errors;
    EXPECT_FALSE(SystemUrlOpener("/nonexistent/opener").Open("https://example.org"));
    EXPECT_EQ(errors.Lines().size(), 1u);
  }
  {
    ThreadSafeErrors errors;
    EXPECT_TRUE(SystemUrlOpener("false").Open("https://example.org")) << "it started";
    ASSERT_TRUE(errors.WaitFor(1));
    EXPECT_NE(errors.Lines()[0].find("exit 1"), std::string::npos) << errors.Lines()[0];
  }
  SetLogEcho(true);
}

}  // namespace
}  // namespace eng
