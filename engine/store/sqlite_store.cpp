/*
 * Opens a store file in stages, then runs it write-through: a set tries the file first and updates
 * the cache afterwards, and gets use the cache alone. open() settles db_ and readOnly_, which
 * steer later calls: without a handle values live in memory only, and with a read-only handle each
 * set key is noted as unsaved. Keys that failed to save wait in unsaved_ and are retried after a
 * later successful write, at checkpoint() and at destruction. The connection is opened without
 * SQLite's mutex and nothing here locks, so calls on one store must not overlap.
 */
#include "engine/store/sqlite_store.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <limits>
#include <system_error>

namespace cc {

namespace {

constexpr int kApplicationId = 0x43434853;  // marks the file as ours
constexpr int kSchemaVersion = 1;
// SQLite waits up to about this long for a lock before it reports busy, so a set can stall its
// caller for that time.
constexpr int kBusyTimeoutMs = 100;         // another process holding the write lock

// These numbers are stored in the file's kind column. Changing one would make existing rows read
// as another type, and the table's CHECK admits only 0 to 2.
enum Kind : int { kIntKind = 0, kFloatKind = 1, kStringKind = 2 };

// Statements end on every early return this way, which matters because sqlite3_close refuses to
// close a connection that still has open ones.
struct StmtDeleter {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Stmt = std::unique_ptr<sqlite3_stmt, StmtDeleter>;

// On failure the returned pointer is null, so callers look at rc before stepping.
Stmt prepare(sqlite3* db, const char* sql, int& rc) {
  sqlite3_stmt* s = nullptr;
  rc = sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
  return Stmt(s);
}

std::string columnText(sqlite3_stmt* s, int col) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, col));
  // The byte count is asked for after the text, so it measures the UTF-8 form, and using it keeps
  // zero bytes inside a value. SQL NULL becomes an empty string.
  return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(s, col))) : "";
}

// The check's findings as one log line: the first problem and how many follow.
std::string summarize(const std::vector<std::string>& rows) {
  // One row can hold several lines, and those starting with *** are headings. A row of "*** in
  // database main ***", "Page 5: bad" and "Page 6: bad" gives "Page 5: bad and 1 more problem(s)".
  std::vector<std::string> lines;
  for (const std::string& row : rows) {
    std::size_t start = 0;
    while (start <= row.size()) {
      // Without a further newline, find gives npos and min turns it into the row's size; start
      // then becomes size + 1 and ends the loop.
      const std::size_t end = std::min(row.find('\n', start), row.size());
      std::string line = row.substr(start, end - start);
      if (!line.empty() && !line.starts_with("***")) lines.push_back(std::move(line));
      start = end + 1;
    }
  }
  if (lines.empty()) return "failed";
  if (lines.size() == 1) return lines[0];
  return lines[0] + " and " + std::to_string(lines.size() - 1) + " more problem(s)";
}

std::string utcStamp() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
  return buf;
}

std::filesystem::path withSuffix(const std::filesystem::path& p, std::string_view suffix) {
  std::filesystem::path out = p;
  out += std::string(suffix);
  return out;
}

// Renames the file and its WAL companions so the fresh store cannot replay a stale log.
bool moveAside(const std::filesystem::path& path, std::filesystem::path& moved, std::string& error) {
  namespace fs = std::filesystem;
  const std::string stamp = ".broken-" + utcStamp();
  std::error_code ec;
  moved = withSuffix(path, stamp);
  // A second move within the same second finds its name taken and tries the endings -2, -3 and so
  // on, so an earlier broken file is not overwritten.
  for (int n = 2; fs::exists(moved, ec); ++n) moved = withSuffix(path, stamp + "-" + std::to_string(n));
  fs::rename(path, moved, ec);
  if (ec) {
    error = ec.message();
    return false;
  }
  // SQLite finds a log by the database's name plus the suffix, so the companions take the moved
  // name and stay usable with it. One that cannot be renamed is removed, and the move still counts
  // as done because the main file has gone.
  for (const char* companion : {"-wal", "-shm"}) {
    const fs::path from = withSuffix(path, companion);
    if (!fs::exists(from, ec)) continue;
    fs::rename(from, withSuffix(moved, companion), ec);
    if (ec) fs::remove(from, ec);
  }
  return true;
}

}  // namespace

