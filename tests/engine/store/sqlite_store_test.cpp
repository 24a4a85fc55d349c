/*
 * Tests what the SQLite store does with its file across closing and reopening, with damaged or
 * foreign files, and while writing is blocked. Most tests write in an inner block, whose end
 * closes the store, and then open the same path again to see what reached the disk. Damage is made
 * behind the store's back, either by rewriting raw bytes or through a separate SQLite connection.
 * The messages returned by open, or passed to the callback, are checked by count and wording, so
 * changing a text in the store means changing it here.
 */
#include "engine/store/sqlite_store.hpp"
#include "tests/engine/store/store_samples.hpp"
#include "tests/engine/store/temp_folder.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace cc::test {
namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void writeFile(const fs::path& p, const std::string& bytes) {
  // The temporary stream closes at the end of the statement, so the bytes are in the file before
  // the function returns.
  std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

// Uses its own connection, so call it while no store has the file open. A failed ASSERT leaves
// only this helper, and the calling test carries on.
void runSql(const fs::path& p, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(p.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// A closed store file of several pages.
void writeRealStore(const fs::path& p) {
  // 400 texts of 100 characters make 40,000 bytes, enough to fill several pages of 4096 bytes. The
  // store closes when opened goes out of scope, so callers can then edit the file.
  auto opened = SqliteStore::open(p);
  for (int i = 0; i < 400; ++i) {
    opened.store->setString("key" + std::to_string(i), std::string(100, static_cast<char>('a' + i % 26)));
  }
}

class SqliteStoreTest : public ::testing::Test {
protected:
  // Must stay above file, whose initializer uses it.
  TempFolder dir;
  fs::path file = dir / "store.db";
};

TEST_F(SqliteStoreTest, ValuesSurviveReopen) {
  {
    auto opened = SqliteStore::open(file);
    ASSERT_TRUE(opened.messages.empty());
    ASSERT_TRUE(opened.store->persistent());
    writeSamples(*opened.store);
    opened.store->setInt("switched", 1);
    opened.store->checkpoint();
    // Written after the checkpoint and with another type, so the reopened store has to prefer this
    // later write over the checkpointed integer.
    opened.store->setString("switched", "after the checkpoint");
  }
  auto reopened = SqliteStore::open(file);
  EXPECT_TRUE(reopened.messages.empty());
  expectSamples(*reopened.store);
  EXPECT_EQ(reopened.store->getInt("switched", -1), -1);
  EXPECT_EQ(reopened.store->getString("switched"), "after the checkpoint");
}

TEST_F(SqliteStoreTest, KeysAreDataNotSql) {
  // Pasted into a statement unescaped, this key would end the string and empty the table.
  const std::string evil = "x'); DELETE FROM prefs; --";
  {
    auto opened = SqliteStore::open(file);
    opened.store->setInt("kept", 1);
    opened.store->setString(evil, evil);
    opened.store->setInt("a\" OR \"1\"=\"1", 2);
  }
  auto reopened = SqliteStore::open(file);
  EXPECT_EQ(reopened.store->getInt("kept"), 1);
  EXPECT_EQ(reopened.store->getString(evil), evil);
  EXPECT_EQ(reopened.store->getInt("a\" OR \"1\"=\"1"), 2);
  EXPECT_FALSE(reopened.store->hasKey("a"));
}

TEST_F(SqliteStoreTest, EmptyFileIsAFreshStore) {
  writeFile(file, "");
  auto opened = SqliteStore::open(file);
  EXPECT_TRUE(opened.messages.empty());
  EXPECT_TRUE(opened.store->persistent());
}

// One way to spoil a store file. The name becomes part of the test's name, so it may hold only
// letters, digits and underscores.
struct BrokenCase {
  const char* name;
  std::function<void(const fs::path&)> make;
};

class UnreadableStore : public SqliteStoreTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(UnreadableStore, IsMovedAsideAndAFreshOneWorks) {
  GetParam().make(file);
  const std::string original = readFile(file);

  // Declared outside the block because the moved file is compared again after the fresh store has
  // been written, closed and reopened.
  std::string moved;
  {
    auto opened = SqliteStore::open(file);
    ASSERT_EQ(opened.messages.size(), 1u);
    const std::string& line = opened.messages[0];
    EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    const std::string head = "store: " + file.string() + " is not a readable store (";
    // rfind with position 0 can match only at the start, so this is a starts-with check.
    EXPECT_EQ(line.rfind(head, 0), 0u) << line;
    const std::size_t at = line.find("); moved it to ");
    ASSERT_NE(at, std::string::npos) << line;
    const std::string tail = " and started a fresh one";
    ASSERT_TRUE(line.ends_with(tail)) << line;
    // The 15 is the length of "); moved it to ". With at = 40, a line of 120 characters and the 24
    // of tail, the path starts at 55 and is 120 - 24 - 40 - 15 = 41 characters long.
    moved = line.substr(at + 15, line.size() - tail.size() - at - 15);
    EXPECT_EQ(moved.rfind(file.string() + ".broken-", 0), 0u) << moved;
    EXPECT_TRUE(readFile(moved) == original) << "the moved file differs from the original";

    EXPECT_TRUE(opened.store->persistent());
    // The cases built with writeRealStore did hold key1, so finding it here would mean old data
    // had leaked into the fresh store.
    EXPECT_FALSE(opened.store->hasKey("key1"));
    opened.store->setInt("Level", 4);
  }
  auto reopened = SqliteStore::open(file);
  EXPECT_TRUE(reopened.messages.empty());
  EXPECT_EQ(reopened.store->getInt("Level"), 4);
  EXPECT_TRUE(readFile(moved) == original) << "the moved file differs from the original";
}

INSTANTIATE_TEST_SUITE_P(
    SqliteStore, UnreadableStore,
    ::testing::Values(
        BrokenCase{"Garbage", [](const fs::path& p) { writeFile(p, std::string(5000, '\x5a') + "not a store"); }},
        BrokenCase{"TruncatedToHalf",
                   [](const fs::path& p) {
                     writeRealStore(p);
                     fs::resize_file(p, fs::file_size(p) / 2);
                   }},
        BrokenCase{"TruncatedInsideTheHeader",
                   [](const fs::path& p) {
                     writeRealStore(p);
                     // Shorter than the 100-byte header of a SQLite database, so not even that is
                     // complete.
                     fs::resize_file(p, 60);
                   }},
        BrokenCase{"PageOverwritten",
                   [](const fs::path& p) {
                     writeRealStore(p);
                     std::string bytes = readFile(p);
                     // Overwrites bytes 4096 to 8191 and leaves the header and the file's length
                     // as they were.
                     bytes.replace(4096, 4096, std::string(4096, '\x7f'));
                     writeFile(p, bytes);
                   }},
        BrokenCase{"FreelistDamaged",  // found by the integrity check, not by reading
                   [](const fs::path& p) {
                     writeRealStore(p);
                     std::string bytes = readFile(p);
                     // Offset 32 of the header holds the number of the first freelist page. The
                     // length 4 is passed because a plain C string would end at its first zero
                     // byte.
                     bytes.replace(32, 4, std::string("\0\0\0\x09", 4));
                     writeFile(p, bytes);
                   }},
        BrokenCase{"AnotherProgramsDatabase",
                   [](const fs::path& p) { runSql(p, "CREATE TABLE scores(name TEXT, points INT)"); }},
        BrokenCase{"NewerSchemaVersion",
                   [](const fs::path& p) {
                     writeRealStore(p);
                     // The file stays a sound database with its values in place; only the version
                     // number should make the store refuse it.
                     runSql(p, "PRAGMA user_version=7");
                   }},
        BrokenCase{"TableMissing",
                   [](const fs::path& p) {
                     writeRealStore(p);
                     runSql(p, "DROP TABLE prefs; CREATE TABLE other(x)");
                   }}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

TEST_F(SqliteStoreTest, UnreadableRowsAreSkippedWithOneLine) {
  {
    auto opened = SqliteStore::open(file);
    opened.store->setInt("good", 1);
  }
  // Three rows that SQLite accepts but the store must skip: an integer above the int limit of
  // 2147483647, a blob, and a text tagged 0 like the integer row. The good row beside them has to
  // survive.
  runSql(file,
         "INSERT INTO prefs VALUES('big', 0, 9999999999); INSERT INTO prefs VALUES('blob', 2, x'00');"
         "INSERT INTO prefs VALUES('text', 0, 'abc')");
  auto opened = SqliteStore::open(file);
  ASSERT_EQ(opened.messages.size(), 1u);
  EXPECT_EQ(opened.messages[0], "store: " + file.string() + ": ignored 3 unreadable value(s)");
  EXPECT_EQ(opened.store->getInt("good"), 1);
  EXPECT_FALSE(opened.store->hasKey("big"));
  EXPECT_FALSE(opened.store->hasKey("blob"));
}

TEST_F(SqliteStoreTest, UnopenablePathKeepsValuesInMemory) {
  fs::create_directories(file);  // a folder where the file should be
  auto opened = SqliteStore::open(file);
  ASSERT_EQ(opened.messages.size(), 1u);
  EXPECT_EQ(opened.messages[0].rfind("store: cannot open " + file.string() + " (", 0), 0u)
      << opened.messages[0];
  EXPECT_TRUE(opened.messages[0].ends_with("); progress will not be saved this session"));
  EXPECT_FALSE(opened.store->persistent());
  opened.store->setInt("Level", 2);
  EXPECT_EQ(opened.store->getInt("Level"), 2);
  EXPECT_TRUE(fs::is_directory(file));
}

// Another process holding the write lock makes saving fail: the game keeps its values, hears
// about it once, and everything reaches the file once the lock is gone.
TEST_F(SqliteStoreTest, FailedWritesAreReportedKeptAndSavedLater) {
  auto opened = SqliteStore::open(file);
  SqliteStore& store = *opened.store;
  std::vector<std::string> lines;
  store.setMessageCallback([&](const std::string& line) { lines.push_back(line); });
  // Saved before the lock is taken, so the file holds an older value of a that the retry must
  // replace.
  store.setInt("a", 1);

  sqlite3* blocker = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &blocker), SQLITE_OK);
  // IMMEDIATE takes the write lock at once; a plain BEGIN would wait for the first write and block
  // nothing.
  ASSERT_EQ(sqlite3_exec(blocker, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

  store.setInt("a", 2);
  store.setString("b", "kept");
  EXPECT_EQ(store.getInt("a"), 2);
  EXPECT_EQ(store.getString("b"), "kept");
  // Two keys are waiting but only one line was logged: the second failure in a row stays silent.
  EXPECT_EQ(store.unsavedCount(), 2u);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].rfind("store: could not save \"a\" to " + file.string() + " (", 0), 0u) << lines[0];
  EXPECT_TRUE(lines[0].ends_with("); keeping it in memory")) << lines[0];

  ASSERT_EQ(sqlite3_exec(blocker, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(blocker);

  // The checkpoint retries the waiting writes, so no new set call is needed to get them into the
  // file.
  store.checkpoint();
  EXPECT_EQ(store.unsavedCount(), 0u);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1], "store: saving to " + file.string() + " works again");
  // Closes the store first, so the values below can come only from the file.
  opened.store.reset();

  auto reopened = SqliteStore::open(file);
  EXPECT_EQ(reopened.store->getInt("a"), 2);
  EXPECT_EQ(reopened.store->getString("b"), "kept");
}

}  // namespace
}  // namespace cc::test
