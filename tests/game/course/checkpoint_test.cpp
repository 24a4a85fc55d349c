/*
 * Follows a checkpoint pass from contact to payment, the opening of the next point, the finish
 * photo and the win panel. Contacts are dispatched straight to the objects, so no driving is
 * needed and a pass happens at a known moment. The tests then advance time to just before and just
 * after each delay. Career mode adds to the level score and retires a passed point, while free
 * mode pays coins into the store and re-arms it. Later tests cover the photo's texture, its size
 * and the screenshot files.
 */
#include "engine/vehicle/chase_camera.hpp"
#include "engine/vehicle/vehicle_controller.hpp"
#include "engine/physics/collider.hpp"
#include "engine/platform/platform.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/null_render_device.hpp"
#include "engine/render/picture.hpp"
#include "engine/ui/raw_image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/level/finish_photo_view.hpp"
#include "engine/render/render_service.hpp"
#include "game/level/check_point_handler.hpp"
#include "game/level/screenshot_files.hpp"
#include "game/level/screenshot_gallery.hpp"
#include "tests/game/course/course_fixture.hpp"

namespace cc::test {
namespace {

// Prefix completed with a number counted from 1, so these paths exist for scenes that hold Level1.
constexpr const char* kCp = "Levels/Level1/Checkpoints/CP";

class CheckpointTest : public CourseTest {
 protected:
  Object& cp(int i) { return obj(kCp + std::to_string(i)); }
  CheckPointHandler& handler(int i) { return *cp(i).getComponent<CheckPointHandler>(); }
  ChaseCamera& chase() { return *gc().playerCam->getComponent<ChaseCamera>(); }
};

TEST_F(CheckpointTest, CareerCourseOfFourPaysFifteenThenTheFinalWinsFiveSecondsLater) {
  load(1, 0);
  EXPECT_TRUE(cp(1).activeSelf());
  EXPECT_FALSE(cp(2).activeSelf());
  for (int i = 1; i <= 3; ++i) {
    trigger(cp(i), truck());
    EXPECT_FALSE(cp(i).activeSelf()) << i;  // a passed checkpoint goes for good in career mode
    EXPECT_TRUE(cp(i + 1).activeSelf()) << i;
    // The shared record points at the checkpoint just opened, so it has to move on with each pass.
    EXPECT_EQ(gm().pointName.get(), &cp(i + 1));
  }
  EXPECT_EQ(gm().totalLevelPointScore, 15);
  EXPECT_EQ(gm().pointsCounter, 3);

  const int vibrations = engine().platform().vibrationCount();
  trigger(cp(4), truck());
  // The final pays the same five points as the others: 15 from the first three plus 5 makes 20.
  EXPECT_EQ(gm().totalLevelPointScore, 20);
  EXPECT_TRUE(gc().gameWin);
  EXPECT_EQ(chase().mode, CameraMode::cinematic);
  // No next point remains after the final, so the reference is cleared instead of staying on the
  // passed one.
  EXPECT_EQ(gm().pointName.get(), nullptr);
  EXPECT_FALSE(gc().TruckScipt->canControl());
  EXPECT_EQ(gc().playerData.CamRef->transform().localPosition(), Vec3(0, 0, -3));
  EXPECT_EQ(engine().platform().vibrationCount(), vibrations + 1);
  for (const auto& ch : cp(4).children()) EXPECT_FALSE(ch->activeSelf());

  // The finish photo is taken half a second in; the win waits while time is frozen.
  advance(0.6);
  EXPECT_EQ(handler(4).photoWidth(), 1600);
  EXPECT_EQ(handler(4).photoHeight(), 960);
  // ... and kept among the stored screenshots, as the PNG it was encoded to.
  const std::filesystem::path file = handler(4).photoFile;
  EXPECT_EQ(file.parent_path(), engine().platform().dataFolder());
  // Searching with rfind from position 0 can match at the start alone, which makes this a prefix
  // test.
  EXPECT_EQ(file.filename().string().rfind("ScreenShot", 0), 0u) << file;
  const auto stored = readScreenshotImage(engine(), file.string());
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->width(), 1600);
  EXPECT_EQ(stored->height(), 960);
  // The win delay runs on scaled time. 0.6 s have passed, the ten frozen seconds add nothing, 4.2
  // s more bring it to 4.8 s, and the last 0.3 s carry it past five.
  engine().setTimeScale(0);
  advance(10);
  EXPECT_FALSE(popUp(0));
  engine().setTimeScale(1);
  advance(4.2);
  EXPECT_FALSE(popUp(0));
  advance(0.3);
  EXPECT_TRUE(popUp(0));  // level 1 of many: "level complete, another level follows"

