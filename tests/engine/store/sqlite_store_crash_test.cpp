// A writer killed at a random moment loses none of the writes it saw return.
#include "engine/store/sqlite_store.hpp"
#include "tests/engine/store/temp_folder.hpp"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace cc::test {
namespace {

// Runs in the forked child and never returns. A number goes into the pipe only after setInt has
// returned and nothing is left unsaved, so the parent may hold the store to each number it reads.
// The exit codes 2, 3 and 4 tell a bad open, an unsaved write and a failed report apart. _exit
// skips the exit handlers and stream buffers copied from the parent.
[[noreturn]] void writeUntilKilled(const std::filesystem::path& file, int reportFd) {
  auto opened = SqliteStore::open(file);
  if (!opened.messages.empty() || !opened.store->persistent()) _exit(2);
  for (int i = 0;; ++i) {
    opened.store->setInt("key" + std::to_string(i), i);
    if (opened.store->unsavedCount() != 0) _exit(3);
    if (write(reportFd, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(4);
  }
}

// Reads the child's reports until the deadline (the pipe must not fill and stall it).
void drain(int fd, std::chrono::steady_clock::time_point until, std::string& bytes) {
  char buf[4096];
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        until - std::chrono::steady_clock::now());
    if (left.count() <= 0) return;
    pollfd p{fd, POLLIN, 0};
    // A timeout or an interrupted poll goes back to the top, where the deadline decides whether to
    // stop.
    if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
    const ssize_t n = read(fd, buf, sizeof buf);
    // Zero means end of file, which comes once no process holds the write end.
    if (n <= 0) return;
    bytes.append(buf, static_cast<std::size_t>(n));
  }
}

TEST(SqliteStoreCrash, KilledWriterLosesNoReportedWrite) {
  std::random_device device;
  int totalWrites = 0;
  for (int run = 0; run < 5; ++run) {
    const unsigned seed = device();
    SCOPED_TRACE("run " + std::to_string(run) + " seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    // The delay comes from the traced seed, so a failing run's delay can be worked out again.
    const int killAfterMs = std::uniform_int_distribution<int>(50, 300)(rng);

    TempFolder dir;
    const auto file = dir / "store.db";
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0) << std::strerror(errno);
    if (child == 0) {
      close(fds[0]);
      writeUntilKilled(file, fds[1]);
    }
    // The parent has to drop its own write end, or the second drain would never meet end of file
    // and would wait out its two seconds.
    close(fds[1]);
    std::string bytes;
    drain(fds[0], std::chrono::steady_clock::now() + std::chrono::milliseconds(killAfterMs), bytes);
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Reports still in the pipe outlive the child, and they count as seen writes too.
    drain(fds[0], std::chrono::steady_clock::now() + std::chrono::seconds(2), bytes);  // to EOF
    close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the writer stopped by itself, status " << status;

    // The division drops an incomplete last report: with a four-byte int, 4002 bytes give 1000
    // reports.
    const int reported = static_cast<int>(bytes.size() / sizeof(int));
    for (int i = 0; i < reported; ++i) {
      int value = -1;
      std::memcpy(&value, bytes.data() + i * sizeof(int), sizeof value);
      ASSERT_EQ(value, i);
    }
    totalWrites += reported;

    auto reopened = SqliteStore::open(file);
    EXPECT_TRUE(reopened.messages.empty()) << reopened.messages.front();
    ASSERT_TRUE(reopened.store->persistent());
    // Only reported writes are checked. The one under way at the kill may or may not be in the
    // file.
    for (int i = 0; i < reported; ++i) {
      ASSERT_EQ(reopened.store->getInt("key" + std::to_string(i), -1), i)
          << "lost write " << i << " of " << reported << " after " << killAfterMs << " ms";
    }
  }
  // Without this the test would pass even if no child ever got as far as a write.
  EXPECT_GT(totalWrites, 0);
}

}  // namespace
}  // namespace cc::test
