#pragma once
// Shows the loading notice that fits the connection: an ad may follow only when online.
#include "engine/core/behaviour.hpp"

namespace cc {

class LoadingText : public Behaviour {
 public:
  Ref<Object> loadingWithOutAD;
  Ref<Object> loadingWithAD;

  void start() override;
};

}  // namespace cc
