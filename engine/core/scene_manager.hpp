#pragma once
// The scene list and scene switching: at the end of the frame, at once, or in the background
// with a progress value over several frames. Objects kept across loads live in a scene of their
// own.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene.hpp"

namespace cc {

class Engine;

struct AsyncLoad {
  int scene = -1;
  float progress = 0;  // 0..1
  bool isDone = false;
  bool failed = false;
  std::string error;
};

// Reads and builds scenes; the data layer supplies it.
class SceneSource {
 public:
  virtual ~SceneSource() = default;
  // Reads the file of a scene into text; returns an error text on failure.
  virtual std::string read(const std::string& name, std::string& text) = 0;
  // Builds the (not yet live) scene from its text; returns nullptr and an error text on failure.
  virtual std::unique_ptr<Scene> build(Engine& engine, const std::string& name, int index, const std::string& text,
                                       std::string& error) = 0;
};

class SceneManager {
 public:
  explicit SceneManager(Engine& engine);
  ~SceneManager();

  void setSource(std::unique_ptr<SceneSource> source) { source_ = std::move(source); }
  SceneSource* source() const { return source_.get(); }
  void setSceneList(std::vector<std::string> names) { list_ = std::move(names); }
  const std::vector<std::string>& sceneList() const { return list_; }
  int sceneCount() const { return static_cast<int>(list_.size()); }
  int indexOf(const std::string& name) const;

  Scene& active() { return *active_; }
  Scene& kept() { return *kept_; }
  int activeIndex() const { return active_->buildIndex(); }
  const std::string& activeName() const { return active_->name(); }

  // Replaces the scene at the end of the frame.
  void load(int index);
  void reload() { load(activeIndex()); }
  // Starts a background load; the switch happens a few frames later.
  std::shared_ptr<AsyncLoad> loadAsync(int index);
  // Loads now (outside a frame): creation and enabling run, no frame yet. On failure the current
  // scene stays and the error is returned.
  std::string loadNow(int index);
  std::string loadNow(const std::string& name);
  // Takes a built scene (tests and tools).
  void switchTo(std::unique_ptr<Scene> scene);

  bool pending() const { return pendingIndex_ >= 0 || async_ != nullptr; }
  // Engine hooks: background progress each frame; pending switches at the end of the frame.
  void stepBackground();
  void applyPending();
  void moveToKept(Object& o);

 private:
  std::string build(int index, const std::string& name, std::unique_ptr<Scene>& out);
  Engine& engine_;
  std::unique_ptr<SceneSource> source_;
  std::vector<std::string> list_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> kept_;
  int pendingIndex_ = -1;
  std::shared_ptr<AsyncLoad> async_;
  int asyncStage_ = 0;
  std::string asyncText_;
  std::unique_ptr<Scene> asyncScene_;
};

}  // namespace cc