SqliteStore::SqliteStore(std::filesystem::path path) : path_(std::move(path)) {}

SqliteStore::~SqliteStore() {
  // One last try while the connection is still open. What remains in unsaved_ after it is named in
  // the report below; a store without a handle never fills that set and closes silently.
  if (db_ && !readOnly_) retryUnsaved();
  if (!unsaved_.empty()) {
    std::string keys;
    for (const std::string& k : unsaved_) keys += (keys.empty() ? "\"" : ", \"") + k + "\"";
    report("store: " + std::to_string(unsaved_.size()) + " value(s) could not be saved to " + path_.string() +
           " and are lost: " + keys);
  }
  disconnect();
}

SqliteStore::Opened SqliteStore::open(const std::filesystem::path& path) {
  Opened result{std::unique_ptr<SqliteStore>(new SqliteStore(path)), {}};
  SqliteStore& store = *result.store;
  auto& messages = result.messages;
  const std::string shown = path.string();

  std::error_code ec;
  // The error is left unread because a folder that could not be made shows up as a failed open in
  // connect().
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);

  Attempt attempt = store.connect(messages);
  if (attempt.outcome == Outcome::NotAStore) {
    // The connection must be closed before its file is renamed.
    store.disconnect();
    std::filesystem::path moved;
    std::string error;
    if (moveAside(path, moved, error)) {
      messages.push_back("store: " + shown + " is not a readable store (" + attempt.reason +
                         "); moved it to " + moved.string() + " and started a fresh one");
      store.cache_ = MemoryStore{};  // drop anything read before the damage showed
      // Only one fresh start is tried: if this attempt fails too, control goes on to the read-only
      // or the memory-only ending.
      attempt = store.connect(messages);
    } else {
      attempt = {Outcome::Failed, attempt.reason + "; could not move it aside: " + error};
    }
  }
  // This also takes in a damaged or foreign file that could not be moved aside. Without an
  // existing file there is nothing to read, so the step is skipped.
  if (attempt.outcome == Outcome::Failed && std::filesystem::exists(path, ec)) {
    // A folder or file we may not write (a read-only mount, a locked-down home): its progress
    // is still the player's, so it is read and used.
    store.disconnect();
    store.cache_ = MemoryStore{};
    Attempt readOnly = store.connectReadOnly(messages);
    if (readOnly.outcome == Outcome::Ok) {
      messages.push_back("store: " + shown + " cannot be written (" + attempt.reason +
                         "); its values are used read-only and progress made now will not be saved");
      return result;
    }
    store.cache_ = MemoryStore{};
    attempt.reason += "; reading it failed too: " + readOnly.reason;
  }
  if (attempt.outcome != Outcome::Ok) {
    // Dropping the handle turns the object into a memory-only store, which persistent() tells from
    // db_.
    store.disconnect();
    messages.push_back("store: cannot open " + shown + " (" + attempt.reason +
                       "); progress will not be saved this session");
  }
  return result;
}

SqliteStore::Attempt SqliteStore::fail(int code, std::string_view what) {
  // Extended codes carry the primary code in their low byte: 267, a kind of corruption, gives 267
  // & 0xff = 11, which is SQLITE_CORRUPT. Comparing the full code would miss it and the file would
  // not be moved aside.
  const int primary = code & 0xff;
  const std::string detail = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
  if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) return {Outcome::NotAStore, detail};
  return {Outcome::Failed, std::string(what) + ": " + detail};
}

