#pragma once
// The log of this run as a text file, besides stderr: cargochase.log is this run, .1 to .N-1
// the runs before it (older ones are dropped when a run starts).
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/log.hpp"

namespace cc {

class LogFile {
 public:
  // Rotates the older files in `folder` (made when missing) and opens a new one; nullptr with
  // the reason when the folder cannot be written.
  static std::unique_ptr<LogFile> open(const std::filesystem::path& folder, int keepRuns, std::string* error);
  ~LogFile();
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

  void write(const LogEntry& entry);
  const std::filesystem::path& path() const { return path_; }
  static std::filesystem::path runFile(const std::filesystem::path& folder, int age);

 private:
  LogFile(std::FILE* file, std::filesystem::path path) : file_(file), path_(std::move(path)) {}
  std::FILE* file_;
  std::filesystem::path path_;
};

}  // namespace cc
