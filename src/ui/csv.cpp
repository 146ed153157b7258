/*
 * Turns comma-separated text into rows of strings and keeps one such table for the whole process.
 * Loading reads the file whole, splits it into lines and then fields, and replaces the table;
 * lookups return copies and answer an empty string outside it.
 */
#include "ui/csv.h"

#include <filesystem>

#include "platform/log.h"
#include "platform/storage/file_read.h"
#include "platform/storage/path_safety.h"

namespace game {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Yields one field more than there are commas: "a,,b" gives "a", "" and "b", a trailing comma adds
// an empty last field, and an empty line gives one empty field.
CsvRow SplitLine(std::string_view line) {
  CsvRow fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = line.find(',', start);
    fields.emplace_back(line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (comma == std::string_view::npos) return fields;
    start = comma + 1;
  }
}

}  // namespace

std::vector<CsvRow> SplitEveryComma(std::string_view text) {
  // Left in place, the mark would become part of the first field of the first row and spoil
  // comparisons with it.
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  std::vector<CsvRow> rows;
  std::size_t start = 0;
  // A line break at the very end adds no row, while an empty line in the middle does.
  while (start < text.size()) {
    const std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      rows.push_back(SplitLine(text.substr(start)));
      break;
    }
    rows.push_back(SplitLine(text.substr(start, end - start)));
    // CR LF must be skipped as a pair, or each such line would be followed by an empty row. In
    // "a\r\nb" the break is at 1 and the next line starts at 3.
    start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
  }
  return rows;
}

CSV& CSV::GetInstance() {
  static CSV csv;
  return csv;
}

void CSV::LoadFile(const std::string& path, const std::string& fileName) {
  // Cleared before the read, so a failed load leaves an empty table and not the previous one.
  m_ArrayData.clear();
  const auto text = eng::IsSafeName(fileName) ? eng::ReadWholeFile(std::filesystem::path(path) / fileName) : std::nullopt;
  if (!text) {
    eng::LogWarning("file don't finded!");
    return;
  }
  eng::LogDebug("file finded!");
  m_ArrayData = SplitEveryComma(*text);
}

std::string CSV::GetString(int row, int col) const {
  // Negative indexes are refused before the casts to an unsigned type, which would turn them into
  // huge ones. Rows may differ in length, so the column is checked against its own row.
  if (row < 0 || row >= GetCount()) return {};
  const CsvRow& fields = m_ArrayData[static_cast<std::size_t>(row)];
  if (col < 0 || col >= static_cast<int>(fields.size())) return {};
  return fields[static_cast<std::size_t>(col)];
}

}  // namespace game
