#include "game/core/asset_json.hpp"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace cc {

std::string readAssetJson(const std::string& assetDir, const std::string& relative, Json& out) {
  if (relative.find("..") != std::string::npos || (!relative.empty() && relative.front() == '/')) return relative + ": refused (outside the asset folder)";
  const std::filesystem::path p = std::filesystem::path(assetDir) / relative;
  std::ifstream in(p);
  if (!in) return relative + ": cannot be read";
  std::stringstream ss;
  ss << in.rdbuf();
  out = Json::parse(ss.str(), nullptr, false);
  if (out.is_discarded()) return relative + ": not valid JSON";
  return {};
}

}  // namespace cc
