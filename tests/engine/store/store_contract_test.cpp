// What every store must do, run against the memory store and the SQLite store alike.
#include "engine/store/memory_store.hpp"
#include "engine/store/sqlite_store.hpp"
#include "tests/engine/store/store_samples.hpp"
#include "tests/engine/store/temp_folder.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace cc::test {
namespace {

struct MemoryMaker {
  std::unique_ptr<Store> make() { return std::make_unique<MemoryStore>(); }
};

// Owns the folder as well as making the store, so the folder lasts as long as the fixture.
struct SqliteMaker {
  TempFolder dir;
  std::unique_ptr<Store> make() {
    auto opened = SqliteStore::open(dir / "store.db");
    EXPECT_TRUE(opened.messages.empty());
    // The move has to be spelled out, since a member of a local variable is not moved implicitly
    // on return.
    return std::move(opened.store);
  }
};

template <typename Maker>
class StoreContract : public ::testing::Test {
protected:
  Maker maker;
  // Must stay below maker: it is built from it, and it is destroyed first, which closes the
  // database before its folder goes away.
  std::unique_ptr<Store> store = maker.make();
};

using Stores = ::testing::Types<MemoryMaker, SqliteMaker>;
TYPED_TEST_SUITE(StoreContract, Stores);

TYPED_TEST(StoreContract, MissingKeysReadTheFallback) {
  // The fixture is a template, so its members are found only through this->.
  Store& s = *this->store;
  EXPECT_FALSE(s.hasKey("Level"));
  EXPECT_EQ(s.getInt("Level"), 0);
  EXPECT_EQ(s.getInt("Level", 7), 7);
  EXPECT_EQ(s.getFloat("Volume"), 0.0f);
  EXPECT_EQ(s.getFloat("Volume", 0.5f), 0.5f);
  EXPECT_EQ(s.getString("name"), "");
  EXPECT_EQ(s.getString("name", "none"), "none");
}

TYPED_TEST(StoreContract, ValuesReadBackWithTheirOwnTypeOnly) {
  writeSamples(*this->store);
  expectSamples(*this->store);
}

TYPED_TEST(StoreContract, TheLastWriteDecidesTheType) {
  Store& s = *this->store;
  s.setInt("coins", 100);
  s.setString("coins", "lots");
  // The older integer must not show through, so the read gives the fallback.
  EXPECT_EQ(s.getInt("coins", -1), -1);
  EXPECT_EQ(s.getString("coins"), "lots");
  s.setFloat("coins", 2.5f);
  EXPECT_EQ(s.getString("coins", "none"), "none");
  EXPECT_EQ(s.getFloat("coins"), 2.5f);
  s.setInt("coins", 5);
  // Two writes of the same type in a row cover replacing a value without changing its type.
  s.setInt("coins", 6);
  EXPECT_EQ(s.getInt("coins"), 6);
  EXPECT_EQ(s.getFloat("coins", -1.0f), -1.0f);
}

}  // namespace
}  // namespace cc::test
