#pragma once
// Fixture helpers hand out references. When what they refer to is missing (a scene that failed to
// load, a renamed object) the test must fail with that name, not go on with a null reference:
// the throw ends the test, and GoogleTest reports it with the message.
#include <stdexcept>
#include <string>
#include <string_view>

namespace cc::test {

template <class T>
T& required(T* p, std::string_view what) {
  if (!p) throw std::runtime_error("missing " + std::string(what));
  return *p;
}

}  // namespace cc::test
