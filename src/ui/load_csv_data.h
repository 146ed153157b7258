#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "ui/csv.h"

namespace game {

// A text table by its rows' first fields; a later row with the same first field wins.
using CaptionDictionary = std::map<std::string, CsvRow, std::less<>>;
using toDirectoryCallBack = std::function<void(std::shared_ptr<const CaptionDictionary>)>;

// The text table reader of every platform but the iPhone: double quotes, backslash escapes,
// "#" comment lines, empty lines skipped, a UTF-8 byte-order mark dropped. The table is parsed
// once per file and shared by every caption that reads it; a changed file is parsed again.
class LoadCSVData : public eng::Component {
 public:
  // Loads the table named `Filename` (no extension), parses it and hands `LoadCBK` the
  // dictionary. A load error is parsed in place of the table, so no caption matches it.
  void LoadCSV_toDirectory(const std::string& Filename, const toDirectoryCallBack& LoadCBK);
  // Where the table lies: the read-only data folder on every platform.
  static std::string GetFilepath(const std::string& Filename);
  // The file's text, or the load's error message.
  static void LoadWWW(const std::string& filepath, const std::function<void(const std::string&)>& loadCBK);

  static std::vector<CsvRow> readcsv(std::string_view strin);
  static CsvRow split(std::string_view line);
  static std::string makefield(std::string bl);
  static CaptionDictionary getDirectory(const std::vector<CsvRow>& listin);
  // The caption in the player's language, or none when no row has it or the row is too short.
  static std::optional<std::string> DebugOutputGrid(std::string_view Texttext, const CaptionDictionary& grid);
};

}  // namespace game
