#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <span>
#include <thread>
#include <unistd.h>
#include <vector>

#include "core/game_sounds.h"
#include "platform/audio/clip_bank.h"
#include "platform/audio/mixer.h"
#include "platform/audio/offline_render.h"
#include "platform/audio/pitch_estimate.h"
#include "platform/audio/synth.h"
#include "platform/sdl/sdl_audio_device.h"

namespace eng {
namespace {

constexpr int kRate = SdlAudioDevice::kSampleRate;

struct ScheduledNote {
  int midi;
  double stamp;  // game time; deliberately off the 256-frame grid
};

// The raw float stereo stream SDL's disk driver wrote.
std::vector<float> ReadFloats(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<float> samples(bytes.size() / sizeof(float));
  std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
  return samples;
}

// Each note starts out of silence here, so its first audible sample is its onset: the first
// sample above a hair of the full scale after at least 20 ms of quiet.
std::vector<std::int64_t> OnsetsAfterSilence(const std::vector<float>& mono) {
  constexpr float kAudible = 1e-4f;
  constexpr std::int64_t kQuiet = kRate / 50;
  std::vector<std::int64_t> onsets;
  std::int64_t quietRun = kQuiet;  // the stream begins in silence
  for (size_t i = 0; i < mono.size(); ++i) {
    if (std::fabs(mono[i]) < kAudible) {
      ++quietRun;
      continue;
    }
    if (quietRun >= kQuiet) onsets.push_back(static_cast<std::int64_t>(i));
    quietRun = 0;
  }
  return onsets;
}

TEST(AudioDisk, NotesSoundOnTimeAndInTuneThroughTheDevice) {
  auto file = std::filesystem::temp_directory_path() / ("rs_disk_audio_" + std::to_string(::getpid()) + ".raw");
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);

  ClipBank bank;
  game::QueueGameSounds(bank);
  const std::vector<ScheduledNote> notes = {{36, 0.1013}, {45, 0.6071}, {57, 1.1129}, {60, 1.6187},
                                            {64, 2.1245}, {69, 2.6303}, {72, 3.1361}};
  Mixer mixer(kRate, 0);
  SdlAudioDevice device(mixer);
  ASSERT_TRUE(device.Open(0, 1.0 / 60)) << device.problem();
  for (size_t i = 0; i < notes.size(); ++i) {
    auto clip = bank.Find(game::NoteName(notes[i].midi));
    ASSERT_TRUE(clip) << game::NoteName(notes[i].midi);
    VoiceId voice = mixer.NewVoiceId();
    ASSERT_TRUE(mixer.Start({voice, clip, 0.8f, false, notes[i].stamp}));
    // Each note is stopped shortly before the next, so onsets and pitches are measured clean.
    double next = i + 1 < notes.size() ? notes[i + 1].stamp : notes[i].stamp + 0.5;
    mixer.Stop(voice, next - 0.06);
  }
  const std::int64_t end = mixer.SampleForGameTime(notes.back().stamp + 0.45);
  device.Resume();
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (mixer.StreamPosition() < end && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  device.Close();
  ASSERT_GE(mixer.StreamPosition(), end) << "the device stopped pulling audio";

  std::vector<float> written = ReadFloats(file);
  std::filesystem::remove(file);
  // Whatever the driver wrote before the device was resumed is silence ahead of the stream.
  const std::int64_t lead = static_cast<std::int64_t>(written.size() / 2) - mixer.StreamPosition();
  ASSERT_GE(lead, 0);
  RenderedAudio stream;
  stream.sampleRate = kRate;
  stream.channels = 2;
  stream.interleaved.assign(written.begin() + lead * 2, written.end());

  std::vector<float> left = stream.Channel(0);
  std::vector<std::int64_t> heard = OnsetsAfterSilence(left);
  ASSERT_EQ(heard.size(), notes.size());
  for (size_t i = 0; i < notes.size(); ++i) {
    SCOPED_TRACE(game::NoteName(notes[i].midi));
    double due = (notes[i].stamp + mixer.LeadSeconds()) * kRate;
    EXPECT_LE(std::fabs(static_cast<double>(heard[i]) - due), kRate * 0.001) << heard[i] << " vs " << due;
    auto from = static_cast<size_t>(heard[i] + kRate / 50);
    double hz = EstimatePitchHz(std::span<const float>(left).subspan(from, kRate / 5), kRate);
    ASSERT_GT(hz, 0);
    EXPECT_LT(std::fabs(1200 * std::log2(hz / NoteFrequency(notes[i].midi))), 5.0) << hz << " Hz";
  }
  for (const Onset& onset : mixer.TakeOnsets()) EXPECT_FALSE(onset.late) << onset.clipName;
}

}  // namespace
}  // namespace eng
