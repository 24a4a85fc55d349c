#pragma once
// Lets a pop-up's own button close it (or open it), since buttons call component methods.
#include "engine/core/behaviour.hpp"

namespace cc {

class PopupCloser : public Behaviour {
 public:
  void close() { object().setActive(false); }
  void open() { object().setActive(true); }
};

}  // namespace cc
