/*
 * Drives the start menu through the running engine: each test seeds the key store, opens scene 0,
 * taps buttons by their path or calls menuHandler directly, then reads back sprites, stored keys,
 * the control scheme and the recorded ad calls. Keys that shape the opening must be set before
 * open(0). restart() begins a new run that keeps the stored keys but starts the ad record afresh,
 * so a test that wants a first start also puts in a new MemoryStore before it. Several buttons
 * share a 0.3 s tap guard, which is why the tests step the clock between taps.
 */
#include "engine/audio/audio_service.hpp"
#include "engine/platform/platform.hpp"
#include "game/ads/mob_ads_network.hpp"
#include "game/frontend/mobile_controls.hpp"
#include "tests/game/frontend/frontend_fixture.hpp"

namespace cc::test {
namespace {

constexpr const char* kMenu = "Menu";
// The trailing slash lets a test append a button's name to get the full path.
constexpr const char* kSettings = "Canvas/SoundSetting/";

struct FrontendMenu : FrontendFixture {
  // The field is looked up by a string, so renaming it in menuHandler shows up only when the tests
  // run, not when they compile.
  bool flag(const char* field) { return get(kMenu, "menuHandler", field).get<bool>(); }
};

TEST_F(FrontendMenu, FirstStartWritesDefaultsShowsOnLooksAndThePrivacyPrompt) {
  // A missing key reads as 0, the same as a volume switched off, so it is the 1 read after the
  // opening that proves the default was written.
  EXPECT_EQ(store().getFloat("Volume"), 0.0f) << "nothing before the menu has run";
  open(0);
  for (const char* key : {"Level", "currentLevel", "hurdleRegenerated", "levelRestarted", "controllerType", "once", "tutorialWatched", "vibSetting"}) {
    EXPECT_EQ(store().getInt(key), 1) << key;
  }
  EXPECT_EQ(store().getFloat("Volume"), 1.0f);
  EXPECT_EQ(store().getFloat("bgVolume"), 1.0f);
  // ui/circle is the on look and ui/ring the off look. The volumes are on at 1 and off at 0, while
  // vibSetting is on at 1 and off at 2.
  for (const char* toggle : {"SoundBtn", "MusicBtn", "VibBtn"}) EXPECT_EQ(sprite(std::string(kSettings) + toggle), "ui/circle") << toggle;
  EXPECT_EQ(sprite(std::string(kSettings) + "ButtonsChoice"), "ui/panel") << "touch buttons selected";
  EXPECT_EQ(sprite(std::string(kSettings) + "WheelChoice"), "ui/frame");
  EXPECT_EQ(MobileControls::of(*engine).scheme, MobileControls::Scheme::TouchButtons);
  EXPECT_TRUE(active("Canvas/PrivacyBox"));
  EXPECT_FALSE(active("Canvas/PlayBox"));
  // The flag is true while the prompt is up, whatever its name suggests, and goes false once the
  // prompt is answered or declined.
  EXPECT_TRUE(flag("IsPrivacyHidden"));
  EXPECT_EQ(text("Canvas/Coins/CoinsText"), "0");
  EXPECT_EQ(starts("music_menu"), 1u);
  EXPECT_TRUE(engine->platform().keepScreenAwake());
  // An ad start that is merely delayed would slip past a check made right after the opening, hence
  // the second of waiting.
  seconds(1);
  EXPECT_TRUE(sdk().calls().empty()) << "no consent answer yet: no ad call at all";
}

TEST_F(FrontendMenu, TogglesFlipTheirKeysAndLooksAndTheVolumesFollowNextFrame) {
  // A first start leaves once at 1, so this opens as a later run and the 0.5 below is not replaced
  // by the default 1.
  store().setInt("once", 1);
  store().setFloat("Volume", 0.5f);
  store().setFloat("bgVolume", 1.0f);
  store().setInt("vibSetting", 2);
  store().setInt("Privacy", 2);
  open(0);
  EXPECT_EQ(sprite(std::string(kSettings) + "SoundBtn"), "ui/ring") << "0.5 is not on";
  EXPECT_EQ(sprite(std::string(kSettings) + "VibBtn"), "ui/ring");
  ASSERT_TRUE(click("Canvas/PlayBox/SettingsBtn"));
  EXPECT_TRUE(active("Canvas/SoundSetting"));

  struct Case { const char* button; const char* key; };
  // Anything but exactly 1 counts as off, so a tap turns it into 1. Volume therefore goes 0.5, 1,
  // 0 and bgVolume goes 1, 0, 1. No wait stands between the two taps and both must count, unlike
  // taps on the guarded buttons.
  for (Case c : {Case{"SoundBtn", "Volume"}, Case{"MusicBtn", "bgVolume"}}) {
    SCOPED_TRACE(c.button);
    float before = store().getFloat(c.key);
    ASSERT_TRUE(click(std::string(kSettings) + c.button));
    float after = store().getFloat(c.key);
    EXPECT_EQ(after, before == 1.0f ? 0.0f : 1.0f);
    EXPECT_EQ(sprite(std::string(kSettings) + c.button), after == 1.0f ? "ui/circle" : "ui/ring");
    ASSERT_TRUE(click(std::string(kSettings) + c.button));
    EXPECT_EQ(store().getFloat(c.key), before == 1.0f ? 1.0f : 0.0f) << "a second tap toggles back between 1 and 0";
  }
  ASSERT_TRUE(click(std::string(kSettings) + "VibBtn"));
  EXPECT_EQ(store().getInt("vibSetting"), 1);
  EXPECT_EQ(sprite(std::string(kSettings) + "VibBtn"), "ui/circle");
  ASSERT_TRUE(click(std::string(kSettings) + "VibBtn"));
  EXPECT_EQ(store().getInt("vibSetting"), 2);

  // Written straight to the store and not by a tap, so the one frame has to carry both values to
  // the audio: Volume to the listener, bgVolume to the music source.
  store().setFloat("Volume", 0.0f);
  store().setFloat("bgVolume", 0.0f);
  frames(1);
  EXPECT_EQ(engine->service<AudioService>()->listenerVolume(), 0.0f);
  EXPECT_EQ(get("bgSound", "AudioSource", "volume").get<float>(), 0.0f);
  // With this set, the listener volume does not scale the music, so bgVolume alone decides how
  // loud it is.
  EXPECT_TRUE(get("bgSound", "AudioSource", "ignoreListenerVolume").get<bool>());
}

TEST_F(FrontendMenu, ControlChoiceIsStoredAndOnlyExactlyOneSelectsTheButtons) {
  using Scheme = MobileControls::Scheme;
  // 5 is a number none of the three choices stores, and it must end up as the wheel just like 2.
  // The 1 comes last so that the menu left open after the loop has the touch buttons selected, and
  // the wheel and tilt taps below each have a change to show.
  const struct { int stored; Scheme scheme; } cases[] = {{2, Scheme::SteeringWheel}, {5, Scheme::SteeringWheel}, {3, Scheme::Tilt}, {1, Scheme::TouchButtons}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    store().setInt("controllerType", c.stored);
    store().setInt("Privacy", 2);
    restart();
    open(0);
    EXPECT_EQ(sprite(std::string(kSettings) + "ButtonsChoice"), c.scheme == Scheme::TouchButtons ? "ui/panel" : "ui/frame");
    EXPECT_EQ(sprite(std::string(kSettings) + "WheelChoice"), c.scheme == Scheme::SteeringWheel ? "ui/panel" : "ui/frame");
    EXPECT_EQ(sprite(std::string(kSettings) + "TiltChoice"), c.scheme == Scheme::Tilt ? "ui/panel" : "ui/frame");
    EXPECT_EQ(MobileControls::of(*engine).scheme, c.scheme);
    EXPECT_EQ(store().getInt("controllerType"), c.stored) << "the opening applies the key without writing it";
  }
  ASSERT_TRUE(click("Canvas/PlayBox/SettingsBtn"));
  ASSERT_TRUE(click(std::string(kSettings) + "WheelChoice"));
  EXPECT_EQ(store().getInt("controllerType"), 2);
  EXPECT_EQ(MobileControls::of(*engine).scheme, MobileControls::Scheme::SteeringWheel);
  ASSERT_TRUE(click(std::string(kSettings) + "TiltChoice"));
  EXPECT_EQ(store().getInt("controllerType"), 3);
  EXPECT_EQ(MobileControls::of(*engine).scheme, MobileControls::Scheme::Tilt);
  // The choices exclude each other: taking tilt must also put the wheel back to its unselected
  // look.
  EXPECT_EQ(sprite(std::string(kSettings) + "WheelChoice"), "ui/frame");
}

TEST_F(FrontendMenu, DeclineStoresNothingSoThePromptReturnsAndNoAdStarts) {
  open(0);
  ASSERT_TRUE(click("Canvas/PrivacyBox/DeclineBtn"));
  EXPECT_TRUE(active("Canvas/PlayBox"));
  EXPECT_FALSE(active("Canvas/PrivacyBox"));
  EXPECT_FALSE(flag("IsPrivacyHidden"));
  // 2 is the value that counts as answered, so any other value lets the prompt return at the next
  // start.
  EXPECT_NE(store().getInt("Privacy"), 2);
  EXPECT_FALSE(store().hasKey("ConsentSet"));
  restart();
  open(0);
  EXPECT_TRUE(active("Canvas/PrivacyBox"));
  seconds(1);
  EXPECT_EQ(adCalls("initialize"), 0u);
}

TEST_F(FrontendMenu, AcceptStartsTheAdsAtOnceAndTheNextStartShowsTheBanner) {
  open(0);
  ASSERT_TRUE(click("Canvas/PrivacyBox/AcceptBtn"));
  EXPECT_EQ(store().getInt("ConsentSet"), 1);
  EXPECT_EQ(store().getInt("Privacy"), 2);
  // No time is stepped after the tap: the ads must start within the tap itself, not at the next
  // opening.
  EXPECT_EQ(adCalls("initialize"), 1u);
  EXPECT_TRUE(active("Canvas/PlayBox"));

  restart();
  open(0);
  EXPECT_FALSE(active("Canvas/PrivacyBox")) << "answered: no prompt";
  // This is the new run's own call, since the record was emptied by restart(); a total over both
  // runs would be 2.
  EXPECT_EQ(adCalls("initialize"), 1u);
  EXPECT_EQ(adCalls("load", "banner"), 1u) << "the menu loads a banner at start";
  // The stored ConsentSet of 1 reaches the networks as true; a stored 2 is passed on as false, as
  // the next test checks.
  for (const auto& c : sdk().callsNamed("consent")) EXPECT_TRUE(c.value) << c.network;
  // The test gives the ad network's answers itself, first init and then the loaded banner, and the
  // wait leaves room for the banner to be shown.
  adEvent("init");
  adEvent("banner.loaded");
  seconds(0.8f);
  EXPECT_GE(adCalls("show", "banner"), 1u);
}

TEST_F(FrontendMenu, ConsentAnswersOneTwoAndOther) {
  struct Case { int num; int stored; bool written; };
  // Answer 3 writes no ConsentSet but still sets Privacy to 2 and opens the play box. The next
  // start then has no answer to go by, so the ads stay off.
  for (Case c : {Case{1, 1, true}, Case{2, 2, true}, Case{3, 0, false}}) {
    SCOPED_TRACE(c.num);
    // Each case needs an empty store, or the ConsentSet written by case 2 would still be there
    // when case 3 expects none. The restart after it makes the engine use the new store.
    memory = std::make_shared<MemoryStore>();
    restart();
    open(0);
    call(kMenu, "menuHandler", "HideConsent", c.num);
    EXPECT_EQ(store().hasKey("ConsentSet"), c.written);
    EXPECT_EQ(store().getInt("ConsentSet"), c.stored);
    EXPECT_EQ(store().getInt("Privacy"), 2);
    EXPECT_TRUE(active("Canvas/PlayBox"));
    EXPECT_FALSE(active("Canvas/ConsentBox"));
    EXPECT_FALSE(flag("IsPrivacyHidden"));
    seconds(1);
    EXPECT_EQ(adCalls("initialize"), 0u) << "the consent box does not start the ads";
    EXPECT_EQ(adCalls("show", "banner"), 0u);
    restart();
    open(0);
    EXPECT_EQ(adCalls("initialize"), c.written ? 1u : 0u) << "the next start initialises with an answer stored";
    if (c.stored == 2) {
      // The size is checked first because the loop below would pass on an empty list.
      ASSERT_EQ(sdk().callsNamed("consent").size(), 2u);
      for (const auto& f : sdk().callsNamed("consent")) EXPECT_FALSE(f.value);
    }
  }
}

TEST_F(FrontendMenu, BackKeyOpensTheExitPopUpOnlyWhenNothingBlocksIt) {
  store().setInt("Privacy", 2);
  open(0);
  // The key stays down until backKey(false), so it is released before the next step.
  backKey(true);
  frames(1);
  EXPECT_TRUE(active("Canvas/ExitBox"));
  EXPECT_FALSE(active("Canvas/PlayBox"));
  backKey(false);
  ASSERT_TRUE(click("Canvas/ExitBox/NoBtn"));
  EXPECT_TRUE(active("Canvas/PlayBox"));

  // Each flag blocks it: a prompt, the settings panel, the loading sequence, a profile.
  struct Case { const char* name; std::function<void()> setup; };
  // The setups run inside the loop, after restart() and open(0), so each acts on that round's new
  // menu. The 0.4 s in the first two outlasts the 0.3 s tap guard, so the guard cannot be what
  // blocks the key there.
  std::vector<Case> cases = {
      {"privacy prompt", [&] { call(kMenu, "menuHandler", "PrivacyPolicy"); seconds(0.4f); }},
      {"settings", [&] { call(kMenu, "menuHandler", "showSoundSetting"); seconds(0.4f); }},
      {"loading", [&] { call(kMenu, "menuHandler", "loadLevel"); }},
      {"profile", [&] { cmd({{"cmd", "set"}, {"path", kMenu}, {"component", "menuHandler"}, {"field", "IsProfileActive"}, {"value", true}}); }},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    restart();
    open(0);
    c.setup();
    backKey(true);
    frames(3);
    EXPECT_FALSE(active("Canvas/ExitBox"));
    backKey(false);
    frames(1);
  }

  // Within 0.3 s of a guarded tap the guard blocks it; after that the key works.
  restart();
  open(0);
  ASSERT_TRUE(click("Canvas/PlayBox/RateBtn"));
  EXPECT_EQ(engine->platform().lastUrl(), "market://details?id=org.cargochase.game");
  seconds(0.2f);
  backKey(true);
  frames(1);
  EXPECT_FALSE(active("Canvas/ExitBox"));
  // 0.2 s and 0.15 s make 0.35 s since the tap, just past the guard. The key has been held all
  // along, so the pop-up must open from a key that is still down, without a second press.
  seconds(0.15f);
  EXPECT_TRUE(active("Canvas/ExitBox"));
}

TEST_F(FrontendMenu, GuardedTapsWithin300msAreIgnoredAndPlayIsHeldByThePrompt) {
  open(0);  // the prompt is up
  std::size_t before = clicks();
  // Called directly because the play box, and its button with it, is hidden while the prompt is
  // up.
  call(kMenu, "menuHandler", "playFunc");
  seconds(0.5f);
  EXPECT_EQ(sceneNumber(), 0) << "Play does nothing while the prompt stands";
  EXPECT_TRUE(flag("btnPressed")) << "and the guard stays set";
  EXPECT_EQ(clicks(), before + 1);
  call(kMenu, "menuHandler", "MoreGames");
  EXPECT_EQ(engine->platform().urlCount(), 0) << "the guard blocks every guarded button";

  // The guard that playFunc left set goes with the old run; without a restart the first tap below
  // would be ignored.
  restart();
  store().setInt("Privacy", 2);
  open(0);
  ASSERT_TRUE(click("Canvas/PlayBox/MoreGamesBtn"));
  // click() returns true here too: the tap reaches the button and is dropped behind it, so only
  // the URL count shows that it was ignored.
  ASSERT_TRUE(click("Canvas/PlayBox/MoreGamesBtn"));
  EXPECT_EQ(engine->platform().urlCount(), 1);
  seconds(0.35f);
  ASSERT_TRUE(click("Canvas/PlayBox/MoreGamesBtn"));
  EXPECT_EQ(engine->platform().urlCount(), 2);

  // Waits out the guard of the last tap, which would otherwise swallow Play.
  seconds(0.35f);
  ASSERT_TRUE(click("Canvas/PlayBox/PlayBtn"));
  // The change of scene takes some frames, so this waits for it, but gives up after 30.
  for (int i = 0; i < 30 && sceneNumber() == 0; ++i) frames(1);
  EXPECT_EQ(sceneNumber(), 2) << "Play skips the garage";
}

TEST_F(FrontendMenu, ExitAndOtherScreens) {
  store().setInt("Privacy", 2);
  open(0);
  ASSERT_TRUE(click("Canvas/PlayBox/TutorialBtn"));
  frames(1);
  EXPECT_EQ(sceneNumber(), 4);
  open(0);
  ASSERT_TRUE(click("Canvas/PlayBox/ModesBtn"));
  frames(1);
  EXPECT_EQ(sceneNumber(), 5);
  open(0);
  ASSERT_TRUE(click("Canvas/PlayBox/ExitBtn"));
  // There is no wait after ExitBtn, so the answer in the pop-up has to count even within 0.3 s of
  // the tap that opened it.
  ASSERT_TRUE(click("Canvas/ExitBox/YesBtn"));
  EXPECT_TRUE(engine->platform().quitRequested());
}

}  // namespace
}  // namespace cc::test
