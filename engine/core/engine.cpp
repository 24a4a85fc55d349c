/*
 * Drives the game one frame at a time and carries out destruction. A frame advances the clock,
 * then runs starts, fixed steps, updates, scheduled work, late updates and rendering, and ends
 * with due destroys and a pending scene switch. An exception ends the frame early and goes to
 * recoverFrame. Destruction has two stages: teardown runs the hooks and marks things destroyed,
 * then the graveyards hold the memory until flushDestroyed runs outside a frame.
 */
#include "engine/core/engine.hpp"

#include <algorithm>

#include "engine/core/behaviour.hpp"
#include "engine/platform/platform.hpp"
#include "engine/store/memory_store.hpp"
#include "engine/store/sqlite_store.hpp"

namespace cc {

Engine::Engine(EngineOptions options)
    : options_(std::move(options)), random_(options_.seed), scheduler_(*this), scenes_(*this) {
  log_.setEcho(options_.echoLog);
  registerCoreTypes(registry_);
  platform_ = std::make_unique<Platform>(options_.dataDir);
  platform_->setMessageCallback([this](const std::string& m) { log_.error(m, "platform"); });
  platform_->setForcedOffline(options_.offline);
  platform_->setLaunchUrls(options_.launchUrls.value_or(!options_.headless));
  if (options_.persistentStore) {
    auto opened = SqliteStore::open(platform_->dataFolder() / "store.sqlite");
    for (auto& m : opened.messages) log_.error(m, "store");
    opened.store->setMessageCallback([this](const std::string& m) { log_.error(m, "store"); });
    store_ = std::move(opened.store);
  } else {
    store_ = std::make_unique<MemoryStore>();
  }
}

Engine::~Engine() {
  // Scenes go first, while every service their components talk to is still there.
  std::vector<Object*> roots;
  // Collected before destroying, because destroyNow takes each root out of the scene's list.
  for (auto& r : scenes_.active().roots()) roots.push_back(r.get());
  for (auto& r : scenes_.kept().roots()) roots.push_back(r.get());
  for (Object* r : roots) destroyNow(*r);
  flushDestroyed();
}

void Engine::setStore(std::unique_ptr<Store> store) { store_ = std::move(store); }

Object* Engine::find(std::string_view path, bool includeInactive) {
  if (Object* o = scenes_.active().find(path, includeInactive)) return o;
  return scenes_.kept().find(path, includeInactive);
}

Object* Engine::findByName(std::string_view name, bool includeInactive) {
  if (Object* o = scenes_.active().findByName(name, includeInactive)) return o;
  return scenes_.kept().findByName(name, includeInactive);
}

void Engine::behaviourLive(Behaviour& b) {
  // A behaviour that has not started joins no list yet. It waits in pendingStarts_, at most once
  // thanks to pendingStart_, and runStarts calls back here after start().
  if (!b.started_) {
    if (!b.pendingStart_) {
      b.pendingStart_ = true;
      pendingStarts_.emplace_back(&b);
    }
    return;
  }
  const TypeInfo* t = b.typeInfo();
  if (!t) return;
  if (t->hasUpdate) updates_.add(b);
  if (t->hasLateUpdate) lateUpdates_.add(b);
  if (t->hasFixedUpdate) fixedUpdates_.add(b);
}

void Engine::behaviourDead(Behaviour& b) {
  updates_.remove(b);
  lateUpdates_.remove(b);
  fixedUpdates_.remove(b);
}

void Engine::runStarts() {
  // Starts may enable further behaviours; they start in the same pass.
  for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
    // Reached by index, because start() may append to the vector and move its storage.
    Behaviour* b = pendingStarts_[i].get();
    if (!b) continue;
    b->pendingStart_ = false;
    // One that was disabled while waiting is dropped; with pendingStart_ cleared, going live again
    // queues it anew.
    if (b->started_ || !b->isActiveAndEnabled()) continue;
    b->started_ = true;
    b->start();
    // started_ is set now, so this call puts the behaviour in its dispatch lists, in time for this
    // frame's passes.
    if (b->isActiveAndEnabled() && b->live_) behaviourLive(*b);
  }
  pendingStarts_.clear();
}

