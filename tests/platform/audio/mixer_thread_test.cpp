#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/audio/mixer.h"
#include "test_clips.h"

namespace eng {
namespace {

// The device thread renders flat out while the main thread schedules, changes and stops voices
// and drains onsets. Whatever the interleaving, every start is reported once, on its sample
// unless it arrived after that sample had been rendered.
TEST(MixerThreadTest, RenderingWhileTheMainThreadSchedulesLosesAndMisplacesNothing) {
  Mixer mixer(48000, 0.02);
  const auto clip = audio_test::LevelClip("n", 0.05f, 2000);
  constexpr int kStarts = 600;
  std::atomic<bool> scheduling{true};
  std::thread device([&] {
    std::vector<float> block(256 * 2);
    while (scheduling.load()) mixer.Render(block.data(), 256);
  });
  std::vector<Onset> onsets;
  for (int i = 0; i < kStarts; ++i) {
    const double stamp = i * 0.002;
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
