#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

// The player's key-value store: integer and text values, one SQLite row per key. Every write is
// committed before the call returns, so a killed process keeps it. Main thread only.
// A store that failed to open reads as empty and refuses writes with an error line.
class Preferences {
 public:
  // Creates missing parent folders and the database file.
  static Preferences Open(const std::filesystem::path& file);
  static Preferences OpenInMemory();

  Preferences(Preferences&&) noexcept;
  Preferences& operator=(Preferences&&) noexcept;
  ~Preferences();

  bool IsOpen() const;

  // A key that is absent or holds the other type reads as the fallback.
  int32_t GetInt(std::string_view key, int32_t fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  bool HasKey(std::string_view key) const;

  // A set replaces whatever the key held, of either type.
  void SetInt(std::string_view key, int32_t value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

 private:
  struct Store;
  explicit Preferences(std::unique_ptr<Store> store);
  std::unique_ptr<Store> store_;
};

}  // namespace eng