void Engine::runFixedSteps() {
  clock_.fixedAccumulator += clock_.deltaTime;
  const float step = clock_.fixedDeltaTime;
  // A step of zero or less would keep the loop below from ever ending.
  if (step <= 0) return;
  // The remainder carries over: a deltaTime of 0.05 with a step of 0.02 runs two steps and leaves
  // 0.01 for the next frame. The small tolerance lets a step run when float rounding leaves the
  // sum just short.
  while (clock_.fixedAccumulator >= step - 1e-6f) {
    clock_.fixedAccumulator -= step;
    clock_.fixedTime += step;
    clock_.inFixedStep = true;
    fixedUpdates_.forEach([](Behaviour& b) { b.fixedUpdate(); });
    for (auto& s : services_) s->fixedStep(step);
    clock_.inFixedStep = false;
  }
}

void Engine::frame(float realDt) {
  try {
    runFrame(realDt);
    failedFrames_ = 0;
  } catch (const std::exception& e) {
    recoverFrame(e.what());
  } catch (...) {
    recoverFrame("an exception of unknown type");
  }
}

void Engine::recoverFrame(const std::string& what) {
  // The exception skipped the reset in runFrame; with the flag still set, flushDestroyed below
  // would free nothing.
  inFrame_ = false;
  clock_.inFixedStep = false;
  ++failedFrames_;
  std::string line = "frame " + std::to_string(clock_.frameCount) + " in scene \"" + scenes_.activeName() + "\" ended early: " + what;
  // The menu is scene 0. It is not reloaded when it is itself the failing scene.
  const bool toMenu = failedFrames_ >= kFailedFramesBeforeMenu && scenes_.activeIndex() != 0 && scenes_.sceneCount() > 0;
  log_.error(line + (toMenu ? "; it failed " + std::to_string(failedFrames_) + " frames in a row, loading the menu" : ""), "core");
  if (toMenu) {
    failedFrames_ = 0;
    try {
      if (auto e = scenes_.loadNow(0); !e.empty()) log_.error("loading the menu failed: " + e, "core");
    } catch (const std::exception& e) {
      log_.error(std::string("loading the menu failed: ") + e.what(), "core");
    }
  }
  flushDestroyed();
}

void Engine::runFrame(float realDt) {
  inFrame_ = true;
  realDt = std::max(0.0f, realDt);
  clock_.frameCount++;
  clock_.unscaledDeltaTime = realDt;
  clock_.unscaledTime += realDt;
  // The cap applies before scaling: with the default limit of 1/3, a real frame of 0.5 s at
  // timeScale 1 advances scaled time by about 0.333 s, while unscaledTime still gains 0.5.
  clock_.deltaTime = std::min(realDt, clock_.maximumDeltaTime) * clock_.timeScale;
  clock_.time += clock_.deltaTime;

  for (auto& s : services_) s->beginFrame(realDt);
  runStarts();
  runFixedSteps();
  updates_.forEach([](Behaviour& b) { b.update(); });
  for (auto& s : services_) s->update(clock_.deltaTime);
  scheduler_.runDue();
  for (auto& s : services_) s->animate(clock_.deltaTime);
  lateUpdates_.forEach([](Behaviour& b) { b.lateUpdate(); });
  for (auto& s : services_) s->render();
  scheduler_.runEndOfFrame();
  for (auto& s : services_) s->endOfFrame();

  // Destroys due, then a pending scene switch.
  if (!timedDestroys_.empty()) {
    std::vector<TimedDestroy> due;
    // Moves the due entries to the back, in the order they were requested. They leave
    // timedDestroys_ before any hook runs, since an onDestroy may add new timed entries.
    auto it = std::stable_partition(timedDestroys_.begin(), timedDestroys_.end(),
                                    [&](const TimedDestroy& d) { return d.due > clock_.time; });
    due.assign(it, timedDestroys_.end());
    timedDestroys_.erase(it, timedDestroys_.end());
    for (auto& d : due) {
      if (Object* o = d.object.get()) destroyNow(*o);
      if (Component* c = d.component.get()) destroyNow(*c);
    }
  }
  // Taken out before the loop, so objects queued by the onDestroy hooks it runs wait for the next
  // frame.
  auto objects = std::move(destroyQueue_);
  destroyQueue_.clear();
  for (auto& r : objects) {
    if (Object* o = r.get()) destroyNow(*o);
  }
  // Taken only after the objects are done, so components queued by their hooks still go this
  // frame.
  auto comps = std::move(destroyComponentQueue_);
  destroyComponentQueue_.clear();
  for (auto& r : comps) {
    if (Component* c = r.get()) destroyNow(*c);
  }
  scenes_.stepBackground();
  // Cleared before the final flushDestroyed, which returns at once while the flag is set.
  inFrame_ = false;
  scenes_.applyPending();
  flushDestroyed();
}

