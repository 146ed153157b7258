// Feeds arbitrary bytes to the progress text reader (a cloud save or a guest's copy), checks it
// against stage lists of several sizes, and restores every text that fits into a store: the
// restore must stay within the lists, and the game's progress writer must then produce a text
// that reads and fits the same lists.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/progress_restore.h"
#include "core/progress_text.h"
#include "core/progress_writer.h"
#include "platform/log.h"
#include "platform/storage/preferences.h"
#include "support/fuzz_check.h"

namespace {

namespace progress = game::progress;

struct ListSizes {
  std::size_t classic, hidden, challenge;
};

// Empty lists, one stage each, and lists of a shipped game's order of size.
constexpr ListSizes kListSizes[] = {{0, 0, 0}, {1, 1, 1}, {5, 2, 8}, {40, 10, 40}};

std::vector<std::string> Names(std::string_view prefix, std::size_t count) {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < count; ++i) names.push_back(std::string(prefix) + std::to_string(i + 1));
  return names;
}

std::size_t Entries(const progress::ProgressText& text) {
  return text.openScene.size() + text.hideScene.size() + text.hardScene.size();
}

void CheckRestore(eng::Preferences& prefs, const progress::ProgressText& text, const ListSizes& sizes) {
  const std::vector<std::string> classic = Names("c", sizes.classic);
  const std::vector<std::string> hidden = Names("s", sizes.hidden);
  const std::vector<std::string> challenge = Names("h", sizes.challenge);
  const progress::StageLists lists{classic, hidden, challenge};
  std::string error;
  if (!progress::FitsStageLists(text, lists, error)) {
    fuzz::Require(fuzz::IsOneLogLine(error));
    return;
  }
  prefs.DeleteAll();
  progress::ApplyProgressText(prefs, lists, text);
  const std::string written = progress::WriteProgressText(prefs, lists, text.openId);
  const auto back = progress::ReadProgressText(written, error);
  fuzz::Require(back.has_value());
  fuzz::Require(progress::FitsStageLists(*back, lists, error));
  fuzz::Require(back->openId == text.openId);
  fuzz::Require(back->hardSceneCount == static_cast<int>(sizes.challenge));
  // A restore records no win that the text did not carry.
  fuzz::Require(progress::CountWonStages(*back) <= progress::CountWonStages(text));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  eng::SetLogEcho(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static eng::Preferences prefs = eng::Preferences::OpenInMemory();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto text = progress::ReadProgressText(bytes, error);
  if (!text) {
    fuzz::Require(fuzz::IsOneLogLine(error));
    return 0;
  }
  fuzz::Require(!progress::ProgressDiffers(*text, *text));
  fuzz::Require(progress::CountWonStages(*text) >= 0 &&
                static_cast<std::size_t>(progress::CountWonStages(*text)) <= Entries(*text));
  for (const ListSizes& sizes : kListSizes) CheckRestore(prefs, *text, sizes);
  return 0;
}
