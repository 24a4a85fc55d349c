/*
 * Pins the order in which chooseAssetDir tries its candidates and the error texts it returns when
 * none will do. The tests build real folders in a TempFolder, since a folder is accepted for the
 * scenes/scenes.json inside it.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/asset_dir.hpp"
#include "tests/engine/store/temp_folder.hpp"

namespace cc {
namespace {

namespace fs = std::filesystem;

void makeAssets(const fs::path& dir) {
  fs::create_directories(dir / "scenes");
  std::ofstream(dir / "scenes" / "scenes.json") << "{}";
}

TEST(AssetDir, FlagThenEnvironmentThenPrefixThenSourceTree) {
  test::TempFolder t;
  const fs::path prefix = t / "prefix", flag = t / "flag", env = t / "env", source = t / "source";
  // All four candidates hold assets, so the results below show precedence and not merely which
  // folder exists.
  for (const fs::path& d : {prefix / "share" / "cargochase", flag, env, source}) makeAssets(d);
  const fs::path exe = prefix / "bin" / "cargochase";

  EXPECT_EQ(chooseAssetDir({flag.string(), env.string(), exe, source}).dir, flag);
  EXPECT_EQ(chooseAssetDir({std::nullopt, env.string(), exe, source}).dir, env);
  // An empty environment value counts as unset, so the search goes on to the prefix:
  // bin/cargochase leads to share/cargochase beside bin.
  EXPECT_EQ(chooseAssetDir({std::nullopt, std::string(), exe, source}).dir, prefix / "share" / "cargochase");
  EXPECT_EQ(chooseAssetDir({std::nullopt, std::nullopt, t / "elsewhere" / "bin" / "cargochase", source}).dir, source);
}

TEST(AssetDir, AGivenFolderWithoutAssetsIsAnErrorNotAFallBack) {
  test::TempFolder t;
  makeAssets(t / "source");
  // The source folder would do, so an empty dir here shows that a bad flag ends the search.
  const auto fromFlag = chooseAssetDir({(t / "empty").string(), std::nullopt, {}, t / "source"});
  EXPECT_TRUE(fromFlag.dir.empty());
  EXPECT_EQ(fromFlag.error, "--asset-dir " + (t / "empty").string() + " holds no game assets (no scenes/scenes.json)");
  const auto fromEnv = chooseAssetDir({std::nullopt, (t / "empty").string(), {}, t / "source"});
  EXPECT_EQ(fromEnv.error.rfind("CARGOCHASE_ASSET_DIR ", 0), 0u);
  const auto none = chooseAssetDir({std::nullopt, std::nullopt, t / "bin" / "x", t / "nothing"});
  EXPECT_EQ(none.error, "cannot find the game's assets; give --asset-dir PATH or set CARGOCHASE_ASSET_DIR");
}

}  // namespace
}  // namespace cc
