/*
 * Checks a pasted level text in three stages, size, envelope and contents, and reports the first
 * that fails; the creator and play checks differ only in the reader used for the contents.
 */
#include "creator/pasted_text.h"

#include "core/creator_level.h"
#include "core/level_envelope.h"
#include "core/play_level.h"

namespace game {

namespace {

template <class Reader>
PasteCheck CheckPaste(std::string_view text, Reader read) {
  // The limit itself is allowed: 65536 bytes go on to be read, 65537 are refused before any
  // parsing.
  if (text.size() > kPastedTextLimit)
    return {PasteProblem::TooLong, "the text holds " + std::to_string(text.size()) + " bytes, more than " +
                                       std::to_string(kPastedTextLimit)};
  LevelEnvelope level;
  std::string error;
  if (!ReadSingleLevel(text, level, error)) return {PasteProblem::NotALevelText, error};
  // Only the reader's success counts here; the level it builds is thrown away, so callers load the
  // text again.
  if (!read(level, error)) return {PasteProblem::WrongData, error};
  return {};
}

}  // namespace

PasteCheck CheckCreatorPaste(std::string_view text) {
  return CheckPaste(text, [](const LevelEnvelope& level, std::string& error) {
    return ReadCreatorLevel(level, error).has_value();
  });
}

PasteCheck CheckPlayPaste(std::string_view text) {
  return CheckPaste(text, [](const LevelEnvelope& level, std::string& error) {
    return ReadPlayLevel(level, error).has_value();
  });
}

std::string_view CaptionOf(PasteProblem problem) {
  switch (problem) {
    case PasteProblem::None: return {};
    case PasteProblem::TooLong: return "粘贴的关卡文本太长了";
    case PasteProblem::NotALevelText: return "粘贴的内容不是关卡文本";
    case PasteProblem::WrongData: return "关卡文本缺少数据或数据有误";
  }
  return {};
}

}  // namespace game
