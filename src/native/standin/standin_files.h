#pragma once
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace standin {

// Writes the whole file through a temporary file in the same folder and a rename, so a reader
// sees the old or the new content, never a torn one. The folder is made when missing (mode
// 0700) and the file gets `mode` whatever the umask. False on any failure.
bool ReplaceFile(const std::filesystem::path& file, std::string_view content, mode_t mode);

// Appends one line (a line feed is added) in a single write, making the folder when missing.
bool AppendLine(const std::filesystem::path& file, std::string_view line);

// The whole file, or nothing when it is missing or unreadable.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

// The account's open id on one platform: 32 uppercase hexadecimal digits derived from the
// account name and the platform number, the same in every library.
std::string OpenIdFor(std::string_view account, int platform);

// True for exactly 32 characters of [0-9A-F]; only such ids may name files.
bool IsOpenId(std::string_view id);

// `digits` random hexadecimal digits for tokens and keys.
std::string RandomHex(int digits, bool uppercase);

}  // namespace standin
