// Build-time tool: writes the game's icon into a hicolor tree,
// <out>/<size>x<size>/apps/<id>.png for each size given.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/art/app_icon.hpp"

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: cargochase-make-icons OUT_DIR ICON_ID SIZE...\n");
    return 2;
  }
  const std::filesystem::path out = argv[1];
  const std::string id = argv[2];
  for (int i = 3; i < argc; ++i) {
    // atoi gives 0 for text without a leading number, which the range test then rejects.
    const int size = std::atoi(argv[i]);
    if (size < 16 || size > 1024) {
      std::fprintf(stderr, "cargochase-make-icons: bad size %s\n", argv[i]);
      // Sizes are checked one by one, so icons already written for earlier sizes stay on disk.
      return 2;
    }
    const auto dir = out / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    std::string err;
    // The folder error is tested first, so nothing is drawn when the folder could not be made, and
    // the message below comes from whichever step failed.
    if (ec || !cc::drawAppIcon(size).savePng((dir / (id + ".png")).string(), &err)) {
      std::fprintf(stderr, "cargochase-make-icons: %s\n", ec ? ec.message().c_str() : err.c_str());
      return 1;
    }
  }
  return 0;
}
