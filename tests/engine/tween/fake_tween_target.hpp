#pragma once
// A stand-in object for tween tests: plain position, Euler angles and scale, a liveness flag
// and a log of method calls.
#include <string>
#include <vector>

#include "engine/tween/tween_target.hpp"

namespace cc::test {

struct FakeTweenTarget : TweenTarget {
  Vec3 worldPos, localPos, worldEuler, localEuler, scale = Vec3::one();
  bool isAlive = true;
  std::vector<std::string> calls;

  bool alive() const override { return isAlive; }
  const void* key() const override { return this; }
  Vec3 position(TweenSpace s) const override { return s == TweenSpace::World ? worldPos : localPos; }
  void setPosition(TweenSpace s, Vec3 p) override { (s == TweenSpace::World ? worldPos : localPos) = p; }
  Vec3 eulerAngles(TweenSpace s) const override { return s == TweenSpace::World ? worldEuler : localEuler; }
  void setEulerAngles(TweenSpace s, Vec3 e) override { (s == TweenSpace::World ? worldEuler : localEuler) = e; }
  Vec3 localScale() const override { return scale; }
  void setLocalScale(Vec3 s) override { scale = s; }
  bool callMethod(const std::string& m) override { calls.push_back(m); return true; }
};

}  // namespace cc::test
