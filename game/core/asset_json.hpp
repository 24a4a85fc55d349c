#pragma once
// Data tables of the game (levels, world, trucks) are JSON files under the asset folder.
#include <string>

#include "engine/core/value_codec.hpp"

namespace cc {

// Reads a JSON file under the asset folder; an error text when it is missing, outside the
// folder or not JSON.
std::string readAssetJson(const std::string& assetDir, const std::string& relative, Json& out);

}  // namespace cc
