#include "platform/storage/preferences.h"

#include <sqlite3.h>

#include <cstdio>
#include <limits>
#include <system_error>

#include "platform/log.h"
#include "platform/storage/text_safety.h"

namespace eng {
namespace {

// A value column without a declared type keeps each value's own type: integer or text.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID";
constexpr const char* kSelect = "SELECT value FROM prefs WHERE key = ?1";
constexpr const char* kUpsert = "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM prefs";

// Resets a statement and drops its bindings when the call that used it ends.
class StatementUse {
 public:
  explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
  ~StatementUse() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;

  // A failed bind leaves NULL, which the NOT NULL columns refuse when the statement runs.
  // An empty view may have no data pointer, and a null pointer would bind NULL instead of "".
  void BindText(int index, std::string_view text) {
    sqlite3_bind_text(statement_, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
  }
  void BindInt(int index, int32_t value) { sqlite3_bind_int(statement_, index, value); }
  int Step() { return sqlite3_step(statement_); }
  sqlite3_stmt* get() const { return statement_; }

 private:
  sqlite3_stmt* statement_;
};

// A plain path must never be read as URI options, so it always goes in as an escaped file: URI.
std::string FileUri(const std::filesystem::path& absolute) {
  std::string uri = "file:";
  for (char c : absolute.string()) {
    if (c == '?' || c == '#' || c == '%') {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
      uri += escaped;
    } else {
      uri += c;
    }
  }
  return uri;
}

bool FitsBind(std::string_view text) { return text.size() < static_cast<size_t>(std::numeric_limits<int>::max()); }

bool SafeKey(std::string_view key, const char* action) {
  if (IsValidUtf8(key) && FitsBind(key)) return true;
  LogError(std::string("preferences: refused to ") + action + " a key that is not UTF-8 text: '" +
           PrintableForLog(key) + "'");
  return false;
}

}  // namespace

struct Preferences::Store {
  sqlite3* db = nullptr;
  sqlite3_stmt* select = nullptr;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* remove = nullptr;
  sqlite3_stmt* removeAll = nullptr;
  std::string name;

  explicit Store(std::string storeName) : name(std::move(storeName)) {}
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;
  ~Store() { Close(); }

  void Close() {
    for (sqlite3_stmt* statement : {select, upsert, remove, removeAll}) sqlite3_finalize(statement);
    select = upsert = remove = removeAll = nullptr;
    sqlite3_close_v2(db);
    db = nullptr;
  }

  // Logs one line naming the store and the database's own reason, then closes.
  void FailOpen(std::string_view what) {
    std::string reason = db ? sqlite3_errmsg(db) : "out of memory";
    LogError("preferences: cannot open " + name + ": " + std::string(what) + ": " + reason);
    Close();
  }

  bool Exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

  bool Prepare(const char* sql, sqlite3_stmt** out) {
    return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, out, nullptr) == SQLITE_OK;
  }

  void Setup(const std::string& uri, bool onDisk) {
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI;
    if (sqlite3_open_v2(uri.c_str(), &db, flags, nullptr) != SQLITE_OK) return FailOpen("open");
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 2000);
    if (onDisk) {
      std::string mode;
      auto readMode = [](void* target, int, char** values, char**) {
        if (values[0]) *static_cast<std::string*>(target) = values[0];
        return 0;
      };
      if (sqlite3_exec(db, "PRAGMA journal_mode=WAL", readMode, &mode, nullptr) != SQLITE_OK) {
        return FailOpen("journal mode");
      }
      if (mode != "wal") LogWarning("preferences: " + name + " keeps a " + mode + " journal: WAL is not available");
    }
    if (!Exec("PRAGMA synchronous=NORMAL")) return FailOpen("synchronous mode");
    if (!Exec(kCreateTable)) return FailOpen("create table");
    if (!Prepare(kSelect, &select) || !Prepare(kUpsert, &upsert) || !Prepare(kDelete, &remove) ||
        !Prepare(kDeleteAll, &removeAll)) {
      return FailOpen("prepare");
    }
  }

  // Steps a lookup; true when the key has a row. A failed read is logged and reads as absent.
  bool Found(StatementUse& use, std::string_view key) {
    int result = use.Step();
    if (result == SQLITE_ROW) return true;
    if (result != SQLITE_DONE) {
      LogError("preferences: reading key '" + PrintableForLog(key) + "' failed in " + name + ": " + sqlite3_errstr(result));
    }
    return false;
  }

