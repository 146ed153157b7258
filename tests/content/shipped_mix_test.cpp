#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/game_sounds.h"
#include "core/game_stage.h"
#include "core/music_manager.h"
#include "platform/audio/clip_bank.h"
#include "platform/audio/offline_render.h"
#include "platform/sound/audio_source.h"
#include "platform/sound/sound_system.h"
#include "platform/world.h"
#include "support/shipped_game.h"

namespace game {

namespace {

using content_test::ShippedGame;
using content_test::ShippedStage;

constexpr double kLongestListen = 40;
// Where the mixer's sum stops passing unchanged.
constexpr double kKnee = 0.8;
// The envelopes below are kept at this resolution.
constexpr std::int64_t kEnvelopeFrames = 240;

struct HeardNote {
  std::string clip;
  int midi = 0;
  std::int64_t sample = 0;
  float volume = 1;
};

// A clip's largest magnitude over each stretch of kEnvelopeFrames samples.
std::vector<double> Envelope(const eng::AudioClip& clip) {
  std::vector<double> envelope((clip.samples.size() + kEnvelopeFrames - 1) / kEnvelopeFrames, 0.0);
  for (std::size_t i = 0; i < clip.samples.size(); ++i)
    envelope[i / kEnvelopeFrames] = std::max(envelope[i / kEnvelopeFrames], static_cast<double>(std::fabs(clip.samples[i])));
  return envelope;
}

// Every shipped stage's demonstration, heard to its end: the melody as the mixer played it.
class ShippedMixTest : public ::testing::TestWithParam<ShippedStage> {
 protected:
  void SetUp() override {
    game.Start();
    game.Enter(GetParam());
    ASSERT_TRUE(game.RunUntilStage(GameStage::START, kLongestListen));
    std::map<std::string, float> loudestSource;
    for (eng::AudioSource* source : game.world().FindAllOf<eng::AudioSource>()) {
      float& volume = loudestSource[source->CurrentClipName()];
      volume = std::max(volume, source->volume);
    }
    for (const eng::Onset& onset : game.run.onsets())
      if (auto midi = NoteMidi(onset.clipName))
        melody.push_back({onset.clipName, *midi, onset.sample, loudestSource[onset.clipName]});
    ASSERT_FALSE(melody.empty());
    music = MusicManager::Instance();
    ASSERT_NE(music, nullptr);
  }

  void TearDown() override { EXPECT_TRUE(game.errors().empty()) << game.errors().front(); }

  // The pad recipe a music source plays now, or nullptr.
  const eng::PadRecipe* RecipeOf(const eng::Handle<eng::AudioSource>& source) {
    eng::ClipPtr clip = source ? eng::Clips().Find(source->CurrentClipName()) : nullptr;
    if (clip) kept.push_back(clip);
    return clip ? clip->pad.get() : nullptr;
  }

