#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/mixer.h"
#include "platform/audio/sound_timing.h"
#include "platform/sdl/sdl_audio_device.h"
#include "platform/support/log_capture.h"

namespace eng {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kRate = SdlAudioDevice::kSampleRate;

// A device left paused pulls nothing, so its stream stays where it opened while game time runs
// on: exactly the drift a stalled frame or a paused game causes.
TEST(SdlAudioDevice, TiesGameTimeToTheStreamAndLeadsByItsBufferAndMomentsByAFrameMore) {
  Mixer mixer(kRate, 0);
  SdlAudioDevice device(mixer);
  ASSERT_TRUE(device.Open(10.0, kFrame)) << device.problem();
  const double buffer = static_cast<double>(device.BufferFrames()) / kRate;
  EXPECT_DOUBLE_EQ(mixer.LeadSeconds(), buffer + kHandOverAllowanceSeconds);
  EXPECT_DOUBLE_EQ(mixer.MomentLagSeconds(), kFrame);
  const auto lead = std::llround(mixer.LeadSeconds() * kRate);
  const std::int64_t stream = mixer.StreamPosition();
  EXPECT_EQ(mixer.SampleForGameTime(10.0), stream + lead);
  EXPECT_FALSE(device.KeepInStep(10.005, 0, kFrame)) << "a few milliseconds are the stream's own blocks";
  EXPECT_TRUE(device.KeepInStep(10.5, 0, kFrame));
  // A sound stamped now is due one lead after the stream's next sample.
  EXPECT_EQ(mixer.SampleForGameTime(10.5), stream + lead);
  EXPECT_FALSE(device.KeepInStep(10.5, 0.004, kFrame));
}

// The stream moves in whole buffers, so one frame's offset says little; the smallest over a
// window of frames is the true one, and only a lasting one moves the tie.
TEST(SdlAudioDevice, ASteadyDriftSlipsTheTieByTheSmallestOffsetOverAWindow) {
  Mixer mixer(kRate, 0);
  SdlAudioDevice device(mixer);
  ASSERT_TRUE(device.Open(0, kFrame)) << device.problem();
  const std::int64_t tied = mixer.SampleForGameTime(0);
  // The paused stream stands still while the frame's real time runs 3 to 5 ms into it. Buffers
  // only ever make the stream look further ahead, so it truly lags by the 5 ms.
  bool moved = false;
  for (int frame = 0; frame < 32; ++frame) moved = device.KeepInStep(0, 0.003 + 0.002 * (frame % 3) / 2, kFrame);
  EXPECT_TRUE(moved);
  EXPECT_EQ(mixer.SampleForGameTime(0), tied - std::llround(0.005 * kRate));
}

TEST(SdlAudioDevice, RefusesAMixerOfAnotherRateAndSaysWhy) {
  Mixer mixer(44100, 0);
  SdlAudioDevice device(mixer);
  test::ErrorCapture errors;
  EXPECT_FALSE(device.Open(0, kFrame));
  EXPECT_FALSE(device.isOpen());
  EXPECT_NE(device.problem().find("48 kHz"), std::string::npos) << device.problem();
  EXPECT_TRUE(errors.lines.empty()) << "the caller tells the player";
}

}  // namespace
}  // namespace eng
