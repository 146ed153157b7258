/*
 * Checks on which sample a stamped sound starts when the mixer renders a 48 kHz stream in blocks
 * of differing sizes. A start carries a game time; the mixer turns it into a stream sample through
 * its time anchor and latency, and rendering up to that sample makes the voice sound. The tests
 * compare that sample with the rendered audio and with the onsets the mixer reports afterwards. A
 * start whose sample has already been rendered begins with the next block and is flagged late.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/mixer.h"
#include "test_clips.h"

namespace eng {
namespace {

using audio_test::FirstSoundingFrame;
using audio_test::LevelClip;

// The expected sample is anchorSample + round((stamp - anchorTime) * 48000) + latency * 48000. For
// the anchored case that is 1000 + 12000 + 2400 = 15400.
struct OnsetCase {
  const char* name;
  double latency;
  double anchorTime;
  long long anchorSample;
  double stamp;
  long long expectedSample;
};

// Renders `frames` frames cycling through the block sizes, as an uneven device would.
std::vector<float> RenderInBlocks(Mixer& mixer, long long frames, const std::vector<int>& blocks) {
  std::vector<float> out(static_cast<std::size_t>(frames * mixer.Channels()));
  long long done = 0;
  for (std::size_t b = 0; done < frames; ++b) {
    // The last block is cut to what remains: 348 frames in blocks of 300 and 1500 render as 300
    // and then 48.
    const int block = static_cast<int>(std::min<long long>(blocks[b % blocks.size()], frames - done));
    // Progress is counted in frames while the buffer holds interleaved samples, hence the
    // multiplication by the channel count.
    mixer.Render(out.data() + done * mixer.Channels(), block);
    done += block;
  }
  return out;
}

TEST(MixerOnsetTest, EveryStampStartsAtItsSamplePlusOneLatencyWhateverTheBlocks) {
  const std::vector<OnsetCase> cases{
      {"frame start, 50 ms latency", 0.05, 0, 0, 0.0, 2400},
      {"second frame", 0.05, 0, 0, 1.0 / 60, 3200},
      {"inside a frame, rounds up", 0.05, 0, 0, 0.0123456, 2993},
      {"inside a frame, rounds down", 0.05, 0, 0, 0.5 + 100.4 / 48000, 26500},
      {"on a 256-frame boundary", 0.05, 0, 0, 160.0 / 48000, 2560},
      {"no latency", 0.0, 0, 0, 0.001, 48},
      {"anchored to the device stream", 0.05, 10.0, 1000, 10.25, 15400},
  };
  const std::vector<std::vector<int>> blockings{{256}, {1}, {7, 13, 255}, {300, 1500}};
  for (const auto& c : cases) {
    for (const auto& blocks : blockings) {
      SCOPED_TRACE(std::string(c.name) + ", first block " + std::to_string(blocks[0]));
      // A new mixer for each combination, so its stream starts at sample 0 and no earlier voice or
      // onset can interfere.
      Mixer mixer(48000, c.latency);
      mixer.SetTimeAnchor(c.anchorTime, c.anchorSample);
      EXPECT_EQ(mixer.SampleForGameTime(c.stamp), c.expectedSample);
      const VoiceId id = mixer.NewVoiceId();
      ASSERT_TRUE(mixer.Start({id, LevelClip("level", 0.5f), 1.0f, false, c.stamp}));

      // The extra 300 frames make sure the onset lies inside the rendered range.
      const auto out = RenderInBlocks(mixer, c.expectedSample + 300, blocks);
      EXPECT_EQ(FirstSoundingFrame(out, 2), c.expectedSample);
      EXPECT_EQ(out[c.expectedSample * 2 + 1], 0.5f) << "both channels carry the voice";
      const auto onsets = mixer.TakeOnsets();
      ASSERT_EQ(onsets.size(), 1u);
      EXPECT_EQ(onsets[0].voiceId, id);
      EXPECT_EQ(onsets[0].clipName, "level");
      EXPECT_EQ(onsets[0].stampTime, c.stamp);
      EXPECT_EQ(onsets[0].scheduledSample, c.expectedSample);
      EXPECT_EQ(onsets[0].sample, c.expectedSample);
      EXPECT_FALSE(onsets[0].late);
    }
  }
}

TEST(MixerOnsetTest, StartsQueuedBetweenRendersKeepTheirOwnSamples) {
  Mixer mixer(48000, 0.05);
  std::vector<long long> expected;
  // A frame loop: each frame stamps one sound mid-frame and the device pulls 256 frames at a time.
  for (int frame = 0; frame < 20; ++frame) {
    const double stamp = frame / 60.0 + 0.37 / 60.0;
    mixer.Start({mixer.NewVoiceId(), LevelClip("n", 0.1f, 100), 1.0f, false, stamp});
    // Taken from the mixer's own conversion, so this test checks that rendering keeps the promised
    // sample; the conversion itself is pinned by the table above.
    expected.push_back(mixer.SampleForGameTime(stamp));
    // A game frame is 800 samples, so frame 0 renders four blocks, up to 1024. Its sound is due at
    // 296 + 2400 = 2696, and the latency keeps later sounds ahead of the stream in the same way.
    while (mixer.StreamPosition() < (frame + 1) * 800) {
      std::vector<float> block(256 * 2);
      mixer.Render(block.data(), 256);
    }
  }
  // The last sound is due at 19 * 800 + 2696 = 17896, beyond the 16128 samples rendered by the
  // loop, so the stream must run on to reach it.
  std::vector<float> rest(4000 * 2);
  mixer.Render(rest.data(), 4000);
  const auto onsets = mixer.TakeOnsets();
  ASSERT_EQ(onsets.size(), expected.size());
  for (std::size_t i = 0; i < onsets.size(); ++i) {
    EXPECT_EQ(onsets[i].sample, expected[i]) << i;
    EXPECT_FALSE(onsets[i].late) << i;
  }
}

TEST(MixerOnsetTest, AStartWhoseSampleHasGoneOutPlaysAtOnceAndIsReportedLate) {
  Mixer mixer(48000, 0.05);
  std::vector<float> before(5000 * 2);
  mixer.Render(before.data(), 5000);
  mixer.Start({mixer.NewVoiceId(), LevelClip("late", 0.5f), 1.0f, false, 0.0});
  std::vector<float> out(256 * 2);
  mixer.Render(out.data(), 256);
  EXPECT_EQ(FirstSoundingFrame(out, 2), 0) << "starts on the first frame of the next render";
  const auto onsets = mixer.TakeOnsets();
  ASSERT_EQ(onsets.size(), 1u);
  EXPECT_TRUE(onsets[0].late);
  EXPECT_EQ(onsets[0].scheduledSample, 2400);
  // The report keeps both numbers: due at 2400, heard at 5000, the first sample not yet rendered
  // when the start was queued.
  EXPECT_EQ(onsets[0].sample, 5000);
}

}  // namespace
}  // namespace eng
