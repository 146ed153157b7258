#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class ClipBank;
}

namespace game {

// The game's sound set, synthesised by the game itself: no sample files are shipped.

// MIDI numbers of the note bank: C2 to C5 in semitones, 37 notes.
constexpr int kLowestNote = 36;
constexpr int kHighestNote = 72;
// The largest sample of a note clip. With the music under it, the loudest passage of every
// shipped melody (its notes ringing into each other) stays under the mixer's soft knee.
constexpr float kNotePeak = 0.24f;

// The name level text uses for a note: "C2", "C2#", ..., "C5".
std::string NoteName(int midi);
// The MIDI number of a note name of the bank, written exactly; nothing for any other text.
std::optional<int> NoteMidi(std::string_view name);

// Registers every sound the game plays and returns at once: the 37 note clips by note name and
// the interface sounds "Select", "Enter", "Exit", each made the first time it is asked for, and
// the music layers "MenuMusic", "MenuPad", "PlayMusic", "PlayPad", pads in the menu's key
// (C, D, E, G, A), synthesised as they play.
void QueueGameSounds(eng::ClipBank& bank);

// The pitch classes (0 = C) a pad may hold under a melody: the melody's own, leaving out every
// one that sits a semitone from one of its notes, the most used first. Empty when none is left.
std::vector<int> PadPitchClasses(const std::vector<int>& melodyMidi);

// The two play layers for a melody, music over pad, built from PadPitchClasses and registered in
// the bank under names of their own (once per set of tones). Empty names when no tone is left.
struct MusicLayers {
  std::string music;
  std::string pad;
};
MusicLayers PlayLayersFor(eng::ClipBank& bank, const std::vector<int>& melodyMidi);

}  // namespace game
