#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace game {

using CsvRow = std::vector<std::string>;

// The iPhone's reader of the text table: one row per line (LF, CR LF or CR), every comma a
// separator, quotes and backslashes ordinary characters. One reader for the whole run: the game
// manager loads "test.csv" into it once at start-up and every iPhone caption reads that table.
class CSV {
 public:
  static CSV& GetInstance();

  // Replaces the rows by those of path + "/" + fileName; a missing file, or a file name that is
  // not a plain name, leaves no rows (one log line).
  void LoadFile(const std::string& path, const std::string& fileName);
  // Field `col` of row `row`; empty outside the table.
  std::string GetString(int row, int col) const;
  int GetCount() const { return static_cast<int>(m_ArrayData.size()); }
  const std::vector<CsvRow>& rows() const { return m_ArrayData; }

 private:
  std::vector<CsvRow> m_ArrayData;
};

// The rows the iPhone reader makes of a whole text (a UTF-8 byte-order mark dropped).
std::vector<CsvRow> SplitEveryComma(std::string_view text);

}  // namespace game
