/*
 * Finds the folder the game loads its assets from by probing candidates for scenes/scenes.json. A
 * flag or non-empty environment value is final: if it fails the probe, the result is an error, not
 * the next candidate. File system errors count as "not found" instead of throwing.
 */
#include "app/asset_dir.hpp"

#include <system_error>

namespace cc {

bool holdsAssets(const std::filesystem::path& dir) {
  std::error_code ec;
  return !dir.empty() && std::filesystem::is_regular_file(dir / "scenes" / "scenes.json", ec);
}

std::filesystem::path executablePath() {
  std::error_code ec;
  auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : p;
}

AssetDirChoice chooseAssetDir(const AssetDirSources& s) {
  auto given = [](const std::string& dir, const char* from) -> AssetDirChoice {
    if (holdsAssets(dir)) return {dir, {}};
    return {{}, std::string(from) + " " + dir + " holds no game assets (no scenes/scenes.json)"};
  };
  if (s.flag) return given(*s.flag, "--asset-dir");
  if (s.environment && !s.environment->empty()) return given(*s.environment, "CARGOCHASE_ASSET_DIR");
  if (!s.executable.empty()) {
    // Dropping the file name leaves the bin folder; lexically_normal() then folds any ".." as text
    // only.
    const auto installed = (s.executable.parent_path() / CC_INSTALL_ASSET_REL).lexically_normal();
    if (holdsAssets(installed)) return {installed, {}};
  }
  if (holdsAssets(s.builtIn)) return {s.builtIn, {}};
  return {{}, "cannot find the game's assets; give --asset-dir PATH or set CARGOCHASE_ASSET_DIR"};
}

}  // namespace cc
