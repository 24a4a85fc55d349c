/*
 * Owns the tweens and drives them. The creating functions add a tween and return it for
 * configuration, step() advances the list, and a tween that starts ends older ones writing the
 * same axes of the same transform value. Callbacks run inside step(), so while stepping_ is set
 * new tweens wait in incoming_ and killed ones are only marked; removal happens after the loop.
 * This keeps the list's indices and the running tween valid.
 */
#include "engine/tween/tweener.hpp"

#include <algorithm>

namespace cc {
namespace {

Tween::Values vec(Vec3 v) { return {v.x, v.y, v.z, 0}; }

// Which transform value a tween writes: 0 position, 1 rotation, 2 scale, -1 none.
int channel(TweenKind k) {
  switch (k) {
    case TweenKind::Move:
    case TweenKind::Jump: return 0;
    case TweenKind::Rotate: return 1;
    case TweenKind::Scale: return 2;
    case TweenKind::Value: return -1;
  }
  return -1;
}

// A null key matches nothing, so tweens whose targets are already gone are not taken for one
// another's.
bool owns(const Tween& t, const void* key) {
  return key && t.target() && t.target()->key() == key;
}

}  // namespace

// The list holds pointers, so the returned reference survives growth of the list; it is good until
// the tween is removed.
Tween& Tweener::add(TweenKind kind, std::shared_ptr<TweenTarget> target) {
  auto t = std::make_unique<Tween>(nextId_++, kind, std::move(target));
  Tween& ref = *t;
  (stepping_ ? incoming_ : tweens_).push_back(std::move(t));
  return ref;
}

Tween& Tweener::moveTo(std::shared_ptr<TweenTarget> target, Vec3 to) {
  Tween& t = add(TweenKind::Move, std::move(target));
  t.setTargetValue(vec(to), 3);
  return t;
}

Tween& Tweener::rotateTo(std::shared_ptr<TweenTarget> target, Vec3 eulerTo) {
  Tween& t = add(TweenKind::Rotate, std::move(target));
  t.setTargetValue(vec(eulerTo), 3);
  return t;
}

Tween& Tweener::scaleTo(std::shared_ptr<TweenTarget> target, Vec3 to) {
  Tween& t = add(TweenKind::Scale, std::move(target));
  t.setTargetValue(vec(to), 3);
  return t;
}

Tween& Tweener::jumpTo(std::shared_ptr<TweenTarget> target, Vec3 to, float power, int jumps, float seconds) {
  Tween& t = add(TweenKind::Jump, std::move(target));
  t.setTargetValue(vec(to), 3);
  t.setJump(power, jumps);
  t.time(seconds);
  return t;
}

Tween& Tweener::value(float from, float to, float seconds, std::function<void(float)> set,
                      std::shared_ptr<TweenTarget> owner) {
  Tween& t = add(TweenKind::Value, std::move(owner));
  // Giving the start value stops the tween from reading one off its target when it begins. The
  // owner serves only for lifetime and for matching by key.
  t.setStartValue({from, 0, 0, 0});
  t.setTargetValue({to, 0, 0, 0}, 1);
  t.setSetter([set = std::move(set)](const Tween::Values& v) { if (set) set(v[0]); });
  t.time(seconds);
  return t;
}

Tween& Tweener::color(Color from, Color to, float seconds, std::function<void(Color)> set,
                      std::shared_ptr<TweenTarget> owner) {
  Tween& t = add(TweenKind::Value, std::move(owner));
  t.setStartValue({from.r, from.g, from.b, from.a});
  t.setTargetValue({to.r, to.g, to.b, to.a}, 4);
  t.setSetter([set = std::move(set)](const Tween::Values& v) { if (set) set(Color{v[0], v[1], v[2], v[3]}); });
  t.time(seconds);
  return t;
}

void Tweener::step(float scaledDt, float unscaledDt) {
  stepping_ = true;
  // Index loop: a completion may kill others (they are marked and skipped) or add new ones
  // (they wait in incoming_ until the next step).
  for (size_t i = 0; i < tweens_.size(); ++i) {
    Tween& t = *tweens_[i];
    if (t.finished()) continue;
    // A tween starts inside advance(), once its delay is over. Comparing before and after finds
    // that moment, so one with a 0.5 second delay leaves an older move running until then.
    const bool wasStarted = t.started();
    t.advance(t.usesUnscaledTime() ? unscaledDt : scaledDt);
    if (!wasStarted && t.started()) supersede(t);
  }
  stepping_ = false;
  std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return t->finished(); });
  for (auto& t : incoming_) tweens_.push_back(std::move(t));
  incoming_.clear();
}

// Position, rotation and scale are separate channels, and within a channel only shared axes clash.
// A new move on XY (3) ends one on Y (2) since 3 & 2 is not 0, but leaves one on Z (4) alone. A
// jump counts as all axes. Tweens still in their delay are spared, and those ended here run no
// completion.
void Tweener::supersede(const Tween& newest) {
  int ch = channel(newest.kind());
  if (ch < 0 || !newest.target()) return;
  const void* key = newest.target()->key();
  for (auto& t : tweens_) {
    if (t.get() == &newest || t->finished() || !t->started() || channel(t->kind()) != ch) continue;
    if (owns(*t, key) && (t->axisMask() & newest.axisMask())) t->kill();
  }
}

bool Tweener::kill(TweenId id) {
  Tween* t = find(id);
  if (!t) return false;
  t->kill();
  // During a step the tween is left in place, marked as finished: erasing it here could destroy
  // the one whose callback is running.
  if (!stepping_) {
    std::erase_if(tweens_, [](const std::unique_ptr<Tween>& x) { return x->finished(); });
    std::erase_if(incoming_, [](const std::unique_ptr<Tween>& x) { return x->finished(); });
  }
  return true;
}

// Counts only tweens that were still unfinished, in both lists, so one created earlier in the same
// step is caught too.
int Tweener::killAll(const void* targetKey) {
  int n = 0;
  for (auto* list : {&tweens_, &incoming_}) {
    for (auto& t : *list) {
      if (!t->finished() && owns(*t, targetKey)) { t->kill(); ++n; }
    }
    if (!stepping_) std::erase_if(*list, [](const std::unique_ptr<Tween>& x) { return x->finished(); });
  }
  return n;
}

int Tweener::killAll() {
  int n = 0;
  for (auto* list : {&tweens_, &incoming_}) {
    for (auto& t : *list) {
      if (!t->finished()) { t->kill(); ++n; }
    }
    if (!stepping_) list->clear();
  }
  return n;
}

Tween* Tweener::find(TweenId id) {
  for (auto* list : {&tweens_, &incoming_}) {
    for (auto& t : *list) {
      // A tween whose target has gone counts as absent at once, although it stays in the list
      // until a later step removes it.
      if (t->id() == id && !t->finished() && t->targetAlive()) return t.get();
    }
  }
  return nullptr;
}

bool Tweener::isTweening(const void* targetKey) const {
  for (auto* list : {&tweens_, &incoming_}) {
    for (auto& t : *list) {
      if (!t->finished() && t->targetAlive() && owns(*t, targetKey)) return true;
    }
  }
  return false;
}

std::size_t Tweener::count() const {
  std::size_t n = 0;
  for (auto* list : {&tweens_, &incoming_}) {
    for (auto& t : *list) n += (!t->finished() && t->targetAlive()) ? 1 : 0;
  }
  return n;
}

}  // namespace cc
