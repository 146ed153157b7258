/*
 * Loads files below the data folder as whole strings. Both functions check the requested name
 * before building a path from it, and report a failure themselves, so a caller only has to handle
 * nullopt.
 */
#include "platform/storage/resources.h"

#include "platform/log.h"
#include "platform/storage/file_read.h"
#include "platform/storage/path_safety.h"
#include "platform/storage/text_safety.h"

namespace eng {

std::optional<std::string> LoadTextResource(const Folders& folders, std::string_view name) {
  if (!IsSafeName(name)) {
    LogError("resources: refused the text name '" + PrintableForLog(name) + "'");
    return std::nullopt;
  }
  // The extension is appended, not replaced, so "level.1" becomes "level.1.json". A candidate that
  // cannot be read is passed over without a log line.
  for (const char* extension : {".json", ".txt", ".csv"}) {
    std::filesystem::path file = folders.Data() / "text" / (std::string(name) + extension);
    if (auto text = ReadWholeFile(file)) return text;
  }
  LogError("resources: no text resource '" + std::string(name) + "' in " + (folders.Data() / "text").string());
  return std::nullopt;
}

std::optional<std::string> ReadDataFile(const Folders& folders, std::string_view relativePath) {
  // Must come before the join, where an absolute path would replace the data folder.
  if (!IsSafeRelativePath(relativePath)) {
    LogError("resources: refused the data path '" + PrintableForLog(relativePath) + "'");
    return std::nullopt;
  }
  std::filesystem::path file = folders.Data() / std::filesystem::path(relativePath);
  auto bytes = ReadWholeFile(file);
  if (!bytes) LogError("resources: cannot read " + file.string());
  return bytes;
}

}  // namespace eng
