/*
 * Gives the program its folders, network state, link opening, memory size and quality level on a
 * POSIX desktop. Folder paths are worked out once in the constructor and created when asked for.
 * Links go to a separate opener process whose result arrives later: openUrl() records the pid,
 * reapOpeners() collects ended processes, and takeFailedOpens() hands over the addresses that
 * failed. Screen and cursor wishes are stored as well as passed to hooks, so a hook installed late
 * still gets the current state.
 */
#include "engine/platform/platform.hpp"

#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <system_error>
#include <utility>

extern char** environ;

namespace cc {

namespace {

constexpr const char* kFolderName = "cargochase";

// Unset gives nullopt, while set but empty gives an empty string; the folder code treats both as
// absent. The name is copied because a string_view need not end in a null byte.
std::optional<std::string> processEnv(std::string_view name) {
  const char* value = std::getenv(std::string(name).c_str());
  if (!value) return std::nullopt;
  return std::string(value);
}

std::filesystem::path homeFolder(const Platform::EnvLookup& env) {
  if (auto home = env("HOME"); home && !home->empty()) return *home;
  // No HOME (a bare service environment): ask the user database.
  std::vector<char> buf(16384);
  passwd pw{};
  passwd* found = nullptr;
  // A return of 0 with found still null means the user has no entry. pw_dir points into buf, so it
  // is turned into a path before buf goes away.
  if (getpwuid_r(getuid(), &pw, buf.data(), buf.size(), &found) == 0 && found && pw.pw_dir) {
    return pw.pw_dir;
  }
  return std::filesystem::current_path();
}

// An address the opener would read as an option, or one that could split a log line.
// Web pages and the store's own links only: a file:, javascript: or custom scheme would hand
// the opener whatever the address names.
bool acceptableAddress(std::string_view address) {
  if (!(address.starts_with("http://") || address.starts_with("https://") || address.starts_with("market://"))) return false;
  // The cast keeps bytes of 0x80 and above from turning negative where char is signed, so UTF-8
  // text is not mistaken for control characters.
  return std::none_of(address.begin(), address.end(),
                      [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

}  // namespace

Platform::Platform(std::optional<std::filesystem::path> dataFolder, EnvLookup env) {
  if (!env) env = processEnv;
  const std::filesystem::path home = homeFolder(env);
  dataFolder_ = dataFolder ? *dataFolder : resolveFolder(env("XDG_DATA_HOME"), home, ".local/share");
  // A given folder holds config and state as well, and the XDG variables are then not consulted.
  if (dataFolder) {
    configFolder_ = *dataFolder / "config";
    stateFolder_ = *dataFolder / "state";
  } else {
    configFolder_ = resolveFolder(env("XDG_CONFIG_HOME"), home, ".config");
    stateFolder_ = resolveFolder(env("XDG_STATE_HOME"), home, ".local/state");
  }
}

// Collects openers that have ended but does not wait for those still running.
Platform::~Platform() { reapOpeners(); }

std::filesystem::path Platform::resolveFolder(const std::optional<std::string>& xdgValue,
                                              const std::filesystem::path& home,
                                              std::string_view homeFallback) {
  // A relative XDG value is ignored as if unset. With HOME at /home/u and no XDG_DATA_HOME, the
  // data folder becomes /home/u/.local/share/cargochase.
  if (xdgValue && !xdgValue->empty() && std::filesystem::path(*xdgValue).is_absolute()) {
    return std::filesystem::path(*xdgValue) / kFolderName;
  }
  return home / homeFallback / kFolderName;
}

const std::filesystem::path& Platform::dataFolder() const { return ensure(dataFolder_); }
const std::filesystem::path& Platform::configFolder() const { return ensure(configFolder_); }
const std::filesystem::path& Platform::stateFolder() const { return ensure(stateFolder_); }

// Runs on each access, so a folder deleted during the run is made again. Failure is reported, yet
// the path is still returned, and the caller's own file access will then fail.
const std::filesystem::path& Platform::ensure(const std::filesystem::path& folder) const {
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) {
    std::filesystem::create_directories(folder, ec);
    if (ec) report("platform: cannot create folder " + folder.string() + " (" + ec.message() + ")");
  }
  return folder;
}

std::vector<std::filesystem::path> Platform::listFiles(const std::filesystem::path& folder,
                                                       std::string_view extension) {
  std::string wanted;
  // "json" and ".json" mean the same, and an empty extension accepts every regular file. Only the
  // last suffix is compared, so "gz" finds a.tar.gz but "tar.gz" does not.
  if (!extension.empty() && extension.front() != '.') wanted = ".";
  wanted += extension;
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    // A separate error code keeps one unreadable entry from ending the walk, which stops when ec
    // is set.
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    if (wanted.empty() || it->path().extension() == wanted) files.push_back(it->path());
  }
  // Directory order is unspecified; sorting makes the result repeatable.
  std::sort(files.begin(), files.end());
  return files;
}

bool Platform::setReachability(int value) {
  if (value < 0 || value > 2) return false;
  reachability_ = value;
  return true;
}

// Judges by interface state alone and sends nothing. One non-loopback IPv4 or IPv6 interface that
// is up and running gives 2, otherwise 0. If the list cannot be read, the earlier value stays.
void Platform::detectReachability() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return;
  bool up = false;
  for (const ifaddrs* a = list; a && !up; a = a->ifa_next) {
    // Interfaces without an address have a null ifa_addr.
    if (!a->ifa_addr) continue;
    const int family = a->ifa_addr->sa_family;
    const unsigned flags = a->ifa_flags;
    up = (family == AF_INET || family == AF_INET6) && (flags & IFF_UP) && (flags & IFF_RUNNING) &&
         !(flags & IFF_LOOPBACK);
  }
  freeifaddrs(list);
  reachability_ = up ? 2 : 0;
}

void Platform::vibrate() {
  ++vibrations_;
  if (rumble_) rumble_();
}

std::vector<std::string> Platform::openerArgv(std::string_view address) const {
  return {opener_, std::string(address)};
}

bool Platform::openUrl(std::string_view address) {
  // Recorded before any check, so refused and unlaunched addresses count as well.
  lastUrl_ = address;
  ++urlCount_;
  reapOpeners();
  if (!launchUrls_) return false;
  if (!acceptableAddress(address)) {
    report("platform: refused to open an address that is not http, https or market, or holds "
           "control characters");
    return false;
  }
  std::vector<std::string> args = openerArgv(address);
  // These pointers lead into the strings in args, which must stay alive and unchanged until the
  // spawn. The address is passed as one argument with no shell, so it needs no quoting.
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  // The opener must not read our stdin or write into stdout (the automation channel).
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, opener_.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawnp returns the error number itself, so strerror takes rc and not errno.
  if (rc != 0) {
    report("platform: cannot launch " + opener_ + " (" + std::strerror(rc) + ")");
    return false;
  }
  // True means the opener started, not that a page opened; the address is kept so a later failure
  // can name it.
  openers_.emplace_back(pid, std::string(address));
  return true;
}

void Platform::reapOpeners() {
  std::erase_if(openers_, [this](const std::pair<pid_t, std::string>& o) {
    int status = 0;
    // Asking for one pid at a time leaves the program's other children alone, and WNOHANG keeps
    // the call from blocking.
    const pid_t r = waitpid(o.first, &status, WNOHANG);
    if (r == 0) return false;  // still running
    // Ended: a non-zero exit (the opener found nothing to open it with) is worth telling; a
    // process no longer ours to wait for is not.
    const bool failed = r == o.first && ((WIFEXITED(status) && WEXITSTATUS(status) != 0) || WIFSIGNALED(status));
    // At most eight failures wait to be taken; further ones are dropped until takeFailedOpens()
    // empties the list.
    if (failed && failedOpens_.size() < 8) failedOpens_.push_back(o.second);
    return true;
  });
}

std::vector<std::string> Platform::takeFailedOpens() {
  reapOpeners();
  return std::exchange(failedOpens_, {});
}

void Platform::setKeepScreenAwake(bool awake) {
  keepAwake_ = awake;
  if (screenAwake_) screenAwake_(awake);
}

void Platform::setScreenAwakeHook(std::function<void(bool)> hook) {
  screenAwake_ = std::move(hook);
  // A new hook is told the stored wish at once, so the order of setting and installing does not
  // matter.
  if (screenAwake_) screenAwake_(keepAwake_);
}

void Platform::setCursorVisible(bool visible) {
  cursorVisible_ = visible;
  if (cursorHook_) cursorHook_(visible);
}

void Platform::setCursorHook(std::function<void(bool)> hook) {
  cursorHook_ = std::move(hook);
  if (cursorHook_) cursorHook_(cursorVisible_);
}

// An override wins, and 0 means the size is unknown. For example, 4194304 pages of 4096 bytes give
// 16384. The product is formed in long long, so it does not overflow where long has 32 bits.
int Platform::memoryMb() const {
  if (memoryOverride_) return *memoryOverride_;
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGESIZE);
  if (pages <= 0 || pageSize <= 0) return 0;
  const long long mb = static_cast<long long>(pages) * pageSize / (1024 * 1024);
  return static_cast<int>(std::min<long long>(mb, INT_MAX));
}

void Platform::setQualityLevels(std::vector<std::string> names) {
  // An empty list is ignored because setQualityLevel() needs at least one name: clamping to an
  // upper bound of -1 would be undefined.
  if (names.empty()) return;
  qualityNames_ = std::move(names);
  // Brings the current index into the new list's range: level 5 with three names becomes 2.
  setQualityLevel(quality_);
}

void Platform::setQualityLevel(int index) {
  quality_ = std::clamp(index, 0, static_cast<int>(qualityNames_.size()) - 1);
}

void Platform::report(const std::string& line) const {
  if (onMessage_) {
    onMessage_(line);
  } else {
    // Uses stderr because stdout carries the automation channel.
    std::cerr << line << '\n';
  }
}

}  // namespace cc
