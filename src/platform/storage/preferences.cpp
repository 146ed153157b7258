#include "platform/storage/preferences.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>

#include "platform/log.h"
#include "platform/storage/store_aside.h"
#include "platform/storage/text_safety.h"
#include "platform/storage/wal_check.h"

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

// A plain path must never be read as URI options, so it always goes in as an escaped file: URI
// with an empty authority: a path starting with "//" would otherwise name a host.
std::string FileUri(const std::filesystem::path& absolute) {
  std::string uri = "file://";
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

// Faults of the file itself, as opposed to a store that is busy or a folder that is full.
bool IsDamage(int result) {
  const int primary = result & 0xFF;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_IOERR ||
         primary == SQLITE_CANTOPEN || primary == SQLITE_READONLY || primary == SQLITE_PERM;
}

// Why opening a store failed, and whether the file itself is at fault.
struct OpenFailure {
  std::string reason;
  bool damaged = false;
};

}  // namespace

struct Preferences::Store {
  sqlite3* db = nullptr;
  sqlite3_stmt* select = nullptr;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* remove = nullptr;
  sqlite3_stmt* removeAll = nullptr;
  std::string name;
  // One line per real problem: after the first failed read or write, later ones stay quiet.
  bool failureReported = false;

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

  // Closes and says why, in the database's own words.
  OpenFailure Failed(std::string_view what, int result) {
    OpenFailure failure{std::string(what) + ": " + (db ? sqlite3_errmsg(db) : "out of memory"), IsDamage(result)};
    Close();
    return failure;
  }

  int Exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

  int Prepare(const char* sql, sqlite3_stmt** out) {
    return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, out, nullptr);
  }

  // Reads every page once: a store whose pages do not fit together is damaged.
  std::optional<OpenFailure> Check() {
    std::string verdict;
    auto readVerdict = [](void* target, int, char** values, char**) {
      auto& text = *static_cast<std::string*>(target);
      if (text.empty() && values[0]) text = values[0];
      return 0;
    };
    const int result = sqlite3_exec(db, "PRAGMA quick_check(1)", readVerdict, &verdict, nullptr);
    if (result != SQLITE_OK) return Failed("integrity check", result);
    if (verdict != "ok") {
      Close();
      // "*** in database main ***\nOn tree page 5 ..." -> "On tree page 5 ..."
      if (const std::size_t heading = verdict.find("***\n"); heading != std::string::npos) verdict.erase(0, heading + 4);
      std::replace(verdict.begin(), verdict.end(), '\n', ' ');
      return OpenFailure{"integrity check: " + verdict, true};
    }
    return std::nullopt;
  }

  std::optional<OpenFailure> Setup(const std::string& uri, bool onDisk) {
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI;
    if (int result = sqlite3_open_v2(uri.c_str(), &db, flags, nullptr); result != SQLITE_OK) return Failed("open", result);
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 2000);
    if (onDisk) {
      std::string mode;
      auto readMode = [](void* target, int, char** values, char**) {
        if (values[0]) *static_cast<std::string*>(target) = values[0];
        return 0;
      };
      if (int result = sqlite3_exec(db, "PRAGMA journal_mode=WAL", readMode, &mode, nullptr); result != SQLITE_OK)
        return Failed("journal mode", result);
      if (mode != "wal") LogWarning("preferences: " + name + " keeps a " + mode + " journal: WAL is not available");
      if (auto damage = Check()) return damage;
    }
    if (int result = Exec("PRAGMA synchronous=NORMAL"); result != SQLITE_OK) return Failed("synchronous mode", result);
    if (int result = Exec(kCreateTable); result != SQLITE_OK) return Failed("create table", result);
    for (auto [sql, statement] : {std::pair{kSelect, &select}, std::pair{kUpsert, &upsert}, std::pair{kDelete, &remove},
                                  std::pair{kDeleteAll, &removeAll}}) {
      if (int result = Prepare(sql, statement); result != SQLITE_OK) return Failed("prepare", result);
    }
    return std::nullopt;
  }

  void ReportFailure(const std::string& line) {
    if (failureReported) return;
    failureReported = true;
    LogError(line + " (later failures of this store are not logged)");
  }

  // Steps a lookup; true when the key has a row. A failed read is logged and reads as absent.
  bool Found(StatementUse& use, std::string_view key) {
    int result = use.Step();
    if (result == SQLITE_ROW) return true;
    if (result != SQLITE_DONE) {
      ReportFailure("preferences: reading key '" + PrintableForLog(key) + "' failed in " + name + ": " + sqlite3_errstr(result));
    }
    return false;
  }

  // Runs a prepared write to completion; in autocommit mode that is the commit.
  bool Finish(StatementUse& use, std::string_view what) {
    int result = use.Step();
    if (result == SQLITE_DONE) return true;
    ReportFailure("preferences: " + std::string(what) + " failed in " + name + ": " + sqlite3_errstr(result));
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
    LogError("preferences: cannot create the folder of " + store->name + ": " + error.message() +
             "; progress is not kept this time");
    return Preferences(std::move(store));
  }
  // The journal is checked before SQLite opens it: opening would drop a damaged one silently.
  std::optional<OpenFailure> failure;
  if (auto journal = FindJournalDamage(absolute.string() + "-wal")) {
    failure = OpenFailure{*journal, true};
  } else {
    failure = store->Setup(FileUri(absolute), true);
  }
  if (!failure) return Preferences(std::move(store));
  if (!failure->damaged) {
    LogError("preferences: cannot open " + store->name + ": " + failure->reason + "; progress is not kept this time");
    return Preferences(std::move(store));
  }
  std::string moveError;
  const auto aside = MoveStoreAside(absolute, moveError);
  if (!aside) {
    LogError("preferences: " + store->name + " is damaged (" + failure->reason + ") and cannot be moved aside: " +
             moveError + "; progress is not kept this time");
    return Preferences(std::move(store));
  }
  if (auto fresh = store->Setup(FileUri(absolute), true)) {
    LogError("preferences: " + store->name + " was damaged (" + failure->reason + "); moved it aside to " +
             aside->string() + ", but a fresh store cannot open either: " + fresh->reason);
    return Preferences(std::move(store));
  }
  LogError("preferences: " + store->name + " was damaged (" + failure->reason + "); moved it aside to " +
           aside->string() + " and started a fresh store");
  return Preferences(std::move(store));
}

Preferences Preferences::OpenInMemory() {
  auto store = std::make_unique<Store>("the in-memory store");
  if (auto failure = store->Setup(":memory:", false))
    LogError("preferences: cannot open the in-memory store: " + failure->reason);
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

// A store that is not open said so once when it failed to open; its refused writes add nothing.
void Preferences::SetInt(std::string_view key, int32_t value) {
  if (!SafeKey(key, "write") || !IsOpen()) return;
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
  if (!IsOpen()) return;
  StatementUse use(store_->upsert);
  use.BindText(1, key);
  use.BindText(2, value);
  store_->Finish(use, "writing key '" + PrintableForLog(key) + "'");
}

void Preferences::DeleteKey(std::string_view key) {
  if (!SafeKey(key, "delete") || !IsOpen()) return;
  StatementUse use(store_->remove);
  use.BindText(1, key);
  store_->Finish(use, "deleting key '" + PrintableForLog(key) + "'");
}

void Preferences::DeleteAll() {
  if (!IsOpen()) return;
  StatementUse use(store_->removeAll);
  store_->Finish(use, "deleting all keys");
}

}  // namespace eng
