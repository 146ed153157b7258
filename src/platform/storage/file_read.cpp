/*
 * Loads a regular file into a string; an empty file gives an empty string, not nullopt.
 */
#include "platform/storage/file_read.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace eng {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
  std::error_code error;
  // Passing the error_code makes a failed status query return nullopt instead of throwing.
  if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return std::nullopt;
  return bytes;
}

}  // namespace eng
