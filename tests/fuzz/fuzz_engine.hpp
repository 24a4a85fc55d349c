#pragma once
// What the fuzz targets share: a headless engine with the game installed (one per process, made
// again only when an input asked it to quit), a scratch data folder, and the preparation run that
// writes a target's seeds and dictionary (CC_FUZZ_PREPARE=<folder>).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"

namespace cc::fuzz {

// The engine of this process (made on first use).
Engine& engine();
// Drops the engine; the next engine() call makes a fresh one.
void resetEngine();
// A private folder for this process's files (the data folder of its engine).
const std::filesystem::path& scratch();
// Removes every file in the scratch folder except `keep`.
void clearScratch(const std::vector<std::string>& keep = {});
// Switches to an empty scene and destroys what the last scene kept across loads, so an input that
// loaded a scene frees it before it ends.
void dropScene();
// Ends an input that ran on the engine: drops its log lines and its files, so the next input
// starts from the same state, and what the input allocated is freed within it (libFuzzer runs an
// input again and scans the whole heap for leaks whenever one ends with more allocations than frees).
void finishInput();

// The folder named by CC_FUZZ_PREPARE, or empty when this is a fuzzing run.
std::filesystem::path prepareFolder();
void writeFile(const std::filesystem::path& p, const std::string& bytes);

// Type, field and method names of every registered component (the scene dictionary).
std::vector<std::string> registryNames();

// Bytes as text (inputs are not NUL-terminated).
inline std::string text(const std::uint8_t* data, std::size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }

}  // namespace cc::fuzz
