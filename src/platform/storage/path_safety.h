#pragma once
#include <string_view>

namespace eng {

// One file or folder name made only of ASCII letters, digits, '_', '-' and '.', not empty and
// without "..", so it can never leave the folder it is joined to.
bool IsSafeName(std::string_view name);

// A relative path of safe names joined by '/': no leading '/', no empty, "." or ".." parts.
bool IsSafeRelativePath(std::string_view path);

}  // namespace eng
