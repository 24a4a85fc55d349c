#pragma once
// Screenshot files of the driving level: their name, the listing of the stored PNG files in the
// data folder and reading one back into a picture.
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

}  // namespace cc
