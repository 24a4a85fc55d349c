#pragma once
// Automation commands of the render module:
//   screenshot {file}: draws the current state and writes the screen to a PNG now; the file is
//   a relative .png name inside the data folder; answers {"file": full path, "width", "height"}.
#include <filesystem>
#include <string>

namespace cc {

class Automation;
class Engine;

void addRenderCommands(Automation& automation, Engine& engine);

// Why an automation line may not write `file` (empty when it may): only .png files, only inside
// the data folder, which also keeps the store out of reach.
std::string screenshotPathProblem(const std::filesystem::path& dataFolder, const std::string& file);

}  // namespace cc
