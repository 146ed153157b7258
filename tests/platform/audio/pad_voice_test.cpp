#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/pad_voice.h"

namespace eng {
namespace {

constexpr int kRate = 48000;

// Strikes every 2/3 s, more than the pool holds while they ring, and a fade in that spans
// many re-seeding points.
PadRecipe CrowdedPad() {
  PadRecipe pad;
  pad.tones = {40, 47, 52, 56};
  pad.bells = {76, 79, 83};
  pad.cycleSeconds = 2;
  pad.attackSeconds = 0.5;
  return pad;
}

// Strikes 4 s apart that ring out and are dropped while later ones still ring.
PadRecipe SparsePad() {
  PadRecipe pad;
  pad.tones = {45, 52};
  pad.bells = {81, 84, 88};
  pad.cycleSeconds = 12;
  pad.attackSeconds = 0;
  return pad;
}

std::vector<float> RenderInBlocks(const PadRecipe& recipe, std::int64_t frames, int block) {
  PadVoice voice;
  voice.Begin(recipe, kRate);
  std::vector<float> out(static_cast<std::size_t>(frames));
  for (std::int64_t done = 0; done < frames;) {
    const int n = static_cast<int>(std::min<std::int64_t>(block, frames - done));
    voice.Render(out.data() + done, n);
    done += n;
  }
  return out;
}

// The first frame where two renders differ by more than `tolerance`, or -1.
std::int64_t FirstDifference(const std::vector<float>& a, const std::vector<float>& b, std::int64_t from,
                             double tolerance) {
  for (std::size_t i = static_cast<std::size_t>(from); i < std::min(a.size(), b.size()); ++i) {
    if (std::fabs(static_cast<double>(a[i]) - b[i]) > tolerance) return static_cast<std::int64_t>(i);
  }
  return -1;
}

struct PadCase {
  std::string name;
  PadRecipe recipe;
  std::int64_t frames;
};

std::vector<PadCase> Pads() {
  return {{"crowded", CrowdedPad(), 4 * kRate}, {"sparse", SparsePad(), 20 * kRate}};
}

TEST(PadVoiceTest, OutputIsTheSameWhateverTheBlockSizes) {
  // Blocks that end on, just before and just after re-seeding points, strikes and drops.
  for (const PadCase& pad : Pads()) {
    const std::vector<float> whole = RenderInBlocks(pad.recipe, pad.frames, static_cast<int>(pad.frames));
    EXPECT_GT(*std::max_element(whole.begin(), whole.end()), 0.01f) << pad.name;
    for (int block : {1, 7, 143, 256, 4095, 4097, 16000}) {
      EXPECT_EQ(FirstDifference(whole, RenderInBlocks(pad.recipe, pad.frames, block), 0, 0.0), -1)
          << pad.name << ", blocks of " << block;
    }
  }
}

TEST(PadVoiceTest, SkippingLandsWhereRenderingWould) {
  struct Case {
    const char* where;
    PadRecipe recipe;
    std::int64_t skipFrom, skipTo;
  };
  // The crowded pad strikes at 16000 + 32000 k and its fade in ends at 24000; the sparse one
  // strikes at 2, 6, 10, ... s and drops the first strike at 12.8 s.
  const Case cases[] = {
      {"into the fade in", CrowdedPad(), 100, 9000},
      {"onto a strike", CrowdedPad(), 2000, 48000},
      {"into a strike's soft start", CrowdedPad(), 30000, 48060},
      {"just before a re-seeding point", CrowdedPad(), 5000, 4 * 4096 - 1},
      {"past several strikes, the pool full", CrowdedPad(), 1000, 150001},
      {"past a strike that rang out", SparsePad(), 1000, 13 * kRate + 5},
  };
  for (const Case& c : cases) {
    const std::int64_t frames = c.skipTo + 2 * kRate;
    const std::vector<float> whole = RenderInBlocks(c.recipe, frames, 256);
    PadVoice voice;
    voice.Begin(c.recipe, kRate);
    std::vector<float> out(static_cast<std::size_t>(frames), 0.0f);
    voice.Render(out.data(), static_cast<int>(c.skipFrom));
    voice.Skip(static_cast<int>(c.skipTo - c.skipFrom));
    EXPECT_EQ(voice.position(), c.skipTo) << c.where;
    voice.Render(out.data() + c.skipTo, static_cast<int>(frames - c.skipTo));
    EXPECT_EQ(FirstDifference(whole, out, c.skipTo, 1e-6), -1) << c.where;
  }
}

}  // namespace
}  // namespace eng