  // Entering the final again wins nothing more.
  trigger(cp(4), truck());
  EXPECT_EQ(gm().totalLevelPointScore, 20);
}

TEST_F(CheckpointTest, WinPanelShowsTheFinishPhotoAndItsTextureGoesWithTheCheckpoint) {
  load(1, 0);
  // A win panel as the career scenes have it: a box with the photo, hidden until the win.
  Object& panel = engine().scene().createObject("WinPanel");
  panel.setActive(false);
  Object& box = engine().scene().createObject("Box");
  box.transform().setParent(&panel.transform(), false);
  auto& boxRect = box.addComponent<RectTransform>();
  Object& photo = engine().scene().createObject("Photo");
  photo.transform().setParent(&box.transform(), false);
  photo.addComponent<RectTransform>();
  auto& image = photo.addComponent<RawImage>();
  auto& view = box.addComponent<FinishPhotoView>();
  view.photo = &image;
  view.box = &boxRect;

  // The view picks up the photo when its panel becomes active, so the panel is hidden again and
  // reactivated once a photo exists.
  panel.setActive(true);  // shown before any photo: the panel without one
  EXPECT_FALSE(view.showing());
  EXPECT_EQ(image.texture(), kNoTexture);
  EXPECT_EQ(boxRect.sizeDelta.y, view.boxHeightWithout);
  panel.setActive(false);

  auto& device = static_cast<NullRenderDevice&>(engine().service<RenderService>()->device());
  // Counted before the passes, so the one texture added later is the finish photo's and its
  // release can be checked by returning to this number.
  const std::size_t textures = device.textureCount();
  for (int i = 1; i <= 4; ++i) trigger(cp(i), truck());
  // Long enough for the photo, taken after half a second, yet well short of the win, so the panel
  // is opened by hand.
  advance(0.6);
  ASSERT_NE(handler(4).temp.texture, kNoTexture);
  EXPECT_EQ(device.textureCount(), textures + 1);
  panel.setActive(true);
  EXPECT_TRUE(view.showing());
  EXPECT_EQ(image.texture(), handler(4).temp.texture);
  EXPECT_EQ(boxRect.sizeDelta.y, view.boxHeightWithPhoto);

  engine().destroyNow(cp(4));
  EXPECT_EQ(device.textureCount(), textures) << "the photo's texture is freed with its checkpoint";
}

TEST_F(CheckpointTest, FreeModePaysCoinsAboveTheCapAndReArmsAfterFifteenSeconds) {
  load(1, 1);
  // Above the 99000 limit at which updateCurrency drops credits. The checkpoint still pays its
  // five coins, so its payment does not pass through that gate.
  engine().store().setInt("coinsCounter", 99500);
  trigger(cp(1), truck());
  EXPECT_EQ(engine().store().getInt("coinsCounter"), 99505);
  EXPECT_EQ(gm().totalLevelPointScore, 0);
  EXPECT_TRUE(cp(1).activeSelf());
  EXPECT_TRUE(handler(1).once);
  // The object itself stays active while its collider and children are switched off; that is how a
  // passed point disappears until it is re-armed.
  EXPECT_FALSE(cp(1).getComponent<BoxCollider>()->enabled());
  for (const auto& ch : cp(1).children()) EXPECT_FALSE(ch->activeSelf());
  EXPECT_TRUE(cp(2).activeSelf());

  // The dispatched contact reaches the handler although the collider is disabled, so it is the
  // handler's own flag that has to reject it.
  trigger(cp(1), truck());  // still passed: nothing
  EXPECT_EQ(engine().store().getInt("coinsCounter"), 99505);

  // Together with the next wait this brackets the delay: still passed at 14.8 s, open again at
  // 15.1 s.
  advance(14.8);
  EXPECT_TRUE(handler(1).once);
  advance(0.3);
  EXPECT_FALSE(handler(1).once);
  EXPECT_TRUE(cp(1).getComponent<BoxCollider>()->enabled());
  for (const auto& ch : cp(1).children()) EXPECT_TRUE(ch->activeSelf());

  // The second pass counts again and opens the sibling at the new pass count.
  trigger(cp(1), truck());
  EXPECT_EQ(engine().store().getInt("coinsCounter"), 99510);
  EXPECT_EQ(gm().pointsCounter, 2);
  // The next point is chosen by the number of passes, not by which point was passed. One pass
  // opened CP2; a second pass of the same CP1 makes the count 2 and opens CP3.
  EXPECT_TRUE(cp(3).activeSelf());
  EXPECT_EQ(gm().pointName.get(), &cp(3));
}

TEST_F(CheckpointTest, ObjectsOtherThanThePlayerPassUnnoticed) {
  load(1, 0);
  Object& police = obj("Police/PoliceCar1");
  Object& traffic = engine().scene().createObject("TrafficCar");
  // One is a police car from the scene, the other a bare object. Neither may use up the
  // checkpoint, so its flag stays clear and the truck can still pass it.
  for (Object* o : {&police, &traffic}) trigger(cp(1), *o);
  EXPECT_EQ(gm().pointsCounter, 0);
  EXPECT_EQ(gm().totalLevelPointScore, 0);
  EXPECT_FALSE(handler(1).once);
  EXPECT_TRUE(cp(1).activeSelf());
  EXPECT_FALSE(cp(2).activeSelf());
}

TEST_F(CheckpointTest, FinalAfterALossPaysButDoesNotWin) {
  load(1, 0);
  for (int i = 1; i <= 3; ++i) trigger(cp(i), truck());
  // Set before the final is entered: the payment still happens, but the win, the photo and the
  // pop-up depend on the level being undecided.
  gc().gameOver = true;
  trigger(cp(4), truck());
  EXPECT_EQ(gm().totalLevelPointScore, 20);
  EXPECT_FALSE(gc().gameWin);
  // Longer than the five-second win delay, so a win that had been scheduled would show by now.
  advance(6);
  EXPECT_EQ(handler(4).photoWidth(), 0);  // no photo either
  EXPECT_FALSE(popUp(0));
  EXPECT_FALSE(popUp(4));
}


TEST_F(CheckpointTest, FinishPhotoIsSixteenHundredByNineSixtyOnEveryScreen) {
  load(1, 0);
  auto& rs = *engine().service<RenderService>();
  // Wide screens smaller and larger than the photo, plus one in portrait, show that the size does
  // not follow the screen.
  for (auto [w, h] : {std::pair{640, 360}, std::pair{1280, 720}, std::pair{2560, 1440}, std::pair{720, 1600}}) {
    rs.setScreenSize(w, h);
    auto photo = handler(4).GettingScreenShot();
    ASSERT_TRUE(photo) << w << "x" << h;
    EXPECT_EQ(photo->width(), 1600) << w << "x" << h;
    EXPECT_EQ(photo->height(), 960) << w << "x" << h;
    EXPECT_EQ(handler(4).renderTexture, nullptr);  // only while the photo is taken
    EXPECT_EQ(handler(4).screenShot, nullptr);
  }
  // A target left on the camera would keep later frames off the screen.
  EXPECT_EQ(rs.mainCamera()->targetTexture(), nullptr);  // the camera draws to the screen again
}

TEST_F(CheckpointTest, ScreenshotFileLandsInTheDataFolderAndTheListingLoadsIt) {
  load(1, 0);
  GeneratePath(gc());
  EXPECT_TRUE(gc().files.empty());
  EXPECT_TRUE(engine().log().contains("0"));
  const auto before = engine().log().nextIndex();
  handler(1).startCaptureScreenShot();
  // The capture is requested first and the file exists after the next frame, so the folder is read
  // only then.
  step(1);
  const auto folder = engine().platform().dataFolder();
  ASSERT_EQ(listScreenshotFiles(folder).size(), 1u);
  const std::string name = std::filesystem::path(listScreenshotFiles(folder)[0]).filename().string();
  EXPECT_EQ(name.rfind("ScreenShot", 0), 0u);
  // Compares lengths, not text: the time in the name varies, but its fields are padded to a fixed
  // width.
  EXPECT_EQ(name.size(), std::string("ScreenShot26-12-2026-05-34-32.png").size());
  EXPECT_TRUE(gc().files.empty());  // listed 4 s later
  advance(4.1);
  ASSERT_EQ(gc().files.size(), 1u);
  bool saidFiles = false;
  for (const auto& e : engine().log().since(before)) saidFiles |= e.text == "Files greater than 1";
  EXPECT_TRUE(saidFiles);
  Sprite s = GetPictureAndShowIt(gc());
  // A plain capture has this size, unlike the finish photo with its fixed 1600 by 960.
  EXPECT_EQ(s.size, Vec2(1280, 720));
}

}  // namespace
}  // namespace cc::test