// Runs the stages in a fixed order: integrity, schema, journal settings, values, write statement.
// A failed stage returns at once and may leave db_ open, so the caller has to call disconnect().
SqliteStore::Attempt SqliteStore::connect(std::vector<std::string>& messages) {
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  int rc = sqlite3_open_v2(path_.c_str(), &db_, flags, nullptr);
  if (rc != SQLITE_OK) return fail(rc, "open");
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);

  // Only reads until the file is known to be ours: another program's database stays as it
  // was. The first read meets the header, where garbage and truncated files show up.
  {
    Stmt check = prepare(db_, "PRAGMA quick_check", rc);
    if (rc != SQLITE_OK) return fail(rc, "integrity check");
    std::vector<std::string> problems;
    while ((rc = sqlite3_step(check.get())) == SQLITE_ROW) problems.push_back(columnText(check.get(), 0));
    if (rc != SQLITE_DONE) return fail(rc, "integrity check");
    // A sound database answers with exactly one row, "ok".
    if (problems.size() != 1 || problems[0] != "ok") {
      return {Outcome::NotAStore, "integrity check: " + summarize(problems)};
    }
  }

  if (Attempt schema = createOrCheckSchema(); schema.outcome != Outcome::Ok) return schema;

  rc = sqlite3_exec(db_, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return fail(rc, "journal");
  // Commits reach the OS at once (enough against crashes and kills); the log is folded into
  // the file only at checkpoint(), never in the middle of play.
  rc = sqlite3_exec(db_, "PRAGMA synchronous=NORMAL; PRAGMA wal_autocheckpoint=0", nullptr,
                    nullptr, nullptr);
  if (rc != SQLITE_OK) return fail(rc, "settings");

  if (Attempt loaded = loadValues(messages); loaded.outcome != Outcome::Ok) return loaded;

  Stmt upsert = prepare(db_, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)", rc);
  if (rc != SQLITE_OK) return fail(rc, "prepare");
  // Ownership passes to the raw member, and from here disconnect() finalizes it.
  upsert_ = upsert.release();
  return {};
}

namespace {

// A path as a file: URI (for the immutable flag): reserved characters percent-encoded.
std::string fileUri(const std::filesystem::path& p) {
  std::string out = "file:";
  // The unsigned type matters for bytes above 127: a negative char would be invalid for isalnum
  // and would print as more than two hex digits. A space becomes %20 and a question mark %3F, so a
  // path cannot begin the query part.
  for (unsigned char c : std::filesystem::absolute(p).string()) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", c);
      out += buf;
    }
  }
  return out;
}

}  // namespace

// Tries the two URIs in turn and returns at the first whose values load. It needs no upsert
// statement, since readOnly_ keeps save() from being reached.
SqliteStore::Attempt SqliteStore::connectReadOnly(std::vector<std::string>& messages) {
  readOnly_ = true;
  // A WAL store needs its shared-memory file, which a read-only folder cannot hold; opened as
  // immutable it is read as the file stands (whatever the log still held is not seen).
  const std::string uris[] = {fileUri(path_) + "?mode=ro", fileUri(path_) + "?immutable=1"};
  Attempt last;
  for (const std::string& uri : uris) {
    // Closes what the previous round left open, because the next open overwrites db_.
    disconnect();
    int rc = sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
      last = fail(rc, "open read-only");
      continue;
    }
    sqlite3_extended_result_codes(db_, 1);
    int appId = 0, version = 0;
    {
      Stmt s = prepare(db_, "PRAGMA application_id", rc);
      if (rc == SQLITE_OK && (rc = sqlite3_step(s.get())) == SQLITE_ROW) appId = sqlite3_column_int(s.get(), 0);
      if (rc != SQLITE_ROW) {
        last = fail(rc, "read-only schema");
        continue;
      }
      Stmt v = prepare(db_, "PRAGMA user_version", rc);
      if (rc == SQLITE_OK && (rc = sqlite3_step(v.get())) == SQLITE_ROW) version = sqlite3_column_int(v.get(), 0);
      if (rc != SQLITE_ROW) {
        last = fail(rc, "read-only schema");
        continue;
      }
    }
    // Reading never creates or converts anything, so both marks must already match; the second URI
    // would show the same file and is not tried.
    if (appId != kApplicationId || version != kSchemaVersion) return {Outcome::NotAStore, "not a store of this game"};
    // A first round may have loaded some rows before it failed.
    cache_ = MemoryStore{};
    last = loadValues(messages);
    if (last.outcome == Outcome::Ok) return last;
  }
  disconnect();
  readOnly_ = false;
  return last;
}

