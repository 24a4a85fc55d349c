#pragma once
// One checkpoint of a driving course: pays points (career) or coins (free mode) when the truck
// drives through, opens the next checkpoint, and at the checkpoint tagged "Final" holds the truck,
// takes the finish photo and wins the level.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/ui/sprite.hpp"

namespace cc {

class Picture;
class PictureTexture;
class RenderTexture;

class CheckPointHandler : public Behaviour {
 public:
  bool once = false;
  int captureWidth = 1600;
  int captureHeight = 960;
  std::array<float, 4> rect{0, 0, 0, 0};  // x, y, width, height read back
  std::shared_ptr<RenderTexture> renderTexture;  // only while a photo is taken
  std::shared_ptr<Picture> screenShot;           // only while a photo is taken
  std::shared_ptr<Picture> photoTexture;         // the last photo
  Sprite temp;                                   // the last photo as a sprite
  std::string photoFile;                         // where the last photo was stored

  void onTriggerEnter(const Contact& contact) override;
  void onDestroy() override;

  void EnableAgainCheckPoint();
  void setVisibiltyOfChilds(Object* ParentObj, bool status);
  void gameWin1();
  Routine showScreenShot();
  // Renders the main camera off-screen at captureWidth x captureHeight, whatever the screen.
  std::shared_ptr<Picture> GettingScreenShot();
  // Writes the screen to the data folder, then lists the stored files.
  Routine captureScreenShot();
  void startCaptureScreenShot() { startRoutine(captureScreenShot()); }

  int photoWidth() const;
  int photoHeight() const;

 private:
  void pass();
  std::vector<std::uint8_t> photoPng_;
  std::shared_ptr<PictureTexture> tempTexture_;  // the texture temp shows  // the photo as encoded, until it is stored
};

}  // namespace cc
