/*
 * Maps an open id to its save file and replaces or reads that file on each call, caching nothing.
 */
#include "native/orin/cloud_store.h"

#include <filesystem>

#include "native/standin/standin_files.h"
#include "native/standin/standin_root.h"

namespace orin_standin {
namespace {

// The id becomes part of a path, so one that fails the check yields no path: SaveCloud then
// returns false and LoadCloud nothing.
std::optional<std::filesystem::path> CloudFile(const std::string& openId) {
  if (!standin::IsOpenId(openId)) return std::nullopt;
  return standin::StandinRoot() / "orin" / "cloud" / (openId + ".save");
}

}  // namespace

bool SaveCloud(const std::string& openId, std::string_view progress) {
  const std::optional<std::filesystem::path> file = CloudFile(openId);
  return file && standin::ReplaceFile(*file, progress, 0600);
}

std::optional<std::string> LoadCloud(const std::string& openId) {
  const std::optional<std::filesystem::path> file = CloudFile(openId);
  return file ? standin::ReadFile(*file) : std::nullopt;
}

}  // namespace orin_standin
