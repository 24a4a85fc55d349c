#pragma once
// Where the game's assets are at run time, so an installed copy runs from its own prefix and
// a build tree runs from the source tree.
#include <filesystem>
#include <optional>
#include <string>

namespace cc {

struct AssetDirSources {
  std::optional<std::string> flag;         // --asset-dir
  std::optional<std::string> environment;  // $CARGOCHASE_ASSET_DIR
  std::filesystem::path executable;        // this program's file
  std::filesystem::path builtIn;           // the source tree the build came from
};

struct AssetDirChoice {
  std::filesystem::path dir;
  std::string error;  // set when no folder holds the assets
};

// The first of: the flag, the environment variable (each must hold the assets when given),
// <prefix>/share/cargochase next to the executable's bin folder, the built-in folder.
AssetDirChoice chooseAssetDir(const AssetDirSources& sources);
// True when `dir` holds the scene list the game starts from.
bool holdsAssets(const std::filesystem::path& dir);
// The running program's file (from /proc/self/exe); empty when unknown.
std::filesystem::path executablePath();

}  // namespace cc
