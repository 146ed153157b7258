#include "platform/app_identity.h"

#include <filesystem>
#include <system_error>

#include "platform/storage/path_safety.h"

namespace eng {
namespace {

constexpr const char* kUnnamed = "unnamed";

// The executable's file name, each character that is not a plain name on its own replaced.
std::string ExecutableName() {
  std::error_code error;
  std::string name = std::filesystem::read_symlink("/proc/self/exe", error).filename().string();
  for (char& c : name) {
    if (!IsSafeName(std::string_view(&c, 1))) c = '_';
  }
  return IsSafeName(name) ? name : kUnnamed;
}

}  // namespace

AppIdentity ProcessIdentity() {
  std::string name = ExecutableName();
  return {name, name, name};
}

}  // namespace eng
