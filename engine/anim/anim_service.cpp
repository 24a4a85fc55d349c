/*
 * Finds animator controllers by name and steps the registered animators. controller() looks in
 * controllers_, then in failures_, and only then reads the file, so a name is read from disk at
 * most once, even if that failed. Animators are held as raw pointers and must be removed before
 * they die.
 */
#include "engine/anim/anim_service.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

#include "engine/anim/animator.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/ref.hpp"

namespace cc {

namespace {

// "ui/door" passes; "/door", "../door" and "a..b" do not. The cast is needed because isalnum is
// undefined for negative char values.
bool safeAssetName(const std::string& n) {
  if (n.empty() || n.front() == '/' || n.find("..") != std::string::npos) return false;
  return std::all_of(n.begin(), n.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '/' || c == '.';
  });
}

}  // namespace

std::shared_ptr<const AnimatorController> AnimService::controller(const std::string& name, std::string& error) {
  if (auto it = controllers_.find(name); it != controllers_.end()) return it->second;
  if (auto it = failures_.find(name); it != failures_.end()) {
    error = it->second;
    return nullptr;
  }
  std::filesystem::path file = engine_.options().assetDir / "animators" / (name + ".json");
  auto fail = [&](std::string why) -> std::shared_ptr<const AnimatorController> {
    error = std::move(why);
    failures_[name] = error;
    return nullptr;
  };
  if (!safeAssetName(name)) return fail("bad controller name \"" + name + "\"");
  std::ifstream in(file);
  if (!in) return fail("no controller file " + file.string());
  // With exceptions turned off, bad JSON gives a discarded value instead of throwing.
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (j.is_discarded()) return fail(file.string() + ": not valid JSON");
  auto c = std::make_shared<AnimatorController>();
  std::string e;
  if (!AnimatorController::fromJson(j, *c, e)) return fail(file.string() + ": " + e);
  if (c->name.empty()) c->name = name;
  controllers_[name] = c;
  return c;
}

void AnimService::addController(const std::string& name, std::shared_ptr<const AnimatorController> controller) {
  failures_.erase(name);
  controllers_[name] = std::move(controller);
}

void AnimService::add(Animator& a) {
  // An animator listed twice would be ticked twice per frame.
  if (std::find(animators_.begin(), animators_.end(), &a) == animators_.end()) animators_.push_back(&a);
}

void AnimService::remove(Animator& a) { std::erase(animators_, &a); }

void AnimService::animate(float dt) {
  // A snapshot: state behaviours may enable, disable or destroy animators.
  std::vector<Ref<Animator>> list(animators_.begin(), animators_.end());
  // A Ref gives null once its animator is destroyed. An animator added during the loop waits for
  // the next call.
  for (auto& r : list)
    if (Animator* a = r.get(); a && a->isActiveAndEnabled()) a->tick(dt);
}

}  // namespace cc
