/*
 * Loads and parses a JSON file below assetDir; an empty result means success, otherwise the text
 * starts with the relative path.
 */
#include "game/core/asset_json.hpp"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/data/json_text.hpp"

namespace cc {

std::string readAssetJson(const std::string& assetDir, const std::string& relative, Json& out) {
  // Refuses ".." anywhere, even in a name like a..b.json; a leading slash would make the join drop
  // assetDir.
  if (relative.find("..") != std::string::npos || (!relative.empty() && relative.front() == '/')) return relative + ": refused (outside the asset folder)";
  const std::filesystem::path p = std::filesystem::path(assetDir) / relative;
  std::ifstream in(p);
  if (!in) return relative + ": cannot be read";
  std::stringstream ss;
  ss << in.rdbuf();
  if (auto e = parseJsonText(ss.str(), out); !e.empty()) return relative + ": not valid JSON: " + e;
  return {};
}

}  // namespace cc
