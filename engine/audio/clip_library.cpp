/*
 * Builds and serves named clips, each held as finished audio, as a function still to be run, or as
 * a future that another thread fills. fromMakers chooses the form by mode, and find turns an
 * unfinished form into audio on first request and caches it. That caching happens in a const
 * method, through mutable members and without a lock.
 */
#include "engine/audio/clip_library.hpp"

#include <algorithm>
#include <chrono>
#include <future>

namespace cc {

ClipLibrary ClipLibrary::fromMakers(std::span<const Maker> makers, Synthesis mode) {
  ClipLibrary lib;
  if (mode == Synthesis::Lazy) {
    for (const Maker& m : makers) lib.addGenerator(m.name, m.make);
    return lib;
  }
  if (mode == Synthesis::Background) {
    // The slow ones on their own threads, the others one after another on a further one.
    auto quick = std::make_shared<std::vector<std::promise<AudioClip>>>();
    std::vector<AudioClip (*)()> quickMakers;
    for (const Maker& m : makers) {
      Entry e;
      if (m.parallel) {
        e.pending = std::async(std::launch::async, m.make).share();
      } else {
        // Promise i belongs to quickMakers[i], so both lists must grow together. The worker starts
        // after this loop, when the vector can no longer reallocate under it.
        quick->emplace_back();
        e.pending = quick->back().get_future().share();
        quickMakers.push_back(m.make);
      }
      lib.clips_[m.name] = std::move(e);
    }
    // Held by the library: its end waits for the work instead of leaving a thread running.
    lib.worker_ = std::make_shared<std::future<void>>(std::async(std::launch::async, [quick, quickMakers] {
      for (std::size_t i = 0; i < quickMakers.size(); ++i) (*quick)[i].set_value(quickMakers[i]());
    }));
    return lib;
  }
  std::vector<std::future<AudioClip>> slow;
  for (const Maker& m : makers)
    if (m.parallel) slow.push_back(std::async(std::launch::async, m.make));
  for (const Maker& m : makers) {
    if (!m.parallel) {
      AudioClip c = m.make();
      c.name = m.name;
      lib.add(std::move(c));
    }
  }
  // Counts parallel makers only, matching the order in which the futures were pushed. With makers
  // A, B (parallel), C, D (parallel), slow[0] is B and slow[1] is D.
  std::size_t i = 0;
  for (const Maker& m : makers) {
    if (!m.parallel) continue;
    AudioClip c = slow[i++].get();
    c.name = m.name;
    lib.add(std::move(c));
  }
  return lib;
}

void ClipLibrary::add(AudioClip clip) {
  // The name is copied out first because the next statement moves the clip away.
  std::string name = clip.name;
  clips_[name] = Entry{std::make_shared<const AudioClip>(std::move(clip)), {}, {}};
}

void ClipLibrary::addGenerator(std::string name, std::function<AudioClip()> make) {
  clips_[std::move(name)] = Entry{nullptr, std::move(make), {}};
}

std::shared_ptr<const AudioClip> ClipLibrary::find(const std::string& name) const {
  auto it = clips_.find(name);
  if (it == clips_.end()) return nullptr;
  const Entry& e = it->second;
  if (!e.clip && e.pending.valid()) {
    // Blocks until the other thread has delivered. The shared future gives out a const reference,
    // so a copy is taken to be renamed.
    AudioClip c = e.pending.get();
    c.name = name;
    e.clip = std::make_shared<const AudioClip>(std::move(c));
    e.pending = {};
  }
  if (!e.clip && e.make) {
    AudioClip c = e.make();
    c.name = name;
    e.clip = std::make_shared<const AudioClip>(std::move(c));
  }
  return e.clip;
}

bool ClipLibrary::pending(const std::string& name) const {
  auto it = clips_.find(name);
  if (it == clips_.end() || it->second.clip || !it->second.pending.valid()) return false;
  return it->second.pending.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

std::vector<std::string> ClipLibrary::names() const {
  std::vector<std::string> out;
  out.reserve(clips_.size());
  for (const auto& [name, clip] : clips_) out.push_back(name);
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace cc
