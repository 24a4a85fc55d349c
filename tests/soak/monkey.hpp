#pragma once
// The monkey: random player input for a game under automation. Each call makes the next request:
// taps and swipes at random points, keys, tilts, clicks on whatever buttons the scene has, scene
// loads across the whole scene list, and frames in between.
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace cc::soak {

class Monkey {
 public:
  using Json = nlohmann::json;
  Monkey(unsigned seed, int sceneCount) : rng_(seed), sceneCount_(sceneCount) {}

  // The next request (or requests: a swipe is several touches); `buttons` are the paths of the
  // scene's buttons from the last look.
  std::vector<Json> next(const std::vector<std::string>& buttons);
  // Whether it is time to look up the buttons again (after a load or now and then).
  bool wantsLook() { return look_ || pick(40) == 0; }
  void looked() { look_ = false; }

 private:
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  float unit() { return std::uniform_real_distribution<float>(0, 1)(rng_); }
  std::mt19937 rng_;
  int sceneCount_;
  bool look_ = true;
};

}  // namespace cc::soak