void Engine::destroyLater(Object& o, float delay) {
  if (delay > 0) {
    // Due on scaled time, so a timeScale of 0 holds it back. A delay of 2 asked for at time 10
    // falls due in the first frame whose time reaches 12.
    timedDestroys_.push_back({clock_.time + delay, &o, nullptr});
    return;
  }
  // Repeated requests without a delay queue the object once.
  if (o.pendingDestroy_) return;
  o.pendingDestroy_ = true;
  destroyQueue_.emplace_back(&o);
}

void Engine::destroyLater(Component& c, float delay) {
  if (dynamic_cast<Transform*>(&c)) {
    log_.error("destroy: a transform cannot be destroyed on its own; destroy its object", "core");
    return;
  }
  if (delay > 0) {
    timedDestroys_.push_back({clock_.time + delay, nullptr, &c});
    return;
  }
  if (c.pendingDestroy_) return;
  c.pendingDestroy_ = true;
  destroyComponentQueue_.emplace_back(&c);
}

void Engine::teardownComponent(Component& c) {
  if (c.destroyed_) return;
  // onDisable comes before onDestroy, and only for a live component; one that never awoke gets no
  // onDestroy either.
  if (c.live_) c.goDead();
  if (auto* b = dynamic_cast<Behaviour*>(&c)) {
    scheduler_.stopAllRoutines(*b);
    scheduler_.cancelAllInvokes(*b);
  }
  if (c.awoken_) c.onDestroy();
  if (auto* b = dynamic_cast<Behaviour*>(&c)) {
    scheduler_.stopAllRoutines(*b);  // onDestroy may have started more
    scheduler_.cancelAllInvokes(*b);
  }
  c.destroyed_ = true;
  c.life_.end();
}

void Engine::teardown(Object& o) {
  if (o.destroyed_) return;
  // Disable the whole subtree first, then destroy it, children before their parent.
  if (o.activeInHierarchy_) {
    bool was = o.active_;
    // The object's own flag is off only while refreshActive runs, then restored, so later
    // onDestroy hooks read the value it had before.
    o.active_ = false;
    o.refreshActive(false);
    o.active_ = was;
  }
  std::vector<Object*> kids;
  for (auto& ch : o.children_) kids.push_back(ch.get());
  for (Object* ch : kids) teardown(*ch);
  for (auto it = o.components_.rbegin(); it != o.components_.rend(); ++it) teardownComponent(**it);
  o.destroyed_ = true;
  o.life_.end();
}

void Engine::destroyNow(Object& o) {
  if (o.destroyed_) return;
  teardown(o);
  // Out of the tree now; the memory goes at the end of the frame, so a caller still inside one
  // of the object's hooks stays safe.
  std::unique_ptr<Object> owned;
  // Erasing here would upset the walk over the children. The object is already torn down, so it
  // can stay listed until then.
  if (Object* p = o.parent_; p && p->childWalks_ > 0) {
    // Its parent's children are being walked: it leaves the list when the walk ends.
    p->prunePending_ = true;
    return;
  }
  if (Object* p = o.parent_) {
    for (auto it = p->children_.begin(); it != p->children_.end(); ++it) {
      if (it->get() == &o) {
        owned = std::move(*it);
        p->children_.erase(it);
        break;
      }
    }
  } else {
    owned = o.scene().takeRoot(o);
  }
  if (owned) graveyard_.push_back(std::move(owned));
}

void Engine::destroyNow(Component& c) {
  if (c.destroyed_) return;
  if (dynamic_cast<Transform*>(&c)) {
    log_.error("destroy: a transform cannot be destroyed on its own; destroy its object", "core");
    return;
  }
  // Torn down while still in the object's list, so its onDisable and onDestroy run with the
  // component still attached.
  teardownComponent(c);
  Object& o = c.object();
  for (auto it = o.components_.begin(); it != o.components_.end(); ++it) {
    if (it->get() == &c) {
      // Ownership moves to the graveyard before the erase, which would otherwise delete the
      // component while one of its hooks may be running.
      componentGraveyard_.push_back(std::move(*it));
      o.components_.erase(it);
      break;
    }
  }
}

void Engine::dontDestroyOnLoad(Object& o) { scenes_.moveToKept(o); }

void Engine::flushDestroyed() {
  if (inFrame_) return;  // a hook of something destroyed may still be on the stack
  componentGraveyard_.clear();
  graveyard_.clear();
}

}  // namespace cc
