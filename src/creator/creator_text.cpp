/*
 * Looks captions up in the text table, which is loaded and parsed again on each call.
 */
#include "creator/creator_text.h"

#include "platform/ui/ui_text.h"
#include "ui/language.h"
#include "ui/load_csv_dara_debug.h"
#include "ui/load_csv_data.h"

namespace game {

std::string CreatorText(std::string_view key) {
  std::string table;
  // The callback fills a local variable that the next statement reads, so it must have run by the
  // time LoadWWW returns.
  LoadCSVData::LoadWWW(LoadCSVData::GetFilepath(kTextTableName), [&table](const std::string& text) { table = text; });
  const CaptionDictionary rows = LoadCSVData::getDirectory(LoadCSVData::readcsv(table));
  return LoadCSVData::DebugOutputGrid(key, rows).value_or(std::string(key));
}

void ShowCreatorText(eng::UiText& label, std::string_view key) {
  SetLanguageFont(label, CurrentLanguage());
  label.text = CreatorText(key);
}

}  // namespace game
