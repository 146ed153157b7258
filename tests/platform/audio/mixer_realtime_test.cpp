#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "platform/audio/mixer.h"
#include "support/log_capture.h"
#include "test_clips.h"

// Every allocation and release of the process passes here; those made while a thread is
// watching itself are counted, so a test sees exactly what the audio path does.
namespace {
thread_local bool watching = false;
std::atomic<int> watchedAllocations{0};
std::atomic<int> watchedReleases{0};

void* Allocate(std::size_t size) noexcept {
  if (watching) ++watchedAllocations;
  return std::malloc(size ? size : 1);
}
void* AllocateOrThrow(std::size_t size) {
  if (void* p = Allocate(size)) return p;
  throw std::bad_alloc();
}
void Release(void* p) {
  if (p && watching) ++watchedReleases;
  std::free(p);
}
}  // namespace

// Every plain form, so that a block taken by one of them is never given back by another's.
void* operator new(std::size_t size) { return AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t) noexcept { Release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Release(p); }

namespace eng {
namespace {

using audio_test::LevelClip;

class Watch {
 public:
  Watch() { watching = true; }
  ~Watch() { watching = false; }
  Watch(const Watch&) = delete;
  Watch& operator=(const Watch&) = delete;
};

PadRecipe BusyPad() {
  PadRecipe pad;
  pad.tones = {40, 47, 52, 56};
  pad.bells = {76, 79, 83};
  pad.cycleSeconds = 2;
  pad.releaseSeconds = 0.05;
  return pad;
}

// The callback's work at its worst: every voice slot and pad busy, starts with no slot left,
// late starts, restarts, stops, volume glides, onsets nobody takes. It allocates nothing and
// lets go of no clip (the last reference to a clip is always dropped on the main thread).
TEST(MixerRealtimeTest, RenderingNeverAllocatesOrFreesWhateverTheLoad) {
  test::LogLines log;  // the starts with no voice left are reported
  Mixer mixer(48000, 0.01);
  std::vector<ClipPtr> clips;
  std::vector<float> block(256 * 2);
  for (int round = 0; round < 4; ++round) {
    // Clips referenced by the mixer only: the audio thread holds the last reference to each.
    // More at one moment than there are voices.
    for (int i = 0; i < 300; ++i) {
      const VoiceId id = mixer.NewVoiceId();
      const double stamp = i < 270 ? 0.05 : 0.001 * i;
      mixer.Start({id, LevelClip("n", 0.01f, 300 + 50 * (i % 7)), 0.5f, i % 5 == 0, stamp});
      if (i % 3 == 0) mixer.SetVolume(id, 0.2f, stamp + 0.002);
      if (i % 5 == 0) mixer.Stop(id, stamp + 0.004);
    }
    for (int i = 0; i < 10; ++i) mixer.Start({mixer.NewVoiceId(), MakePadClip("pad", BusyPad()), 0.5f, true, 0.001 * i});
    const int allocationsBefore = watchedAllocations;
    const int releasesBefore = watchedReleases;
    {
      Watch watch;
      for (int b = 0; b < 10; ++b) mixer.Render(block.data(), 256);
    }
    // Sounds whose samples have gone out already.
    for (int i = 0; i < 20; ++i) mixer.Start({mixer.NewVoiceId(), LevelClip("late", 0.01f, 500), 0.5f, false, 0});
    {
      Watch watch;
      for (int b = 0; b < 190; ++b) mixer.Render(block.data(), 256);
    }
    EXPECT_EQ(watchedAllocations - allocationsBefore, 0) << "round " << round;
    EXPECT_EQ(watchedReleases - releasesBefore, 0) << "round " << round;
    mixer.SetTimeAnchor(0, mixer.StreamPosition());
    mixer.Collect();
  }
  EXPECT_GT(mixer.LateStarts(), 0) << "the load included late starts";
}

// The device stopped pulling (or fell far behind): the game goes on, the newest sounds are
// dropped with one warning, and a summary once the ring takes sounds again.
TEST(MixerRealtimeTest, AFullCommandRingDropsTheNewestAndSaysSoOnTheMainThread) {
  Mixer mixer(48000, 0, 1);
  test::LogLines log;
  auto& warnings = log.warnings;
  const auto clip = LevelClip("n", 0.01f, 10);
  int accepted = 0;
  for (int i = 0; i < static_cast<int>(Mixer::kCommandCapacity) + 40; ++i)
    accepted += mixer.Start({mixer.NewVoiceId(), clip, 1, false, i / 48000.0}) ? 1 : 0;
  EXPECT_EQ(accepted, static_cast<int>(Mixer::kCommandCapacity));
  ASSERT_EQ(warnings.size(), 1u) << "one line, however many are dropped";
  std::vector<float> out(4096);
  mixer.Render(out.data(), static_cast<int>(out.size()));
  EXPECT_TRUE(mixer.Start({mixer.NewVoiceId(), clip, 1, false, 0.5}));
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_NE(warnings[1].find("40 sound commands were dropped"), std::string::npos) << warnings[1];
  const auto onsets = mixer.TakeOnsets();
  ASSERT_EQ(onsets.size(), Mixer::kCommandCapacity) << "the oldest were kept, the newest dropped";
  EXPECT_EQ(onsets.back().sample, static_cast<std::int64_t>(Mixer::kCommandCapacity) - 1);
}

}  // namespace
}  // namespace eng
