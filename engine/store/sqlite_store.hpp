#pragma once
// The game's persistent store: one SQLite file in WAL mode. Every set is its own committed
// transaction, so a crash or kill loses nothing already written; every value is cached in
// memory at open, so reads never touch the disk. A file that is not a readable store is moved
// aside and a fresh one is started; a store that cannot be written is read. Write failures are
// reported once per run of them and the value stays in memory (saved again once writing works,
// and named at close if it never was).
#include "engine/store/memory_store.hpp"

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace cc {

class SqliteStore : public Store {
public:
  using MessageCallback = std::function<void(const std::string&)>;

  struct Opened {
    std::unique_ptr<SqliteStore> store;  // never null: a memory-only store when the file fails
    std::vector<std::string> messages;   // lines for the log, one per problem met
  };

  // Never throws: problems come back as messages.
  static Opened open(const std::filesystem::path& path);

  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  bool hasKey(std::string_view key) const override;
  int getInt(std::string_view key, int fallback = 0) const override;
  float getFloat(std::string_view key, float fallback = 0.0f) const override;
  std::string getString(std::string_view key, std::string_view fallback = {}) const override;

  void setInt(std::string_view key, int value) override;
  void setFloat(std::string_view key, float value) override;
  void setString(std::string_view key, std::string_view value) override;

  bool isSaved(std::string_view key) const override;

  // Moves the write-ahead log into the main file without waiting for readers.
  void checkpoint() override;

  // Where write failures are reported after open (stderr until one is set).
  void setMessageCallback(MessageCallback callback) { onMessage_ = std::move(callback); }

  const std::filesystem::path& path() const { return path_; }
  // False when the file could not be opened at all: values then last for this run only.
  bool persistent() const { return db_ != nullptr; }
  // Opened for reading only (a read-only file or folder): its values are used, writes stay in memory.
  bool readOnly() const { return readOnly_; }
  // Keys whose latest value is only in memory because saving it failed.
  std::size_t unsavedCount() const { return unsaved_.size(); }

private:
  enum class Outcome { Ok, NotAStore, Failed };
  struct Attempt {
    Outcome outcome = Outcome::Ok;
    std::string reason;
  };

  explicit SqliteStore(std::filesystem::path path);

  Attempt connect(std::vector<std::string>& messages);
  Attempt connectReadOnly(std::vector<std::string>& messages);
  Attempt fail(int code, std::string_view what);
  Attempt createOrCheckSchema();
  Attempt loadValues(std::vector<std::string>& messages);
  void disconnect();

  void write(std::string_view key, StoreValue value);
  bool save(std::string_view key, const StoreValue& value, std::string& error);
  void retryUnsaved();
  void report(const std::string& line) const;

  std::filesystem::path path_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  MemoryStore cache_;
  std::set<std::string, std::less<>> unsaved_;
  bool failing_ = false;
  bool readOnly_ = false;
  MessageCallback onMessage_;
};

}  // namespace cc
