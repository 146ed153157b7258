/*
 * Gives a label the font of the current language and, on iPhone, swaps its text for the matching
 * table entry. Creation saves the authored size and sets the font; the first frame saves the
 * authored text and translates it. A later language change starts again from these saved values,
 * because the label's own size and text may have been overwritten by then.
 */
#include "ui/file_controller.h"

#include <algorithm>

#include "core/manager_game.h"
#include "platform/component_type.h"
#include "platform/object.h"
#include "platform/services.h"
#include "platform/ui/ui_text.h"
#include "ui/language.h"

namespace game {
namespace {

}  // namespace

std::optional<std::string> IphoneCaption(const std::vector<CsvRow>& rows, int count, const std::string& caption,
                                         int language) {
  // The smaller of the two bounds holds, so a count larger than the loaded table cannot read past
  // its end.
  const int last = std::min(count, static_cast<int>(rows.size()));
  for (int row = 1; row < last; ++row) {
    const CsvRow& fields = rows[static_cast<std::size_t>(row)];
    // The first match decides: if that row is too short for the language, the search ends without
    // trying a later row with the same caption.
    if (fields.empty() || fields.front() != caption) continue;
    if (language < 0 || language >= static_cast<int>(fields.size())) return std::nullopt;
    // The language code is itself the column index, so code 3 reads the fourth field and code 0
    // would return the caption.
    return fields[static_cast<std::size_t>(language)];
  }
  return std::nullopt;
}

void FileController::OnCreate() {
  auto* label = object().GetComponent<eng::UiText>();
  if (!label) return;
  // Must be saved before SetFont, which may replace the size with the English one.
  authoredSize_ = label->size;
  SetFont();
}

void FileController::OnFirstFrame() {
  auto* label = object().GetComponent<eng::UiText>();
  if (!label) return;
  authored_ = label->text;
  // Set on every platform, not only where the text is translated: it lets FollowLanguage go on to
  // refresh the font and size once the authored text is saved.
  translated_ = true;
  Translate();
}

void FileController::FollowLanguage() {
  auto* label = object().GetComponent<eng::UiText>();
  if (!translated_ || !label) return;
  // SetFont changes the size only for code 3, so without this a switch away from English would
  // keep the English size.
  label->size = authoredSize_;
  SetFont();
  Translate();
}

void FileController::SetFont() {
  auto* label = object().GetComponent<eng::UiText>();
  const int code = CurrentLanguage();
  if (!label || !IsLanguageCode(code)) return;
  SetLanguageFont(*label, code);
  if (code == 3) label->size = englishSize;
}

void FileController::Translate() {
  if (eng::Platform() != eng::PlatformId::IPhone) return;
  auto* label = object().GetComponent<eng::UiText>();
  ManagerGame* manager = ManagerGame::Instance();
  // Without a label or manager the text stays as it is. Past this point a caption with no
  // translation falls back to the authored text, not to the text of the language shown before.
  if (!label || !manager) return;
  // The table the game manager loaded at start-up, shared by every caption.
  label->text = IphoneCaption(CSV::GetInstance().rows(), manager->CSVCount, authored_, CurrentLanguage()).value_or(authored_);
}

RS_REGISTER_COMPONENT(FileController, "FileController") { t.Field("englishSize", &FileController::englishSize); }

}  // namespace game
