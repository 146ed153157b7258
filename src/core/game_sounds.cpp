#include "core/game_sounds.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "platform/audio/clip_bank.h"
#include "platform/audio/synth.h"

namespace game {

namespace {

constexpr std::array<const char*, 12> kPitchNames = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};

// The layers sit well under the notes; their peaks are what the mix leaves them.
constexpr float kMusicPeak = 0.1f;
constexpr float kPadPeak = 0.12f;
// Where a pad's lowest tone lies: E2 up to D#3.
constexpr int kPadFloor = 40;

// The menu's key: a pentatonic set with no semitone in it, which also holds the chime's C and G.
const std::vector<int> kMenuPitchClasses = {0, 7, 2, 4, 9};

eng::ClipBank::ClipMaker Samples(std::vector<float> (*make)(int)) {
  return [make] { return eng::AudioClip{"", eng::kDefaultSampleRate, make(eng::kDefaultSampleRate), nullptr}; };
}

int Wrap(int semitones) { return ((semitones % 12) + 12) % 12; }

// The pitch classes stacked from the first one upwards, no two a second apart.
std::vector<int> Voicing(const std::vector<int>& classes, int floor, std::size_t count) {
  std::vector<int> tones;
  const int root = floor + Wrap(classes.front() - floor);
  for (int pc : classes) {
    if (tones.size() == count) break;
    int midi = root + Wrap(pc - classes.front());
    while (std::any_of(tones.begin(), tones.end(), [midi](int t) { return std::abs(t - midi) < 3; })) midi += 12;
    tones.push_back(midi);
  }
  std::sort(tones.begin(), tones.end());
  return tones;
}

// Tine strikes two octaves over the pad, walking its classes and turning back at the top.
std::vector<int> Bells(const std::vector<int>& classes, int floor, std::size_t count) {
  std::vector<int> line = Voicing(classes, floor, classes.size());
  std::vector<int> bells;
  for (std::size_t k = 0; k < count; ++k) {
    const std::size_t span = line.size() > 1 ? 2 * line.size() - 2 : 1;
    const std::size_t step = k % span;
    bells.push_back(line[step < line.size() ? step : span - step]);
  }
  return bells;
}

eng::PadRecipe PadOf(const std::vector<int>& classes, std::uint32_t seed) {
  eng::PadRecipe recipe;
  recipe.tones = Voicing(classes, kPadFloor, 4);
  recipe.seed = seed;
  recipe.peak = kPadPeak;
  return recipe;
}

eng::PadRecipe MusicOf(const std::vector<int>& classes, std::uint32_t seed, std::size_t bells) {
  eng::PadRecipe recipe;
  recipe.tones = Voicing(classes, kPadFloor + 12, 2);
  recipe.bells = Bells(classes, kPadFloor + 36, bells);
  recipe.seed = seed;
  recipe.peak = kMusicPeak;
  return recipe;
}

std::string ClassNames(const std::vector<int>& classes) {
  std::string names;
  for (int pc : classes) names += (names.empty() ? "" : "-") + std::string(kPitchNames[static_cast<std::size_t>(pc)]);
  return names;
}

void AddOnce(eng::ClipBank& bank, const std::string& name, eng::PadRecipe recipe) {
  if (!bank.FindIfReady(name)) bank.Add(eng::MakePadClip(name, std::move(recipe)));
}

}  // namespace

std::string NoteName(int midi) {
  std::string name = kPitchNames[static_cast<std::size_t>(midi % 12)];
  // The octave digit sits before the sharp: "C2#".
  std::string octave = std::to_string(midi / 12 - 1);
  return name.size() == 2 ? name.substr(0, 1) + octave + "#" : name + octave;
}

std::optional<int> NoteMidi(std::string_view name) {
  for (int midi = kLowestNote; midi <= kHighestNote; ++midi)
    if (NoteName(midi) == name) return midi;
  return std::nullopt;
}

void QueueGameSounds(eng::ClipBank& bank) {
  for (int midi = kLowestNote; midi <= kHighestNote; ++midi) {
    bank.AddPending(NoteName(midi), [midi] {
      // Each note rings out to silence; a melody's last note is never cut.
      return eng::AudioClip{"", eng::kDefaultSampleRate,
                            eng::SynthesizeRingingKalimba(eng::NoteFrequency(midi), eng::kDefaultSampleRate, kNotePeak)};
    });
  }
  bank.AddPending("Select", Samples(&eng::SynthesizeClick));
  bank.AddPending("Enter", Samples(&eng::SynthesizeSoftChime));
  bank.AddPending("Exit", Samples(&eng::SynthesizeWhoosh));
  AddOnce(bank, "MenuMusic", MusicOf(kMenuPitchClasses, 11, 6));
  AddOnce(bank, "MenuPad", PadOf(kMenuPitchClasses, 12));
  // Until a stage names its own key, play follows the menu's.
  AddOnce(bank, "PlayMusic", MusicOf(kMenuPitchClasses, 21, 4));
  AddOnce(bank, "PlayPad", PadOf(kMenuPitchClasses, 22));
}

std::vector<int> PadPitchClasses(const std::vector<int>& melodyMidi) {
  std::array<int, 12> uses{};
  for (int midi : melodyMidi) ++uses[static_cast<std::size_t>(Wrap(midi))];
  std::vector<int> classes;
  for (int pc = 0; pc < 12; ++pc) {
    const bool clashes = uses[static_cast<std::size_t>(Wrap(pc - 1))] > 0 || uses[static_cast<std::size_t>(Wrap(pc + 1))] > 0;
    if (uses[static_cast<std::size_t>(pc)] > 0 && !clashes) classes.push_back(pc);
  }
  std::stable_sort(classes.begin(), classes.end(),
                   [&uses](int a, int b) { return uses[static_cast<std::size_t>(a)] > uses[static_cast<std::size_t>(b)]; });
  return classes;
}

MusicLayers PlayLayersFor(eng::ClipBank& bank, const std::vector<int>& melodyMidi) {
  const std::vector<int> classes = PadPitchClasses(melodyMidi);
  if (classes.empty()) return {};
  const std::string key = ClassNames(classes);
  MusicLayers layers{"PlayMusic " + key, "PlayPad " + key};
  AddOnce(bank, layers.music, MusicOf(classes, 21, 4));
  AddOnce(bank, layers.pad, PadOf(classes, 22));
  return layers;
}

}  // namespace game
