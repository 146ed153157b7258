/*
 * Proves that a preference write is on disk by the time the call returns. Each round forks a child
 * that writes to the shared file, reports through a pipe and is killed; the parent then opens the
 * same file and checks the values of this round and all earlier ones.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "platform/storage/preferences.h"
#include "storage/temp_folder.h"

namespace eng {
namespace {

// The child writes, says so the moment the call returns, and waits to be killed without
// closing anything: only what the write itself committed can be found afterwards.
[[noreturn]] void WriteThenWaitForTheKill(const std::filesystem::path& file, int round, int toParent) {
  // The store is opened after the fork because an SQLite connection must not be carried into a
  // child process.
  Preferences prefs = Preferences::Open(file);
  prefs.SetInt("round" + std::to_string(round), round * 37 - 5);
  prefs.SetString("last", "第" + std::to_string(round) + "轮");
  char done = 'w';
  if (write(toParent, &done, 1) != 1) _exit(2);
  for (;;) pause();
}

TEST(PreferencesDurability, AWriteSurvivesSigkillRightAfterItReturns) {
  test::TempFolder folder;
  const auto file = folder.path() / "prefs.db";
  constexpr int kRounds = 6;
  for (int round = 1; round <= kRounds; ++round) {
    SCOPED_TRACE(round);
    int channel[2];
    ASSERT_EQ(pipe(channel), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(channel[0]);
      WriteThenWaitForTheKill(file, round, channel[1]);
    }
    // Without this close, a child that died early would leave the read below waiting forever,
    // since the parent itself would still hold the writing end.
    close(channel[1]);
    char signal = 0;
    ssize_t got = read(channel[0], &signal, 1);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(channel[0]);
    // Checked only after the kill, wait and close, so a failure leaves no child process behind.
    ASSERT_EQ(got, 1) << "the child never reported its write";
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    Preferences prefs = Preferences::Open(file);
    ASSERT_TRUE(prefs.IsOpen());
    for (int earlier = 1; earlier <= round; ++earlier) {
      EXPECT_EQ(prefs.GetInt("round" + std::to_string(earlier)), earlier * 37 - 5) << "round " << earlier;
    }
    EXPECT_EQ(prefs.GetString("last"), "第" + std::to_string(round) + "轮");
  }
}

}  // namespace
}  // namespace eng
