#include "core/game_sounds.h"

#include <array>

#include "platform/audio/clip_bank.h"
#include "platform/audio/synth.h"

namespace game {

namespace {

constexpr double kNoteSeconds = 2.5;
constexpr double kLoopSeconds = 24;

eng::ClipBank::ClipMaker Samples(std::vector<float> (*make)(int)) {
  return [make] { return eng::AudioClip{"", eng::kDefaultSampleRate, make(eng::kDefaultSampleRate)}; };
}

eng::ClipBank::ClipMaker Loop(eng::AmbientLoopParams params) {
  return [params] {
    return eng::AudioClip{"", eng::kDefaultSampleRate, eng::SynthesizeAmbientLoop(params, kLoopSeconds)};
  };
}

}  // namespace

std::string NoteName(int midi) {
  static constexpr std::array<const char*, 12> kNames = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
  std::string name = kNames[static_cast<size_t>(midi % 12)];
  // The octave digit sits before the sharp: "C2#".
  std::string octave = std::to_string(midi / 12 - 1);
  return name.size() == 2 ? name.substr(0, 1) + octave + "#" : name + octave;
}

void QueueGameSounds(eng::ClipBank& bank) {
  // Notes first: a stage needs them before anything else.
  for (int midi = kLowestNote; midi <= kHighestNote; ++midi) {
    bank.AddPending(NoteName(midi), [midi] {
      return eng::AudioClip{"", eng::kDefaultSampleRate, eng::SynthesizeKalimba(eng::NoteFrequency(midi), kNoteSeconds)};
    });
  }
  bank.AddPending("Select", Samples(&eng::SynthesizeClick));
  bank.AddPending("Enter", Samples(&eng::SynthesizeSoftChime));
  bank.AddPending("Exit", Samples(&eng::SynthesizeWhoosh));
  // Menu and play each have a slow pad under a layer with sparse tine notes, a fifth apart.
  bank.AddPending("MenuMusic", Loop({.seed = 11, .rootMidi = 57, .bellsPerLoop = 6, .peak = 0.35f}));
  bank.AddPending("MenuPad", Loop({.seed = 12, .rootMidi = 45, .bellsPerLoop = 0, .peak = 0.4f}));
  bank.AddPending("PlayMusic", Loop({.seed = 21, .rootMidi = 52, .bellsPerLoop = 4, .peak = 0.3f}));
  bank.AddPending("PlayPad", Loop({.seed = 22, .rootMidi = 40, .bellsPerLoop = 0, .peak = 0.35f}));
}

}  // namespace game
