#pragma once
// The engine object: owns every service (clock, scheduler, scenes, store, log, platform,
// backends) and runs the frame. There is no process-wide state: tests make a fresh engine.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/clock.hpp"
#include "engine/core/dispatch_list.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/core/scheduler.hpp"
#include "engine/core/service.hpp"

namespace cc {

class Store;
class Platform;

struct EngineOptions {
  std::filesystem::path assetDir = CC_ASSET_DIR;
  std::optional<std::filesystem::path> dataDir;  // unset: the XDG data folder
  bool persistentStore = false;                  // false: an in-memory store (tests)
  std::uint64_t seed = 12345;
  bool offline = false;
  bool headless = true;
  bool echoLog = false;
  // Whether openUrl launches the desktop's opener; unset: only with a window (a headless run has
  // nobody to look at the page).
  std::optional<bool> launchUrls;
};

class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  const EngineOptions& options() const { return options_; }
  Clock& clock() { return clock_; }
  const Clock& clock() const { return clock_; }
  Log& log() { return log_; }
  Random& random() { return random_; }
  Registry& registry() { return registry_; }
  const Registry& registry() const { return registry_; }
  Scheduler& scheduler() { return scheduler_; }
  SceneManager& scenes() { return scenes_; }
  Store& store() { return *store_; }
  void setStore(std::unique_ptr<Store> store);
  Platform& platform() { return *platform_; }

  Scene& scene() { return scenes_.active(); }
  // Looks in the active scene, then among the kept objects.
  Object* find(std::string_view path, bool includeInactive = true);
  Object* findByName(std::string_view name, bool includeInactive = false);
  template <class T>
  T* findObjectOfType(bool includeInactive = false) {
    if (auto* t = scene().findObjectOfType<T>(includeInactive)) return t;
    return scenes_.kept().findObjectOfType<T>(includeInactive);
  }

  template <class T>
  T* service() const {
    auto it = serviceByType_.find(typeid(T));
    return it == serviceByType_.end() ? nullptr : static_cast<T*>(it->second);
  }
  template <class T>
  T& addService(std::unique_ptr<T> s) {
    T& ref = *s;
    serviceByType_[typeid(T)] = s.get();
    services_.push_back(std::move(s));
    return ref;
  }
  const std::vector<std::unique_ptr<Service>>& services() const { return services_; }

  // One whole frame of `realDt` seconds, in the order of the runtime rules. An exception out of
  // any hook ends the frame with one error line; the scene stays, unless it throws frame after
  // frame, when the first scene (the menu) is loaded.
  void frame(float realDt);
  static constexpr int kFailedFramesBeforeMenu = 3;
  bool inFrame() const { return inFrame_; }
  void setTimeScale(float s) { clock_.timeScale = s < 0 ? 0 : s; }

  // Lifecycle plumbing used by components and scenes.
  void behaviourLive(Behaviour& b);
  void behaviourDead(Behaviour& b);
  void destroyLater(Object& o, float delay = 0);
  void destroyLater(Component& c, float delay = 0);
  void destroyNow(Object& o);
  void destroyNow(Component& c);
  void dontDestroyOnLoad(Object& o);
  // Frees what was destroyed; runs at the end of the frame and after scene switches.
  void flushDestroyed();
  void runStarts();
  std::size_t updateCount() const { return updates_.size(); }

 private:
  friend class Object;  // buries children destroyed during a walk of their parent
  void runFrame(float realDt);
  void recoverFrame(const std::string& what);
  void teardown(Object& o);
  void teardownComponent(Component& c);
  void runFixedSteps();

  EngineOptions options_;
  Clock clock_;
  Log log_;
  Random random_;
  Registry registry_;
  std::unique_ptr<Store> store_;
  std::unique_ptr<Platform> platform_;
  std::vector<std::unique_ptr<Service>> services_;
  std::unordered_map<std::type_index, Service*> serviceByType_;
  Scheduler scheduler_;
  SceneManager scenes_;
  DispatchList updates_{0}, lateUpdates_{1}, fixedUpdates_{2};
  std::vector<Ref<Behaviour>> pendingStarts_;
  std::vector<Ref<Object>> destroyQueue_;
  std::vector<Ref<Component>> destroyComponentQueue_;
  struct TimedDestroy {
    double due;
    Ref<Object> object;
    Ref<Component> component;
  };
  std::vector<TimedDestroy> timedDestroys_;
  std::vector<std::unique_ptr<Object>> graveyard_;
  std::vector<std::unique_ptr<Component>> componentGraveyard_;
  bool inFrame_ = false;
  int failedFrames_ = 0;  // in a row
};

}  // namespace cc
