/*
 * Names, lists, reads and writes the PNG screenshots. Writing and listing meet in the platform's
 * data folder, and a listed path can go straight to the reader. Failures are returned as a null
 * picture or an empty path, so callers must test the result.
 */
#include "game/level/screenshot_files.hpp"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/core/engine.hpp"
#include "engine/platform/platform.hpp"
#include "engine/render/picture.hpp"

namespace cc {

std::string screenshotFileName(const std::tm& local) {
  char stamp[96];
  // tm_mon counts from 0 and tm_year from 1900, so a month of 0 prints as 01 and a year of 100 as
  // 2000.
  std::snprintf(stamp, sizeof stamp, "%02d-%02d-%04d-%02d-%02d-%02d", local.tm_mday, local.tm_mon + 1,
                local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec);
  return std::string("ScreenShot") + stamp + ".png";
}

std::string screenshotFileName() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return screenshotFileName(local);
}

std::vector<std::string> listScreenshotFiles(const std::filesystem::path& folder) {
  std::vector<std::string> out;
  for (const auto& p : Platform::listFiles(folder, ".png")) out.push_back(p.string());
  return out;
}

std::shared_ptr<Picture> readScreenshotImage(Engine& engine, const std::string& filePath) {
  std::error_code ec;
  // The error_code form does not throw; a missing file or a folder gives null without a log line,
  // unlike a file that fails to decode.
  if (!std::filesystem::is_regular_file(filePath, ec)) return nullptr;
  std::ifstream in(filePath, std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Starts as a 2 x 2 picture; decoding gives it the file's size.
  auto picture = std::make_shared<Picture>(2, 2);
  std::string error;
  if (!picture->decodePng(bytes, &error)) {
    engine.log().error("screenshot " + filePath + ": " + error, "game");
    return nullptr;
  }
  engine.log().debug(std::filesystem::path(filePath).filename().string());
  return picture;
}

std::filesystem::path writeScreenshotFile(Engine& engine, const std::vector<std::uint8_t>& png, const std::string& name) {
  const std::filesystem::path folder = engine.platform().dataFolder();
  const std::filesystem::path path = folder / name;
  std::error_code ec;
  // Creates missing parent folders too, and an existing folder is not an error.
  std::filesystem::create_directories(folder, ec);
  std::string error;
  if (!Picture::writePngFile(png, path.string(), &error)) {
    engine.log().error("screenshot: " + error, "game");
    return {};
  }
  return path;
}

}  // namespace cc