SqliteStore::Attempt SqliteStore::createOrCheckSchema() {
  int rc = SQLITE_OK;
  // Reports through the shared rc: a row resets it to SQLITE_OK, while a query without one leaves
  // SQLITE_DONE, which the checks below treat as a failure. The returned 0 means something only
  // when rc is OK.
  auto pragmaInt = [&](const char* sql) {
    Stmt s = prepare(db_, sql, rc);
    if (rc != SQLITE_OK) return 0;
    rc = sqlite3_step(s.get());
    if (rc != SQLITE_ROW) return 0;
    rc = SQLITE_OK;
    return sqlite3_column_int(s.get(), 0);
  };
  const int appId = pragmaInt("PRAGMA application_id");
  if (rc != SQLITE_OK) return fail(rc, "schema");
  const int version = pragmaInt("PRAGMA user_version");
  if (rc != SQLITE_OK) return fail(rc, "schema");
  const int objects = pragmaInt("SELECT count(*) FROM sqlite_schema");
  if (rc != SQLITE_OK) return fail(rc, "schema");

  // All three zeros mean a new or empty database. A foreign one without marks but with tables has
  // objects above 0 and is refused further down.
  if (appId == 0 && version == 0 && objects == 0) {
    // Table and marks are committed together, so a crash midway leaves the database empty and the
    // next open creates it again.
    const std::string create =
        "BEGIN;"
        "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL,"
        " kind INTEGER NOT NULL CHECK(kind BETWEEN 0 AND 2), value) WITHOUT ROWID;"
        "PRAGMA application_id=" + std::to_string(kApplicationId) + ";"
        "PRAGMA user_version=" + std::to_string(kSchemaVersion) + ";"
        "COMMIT";
    rc = sqlite3_exec(db_, create.c_str(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
      // sqlite3_exec stops at the first error and can leave the transaction open.
      sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
      return fail(rc, "create");
    }
    return {};
  }
  if (appId != kApplicationId) {
    return {Outcome::NotAStore, "wrong schema: a database of another program"};
  }
  if (version != kSchemaVersion) {
    return {Outcome::NotAStore, "wrong schema: version " + std::to_string(version) +
                                    ", expected " + std::to_string(kSchemaVersion)};
  }
  return {};
}

// Fills the cache row by row and checks the stored type against the kind. A bad row is counted and
// skipped, so it does not cost the player the remaining values.
SqliteStore::Attempt SqliteStore::loadValues(std::vector<std::string>& messages) {
  int rc = SQLITE_OK;
  Stmt rows = prepare(db_, "SELECT key, kind, value FROM prefs", rc);
  if (rc != SQLITE_OK) {
    Attempt a = fail(rc, "wrong schema");
    a.outcome = Outcome::NotAStore;  // the marks are ours but the table is not
    return a;
  }
  int unreadable = 0;
  while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
    sqlite3_stmt* s = rows.get();
    if (sqlite3_column_type(s, 0) != SQLITE_TEXT) {
      ++unreadable;
      continue;
    }
    const std::string key = columnText(s, 0);
    // The type is taken before any column_ call on the value, since a conversion can change what
    // SQLite reports.
    const int type = sqlite3_column_type(s, 2);
    switch (sqlite3_column_int(s, 1)) {
      case kIntKind: {
        const sqlite3_int64 v = sqlite3_column_int64(s, 2);
        // The value is read as 64 bits so that it can be range-checked: 2147483648 is one above
        // the int maximum and is counted as unreadable instead of wrapping.
        if (type == SQLITE_INTEGER && v >= std::numeric_limits<int>::min() &&
            v <= std::numeric_limits<int>::max()) {
          cache_.set(key, static_cast<int>(v));
        } else {
          ++unreadable;
        }
        break;
      }
      case kFloatKind:
        // SQLite keeps NaN as NULL.
        if (type == SQLITE_FLOAT || type == SQLITE_INTEGER) {
          cache_.set(key, static_cast<float>(sqlite3_column_double(s, 2)));
        } else if (type == SQLITE_NULL) {
          cache_.set(key, std::numeric_limits<float>::quiet_NaN());
        } else {
          ++unreadable;
        }
        break;
      case kStringKind:
        if (type == SQLITE_TEXT) {
          cache_.set(key, columnText(s, 2));
        } else {
          ++unreadable;
        }
        break;
      default:
        ++unreadable;
    }
  }
  if (rc != SQLITE_DONE) return fail(rc, "read");
  if (unreadable > 0) {
    messages.push_back("store: " + path_.string() + ": ignored " + std::to_string(unreadable) +
                       " unreadable value(s)");
  }
  return {};
}

