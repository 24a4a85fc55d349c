// The store's open: each input is the bytes of store.sqlite. Open must never throw or crash; it
// either reads the values, or moves the file aside and starts a fresh store, and the store it
// gives takes a write and a checkpoint.
#include <cstdint>

#include "engine/store/sqlite_store.hpp"
#include "tests/fuzz/fuzz_engine.hpp"

namespace {

// A real store as the game writes it: every kind of value, the log folded in and not.
void writeSeeds(const std::filesystem::path& dir) {
  const auto path = cc::fuzz::scratch() / "seed.sqlite";
  {
    auto opened = cc::SqliteStore::open(path);
    opened.store->setInt("coinsCounter", 12345);
    opened.store->setInt("Level", 7);
    opened.store->setFloat("Volume", 0.5f);
    opened.store->setString("name", "player");
    opened.store->checkpoint();
  }
  std::filesystem::copy_file(path, dir / "store" / "folded.sqlite", std::filesystem::copy_options::overwrite_existing);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (const auto dir = cc::fuzz::prepareFolder(); !dir.empty()) {
    std::filesystem::create_directories(dir / "store");
    writeSeeds(dir);
    std::exit(0);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  cc::fuzz::clearScratch();
  const auto path = cc::fuzz::scratch() / "store.sqlite";
  cc::fuzz::writeFile(path, cc::fuzz::text(data, size));
  {
    auto opened = cc::SqliteStore::open(path);
    cc::SqliteStore& s = *opened.store;
    s.setMessageCallback([](const std::string&) {});
    (void)s.getInt("coinsCounter");
    (void)s.getFloat("Volume");
    (void)s.getString("name");
    s.setInt("coinsCounter", s.getInt("coinsCounter", 0) / 2);
    s.checkpoint();
  }
  return 0;
}
