#pragma once
#include <cstdint>
#include <functional>

namespace eng {

// Uniform 32-bit words; tests inject a scripted source.
using RandomSource = std::function<uint32_t()>;

void SetRandomSource(RandomSource source);
void SeedRandom(uint32_t seed);
// An integer in [min, max); returns min when the range is empty.
int RandomInt(int min, int max);

}  // namespace eng
