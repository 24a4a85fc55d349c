/*
 * Turns stored screenshots into a sprite: GeneratePath fills gc.files, the first entry is decoded,
 * and makeScreenshotSprite uploads it. The sprite carries only a texture id, so gc.shownScreenshot
 * must outlive its use.
 */
#include "game/level/screenshot_gallery.hpp"

#include "engine/core/engine.hpp"
#include "engine/platform/platform.hpp"
#include "engine/render/picture.hpp"
#include "engine/render/picture_texture.hpp"
#include "engine/render/render_service.hpp"
#include "game/level/game_controler.hpp"
#include "game/level/screenshot_files.hpp"

namespace cc {

void GeneratePath(gameControler& gc) {
  Engine& engine = gc.engine();
  gc.files = listScreenshotFiles(engine.platform().dataFolder());
  if (!gc.files.empty()) {
    engine.log().debug("Files greater than 1");
    GetPictureAndShowIt(gc);
  } else {
    engine.log().debug("0");
  }
}

Sprite GetPictureAndShowIt(gameControler& gc) {
  // front() on an empty list would be undefined, and this can be called without GeneratePath
  // having found a file.
  if (gc.files.empty()) return {};
  auto picture = GetScreenshotImage(gc, gc.files.front());
  return makeScreenshotSprite(gc.engine(), picture, gc.files.front(), gc.shownScreenshot);
}

std::shared_ptr<Picture> GetScreenshotImage(gameControler& gc, const std::string& filePath) {
  return readScreenshotImage(gc.engine(), filePath);
}

Sprite makeScreenshotSprite(Engine& engine, const std::shared_ptr<Picture>& picture, std::string name,
                            std::shared_ptr<PictureTexture>& owner) {
  Sprite s;
  // The previous texture is let go before the picture is checked, so a failed load leaves the
  // owner empty.
  owner.reset();
  if (!picture || picture->empty()) return s;
  s.name = std::move(name);
  s.size = {static_cast<float>(picture->width()), static_cast<float>(picture->height())};
  // Without a render service the sprite still gets its name and size, but no texture.
  if (RenderService* rs = engine.service<RenderService>()) owner = rs->createTexture(*picture);
  if (owner) s.texture = owner->id();
  return s;
}

}  // namespace cc
