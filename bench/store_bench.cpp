// Store speed: a committed write must stay far below a frame (goal: median <= 100 us), reads
// come from memory.
#include "engine/store/sqlite_store.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

class BenchFolder {
public:
  BenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "cc-bench-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs the writable buffer. path_ stays
    // empty if it fails, which tells the destructor that there is nothing to remove.
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~BenchFolder() {
    std::error_code ec;
    // The error_code overload reports failure without throwing, which matters in a destructor.
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  // A copy would remove the same folder a second time, while the other object still used it.
  BenchFolder(const BenchFolder&) = delete;
  BenchFolder& operator=(const BenchFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

private:
  std::filesystem::path path_;
};

std::vector<std::string> progressKeys() {
  std::vector<std::string> keys;
  for (int i = 0; i < 64; ++i) keys.push_back("progressKey" + std::to_string(i));
  return keys;
}

// Takes p from 0 to 1 and rounds the rank down: for 1000 samples, 0.99 * 999 gives index 989.
// nth_element places just that rank correctly and reorders the caller's samples, so their time
// order is lost.
double percentile(std::vector<double>& samples, double p) {
  if (samples.empty()) return 0.0;
  const auto at = static_cast<std::size_t>(p * static_cast<double>(samples.size() - 1));
  std::nth_element(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(at), samples.end());
  return samples[at];
}

void BM_StoreWrite(benchmark::State& state) {
  // Declared before the opened store so that it is destroyed after it, and the folder is removed
  // last.
  BenchFolder dir;
  auto opened = cc::SqliteStore::open(dir.path() / "store.db");
  cc::SqliteStore& store = *opened.store;
  if (!opened.messages.empty() || !store.persistent()) {
    state.SkipWithError("store did not open cleanly");
    return;
  }
  const std::vector<std::string> keys = progressKeys();
  std::vector<double> micros;
  micros.reserve(static_cast<std::size_t>(state.max_iterations));
  int i = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    // The value grows with i, so a key never gets the value it already holds: key 0 receives 0,
    // then 64, then 128.
    store.setInt(keys[static_cast<std::size_t>(i) % keys.size()], i);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    // Only the setInt call is reported as iteration time; collecting samples and checkpointing
    // fall outside it.
    state.SetIterationTime(took.count());
    micros.push_back(took.count() * 1e6);
    // The game checkpoints at scene loads; this keeps the log as long as a scene's worth.
    if (++i % 1000 == 0) store.checkpoint();
  }
  // Timings count only if no write is still unsaved at the end.
  if (store.unsavedCount() != 0) state.SkipWithError("writes failed");
  state.counters["us_per_write"] = percentile(micros, 0.5);  // the median
  state.counters["us_p99"] = percentile(micros, 0.99);
}
BENCHMARK(BM_StoreWrite)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_StoreRead(benchmark::State& state) {
  BenchFolder dir;
  auto opened = cc::SqliteStore::open(dir.path() / "store.db");
  cc::SqliteStore& store = *opened.store;
  const std::vector<std::string> keys = progressKeys();
  // Every key is filled first, so each read below finds a stored value.
  for (std::size_t k = 0; k < keys.size(); ++k) store.setInt(keys[k], static_cast<int>(k));
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(store.getInt(keys[i++ % keys.size()]));
  }
}
BENCHMARK(BM_StoreRead);

}  // namespace
