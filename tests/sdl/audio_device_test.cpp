#include <gtest/gtest.h>

#include "platform/audio/mixer.h"
#include "platform/sdl/sdl_audio_device.h"
#include "platform/support/log_capture.h"

namespace eng {
namespace {

constexpr double kLatency = 0.05;

// A device left paused pulls nothing, so its stream stays where it opened while game time runs
// on: exactly the drift a stalled frame or a paused game causes.
TEST(SdlAudioDevice, ReTiesGameTimeToTheStreamOnlyWhenTheyDrift) {
  Mixer mixer(SdlAudioDevice::kSampleRate, kLatency);
  SdlAudioDevice device(mixer);
  ASSERT_TRUE(device.Open(10.0));
  const std::int64_t stream = mixer.StreamPosition();
  EXPECT_EQ(mixer.SampleForGameTime(10.0), stream + static_cast<std::int64_t>(kLatency * SdlAudioDevice::kSampleRate));
  EXPECT_FALSE(device.KeepInStep(10.02));
  EXPECT_TRUE(device.KeepInStep(10.5));
  // A sound stamped now is due one latency after the stream's next sample.
  EXPECT_EQ(mixer.SampleForGameTime(10.5), stream + static_cast<std::int64_t>(kLatency * SdlAudioDevice::kSampleRate));
  EXPECT_FALSE(device.KeepInStep(10.51));
}

TEST(SdlAudioDevice, RefusesAMixerOfAnotherRate) {
  Mixer mixer(44100, kLatency);
  SdlAudioDevice device(mixer);
  test::ErrorCapture errors;
  EXPECT_FALSE(device.Open(0));
  EXPECT_FALSE(device.isOpen());
  EXPECT_EQ(errors.lines.size(), 1u);
}

}  // namespace
}  // namespace eng
