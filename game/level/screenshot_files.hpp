#pragma once
// Screenshot files of the driving level: their name, writing one, the listing of the stored PNG
// files in the data folder and reading one back into a picture.
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace cc {

class Engine;
class Picture;

// "ScreenShot" + dd-MM-yyyy-HH-mm-ss + ".png" for a local calendar time.
std::string screenshotFileName(const std::tm& local);
// The same for the local time now.
std::string screenshotFileName();

// Paths of the "*.png" files directly in the folder (other files are ignored), in listing order.
std::vector<std::string> listScreenshotFiles(const std::filesystem::path& folder);

// Reads one PNG file into a picture that takes the file's size; nullptr when the file does not
// exist or does not decode (with one error line). Logs the picture's name (its file name).
std::shared_ptr<Picture> readScreenshotImage(Engine& engine, const std::string& filePath);

// Writes PNG bytes to `name` in the data folder (through a temporary file, so a crash never
// leaves half a picture under the name). Returns the path, or empty with one error line.
std::filesystem::path writeScreenshotFile(Engine& engine, const std::vector<std::uint8_t>& png, const std::string& name);

}  // namespace cc