void SqliteStore::disconnect() {
  // The statement has to go before the connection. Both pointers are cleared, so a repeated call
  // does nothing.
  if (upsert_) sqlite3_finalize(upsert_);
  upsert_ = nullptr;
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

bool SqliteStore::hasKey(std::string_view key) const { return cache_.hasKey(key); }
int SqliteStore::getInt(std::string_view key, int fallback) const {
  return cache_.getInt(key, fallback);
}
float SqliteStore::getFloat(std::string_view key, float fallback) const {
  return cache_.getFloat(key, fallback);
}
std::string SqliteStore::getString(std::string_view key, std::string_view fallback) const {
  return cache_.getString(key, fallback);
}

void SqliteStore::setInt(std::string_view key, int value) { write(key, value); }
void SqliteStore::setFloat(std::string_view key, float value) { write(key, value); }
void SqliteStore::setString(std::string_view key, std::string_view value) {
  write(key, std::string(value));
}

bool SqliteStore::isSaved(std::string_view key) const {
  // Judges by unsaved_ alone, so a key that was never set also answers true on a writable store.
  return db_ && !readOnly_ && unsaved_.find(key) == unsaved_.end();
}

void SqliteStore::write(std::string_view key, StoreValue value) {
  std::string error = "the store is open read-only";
  // The && order keeps save() away from a null statement and leaves the read-only text in error
  // when that is the cause.
  const bool saved = db_ && !readOnly_ && save(key, value, error);
  // The cache takes the value even when saving failed. It comes second because the move empties
  // the value that save() reads.
  cache_.set(key, std::move(value));
  // Memory-only stores track no failures; open() has already reported that nothing will be saved.
  if (!db_) return;
  if (!saved) {
    unsaved_.emplace(key);
    // One line per run of failures, not one per write.
    if (!failing_) {
      failing_ = true;
      report("store: could not save \"" + std::string(key) + "\" to " + path_.string() + " (" +
             error + "); keeping it in memory");
    }
    return;
  }
  // The newest value has just reached the file, so an older failure of this key is settled before
  // the others are retried.
  if (auto it = unsaved_.find(key); it != unsaved_.end()) unsaved_.erase(it);
  retryUnsaved();
}

// Binds, steps and resets the one prepared statement. Outside a transaction the step itself
// commits, so SQLITE_DONE means the row is committed.
bool SqliteStore::save(std::string_view key, const StoreValue& value, std::string& error) {
  sqlite3_stmt* s = upsert_;
  // A null pointer would bind SQL NULL, not an empty key.
  sqlite3_bind_text(s, 1, key.data() ? key.data() : "", static_cast<int>(key.size()), SQLITE_STATIC);
  if (const int* i = std::get_if<int>(&value)) {
    sqlite3_bind_int(s, 2, kIntKind);
    sqlite3_bind_int(s, 3, *i);
  } else if (const float* f = std::get_if<float>(&value)) {
    sqlite3_bind_int(s, 2, kFloatKind);
    sqlite3_bind_double(s, 3, static_cast<double>(*f));
  } else {
    const std::string& text = std::get<std::string>(value);
    sqlite3_bind_int(s, 2, kStringKind);
    sqlite3_bind_text(s, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
  }
  const int rc = sqlite3_step(s);
  // The message is copied before the reset, as later SQLite calls may replace it.
  if (rc != SQLITE_DONE) error = sqlite3_errmsg(db_);
  sqlite3_reset(s);
  sqlite3_clear_bindings(s);  // the bound texts belong to the caller
  return rc == SQLITE_DONE;
}

void SqliteStore::retryUnsaved() {
  if (!db_ || readOnly_) return;
  std::string error;
  for (auto it = unsaved_.begin(); it != unsaved_.end();) {
    const std::optional<StoreValue> value = cache_.value(*it);
    // The first failure ends the pass: with a, b and c waiting and b failing, a leaves the set, b
    // and c stay, and no recovery is reported.
    if (value && !save(*it, *value, error)) return;
    it = unsaved_.erase(it);
  }
  // Reached only once the set is empty; clearing the flag lets the next failure be reported again.
  if (failing_) {
    failing_ = false;
    report("store: saving to " + path_.string() + " works again");
  }
}

void SqliteStore::checkpoint() {
  if (!db_ || readOnly_) return;
  // Values saved by this retry are in the log before it is folded in.
  retryUnsaved();
  const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    report("store: checkpoint of " + path_.string() + " failed (" + sqlite3_errmsg(db_) + ")");
  }
}

void SqliteStore::report(const std::string& line) const {
  if (onMessage_) {
    onMessage_(line);
  } else {
    std::cerr << line << '\n';
  }
}

}  // namespace cc
