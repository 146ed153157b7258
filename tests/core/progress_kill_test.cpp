/*
 * Checks that progress stored in a file outlives SIGKILL. The test starts its own binary again as
 * a child, which wins f1, sends one byte down a pipe and keeps saving. The parent waits for that
 * byte, sleeps up to 20 ms, kills the child and reads the file itself. Two environment variables
 * carry the file path and the pipe's descriptor number, and finding the first one is what makes
 * the same test body act as the child. Every round has its own file, so a win from one round
 * cannot pass for another's.
 */
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "core/progress_text.h"
#include "platform/storage/preferences.h"
#include "support/level_list.h"

extern char** environ;

namespace game {

namespace {

// Must equal the suite and test name of the TEST below: with no match the child runs nothing, and
// no byte arrives.
constexpr const char* kTestName = "ProgressUnderKill.AWinShownSurvivesAKillAtAnyMoment";
constexpr const char* kDbVariable = "RS_KILL_CHILD_DB";
constexpr const char* kPipeVariable = "RS_KILL_CHILD_PIPE";

// The child: a guest wins f1 with the store on the file, says so, then goes on saving (the
// guest copy is rewritten at every save) until it is killed.
[[noreturn]] void RunChild(const char* db, int pipeFd) {
  core_test::GameHarness game(db);
  core_test::AddClassicList(game);
  game.StartGame();
  core_test::ShowClassicList(game);
  game.manager().isvisitor = true;
  // The exit codes differ so that the printed wait status tells the failures apart: 2 shows as
  // 512, 4 as 1024.
  if (!core_test::WinFromList(game, "f1")) _exit(2);
  const char shown = 1;
  if (write(pipeFd, &shown, 1) != 1) _exit(4);
  for (int i = 0; i < 20000; ++i) {
    game.manager().setSceneIsWin("f1");
    game.run.StepFrames(1);
  }
  _exit(3);  // never killed
}

std::string SelfPath() {
  std::vector<char> path(4096);
  const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
  return length > 0 ? std::string(path.data(), static_cast<std::size_t>(length)) : std::string();
}

// Starts this test binary on this test alone as the child; returns its pid and the read end of
// the pipe on which it says the win is shown.
pid_t StartChild(const std::string& self, const std::filesystem::path& db, int& readFd) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  // The child needs only the write end, so that one alone stays open across execve.
  fcntl(fds[0], F_SETFD, FD_CLOEXEC);
  // Everything the child needs is made before the fork: after it only exec-safe calls run.
  std::vector<std::string> settings = {std::string(kDbVariable) + "=" + db.string(),
                                       std::string(kPipeVariable) + "=" + std::to_string(fds[1])};
  std::vector<char*> env;
  for (char** e = environ; *e; ++e) env.push_back(*e);
  for (std::string& s : settings) env.push_back(s.data());
  env.push_back(nullptr);
  std::string filter = std::string("--gtest_filter=") + kTestName;
  std::vector<char*> argv = {const_cast<char*>(self.c_str()), filter.data(), nullptr};
  const pid_t pid = fork();
  if (pid == 0) {
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDOUT_FILENO);
    dup2(quiet, STDERR_FILENO);
    execve(self.c_str(), argv.data(), env.data());
    _exit(127);
  }
  // While the parent held this end too, a child that died early would cause no hangup, and poll
  // would wait its full 20 s.
  close(fds[1]);
  readFd = fds[0];
  return pid;
}

bool WinShown(int readFd) {
  pollfd wait{readFd, POLLIN, 0};
  char byte = 0;
  // poll also returns 1 on a bare hangup, so the one-byte read decides.
  return poll(&wait, 1, 20000) == 1 && read(readFd, &byte, 1) == 1;
}

TEST(ProgressUnderKill, AWinShownSurvivesAKillAtAnyMoment) {
  // RunChild never returns, so everything below runs in the parent only.
  if (const char* db = std::getenv(kDbVariable)) RunChild(db, std::atoi(std::getenv(kPipeVariable)));
  const std::string self = SelfPath();
  ASSERT_FALSE(self.empty());
  const auto folder = std::filesystem::temp_directory_path() / ("rs_kill_" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  std::mt19937 random(20240607);
  std::uniform_int_distribution<int> delayMicroseconds(0, 20000);
  for (int round = 0; round < 50; ++round) {
    const auto db = folder / ("progress" + std::to_string(round) + ".sqlite");
    int readFd = -1;
    const pid_t child = StartChild(self, db, readFd);
    ASSERT_GT(child, 0);
    const bool shown = WinShown(readFd);
    if (shown) std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
    // Killing and reaping come before the assertions, so a failed round leaves no child behind,
    // and the writer is gone before the file is opened.
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(readFd);
    ASSERT_TRUE(shown) << "round " << round << ": the child showed no win (status " << status << ")";
    ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << ": the child ended on its own";

    const eng::Preferences prefs = eng::Preferences::Open(db);
    EXPECT_EQ(prefs.GetInt("f1WinStar"), 3) << "round " << round;
    EXPECT_EQ(prefs.GetString("w1isWin"), "true") << "round " << round;
    EXPECT_EQ(prefs.GetInt("AllOpenScene"), 2) << "round " << round;
    std::string error;
    const auto guestCopy = progress::ReadProgressText(prefs.GetString("VisitorData"), error);
    ASSERT_TRUE(guestCopy) << "round " << round << ": " << error;
    ASSERT_FALSE(guestCopy->openScene.empty()) << "round " << round;
    EXPECT_EQ(guestCopy->openScene[0].stars, 3) << "round " << round;
  }
  std::filesystem::remove_all(folder);
}

}  // namespace

}  // namespace game
