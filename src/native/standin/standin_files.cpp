#include "native/standin/standin_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

namespace standin {
namespace {

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool MakeFolder(const std::filesystem::path& folder) {
  std::error_code error;
  if (folder.empty() || std::filesystem::is_directory(folder, error)) return true;
  std::filesystem::create_directories(folder, error);
  if (error) return false;
  std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
  return true;
}

// 64-bit FNV-1a over the text, continued from `hash`.
std::uint64_t Fnv1a(std::string_view text, std::uint64_t hash) {
  for (const unsigned char c : text) {
    hash ^= c;
    hash *= 0x100000001b3ULL;
  }
  return hash;
}

std::string Hex(std::uint64_t value, int digits, bool uppercase) {
  const char* alphabet = uppercase ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string out(static_cast<std::size_t>(digits), '0');
  for (int i = digits - 1; i >= 0; --i) {
    out[static_cast<std::size_t>(i)] = alphabet[value & 0xF];
    value >>= 4;
  }
  return out;
}

}  // namespace

bool ReplaceFile(const std::filesystem::path& file, std::string_view content, mode_t mode) {
  if (!MakeFolder(file.parent_path())) return false;
  std::filesystem::path temporary = file;
  temporary += ".tmp" + std::to_string(::getpid());
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
  if (fd < 0) return false;
  const bool written = ::fchmod(fd, mode) == 0 && WriteAll(fd, content) && ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed || ::rename(temporary.c_str(), file.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  return true;
}

bool AppendLine(const std::filesystem::path& file, std::string_view line) {
  if (!MakeFolder(file.parent_path())) return false;
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  std::string whole(line);
  whole += '\n';
  const bool written = WriteAll(fd, whole);
  return ::close(fd) == 0 && written;
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return text.str();
}

std::string OpenIdFor(std::string_view account, int platform) {
  const std::string key = std::string(account) + "\n" + std::to_string(platform);
  const std::uint64_t high = Fnv1a(key, 0xcbf29ce484222325ULL);
  const std::uint64_t low = Fnv1a(key, high ^ 0x9e3779b97f4a7c15ULL);
  return Hex(high, 16, true) + Hex(low, 16, true);
}

bool IsOpenId(std::string_view id) {
  if (id.size() != 32) return false;
  for (const char c : id)
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
  return true;
}

std::string RandomHex(int digits, bool uppercase) {
  static thread_local std::mt19937_64 generator{std::random_device{}()};
  std::string out;
  while (static_cast<int>(out.size()) < digits) out += Hex(generator(), 16, uppercase);
  out.resize(static_cast<std::size_t>(digits));
  return out;
}

}  // namespace standin
