#include <benchmark/benchmark.h>

#include <vector>

#include "core/game_sounds.h"
#include "platform/audio/clip_bank.h"
#include "platform/audio/mixer.h"

namespace {

// The audio callback's work for one 256-frame buffer (5.3 ms of sound) during play: both music
// layers of the stage and the menu's (faded out, so skipped), and `notes` tines kept ringing.
// The stage frame benchmark shows the same work for each 60 Hz frame of a stage (800 samples,
// the ripples' notes included) as `mix_us`.
void BM_MixerBufferDuringPlay(benchmark::State& state) {
  eng::ClipBank bank;
  game::QueueGameSounds(bank);
  const auto layers = game::PlayLayersFor(bank, {60, 62, 64, 67, 69});
  eng::Mixer mixer(eng::kDefaultSampleRate, 0);
  for (const char* menu : {"MenuMusic", "MenuPad"}) mixer.Start({mixer.NewVoiceId(), bank.Find(menu), 0.0f, true, 0});
  for (const std::string& play : {layers.music, layers.pad}) mixer.Start({mixer.NewVoiceId(), bank.Find(play), 0.4f, true, 0});
  const auto notes = static_cast<int>(state.range(0));
  const char* names[] = {"C4", "D4", "E4", "G4", "A4"};
  for (int i = 0; i < notes; ++i) mixer.Start({mixer.NewVoiceId(), bank.Find(names[i % 5]), 0.9f, true, 0.01 * i});
  std::vector<float> block(256 * 2);
  // Past the pads' attack, the notes all sounding.
  for (int i = 0; i < 50; ++i) mixer.Render(block.data(), 256);
  for (auto _ : state) {
    mixer.Render(block.data(), 256);
    benchmark::DoNotOptimize(block.data());
  }
  state.SetLabel("a buffer lasts 5333 us");
}
BENCHMARK(BM_MixerBufferDuringPlay)->Arg(0)->Arg(10)->Arg(40);

}  // namespace
