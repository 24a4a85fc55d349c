// The store when the disk says no: a full disk (the file-size limit stands in for it, in a child
// process so the limit stays there) and a store the game may only read.
#include "engine/store/sqlite_store.hpp"
#include "tests/engine/store/temp_folder.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "engine/automation/automation.hpp"
#include "engine/core/engine.hpp"

namespace cc::test {
namespace {

namespace fs = std::filesystem;

// Runs `body` in a child; the test fails with the child's message when it does not exit 0.
template <class F>
void inChild(F body) {
  EXPECT_EXIT(
      {
        std::string why = body();
        if (!why.empty()) std::fprintf(stderr, "%s\n", why.c_str());
        std::_Exit(why.empty() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

bool dropAllCapabilities() {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct none[2]{};
  return ::syscall(SYS_capset, &header, none) == 0;
}

void limitFileSize(rlim_t bytes) {
  ::signal(SIGXFSZ, SIG_IGN);  // the write fails with EFBIG instead of killing the process
  rlimit r{};
  ::getrlimit(RLIMIT_FSIZE, &r);
  r.rlim_cur = bytes;
  ::setrlimit(RLIMIT_FSIZE, &r);
}

void liftFileSizeLimit() {
  rlimit r{};
  ::getrlimit(RLIMIT_FSIZE, &r);
  r.rlim_cur = r.rlim_max;
  ::setrlimit(RLIMIT_FSIZE, &r);
}

bool has(const std::vector<std::string>& lines, const std::string& part) {
  for (const auto& l : lines) {
    if (l.find(part) != std::string::npos) return true;
  }
  return false;
}

// Full disk: every write that did not reach the file is answered as failed, logged once, kept,
// saved when space is back, and the return of saving is logged.
TEST(StoreDurability, AFullDiskFailsWritesOnceLoggedAndTheyAreSavedWhenSpaceIsBack) {
  TempFolder dir;
  const fs::path file = dir / "store.sqlite";
  inChild([&]() -> std::string {
    std::vector<std::string> lines;
    {
      auto opened = SqliteStore::open(file);
      SqliteStore& s = *opened.store;
      s.setMessageCallback([&](const std::string& l) { lines.push_back(l); });
      s.setInt("coinsCounter", 1);
      if (!s.isSaved("coinsCounter")) return "the first write was not saved";
      limitFileSize(static_cast<rlim_t>(fs::file_size(file.string() + "-wal")));
      for (int i = 0; i < 300; ++i) s.setString("big" + std::to_string(i), std::string(4000, 'x'));
      s.setInt("coinsCounter", 5000);
      if (s.isSaved("coinsCounter")) return "a write past the limit counted as saved";
      if (s.getInt("coinsCounter") != 5000) return "the value was not kept in memory";
      if (lines.size() != 1 || !lines[0].starts_with("store: could not save")) return "expected one line, got " + std::to_string(lines.size());
      liftFileSizeLimit();
      s.checkpoint();
      if (!s.isSaved("coinsCounter") || s.unsavedCount() != 0) return "still unsaved after space came back";
      if (!has(lines, "works again")) return "the recovery was not logged";
    }
    auto reopened = SqliteStore::open(file);
    if (reopened.store->getInt("coinsCounter") != 5000) return "the value is not in the file";
    if (reopened.store->getString("big299").size() != 4000) return "a failed write never reached the file";
    return {};
  });
}

// What never reached the file is named at close, not dropped without a word; automation
// answers a write that was not saved as failed.
TEST(StoreDurability, UnsavedValuesAreNamedAtCloseAndAutomationAnswersTheWriteAsFailed) {
  TempFolder dir;
  const fs::path file = dir / "store.sqlite";
  inChild([&]() -> std::string {
    EngineOptions o;
    o.dataDir = dir.path();
    o.persistentStore = true;
    std::vector<std::string> lines;
    {
      Engine engine(o);
      Automation automation(engine);
      auto* s = dynamic_cast<SqliteStore*>(&engine.store());
      if (!s) return "not the file store";
      s->setMessageCallback([&](const std::string& l) { lines.push_back(l); });
      if (!Json::parse(automation.handleLine(R"({"cmd":"prefs.set","key":"a","int":1})"))["ok"].get<bool>()) return "a good write failed";
      limitFileSize(static_cast<rlim_t>(fs::file_size(file.string() + "-wal")));
      std::string fill(4000, 'x');
      for (int i = 0; i < 50; ++i) s->setString("fill" + std::to_string(i), fill);
      const Json a = Json::parse(automation.handleLine(R"({"cmd":"prefs.set","key":"coinsCounter","int":5000})"));
      if (a["ok"].get<bool>()) return "an unsaved write was answered ok";
      if (a["error"].get<std::string>().find("could not be saved") == std::string::npos) return "error: " + a.dump();
    }
    if (!has(lines, "could not be saved to") || !has(lines, "\"coinsCounter\"")) return "nothing said at close about the lost values";
    return {};
  });
}

// A store the game may only read (a read-only folder) still gives the player's progress.
TEST(StoreDurability, AReadOnlyStoreIsOpenedReadOnlyAndItsProgressUsed) {
  TempFolder dir;
  fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::others_exec);  // nobody may reach it
  const fs::path folder = dir / "data";
  fs::create_directories(folder);
  const fs::path file = folder / "store.sqlite";
  {
    auto opened = SqliteStore::open(file);
    opened.store->setInt("coinsCounter", 12345);
  }
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
  inChild([&]() -> std::string {
    // Root may write anywhere: the check gives up the capabilities that let it, so the folder's
    // mode binds it as it binds a player's account. (Staying the owner, rather than turning into
    // nobody, keeps the path reachable where a parent folder is closed to others.)
    if (::geteuid() == 0 && !dropAllCapabilities()) return "cannot drop the capabilities";
    if (::access(folder.c_str(), W_OK) == 0) return "the folder is still writable";
    auto opened = SqliteStore::open(file);
    SqliteStore& s = *opened.store;
    std::string said;
    for (const auto& m : opened.messages) said += " | " + m;
    if (s.getInt("coinsCounter") != 12345) return "coins " + std::to_string(s.getInt("coinsCounter")) + " instead of 12345" + said;
    if (!s.readOnly()) return "not marked read-only";
    if (opened.messages.size() != 1 || opened.messages[0].find("used read-only") == std::string::npos) {
      return "expected one line saying so, got " + std::to_string(opened.messages.size());
    }
    s.setInt("coinsCounter", 1);
    if (s.isSaved("coinsCounter")) return "a write to a read-only store counted as saved";
    return {};
  });
  fs::permissions(folder, fs::perms::owner_all);
  auto again = SqliteStore::open(file);
  EXPECT_EQ(again.store->getInt("coinsCounter"), 12345) << "the file itself was left as it was";
}

}  // namespace
}  // namespace cc::test
