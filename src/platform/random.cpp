/*
 * Keeps one engine and one replaceable word source for the whole program; SeedRandom reseeds the
 * engine and also puts it back in place of a source set through SetRandomSource.
 */
#include "platform/random.h"

#include <random>

namespace eng {
namespace {

std::mt19937& Engine() {
  static std::mt19937 engine{std::random_device{}()};
  return engine;
}

RandomSource& Source() {
  static RandomSource source = [] { return static_cast<uint32_t>(Engine()()); };
  return source;
}

}  // namespace

void SetRandomSource(RandomSource source) { Source() = std::move(source); }

void SeedRandom(uint32_t seed) {
  Engine().seed(seed);
  Source() = [] { return static_cast<uint32_t>(Engine()()); };
}

int RandomInt(int min, int max) {
  if (max <= min) return min;
  // Widened first, because max - min can overflow int. For [0, 6) the limit is 4294967292, so the
  // top four words are drawn again.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  // Rejection keeps the draw unbiased for any span.
  uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
  for (;;) {
    uint64_t word = Source()();
    if (word < limit) return static_cast<int>(min + static_cast<int64_t>(word % span));
  }
}

}  // namespace eng
