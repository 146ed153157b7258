#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <limits>
#include <stdexcept>
#include <thread>

#include "platform/audio/clip_bank.h"
#include "support/log_capture.h"
#include "test_clips.h"

namespace eng {
namespace {

using audio_test::LevelClip;

AudioClip Made(std::string name, int frames) {
  return AudioClip{std::move(name), kDefaultSampleRate, std::vector<float>(static_cast<std::size_t>(frames), 0.25f)};
}

TEST(ClipBankTest, FindsAddedClipsByNameAndRefusesDuplicatesAndUnusableClips) {
  test::ErrorCapture errors;
  ClipBank bank;
  EXPECT_TRUE(bank.Add(LevelClip("C2", 0.5f, 10)));
  EXPECT_TRUE(bank.Add(LevelClip("A3#", 0.5f, 20)));
  EXPECT_EQ(bank.Find("A3#")->samples.size(), 20u);
  EXPECT_EQ(bank.Find("A3"), nullptr);
  EXPECT_EQ(bank.Find("a3#"), nullptr) << "names are exact";

  const auto original = bank.Find("C2");
  struct Case {
    const char* why;
    ClipPtr clip;
  };
  const std::vector<Case> refused{
      {"taken name", LevelClip("C2", 0.1f, 5)},
      {"null", nullptr},
      {"no name", LevelClip("", 0.1f, 5)},
      {"no samples", MakeClip("D2", {})},
      {"not a number", MakeClip("E2", {0.1f, std::numeric_limits<float>::quiet_NaN()})},
      {"beyond full scale", MakeClip("F2", {0.1f, 1.5f})},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.why);
    errors.lines.clear();
    EXPECT_FALSE(bank.Add(c.clip));
    EXPECT_EQ(errors.lines.size(), 1u);
  }
  errors.lines.clear();
  EXPECT_FALSE(bank.AddPending("A3#", [] { return Made("x", 1); }));
  EXPECT_EQ(errors.lines.size(), 1u);
  EXPECT_EQ(bank.Find("C2"), original);
  EXPECT_EQ(bank.Names(), (std::vector<std::string>{"A3#", "C2"}));
}

TEST(ClipBankTest, FindOfAPendingClipWaitsForTheWholeClip) {
  ClipBank bank;
  bank.Add(LevelClip("ready", 0.5f, 10));
  std::promise<void> gate;
  auto opened = gate.get_future().share();
  bank.AddPending("slow", [opened] {
    opened.wait();
    return Made("maker's own name", 4800);
  });
  for (int i = 0; i < 36; ++i) bank.AddPending("n" + std::to_string(i), [i] { return Made("", i + 1); });
  bank.Prefetch("slow");

  // The worker is held inside the slow maker: everything is pending, ready clips stay reachable.
  EXPECT_EQ(bank.Names().size(), 38u);
  EXPECT_EQ(bank.Find("ready")->samples.size(), 10u);
  std::thread opener([&gate] { gate.set_value(); });
  const auto slow = bank.Find("slow");
  opener.join();
  ASSERT_NE(slow, nullptr);
  EXPECT_EQ(slow->name, "slow") << "the bank's name wins";
  EXPECT_EQ(slow->samples.size(), 4800u);

  bank.WaitAll();
  for (int i = 0; i < 36; ++i) {
    const auto clip = bank.Find("n" + std::to_string(i));
    ASSERT_NE(clip, nullptr) << i;
    EXPECT_EQ(clip->samples.size(), static_cast<std::size_t>(i + 1));
  }
}

TEST(ClipBankTest, AFailedMakerIsLoggedAndItsNameForgotten) {
  test::ErrorCapture errors;
  ClipBank bank;
  bank.AddPending("throws", []() -> AudioClip { throw std::runtime_error("out of tune"); });
  bank.AddPending("empty", [] { return Made("", 0); });
  bank.AddPending("good", [] { return Made("", 3); });
  EXPECT_EQ(bank.Find("throws"), nullptr);
  EXPECT_EQ(bank.Find("empty"), nullptr);
  bank.WaitAll();
  EXPECT_EQ(errors.lines.size(), 2u);
  EXPECT_EQ(bank.Names(), (std::vector<std::string>{"good"}));
  EXPECT_TRUE(bank.Add(LevelClip("throws", 0.5f, 1))) << "the name is free again";
}

// A stage waits for its own notes, not for every sound of the game: nothing is made before it
// is asked for, and a caller that must wait makes its clip itself instead of queueing behind
// the worker.
TEST(ClipBankTest, OnlyAskedForClipsAreMadeAndAFindWaitsForItsOwnClipOnly) {
  ClipBank bank;
  std::promise<void> gate;
  std::atomic<int> made = 0;
  bank.AddPending("busy", [&made, opened = gate.get_future().share()] {
    opened.wait();
    ++made;
    return Made("", 10);
  });
  bank.AddPending("mine", [&made] {
    ++made;
    return Made("", 20);
  });
  bank.AddPending("never asked", [&made] {
    ++made;
    return Made("", 30);
  });
  bank.Prefetch("busy");
  bool pending = false;
  EXPECT_EQ(bank.FindIfReady("mine", &pending), nullptr);
  EXPECT_TRUE(pending);
  const auto mine = bank.Find("mine");
  ASSERT_NE(mine, nullptr) << "made while the worker is still held by another clip";
  EXPECT_EQ(mine->samples.size(), 20u);
  EXPECT_EQ(made, 1);
  gate.set_value();
  EXPECT_EQ(bank.Find("busy")->samples.size(), 10u);
  EXPECT_EQ(made, 2) << "a clip nobody asked for is never made";
  EXPECT_EQ(bank.Names().size(), 3u);
}

// Lets its owner know when the maker holding it is dropped unrun.
class DropSignal {
 public:
  explicit DropSignal(std::promise<void>& dropped) : dropped_(dropped) {}
  ~DropSignal() { dropped_.set_value(); }
  DropSignal(const DropSignal&) = delete;
  DropSignal& operator=(const DropSignal&) = delete;

 private:
  std::promise<void>& dropped_;
};

TEST(ClipBankTest, ABankDestroyedWithWorkQueuedDropsTheQueueAndWaitsForTheClipBeingMade) {
  std::promise<void> entered, gate, dropped;
  std::atomic<bool> firstFinished = false;
  std::atomic<int> queuedMade = 0;
  auto bank = std::make_unique<ClipBank>();
  bank->AddPending("first", [&, opened = gate.get_future().share()] {
    entered.set_value();
    opened.wait();
    firstFinished = true;
    return Made("", 4800);
  });
  // The signal lives in the second maker only: it fires when the queue is cleared.
  bank->AddPending("second", [&, signal = std::make_shared<DropSignal>(dropped)] {
    ++queuedMade;
    return Made("", 1);
  });
  for (int i = 0; i < 48; ++i) bank->AddPending("n" + std::to_string(i), [&] {
    ++queuedMade;
    return Made("", 1);
  });
  bank->Prefetch("first");
  bank->Prefetch("second");
  for (int i = 0; i < 48; ++i) bank->Prefetch("n" + std::to_string(i));
  entered.get_future().wait();
  // The first maker may finish only once the destructor has cleared the queue (or, should it
  // never clear it, after a while, so the test fails instead of hanging).
  std::thread opener([&] {
    dropped.get_future().wait_for(std::chrono::seconds(10));
    gate.set_value();
  });
  bank.reset();
  opener.join();
  EXPECT_TRUE(firstFinished) << "the destructor returned while a clip was being made";
  EXPECT_EQ(queuedMade, 0) << "clips queued behind it were made after all";
}

}  // namespace
}  // namespace eng
