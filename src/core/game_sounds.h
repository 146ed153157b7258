#pragma once
#include <string>

namespace eng {
class ClipBank;
}

namespace game {

// The game's sound set, synthesised at start-up: no sample files are shipped.

// MIDI numbers of the note bank: C2 to C5 in semitones, 37 notes.
constexpr int kLowestNote = 36;
constexpr int kHighestNote = 72;

// The name level text uses for a note: "C2", "C2#", ..., "C5".
std::string NoteName(int midi);

// Queues every sound the game plays for synthesis on the bank's worker thread: the 37 note
// clips by note name, the music loops "MenuMusic", "MenuPad", "PlayMusic", "PlayPad" and the
// interface sounds "Select", "Enter", "Exit". Returns at once.
void QueueGameSounds(eng::ClipBank& bank);

}  // namespace game
