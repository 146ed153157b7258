// Feeds arbitrary bytes to the single-level reader and the play reader, as a pasted or endless
// level reaches them. Refusals must be one log line; a level that reads must survive the
// game's writer.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/level_envelope.h"
#include "core/play_level.h"
#include "support/fuzz_check.h"
#include "support/level_round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  game::LevelEnvelope envelope;
  std::string error;
  if (!game::ReadSingleLevel(bytes, envelope, error)) {
    fuzz::Require(fuzz::IsOneLogLine(error));
    return 0;
  }
  const auto level = game::ReadPlayLevel(envelope, error);
  if (!level) {
    fuzz::Require(fuzz::IsOneLogLine(error));
    return 0;
  }
  fuzz::Require(level->ExpectedPlays() > 0);
  fuzz::CheckPlayRoundTrip(*level);
  return 0;
}
