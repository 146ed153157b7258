#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// The 13 keys of one octave, C to the C above it ("Cb"); "s" stands for a sharp.
inline constexpr std::array<std::string_view, 13> kOctaveKeys = {"C",  "Cs", "D", "Ds", "E",  "F", "Fs",
                                                                 "G", "Gs", "A", "As", "B", "Cb"};

// The board's octave step runs from 0 to 2 (octaves 2 to 4); it starts at 1.
inline constexpr int kLowestOctaveStep = 0;
inline constexpr int kHighestOctaveStep = 2;

// The note name an octave key gives at an octave step ("C3", "A3#", "C4" for Cb at step 1);
// nothing for a step outside 0 to 2 or a key that is none of the 13.
std::optional<std::string> OctaveKeyNote(std::size_t key, int octaveStep);

// The name of the absolute key, and of the note bank's field, that picks a note: "A2#" -> "A2s".
std::string KeyNameOfNote(std::string_view note);

}  // namespace game
