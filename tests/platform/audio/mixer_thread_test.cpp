#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

#include "platform/audio/mixer.h"
#include "test_clips.h"

namespace eng {
namespace {

// The device thread renders as its clock allows while the main thread, frame by frame,
// schedules, changes and stops voices and drains onsets; the clock runs a block past each
// frame's first due sample, so renders and pushes race for the same samples. Whatever the
// interleaving, every start is reported once, on its sample unless it arrived after that sample
// had been rendered.
TEST(MixerThreadTest, RenderingWhileTheMainThreadSchedulesLosesAndMisplacesNothing) {
  Mixer mixer(48000, 0.02);
  const auto clip = audio_test::LevelClip("n", 0.05f, 2000);
  constexpr int kStarts = 600;
  constexpr int kStartsPerFrame = 8;
  std::atomic<bool> scheduling{true};
  std::atomic<std::int64_t> clock{0};
  std::thread device([&] {
    std::vector<float> block(256 * 2);
    while (scheduling.load()) {
      if (mixer.StreamPosition() < clock.load()) {
        mixer.Render(block.data(), 256);
      } else {
        std::this_thread::yield();
      }
    }
  });
  std::vector<Onset> onsets;
  for (int i = 0; i < kStarts; ++i) {
    const double stamp = i * 0.002;
    if (i % kStartsPerFrame == 0) {
      // A frame begins once the device has played the last one, as game time is tied to it.
      while (mixer.StreamPosition() < clock.load()) std::this_thread::yield();
      clock = mixer.SampleForGameTime(stamp) + 256;
    }
    const VoiceId id = mixer.NewVoiceId();
    mixer.Start({id, clip, 0.5f, i % 7 == 0, stamp});
    mixer.SetVolume(id, 0.8f, stamp + 0.001);
    if (i % 7 == 0) mixer.Stop(id, stamp + 0.01);
    if (i % 50 == 0) {
      auto taken = mixer.TakeOnsets();
      onsets.insert(onsets.end(), taken.begin(), taken.end());
    }
  }
  scheduling = false;
  device.join();
  // Whatever the device left behind is taken by the next render; play on until every stamp is due.
  std::vector<float> block(256 * 2);
  do {
    mixer.Render(block.data(), 256);
  } while (mixer.StreamPosition() <= mixer.SampleForGameTime(kStarts * 0.002));
  auto taken = mixer.TakeOnsets();
  onsets.insert(onsets.end(), taken.begin(), taken.end());

  ASSERT_EQ(onsets.size(), static_cast<std::size_t>(kStarts));
  for (std::size_t i = 0; i < onsets.size(); ++i) {
    EXPECT_EQ(onsets[i].scheduledSample, mixer.SampleForGameTime(onsets[i].stampTime));
    if (onsets[i].late) {
      EXPECT_GT(onsets[i].sample, onsets[i].scheduledSample) << i;
    } else {
      EXPECT_EQ(onsets[i].sample, onsets[i].scheduledSample) << i;
    }
  }
}

}  // namespace
}  // namespace eng
