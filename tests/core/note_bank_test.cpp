/*
 * Checks the bank of note clips: which names it holds, whether a clip sounds the pitch its name
 * says, and how a note name finds its clip. Names and pitches are read from the clips the harness
 * loads; the lookup needs a started game, because AllNodeAudio is created on the manager's first
 * frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <span>

#include "core/all_node_audio.h"
#include "core/game_sounds.h"
#include "core/note_names.h"
#include "platform/audio/clip_bank.h"
#include "platform/audio/pitch_estimate.h"
#include "platform/audio/synth.h"
#include "platform/sound/sound_system.h"
#include "support/stage_fixture.h"

namespace game {

namespace {

// The two sets must be equal, so a surplus clip fails the test just as a missing one does.
TEST(GameSounds, TheSoundSetHoldsEveryNoteOfTheBankAndTheMusic) {
  core_test::GameHarness game;
  std::set<std::string> expected(NoteNames().begin(), NoteNames().end());
  for (const char* name : {"MenuMusic", "MenuPad", "PlayMusic", "PlayPad", "Select", "Enter", "Exit"}) expected.insert(name);
  const auto names = eng::Clips().Names();
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), expected);
}

TEST(GameSounds, EachNoteClipSoundsItsNote) {
  core_test::GameHarness game;
  const struct {
    const char* name;
    int midi;
  } notes[] = {{"C2", 36}, {"A3#", 58}, {"E4", 64}, {"G4#", 68}, {"C5", 72}};
  for (const auto& note : notes) {
    EXPECT_EQ(NoteName(note.midi), note.name);
    eng::ClipPtr clip = eng::Clips().Find(note.name);
    ASSERT_TRUE(clip) << note.name;
    // Skips the first twentieth of a second, where a note begins, and measures the next fifth. At
    // 44100 samples a second that is 8820 samples from sample 2205 on.
    const auto from = static_cast<std::size_t>(clip->sampleRate / 20);
    const std::vector<float> samples = clip->samples.ToFloats();
    const auto window = std::span<const float>(samples).subspan(from, static_cast<std::size_t>(clip->sampleRate / 5));
    const double hz = eng::EstimatePitchHz(window, clip->sampleRate);
    // The error is in cents, hundredths of a semitone, so the same limit suits low and high notes.
    // Five cents at 440 Hz are about 1.3 Hz.
    EXPECT_LT(std::fabs(1200 * std::log2(hz / eng::NoteFrequency(note.midi))), 5.0) << note.name << ": " << hz << " Hz";
  }
}

TEST(NoteBank, ANoteNameSelectsItsClipWrittenExactly) {
  core_test::GameHarness game;
  game.StartGame();
  AllNodeAudio* bank = AllNodeAudio::Instance();
  ASSERT_NE(bank, nullptr) << "made on the manager's first frame";
  EXPECT_EQ(bank->ClipForNote("A3#"), bank->A3s);
  EXPECT_EQ(bank->A3s.name, "A3#");
  EXPECT_EQ(bank->ClipForNote("C2#"), bank->C2s);
  // Lower case, a trailing space, a flat, an empty name and an unknown letter each give an empty
  // clip; nothing is trimmed or converted.
  for (const char* other : {"a3", "A3 ", "Bb3", "", "H2"}) EXPECT_TRUE(bank->ClipForNote(other).empty()) << other;
  // Index 37, the last clip, writes "G4#" and reads back to itself.
  EXPECT_EQ(bank->ClipAt(36).name, "G4#");
  EXPECT_EQ(NoteIndex(bank->ClipAt(36).name), 36u);
}

}  // namespace

}  // namespace game
