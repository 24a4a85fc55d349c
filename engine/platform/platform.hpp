#pragma once
// Device services the game asks of its host: folders, reachability, vibration, opening an
// address, quitting, screen sleep, memory size, quality levels and the frame-rate target.
// On the desktop the device-facing parts (rumble, screen sleep) are hooks that the input and
// window layers set; everything here is per instance so tests make fresh ones.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace cc {

class Platform {
public:
  // Looks up an environment variable; empty optional when unset.
  using EnvLookup = std::function<std::optional<std::string>(std::string_view)>;
  using MessageCallback = std::function<void(const std::string&)>;

  // dataFolder overrides the XDG data folder (--data-dir), and then holds the config and state
  // folders too (config/, state/) so that one folder keeps everything a run writes; env
  // defaults to the process environment.
  explicit Platform(std::optional<std::filesystem::path> dataFolder = std::nullopt,
                    EnvLookup env = {});
  ~Platform();
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  // $XDG_<kind>_HOME/cargochase, or <home>/<fallback>/cargochase when that is unset, empty
  // or relative (as the XDG rules say).
  static std::filesystem::path resolveFolder(const std::optional<std::string>& xdgValue,
                                             const std::filesystem::path& home,
                                             std::string_view homeFallback);

  // Created on first use; a failure is reported and the path is still returned.
  const std::filesystem::path& dataFolder() const;
  const std::filesystem::path& configFolder() const;
  // $XDG_STATE_HOME/cargochase: the log files.
  const std::filesystem::path& stateFolder() const;
  // Regular files directly in folder whose extension matches (".png" or "png"), sorted.
  static std::vector<std::filesystem::path> listFiles(const std::filesystem::path& folder,
                                                      std::string_view extension);

  // 0 not reachable, 1 via the carrier's data network, 2 via a local area network.
  int reachability() const { return forcedOffline_ ? 0 : reachability_; }
  // Out-of-range values are refused (false) and the current value kept.
  bool setReachability(int value);
  void setForcedOffline(bool offline) { forcedOffline_ = offline; }
  bool forcedOffline() const { return forcedOffline_; }
  // Sets reachability from the network interfaces: 2 when one besides loopback is up.
  void detectReachability();

  void vibrate();
  int vibrationCount() const { return vibrations_; }
  void setRumbleHook(std::function<void()> hook) { rumble_ = std::move(hook); }

  // Opens the address with the desktop opener; the address is one argv element, never shell
  // text. Each call is recorded, launched or not. False when nothing was launched (launching
  // off, a refused address, no opener), so the screen can tell the player.
  bool openUrl(std::string_view address);
  const std::string& lastUrl() const { return lastUrl_; }
  int urlCount() const { return urlCount_; }
  void setLaunchUrls(bool launch) { launchUrls_ = launch; }
  // Addresses whose opener has since ended in failure (no browser for them), each once.
  std::vector<std::string> takeFailedOpens();
  // The desktop opener, looked up in PATH unless it holds a slash.
  void setOpener(std::string program) { opener_ = std::move(program); }
  // The opener's argument vector for an address.
  std::vector<std::string> openerArgv(std::string_view address) const;

  void requestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  void setKeepScreenAwake(bool awake);
  bool keepScreenAwake() const { return keepAwake_; }

  // Window focus as the window layer reports it; the game polls it (a running level pauses when
  // the window loses focus).
  void notifyFocus(bool focused) { focused_ = focused; }
  bool hasFocus() const { return focused_; }
  // The window layer applies the flag; a hook set late gets the current value at once.
  void setScreenAwakeHook(std::function<void(bool)> hook);

  // The system mouse cursor over the window; the window layer applies it like the screen sleep.
  void setCursorVisible(bool visible);
  bool cursorVisible() const { return cursorVisible_; }
  void setCursorHook(std::function<void(bool)> hook);

  // Total physical memory in megabytes.
  int memoryMb() const;
  void setMemoryMbOverride(std::optional<int> mb) { memoryOverride_ = mb; }

  const std::vector<std::string>& qualityLevels() const { return qualityNames_; }
  // An empty list is refused; the current index is clamped to the new list.
  void setQualityLevels(std::vector<std::string> names);
  int qualityLevel() const { return quality_; }
  void setQualityLevel(int index);

  // Frames per second the main loop aims for; 0 or less means uncapped.
  int targetFrameRate() const { return targetFrameRate_; }
  void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }

  // Where problems are reported (folders, the opener); stderr until one is set.
  void setMessageCallback(MessageCallback callback) { onMessage_ = std::move(callback); }

private:
  const std::filesystem::path& ensure(const std::filesystem::path& folder) const;
  void reapOpeners();
  void report(const std::string& line) const;

  std::filesystem::path dataFolder_;
  std::filesystem::path configFolder_;
  std::filesystem::path stateFolder_;

  int reachability_ = 2;
  bool forcedOffline_ = false;

  int vibrations_ = 0;
  std::function<void()> rumble_;

  std::string lastUrl_;
  int urlCount_ = 0;
  bool launchUrls_ = true;
  std::string opener_ = "xdg-open";
  std::vector<std::pair<pid_t, std::string>> openers_;  // launched openers not yet reaped, with their address
  std::vector<std::string> failedOpens_;

  bool quitRequested_ = false;
  bool focused_ = true;
  bool keepAwake_ = false;
  std::function<void(bool)> screenAwake_;
  bool cursorVisible_ = true;
  std::function<void(bool)> cursorHook_;

  std::optional<int> memoryOverride_;
  std::vector<std::string> qualityNames_{"Lowest", "Low", "Medium", "High", "Ultra"};
  int quality_ = 3;
  int targetFrameRate_ = 60;

  MessageCallback onMessage_;
};

}  // namespace cc
