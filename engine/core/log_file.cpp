/*
 * Keeps one text file per run. Opening shifts the older files up by one number and then starts an
 * empty one, and a LogFile exists only once its file is open, so writing and closing need no null
 * check.
 */
#include "engine/core/log_file.hpp"

#include <chrono>
#include <ctime>
#include <system_error>

namespace cc {

std::filesystem::path LogFile::runFile(const std::filesystem::path& folder, int age) {
  return folder / (age == 0 ? std::string("cargochase.log") : "cargochase." + std::to_string(age) + ".log");
}

std::unique_ptr<LogFile> LogFile::open(const std::filesystem::path& folder, int keepRuns, std::string* error) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    if (error) *error = "cannot make the log folder " + folder.string() + ": " + ec.message();
    return nullptr;
  }
  keepRuns = std::max(1, keepRuns);
  std::filesystem::remove(runFile(folder, keepRuns - 1), ec);
  // Goes from oldest to newest so each rename finds its target name free. With keepRuns 3, .2 is
  // removed, .1 becomes .2, and the unnumbered file becomes .1. A failed rename is ignored and
  // doesn't stop the log from opening.
  for (int age = keepRuns - 2; age >= 0; --age) {
    if (std::filesystem::exists(runFile(folder, age), ec)) std::filesystem::rename(runFile(folder, age), runFile(folder, age + 1), ec);
  }
  const auto path = runFile(folder, 0);
  std::FILE* f = std::fopen(path.c_str(), "w");
  if (!f) {
    if (error) *error = "cannot write the log file " + path.string();
    return nullptr;
  }
  return std::unique_ptr<LogFile>(new LogFile(f, path));
}

LogFile::~LogFile() { std::fclose(file_); }

void LogFile::write(const LogEntry& e) {
  const auto now = std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  // strftime has no milliseconds, so they are taken from the same instant and printed separately.
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm local{};
  localtime_r(&t, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
  std::fprintf(file_, "%s.%03d [%s]%s %s\n", stamp, static_cast<int>(ms), e.category.c_str(),
               e.level == LogLevel::Error ? " error:" : "", e.text.c_str());
  // Flushed per line: the file must hold the last line before a crash.
  std::fflush(file_);
}

}  // namespace cc
