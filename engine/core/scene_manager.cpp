/*
 * Keeps one active scene and one kept scene, and swaps the active one either at once or on
 * request. load() and loadAsync() just record a request; stepBackground() reads and builds an
 * async scene one stage per call, and applyPending() carries out what is due. These routes all end
 * in switchTo(), which tears the old scene down and activates the new one.
 */
#include "engine/core/scene_manager.hpp"

#include "engine/core/engine.hpp"
#include "engine/store/store.hpp"

namespace cc {

SceneManager::SceneManager(Engine& engine) : engine_(engine) {
  active_ = std::make_unique<Scene>(engine, "empty", -1);
  active_->activate();
  kept_ = std::make_unique<Scene>(engine, "kept", -2);
  kept_->activate();
}

SceneManager::~SceneManager() = default;

int SceneManager::indexOf(const std::string& name) const {
  for (std::size_t i = 0; i < list_.size(); ++i) {
    if (list_[i] == name) return static_cast<int>(i);
  }
  return -1;
}

void SceneManager::load(int index) {
  if (index < 0 || index >= sceneCount()) {
    engine_.log().error("load scene: no scene number " + std::to_string(index) + " in the scene list", "core");
    return;
  }
  // A later call made before applyPending() replaces this index.
  pendingIndex_ = index;
}

std::shared_ptr<AsyncLoad> SceneManager::loadAsync(int index) {
  auto op = std::make_shared<AsyncLoad>();
  op->scene = index;
  if (index < 0 || index >= sceneCount()) {
    op->failed = true;
    op->isDone = true;
    op->error = "no scene number " + std::to_string(index) + " in the scene list";
    engine_.log().error("load scene: " + op->error, "core");
    return op;
  }
  async_ = op;
  asyncStage_ = 0;
  asyncText_.clear();
  asyncScene_.reset();
  return op;
}

std::string SceneManager::build(int index, const std::string& name, std::unique_ptr<Scene>& out) {
  if (!source_) return "no scene source";
  std::string text;
  if (auto e = source_->read(name, text); !e.empty()) return e;
  std::string error;
  out = source_->build(engine_, name, index, text, error);
  if (!out) return error.empty() ? "scene " + name + " could not be built" : error;
  return {};
}

std::string SceneManager::loadNow(int index) {
  if (index < 0 || index >= sceneCount()) return "no scene number " + std::to_string(index) + " in the scene list";
  if (engine_.inFrame()) {
    // Tearing the scene down under a running hook is not safe: switch at the end of the frame.
    engine_.log().error("loadNow: called during a frame; scene " + std::to_string(index) + " loads at the end of the frame", "core");
    // The empty text returned here means the load is queued, not that the scene is already there.
    load(index);
    return {};
  }
  std::unique_ptr<Scene> s;
  if (auto e = build(index, list_[static_cast<std::size_t>(index)], s); !e.empty()) {
    engine_.log().error(e, "data");
    return e;
  }
  switchTo(std::move(s));
  return {};
}

std::string SceneManager::loadNow(const std::string& name) {
  // Between frames a name outside the list can be loaded too; the scene is then built with index
  // -1.
  int index = indexOf(name);
  if (engine_.inFrame()) {
    if (index < 0) return "loadNow: scene \"" + name + "\" can only be loaded by name between frames";
    return loadNow(index);
  }
  std::unique_ptr<Scene> s;
  if (auto e = build(index, name, s); !e.empty()) {
    engine_.log().error(e, "data");
    return e;
  }
  switchTo(std::move(s));
  return {};
}

void SceneManager::switchTo(std::unique_ptr<Scene> scene) {
  // Services hear of the unload while the old scene is still whole and current.
  for (auto& s : engine_.services()) s->sceneUnloading(*active_);
  std::unique_ptr<Scene> old = std::move(active_);
  active_ = std::move(scene);
  // Tear the old scene down while the new one is already current, so lookups done by
  // disable/destroy hooks do not reach half-destroyed objects.
  std::vector<Object*> roots;
  // Copied first, as destroying a root may change the list being walked.
  for (auto& r : old->roots()) roots.push_back(r.get());
  for (Object* r : roots) engine_.destroyNow(*r);
  engine_.flushDestroyed();
  old.reset();
  engine_.store().checkpoint();
  // The new scene's hooks run after the old scene is gone, and sceneLoaded() follows them.
  active_->activate();
  for (auto& s : engine_.services()) s->sceneLoaded(*active_);
}

void SceneManager::stepBackground() {
  // Stage 0 reads the text, stage 1 builds the scene, and stage 2 leaves it for applyPending().
  if (!async_ || asyncStage_ >= 2) return;
  const std::string& name = list_[static_cast<std::size_t>(async_->scene)];
  if (asyncStage_ == 0) {
    if (auto e = source_ ? source_->read(name, asyncText_) : std::string("no scene source"); !e.empty()) {
      async_->failed = true;
      async_->isDone = true;
      async_->error = e;
      engine_.log().error(e, "data");
      async_.reset();
      return;
    }
    async_->progress = 0.3f;
    asyncStage_ = 1;
    return;
  }
  std::string error;
  asyncScene_ = source_->build(engine_, name, async_->scene, asyncText_, error);
  if (!asyncScene_) {
    async_->failed = true;
    async_->isDone = true;
    async_->error = error;
    engine_.log().error(error, "data");
    async_.reset();
    return;
  }
  async_->progress = 0.9f;
  asyncStage_ = 2;
}

void SceneManager::applyPending() {
  if (async_ && asyncStage_ == 2) {
    asyncStage_ = 3;  // shown at 0.9 for one whole frame before the switch
    return;
  }
  if (async_ && asyncStage_ == 3) {
    auto op = async_;
    // Cleared before the switch, since a hook of the new scene may start another load that must
    // not be wiped afterwards. op keeps the finished request alive for its last updates. A plain
    // load still waiting at this point is dropped.
    async_.reset();
    pendingIndex_ = -1;
    switchTo(std::move(asyncScene_));
    op->progress = 1.0f;
    op->isDone = true;
    return;
  }
  if (pendingIndex_ >= 0) {
    int index = pendingIndex_;
    // Cleared first so that a load queued during loadNow() survives for the next call.
    pendingIndex_ = -1;
    loadNow(index);
  }
}

void SceneManager::moveToKept(Object& o) {
  // The whole tree moves, not just o. switchTo() destroys the roots of the active scene, so
  // objects in kept_ outlast it.
  Object* root = o.root();
  if (&root->scene() == kept_.get()) return;
  auto owned = root->scene().takeRoot(*root);
  if (owned) kept_->addRoot(std::move(owned));
}

}  // namespace cc
