#pragma once
// The level controller's side of the screenshot files: list the stored PNG files, load the first
// one and show it as a sprite.
#include <memory>
#include <string>

#include "engine/ui/sprite.hpp"

namespace cc {

class Engine;
class Picture;
class PictureTexture;
class gameControler;

// Lists "*.png" in the data folder into gc.files; with at least one, logs "Files greater than 1"
// and loads the first (GetPictureAndShowIt), else logs 0.
void GeneratePath(gameControler& gc);
// The first listed file as a sprite of the whole picture (an empty sprite when it cannot be read).
// Its texture lives in gc.shownScreenshot until the next one replaces it.
Sprite GetPictureAndShowIt(gameControler& gc);
std::shared_ptr<Picture> GetScreenshotImage(gameControler& gc, const std::string& filePath);

// A sprite of the whole picture, its texture made by the render service when there is one and
// kept alive by `owner` (the sprite does not own it).
Sprite makeScreenshotSprite(Engine& engine, const std::shared_ptr<Picture>& picture, std::string name,
                            std::shared_ptr<PictureTexture>& owner);

}  // namespace cc
