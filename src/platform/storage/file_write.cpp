#include "platform/storage/file_write.h"

#include <unistd.h>

#include <fstream>
#include <system_error>

#include "platform/log.h"

namespace eng {

bool ReplaceFileContents(const std::filesystem::path& file, std::span<const std::uint8_t> bytes, std::string* error) {
  // Beside the file, so the rename stays on one file system; the process id keeps two
  // programs that write the same file apart.
  const std::filesystem::path temporary = file.string() + "." + std::to_string(::getpid()) + ".tmp";
  std::error_code code;
  std::string reason;
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) reason = "the write failed";
  }
  if (reason.empty()) {
    std::filesystem::rename(temporary, file, code);
    if (code) reason = "the file could not be replaced: " + code.message();
  }
  if (reason.empty()) return true;
  std::filesystem::remove(temporary, code);
  reason = "cannot write " + file.string() + ": " + reason;
  if (error) *error = reason; else LogError(reason);
  return false;
}

}  // namespace eng
