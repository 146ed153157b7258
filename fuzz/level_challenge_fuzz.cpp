// Feeds arbitrary bytes as the challenge resource: counts its members, reads the members named by
// the generated keys and plays each one that reads. The same invariants as a pasted level hold.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/level_envelope.h"
#include "core/play_level.h"
#include "support/fuzz_check.h"
#include "support/level_round_trip.h"

namespace {

// Each key parses the resource again; a few are enough to reach every reader path.
constexpr std::size_t kMostKeysRead = 8;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto count = game::CountChallengeLevels(bytes, error);
  if (!count) {
    fuzz::Require(fuzz::IsOneLogLine(error));
    return 0;
  }
  for (std::size_t number = 1; number <= std::min(*count, kMostKeysRead); ++number) {
    game::LevelEnvelope envelope;
    if (!game::ReadChallengeLevel(bytes, game::ChallengeKey(number), envelope, error)) {
      fuzz::Require(fuzz::IsOneLogLine(error));
      continue;
    }
    const auto level = game::ReadPlayLevel(envelope, error);
    if (!level) {
      fuzz::Require(fuzz::IsOneLogLine(error));
      continue;
    }
    fuzz::CheckPlayRoundTrip(*level);
  }
  return 0;
}