  ShippedGame game;
  std::vector<HeardNote> melody;
  MusicManager* music = nullptr;
  std::vector<eng::ClipPtr> kept;
};

// A pad tone a semitone from a melody note rubs against it for as long as both ring.
TEST_P(ShippedMixTest, NoPlayLayerToneSitsASemitoneFromANoteOfTheMelody) {
  std::set<int> tones;
  for (const auto* layer : {&music->BG2S, &music->BGPad2S}) {
    const eng::PadRecipe* recipe = RecipeOf(*layer);
    ASSERT_NE(recipe, nullptr) << "the play layers hold no pad";
    tones.insert(recipe->tones.begin(), recipe->tones.end());
    tones.insert(recipe->bells.begin(), recipe->bells.end());
  }
  int clashing = 0;
  for (const HeardNote& note : melody) {
    for (int tone : tones) {
      const int apart = ((note.midi - tone) % 12 + 12) % 12;
      if (apart == 1 || apart == 11) {
        ++clashing;
        ADD_FAILURE() << note.clip << " sits a semitone from the play layers' MIDI " << tone;
      }
    }
  }
  EXPECT_EQ(clashing, 0);
  EXPECT_GT(music->BG2S->volume, 0) << "the play music came up under the melody";
}

// The worst moment of the melody: every note still ringing, at its envelope, each with its
// source's volume, as if all their peaks met. With the music layers at their full volumes on top,
// the sum stays under the knee, so the soft clipper never bends the mix.
TEST_P(ShippedMixTest, TheLoudestChordWithTheMusicStaysUnderTheKnee) {
  double musicPeak = 0;
  const std::pair<const eng::Handle<eng::AudioSource>*, float> layers[] = {
      {&music->BG1S, music->BG1V}, {&music->BGPad1S, music->BGPad1V}, {&music->BG2S, music->BG2V}, {&music->BGPad2S, music->BGPad2V}};
  for (const auto& [layer, volume] : layers) {
    const eng::PadRecipe* recipe = RecipeOf(*layer);
    ASSERT_NE(recipe, nullptr);
    musicPeak += volume * recipe->peak;
  }
  std::map<std::string, std::vector<double>> envelopes;
  for (const HeardNote& note : melody)
    if (!envelopes.contains(note.clip)) envelopes[note.clip] = Envelope(*eng::Clips().Find(note.clip));
  double loudest = 0;
  for (const HeardNote& at : melody) {
    for (std::int64_t step = 0; step < 200; ++step) {
      const std::int64_t t = at.sample + step * kEnvelopeFrames;
      double sum = 0;
      for (const HeardNote& note : melody) {
        if (note.sample > t) continue;
        const auto& envelope = envelopes[note.clip];
        // The stretch holding t and the next one, since t need not fall on the clip's grid.
        const auto k = static_cast<std::size_t>((t - note.sample) / kEnvelopeFrames);
        double level = k < envelope.size() ? envelope[k] : 0;
        if (k + 1 < envelope.size()) level = std::max(level, envelope[k + 1]);
        sum += note.volume * level;
      }
      loudest = std::max(loudest, sum);
    }
  }
  EXPECT_LT(loudest + musicPeak, kKnee) << "notes " << loudest << " + music " << musicPeak;
  RecordProperty("headroom", std::to_string(kKnee - loudest - musicPeak));
}

// The melody's last note rings out to silence: rendered offline with its notes at the samples
// and volumes the demonstration gave them, the tail after it falls smoothly until it is 60 dB
// under that note's attack, and then the mix is silent. Smoothly: never more than 4 dB from one
// tenth of a second to the next. The steepest natural fall, C5's, is 1.2 dB; notes beating
// against each other and a tine's final damping add a little; a cut drops tens of dB.
TEST_P(ShippedMixTest, TheLastNoteOfTheMelodyDecaysNaturallyToSilence) {
  eng::Mixer mixer(eng::kDefaultSampleRate, 0);
  const std::int64_t first = melody.front().sample;
  for (const HeardNote& note : melody) {
    const double at = static_cast<double>(note.sample - first) / eng::kDefaultSampleRate;
    mixer.Start({mixer.NewVoiceId(), eng::Clips().Find(note.clip), note.volume, false, at});
  }
  const std::int64_t last = melody.back().sample - first;
  const eng::RenderedAudio audio = eng::RenderFrames(mixer, last + 20 * eng::kDefaultSampleRate);
  const std::vector<float> left = audio.Channel(0);
  constexpr std::int64_t kWindow = eng::kDefaultSampleRate / 10;
  const auto peakOf = [&](std::int64_t from) {
    float peak = 0;
    for (std::int64_t i = from; i < std::min<std::int64_t>(from + kWindow, static_cast<std::int64_t>(left.size())); ++i)
      peak = std::max(peak, std::fabs(left[static_cast<std::size_t>(i)]));
    return static_cast<double>(peak);
  };
  const double attack = peakOf(last);
  ASSERT_GT(attack, 0);
  double previous = peakOf(last + kWindow);
  std::int64_t from = last + 2 * kWindow;
  for (; from + kWindow <= static_cast<std::int64_t>(left.size()) && previous > attack * 1e-3; from += kWindow) {
    const double now = peakOf(from);
    ASSERT_GT(now, previous * std::pow(10, -4.0 / 20)) << "cut at " << static_cast<double>(from - last) / eng::kDefaultSampleRate
                                                       << " s after the last note, " << 20 * std::log10(now / attack) << " dB";
    previous = now;
  }
  EXPECT_LE(previous, attack * 1e-3) << "still ringing at the end of the render";
  const auto end = std::find_if(left.rbegin(), left.rend(), [](float s) { return s != 0; });
  EXPECT_GT(end - left.rbegin(), 0) << "the voices ended before the render did";
}

// The rule the play layers follow, on melodies the shipped stages do not all show.
TEST(PlayKey, APadHoldsTheMelodysOwnClassesLessThoseASemitoneFromANote) {
  struct Case {
    const char* melody;
    std::vector<int> notes;
    std::vector<int> classes;
  };
  const Case cases[] = {
      {"the white keys: E-F and B-C rub", {60, 62, 64, 65, 67, 69, 71}, {2, 7, 9}},
      {"the most used first", {64, 60, 60, 67, 72}, {0, 4, 7}},
      {"D, D# and E crowd out all but A", {60, 62, 63, 64, 69, 71}, {9}},
      {"every semitone: nothing is left", {60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71}, {}},
      {"no notes", {}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(PadPitchClasses(c.notes), c.classes) << c.melody;

  eng::ClipBank bank;
  EXPECT_TRUE(PlayLayersFor(bank, {60, 61, 62}).pad.empty()) << "silence rather than a clash";
  const MusicLayers layers = PlayLayersFor(bank, {60, 64, 67, 64});
  for (const std::string& name : {layers.music, layers.pad}) {
    const eng::ClipPtr clip = bank.Find(name);
    ASSERT_TRUE(clip && clip->pad) << name;
    for (int tone : clip->pad->tones) EXPECT_TRUE(tone % 12 == 0 || tone % 12 == 4 || tone % 12 == 7) << name << " holds " << tone;
    for (int bell : clip->pad->bells) EXPECT_TRUE(bell % 12 == 0 || bell % 12 == 4 || bell % 12 == 7) << name << " strikes " << bell;
  }
  EXPECT_EQ(PlayLayersFor(bank, {64, 67, 60, 64}).pad, layers.pad) << "one pair of layers per voicing";
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedMixTest, ::testing::ValuesIn(content_test::ShippedStages()),
                         [](const ::testing::TestParamInfo<ShippedStage>& stage) { return stage.param.name; });

}  // namespace

}  // namespace game