  // Runs a prepared write to completion; in autocommit mode that is the commit.
  bool Finish(StatementUse& use, std::string_view what) {
    int result = use.Step();
    if (result == SQLITE_DONE) return true;
    LogError("preferences: " + std::string(what) + " failed in " + name + ": " + sqlite3_errstr(result));
    return false;
  }
};

Preferences::Preferences(std::unique_ptr<Store> store) : store_(std::move(store)) {}
Preferences::Preferences(Preferences&&) noexcept = default;
Preferences& Preferences::operator=(Preferences&&) noexcept = default;
Preferences::~Preferences() = default;

Preferences Preferences::Open(const std::filesystem::path& file) {
  auto store = std::make_unique<Store>(file.string());
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(file, error);
  if (!error) std::filesystem::create_directories(absolute.parent_path(), error);
  if (error) {
    LogError("preferences: cannot create the folder of " + store->name + ": " + error.message());
    return Preferences(std::move(store));
  }
  store->Setup(FileUri(absolute), true);
  return Preferences(std::move(store));
}

Preferences Preferences::OpenInMemory() {
  auto store = std::make_unique<Store>("the in-memory store");
  store->Setup(":memory:", false);
  return Preferences(std::move(store));
}

bool Preferences::IsOpen() const { return store_ && store_->db; }

int32_t Preferences::GetInt(std::string_view key, int32_t fallback) const {
  if (!IsOpen() || !SafeKey(key, "read")) return fallback;
  StatementUse use(store_->select);
  use.BindText(1, key);
  if (!store_->Found(use, key)) return fallback;
  if (sqlite3_column_type(use.get(), 0) != SQLITE_INTEGER) return fallback;
  sqlite3_int64 value = sqlite3_column_int64(use.get(), 0);
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
    LogError("preferences: key '" + PrintableForLog(key) + "' holds an integer outside 32 bits");
    return fallback;
  }
  return static_cast<int32_t>(value);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  if (!IsOpen() || !SafeKey(key, "read")) return std::string(fallback);
  StatementUse use(store_->select);
  use.BindText(1, key);
  if (!store_->Found(use, key)) return std::string(fallback);
  if (sqlite3_column_type(use.get(), 0) != SQLITE_TEXT) return std::string(fallback);
  auto text = reinterpret_cast<const char*>(sqlite3_column_text(use.get(), 0));
  return std::string(text, static_cast<size_t>(sqlite3_column_bytes(use.get(), 0)));
}

bool Preferences::HasKey(std::string_view key) const {
  if (!IsOpen() || !SafeKey(key, "read")) return false;
  StatementUse use(store_->select);
  use.BindText(1, key);
  return store_->Found(use, key);
}

void Preferences::SetInt(std::string_view key, int32_t value) {
  if (!SafeKey(key, "write")) return;
  if (!IsOpen()) {
    LogError("preferences: cannot write key '" + PrintableForLog(key) + "': the store is not open");
    return;
  }
  StatementUse use(store_->upsert);
  use.BindText(1, key);
  use.BindInt(2, value);
  store_->Finish(use, "writing key '" + PrintableForLog(key) + "'");
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  if (!SafeKey(key, "write")) return;
  if (!IsValidUtf8(value) || !FitsBind(value)) {
    LogError("preferences: refused a value for key '" + PrintableForLog(key) + "' that is not UTF-8 text");
    return;
  }
  if (!IsOpen()) {
    LogError("preferences: cannot write key '" + PrintableForLog(key) + "': the store is not open");
    return;
  }
  StatementUse use(store_->upsert);
  use.BindText(1, key);
  use.BindText(2, value);
  store_->Finish(use, "writing key '" + PrintableForLog(key) + "'");
}

void Preferences::DeleteKey(std::string_view key) {
  if (!SafeKey(key, "delete")) return;
  if (!IsOpen()) {
    LogError("preferences: cannot delete key '" + PrintableForLog(key) + "': the store is not open");
    return;
  }
  StatementUse use(store_->remove);
  use.BindText(1, key);
  store_->Finish(use, "deleting key '" + PrintableForLog(key) + "'");
}

void Preferences::DeleteAll() {
  if (!IsOpen()) {
    LogError("preferences: cannot delete all keys: the store is not open");
    return;
  }
  StatementUse use(store_->removeAll);
  store_->Finish(use, "deleting all keys");
}

}  // namespace eng
