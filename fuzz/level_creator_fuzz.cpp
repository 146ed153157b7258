// Feeds arbitrary bytes to the single-level reader and the creator reader, as a pasted draft or
// export reaches the creator board. Refusals must be one log line; a level that reads must
// survive the creator's writer, its free-text level name included.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/creator_level.h"
#include "core/level_envelope.h"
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
  const auto level = game::ReadCreatorLevel(envelope, error);
  if (!level) {
    fuzz::Require(fuzz::IsOneLogLine(error));
    return 0;
  }
  fuzz::CheckCreatorRoundTrip(*level);
  return 0;
}
