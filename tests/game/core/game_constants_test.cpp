/*
 * Exercises the currency, first-start, privacy, scene and button-sound helpers against a real
 * engine, judging them by what they leave in the store, the log and the scene list. Each test gets
 * a fresh engine from the fixture. The helpers take that engine as their argument, so a test sets
 * a store key, calls the helper and reads the key back. Scene changes are the exception: they take
 * effect after frames have run, so those checks alternate requests with engine frames.
 */
#include "game/core/game_constants.hpp"

#include <gtest/gtest.h>

#include "engine/audio/audio_service.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_types.hpp"
#include "game/audio/game_clips.hpp"
#include "engine/audio/clip_library.hpp"
#include "engine/core/engine.hpp"
#include "engine/modules.hpp"
#include "engine/store/store.hpp"
#include "tests/support/game_fixture.hpp"

namespace cc {
namespace {

struct GameConstantsTest : ::testing::Test {
  std::unique_ptr<Engine> engine = test::makeGameEngine();
  Store& store() { return engine->store(); }
};

// The gate looks at the balance before the credit, not at the sum. 98999 is below 99000, so 80 is
// added in full and the result is 99079; at 99000 the same credit is dropped. Clamping the sum
// would turn the 99079 case into 99000. The last row shows a negative amount being subtracted.
TEST_F(GameConstantsTest, CreditIsGatedNotClampedAboveTheCap) {
  struct Case {
    int balance, amount, expected;
  };
  const Case cases[] = {
      {0, 80, 80}, {98999, 80, 99079}, {98990, 80, 99070}, {99000, 80, 99000}, {99070, 80, 99070}, {500, -20, 480},
  };
  for (const auto& c : cases) {
    store().setInt("coinsCounter", c.balance);
    gameConstants::updateCurrency(*engine, c.amount);
    EXPECT_EQ(store().getInt("coinsCounter"), c.expected) << "balance " << c.balance << " + " << c.amount;
    EXPECT_EQ(gameConstants::getMoney(*engine), c.expected);
  }
}

TEST_F(GameConstantsTest, DebitLogsBalanceAndPriceAndRefusesWhatTheBalanceDoesNotCover) {
  struct Case {
    int balance, price;
    bool accepted;
    int after;
    const char* line;
  };
  // The third row sets the boundary: a balance equal to the price is accepted and leaves 0. The
  // expected log line holds the balance from before the debit, so the first row reads 600 and not
  // 100.
  const Case cases[] = {
      {600, 500, true, 100, "600-----500"},
      {499, 500, false, 499, "499-----500"},
      {500, 500, true, 0, "500-----500"},
      {0, 1000, false, 0, "0-----1000"},
  };
  for (const auto& c : cases) {
    store().setInt("coinsCounter", c.balance);
    // Taking the index before the call limits the check to lines logged by this case. Exactly one
    // line is required, for refused purchases as well as accepted ones.
    const auto mark = engine->log().nextIndex();
    EXPECT_EQ(gameConstants::buyProcess(*engine, c.price), c.accepted) << c.line;
    EXPECT_EQ(store().getInt("coinsCounter"), c.after) << c.line;
    auto lines = engine->log().since(mark);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, c.line);
  }
}

TEST_F(GameConstantsTest, FirstStartDefaultsFillOnlyWhatReadsZero) {
  EXPECT_EQ(store().getFloat("Volume"), 0.0f) << "a fresh install reads silence until the menu has run";
  EXPECT_EQ(store().getFloat("bgVolume"), 0.0f);
  // A value stored before the defaults run: it must survive, while the keys still reading zero are
  // filled.
  store().setInt("Level", 4);
  gameConstants::writeFirstStartDefaults(*engine);
  EXPECT_EQ(store().getInt("Level"), 4) << "kept";
  for (const char* key : {"currentLevel", "hurdleRegenerated", "levelRestarted", "controllerType", "once",
                          "tutorialWatched", "vibSetting"}) {
    EXPECT_EQ(store().getInt(key), 1) << key;
  }
  EXPECT_EQ(store().getFloat("Volume"), 1.0f);
  EXPECT_EQ(store().getFloat("bgVolume"), 1.0f);

  // A later start keeps the player's choices: "once" is already 1.
  store().setFloat("Volume", 0.0f);
  // Volume is set back to zero just above, the same value an unset key reads. It survives the
  // second call because "once" is checked first; testing the volume for zero would turn the sound
  // back on.
  store().setInt("vibSetting", 2);
  gameConstants::writeFirstStartDefaults(*engine);
  EXPECT_EQ(store().getFloat("Volume"), 0.0f);
  EXPECT_EQ(store().getInt("vibSetting"), 2);
}

TEST_F(GameConstantsTest, PrivacyWritesOneFirstAndChecksForTwo) {
  // An unset key counts as not accepted, and so does 1 below. Of the values tried, 2 alone passes
  // the check.
  EXPECT_FALSE(gameConstants::privacyCheck(*engine));
  gameConstants::setPrivacy(*engine, 2);
  EXPECT_TRUE(gameConstants::privacyCheck(*engine));
  gameConstants::setPrivacy(*engine, 1);
  EXPECT_FALSE(gameConstants::privacyCheck(*engine));
  gameConstants::unlockGun1(*engine, 2);
  gameConstants::unlockGun2(*engine, 1);
  EXPECT_EQ(store().getInt("gunNumber1"), 2);
  EXPECT_EQ(store().getInt("gunNumber2"), 1);
  EXPECT_EQ(gameConstants::cars[6], "Car7");
}

TEST_F(GameConstantsTest, ScenesLoadRelativeToTheCallersNumber) {
  const int sample = engine->scenes().indexOf("samples/core_min");
  // Keeps sample - 1 at 1 or higher, so the numbers passed below are valid scene numbers
  // themselves.
  ASSERT_GT(sample, 1);
  // The helper adds one to the number it is given, so sample - 1 requests the sample scene;
  // loadPreviousScene subtracts one, hence sample + 1 further down.
  gameConstants::loadNextLevel(*engine, sample - 1);
  EXPECT_EQ(engine->scenes().activeIndex(), -1) << "the switch waits for the end of the frame";
  engine->frame(1.0f / 60);
  EXPECT_EQ(engine->scenes().activeIndex(), sample);

  gameConstants::loadPreviousScene(*engine, sample + 1);
  engine->frame(1.0f / 60);
  EXPECT_EQ(engine->scenes().activeIndex(), sample);

  auto load = gameConstants::loadNextLevelwithAsync(*engine, sample - 1);
  ASSERT_TRUE(load);
  EXPECT_EQ(load->scene, sample);
  // Starting below zero lets a first progress of 0 pass the not-falling check. The limit of 30
  // frames makes a load that never finishes fail the test instead of hanging it.
  float last = -1;
  for (int i = 0; i < 30 && !load->isDone; ++i) {
    engine->frame(1.0f / 60);
    EXPECT_GE(load->progress, last);
    last = load->progress;
  }
  EXPECT_TRUE(load->isDone);
  EXPECT_FALSE(load->failed);
  EXPECT_FLOAT_EQ(load->progress, 1.0f);

  // An unknown scene number still yields a load record, already marked failed before a frame has
  // run, so callers can test the flag at once.
  auto bad = gameConstants::loadNextLevelwithAsync(*engine, 999);
  EXPECT_TRUE(bad->failed);
  gameConstants::loadSpecificScene(*engine, -3);
  EXPECT_TRUE(engine->log().contains("load scene: no scene number -3 in the scene list"));
}

TEST_F(GameConstantsTest, ButtonSoundPlaysTheSourceOfBtnSound) {
  registerAudioTypes(engine->registry());
  auto* audio = engine->service<AudioService>();
  if (!audio) audio = &engine->addService(AudioService::create(*engine));
  gameConstants::playBtnSound(*engine);
  EXPECT_TRUE(engine->log().contains("playBtnSound: the scene has no active object \"btnSound\" with an AudioSource"));

  Object& o = engine->scene().createObject("btnSound");
  auto& src = o.addComponent<AudioSource>();
  // Without this the source could start by itself, and the later check would not prove that
  // playBtnSound started it.
  src.playOnAwake = false;
  src.clip = clips::ButtonClick;
  EXPECT_FALSE(src.isPlaying());
  gameConstants::playBtnSound(*engine);
  EXPECT_TRUE(src.isPlaying());
  engine->destroyNow(o);
}

}  // namespace
}  // namespace cc
