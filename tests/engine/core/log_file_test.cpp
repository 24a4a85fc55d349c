/*
 * Checks the log files on disk: every run opens a fresh one, the older ones move up a number, and
 * a folder that can't be made is reported through the error string.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/core/log.hpp"
#include "engine/core/log_file.hpp"
#include "tests/engine/store/temp_folder.hpp"

namespace cc {
namespace {

std::string slurp(const std::filesystem::path& p) {
  std::ifstream f(p);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

TEST(LogFile, KeepsTheLastRunsAndGetsEveryLine) {
  test::TempFolder t;
  const auto dir = t / "state" / "cargochase";
  for (int run = 0; run < 5; ++run) {
    std::string err;
    // With 3 files kept, the five runs leave 4, 3 and 2 as files 0, 1 and 2; runs 0 and 1 are
    // gone.
    auto file = LogFile::open(dir, 3, &err);
    ASSERT_TRUE(file) << err;
    Log log;
    // The sink refers to the file, which is declared before the log and so outlives it.
    log.setSink([&](const LogEntry& e) { file->write(e); });
    log.debug("run " + std::to_string(run), "app");
    log.error("bad thing", "store");
  }
  const std::string newest = slurp(LogFile::runFile(dir, 0));
  EXPECT_NE(newest.find("[app] run 4\n"), std::string::npos) << newest;
  EXPECT_NE(newest.find("[store] error: bad thing\n"), std::string::npos);
  EXPECT_NE(slurp(LogFile::runFile(dir, 1)).find("run 3"), std::string::npos);
  EXPECT_NE(slurp(LogFile::runFile(dir, 2)).find("run 2"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(LogFile::runFile(dir, 3)));
}

TEST(LogFile, AFolderThatCannotBeMadeIsReported) {
  test::TempFolder t;
  // A plain file where a parent folder is needed makes creating the folder fail.
  std::ofstream(t / "file") << "x";
  std::string err;
  EXPECT_FALSE(LogFile::open(t / "file" / "logs", 3, &err));
  // rfind from position 0 tests how the text begins; what follows the path is left open.
  EXPECT_EQ(err.rfind("cannot make the log folder " + (t / "file" / "logs").string(), 0), 0u) << err;
}

}  // namespace
}  // namespace cc
