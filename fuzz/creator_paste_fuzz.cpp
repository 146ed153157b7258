// Feeds arbitrary bytes to the paste checks of the creator board's reload and the creator menu's
// play, as a player's paste reaches them. A refusal is one log line and names a caption; an
// accepted text is one both loaders then take.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/creator_level.h"
#include "core/level_envelope.h"
#include "core/play_level.h"
#include "creator/pasted_text.h"
#include "support/fuzz_check.h"

namespace {

template <class Reader>
void CheckOutcome(const game::PasteCheck& check, std::string_view bytes, Reader read) {
  if (!check.ok()) {
    fuzz::Require(fuzz::IsOneLogLine(check.detail));
    fuzz::Require(!game::CaptionOf(check.problem).empty());
    return;
  }
  fuzz::Require(bytes.size() <= game::kPastedTextLimit);
  game::LevelEnvelope envelope;
  std::string error;
  fuzz::Require(game::ReadSingleLevel(bytes, envelope, error));
  fuzz::Require(read(envelope, error));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  CheckOutcome(game::CheckCreatorPaste(bytes), bytes, [](const game::LevelEnvelope& level, std::string& error) {
    return game::ReadCreatorLevel(level, error).has_value();
  });
  CheckOutcome(game::CheckPlayPaste(bytes), bytes, [](const game::LevelEnvelope& level, std::string& error) {
    return game::ReadPlayLevel(level, error).has_value();
  });
  return 0;
}
