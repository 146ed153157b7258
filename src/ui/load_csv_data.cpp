/*
 * Turns a CSV file into a map from each row's first field to the whole row, and picks a caption
 * from it by language. A load first compares the file's time and size with a cache held in one
 * function-static map that every loader component shares. On a miss the text goes through readcsv,
 * split, makefield and getDirectory, and the result replaces the cached entry. Callbacks run
 * before the load returns.
 */
#include "ui/load_csv_data.h"

#include <filesystem>
#include <system_error>

#include "platform/component_type.h"
#include "platform/services.h"
#include "platform/storage/file_read.h"
#include "platform/storage/path_safety.h"
#include "ui/language.h"

namespace game {
namespace {

// Left in place, these bytes would become part of the first row's key, which no caption would then
// match.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// One parse per file: its text's stamp tells when the file changed.
struct SharedTable {
  std::filesystem::file_time_type written;
  std::uintmax_t size = 0;
  std::shared_ptr<const CaptionDictionary> dictionary;
};

std::map<std::string, SharedTable, std::less<>>& SharedTables() {
  static std::map<std::string, SharedTable, std::less<>> tables;
  return tables;
}

std::shared_ptr<const CaptionDictionary> Parse(std::string_view text) {
  return std::make_shared<const CaptionDictionary>(LoadCSVData::getDirectory(LoadCSVData::readcsv(text)));
}

}  // namespace

void LoadCSVData::LoadCSV_toDirectory(const std::string& Filename, const toDirectoryCallBack& LoadCBK) {
  const std::string path = GetFilepath(Filename);
  std::error_code error;
  const auto written = std::filesystem::last_write_time(path, error);
  // The size is asked for only if the time was read. A failure of either leaves `error` set, which
  // bypasses the cache for both lookup and storing.
  const auto size = error ? 0 : std::filesystem::file_size(path, error);
  auto& tables = SharedTables();
  if (!error) {
    if (auto it = tables.find(path); it != tables.end() && it->second.written == written && it->second.size == size) {
      LoadCBK(it->second.dictionary);
      return;
    }
  }
  std::shared_ptr<const CaptionDictionary> dictionary;
  LoadWWW(path, [&dictionary](const std::string& text) { dictionary = Parse(text); });
  // Replaces a stale entry; whoever still holds the older dictionary keeps it alive through its
  // shared_ptr.
  if (!error) tables[path] = SharedTable{written, size, dictionary};
  LoadCBK(dictionary);
}

std::string LoadCSVData::GetFilepath(const std::string& Filename) {
  return (eng::AppServices().folders.Data() / (Filename + ".csv")).string();
}

void LoadCSVData::LoadWWW(const std::string& filepath, const std::function<void(const std::string&)>& loadCBK) {
  const std::filesystem::path file(filepath);
  const auto text = eng::IsSafeName(file.filename().string()) ? eng::ReadWholeFile(file) : std::nullopt;
  loadCBK(text ? *text : "cannot read " + file.filename().string());
}

// Dropping carriage returns first makes both line-ending styles parse alike. Lines are cut before
// quotes are looked at, so a quoted field cannot span lines; a line break inside a caption is
// written as the escape \n.
std::vector<CsvRow> LoadCSVData::readcsv(std::string_view strin) {
  std::string text;
  text.reserve(strin.size());
  for (char c : strin)
    if (c != '\r') text += c;
  std::vector<CsvRow> rows;
  std::size_t start = 0;
  bool first = true;
  // After a trailing newline `start` equals the size; the line is then empty, is skipped, and the
  // loop breaks.
  while (start <= text.size()) {
    const std::size_t end = text.find('\n', start);
    std::string_view line = std::string_view(text).substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (first && line.starts_with(kByteOrderMark)) line.remove_prefix(kByteOrderMark.size());
    first = false;
    if (!line.empty() && line.front() != '#') rows.push_back(split(line));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return rows;
}

// Quotes stay in the buffer for makefield and here only decide whether a comma separates:
// a,"b,c",d gives the three fields a, then b,c and then d. A doubled quote toggles twice and so
// leaves the state unchanged.
CsvRow LoadCSVData::split(std::string_view line) {
  CsvRow fields;
  std::string buffer;
  bool inQuotes = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '"') {
      inQuotes = !inQuotes;
      buffer += c;
    } else if (c == '\\' && i + 1 < line.size()) {
      const char next = line[i + 1];
      if (next == 't') {
        buffer += '\t';
        ++i;
      } else if (next == 'n') {
        buffer += '\n';
        ++i;
      } else if (next == 'r') {
        ++i;
      } else {
        // An unknown escape keeps its backslash, and the next character is handled by the
        // following turn.
        buffer += c;
      }
    } else if (c == ',' && !inQuotes) {
      fields.push_back(makefield(std::move(buffer)));
      buffer.clear();
      inQuotes = false;
    } else {
      buffer += c;
    }
  }
  fields.push_back(makefield(std::move(buffer)));
  return fields;
}

// Strips one enclosing pair of quotes, then turns each doubled quote into one and drops single
// ones: "say ""hi""" becomes say "hi".
std::string LoadCSVData::makefield(std::string bl) {
  if (bl.size() >= 2 && bl.front() == '"' && bl.back() == '"') bl = bl.substr(1, bl.size() - 2);
  std::size_t i = 0;
  while (i < bl.size()) {
    if (bl[i] != '"') {
      ++i;
    } else if (i + 1 < bl.size() && bl[i + 1] == '"') {
      bl.erase(i + 1, 1);
      ++i;
    } else {
      bl.erase(i, 1);
    }
  }
  return bl;
}

CaptionDictionary LoadCSVData::getDirectory(const std::vector<CsvRow>& listin) {
  CaptionDictionary dictionary;
  for (const CsvRow& row : listin)
    if (!row.empty() && !row.front().empty()) dictionary[row.front()] = row;
  return dictionary;
}

// The language code is used directly as the field index. Field 0 is the key itself, so code 1
// reads the second field of the row.
std::optional<std::string> LoadCSVData::DebugOutputGrid(std::string_view Texttext, const CaptionDictionary& grid) {
  const auto it = grid.find(Texttext);
  const int field = CurrentLanguage();
  if (it == grid.end() || field < 0 || field >= static_cast<int>(it->second.size())) return std::nullopt;
  return it->second[static_cast<std::size_t>(field)];
}

RS_REGISTER_COMPONENT(LoadCSVData, "LoadCSVData") {}

}  // namespace game
