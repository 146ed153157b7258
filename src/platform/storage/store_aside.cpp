/*
 * Gives a damaged store and its companion files a new time-stamped name in the same directory. A
 * free name is settled first, then the store is renamed, then each companion that exists; the
 * first rename that fails ends the work with a reason.
 */
#include "platform/storage/store_aside.h"

#include <ctime>
#include <system_error>

namespace eng {
namespace {

namespace fs = std::filesystem;

std::string TimeStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// The first free name for the aside copy; a second damage within the same second gets "-2".
fs::path AsideName(const fs::path& store) {
  const std::string stamp = TimeStamp();
  for (int attempt = 1;; ++attempt) {
    const std::string suffix = attempt == 1 ? "" : "-" + std::to_string(attempt);
    fs::path aside = store.parent_path() / (store.stem().string() + ".damaged-" + stamp + suffix + store.extension().string());
    std::error_code error;
    // A leftover journal also rules a name out, because SQLite pairs a journal with a store by
    // name alone.
    if (!fs::exists(aside, error) && !fs::exists(aside.string() + "-wal", error)) return aside;
  }
}

}  // namespace

std::optional<fs::path> MoveStoreAside(const fs::path& store, std::string& error) {
  const fs::path aside = AsideName(store);
  std::error_code failed;
  fs::rename(store, aside, failed);
  if (failed) {
    error = failed.message();
    return std::nullopt;
  }
  for (const char* companion : {"-wal", "-shm"}) {
    const fs::path from = store.string() + companion;
    // A store closed cleanly may have no companions, so an absent one is skipped.
    if (!fs::exists(from, failed)) continue;
    fs::rename(from, aside.string() + companion, failed);
    if (failed) {
      // Adding 1 steps over the dash, so the message says "wal" or "shm".
      error = "the store moved but its " + std::string(companion + 1) + " file did not: " + failed.message();
      return std::nullopt;
    }
  }
  return aside;
}

}  // namespace eng
