#pragma once
// Bound calls of UI events (a button's onClick, a slider's onValueChanged): each names a scene
// object by path, a component by type and a method, with an optional fixed argument or the
// event's own value. They are configured data; a resolver (the scene and the registry) runs
// them. Code can also add plain listeners.
#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace cc {

template <class R>
class RecordFields;

enum class UiArgKind : std::uint8_t { None, Int, Float, String, Bool, EventValue };

struct UiCall {
  std::string target;     // object path from the scene root ("Canvas/Pause/Resume")
  std::string component;  // type name
  std::string method;
  UiArgKind arg = UiArgKind::None;
  int intArg = 0;
  float floatArg = 0;
  std::string stringArg;
  bool boolArg = false;

  static void describe(RecordFields<UiCall>& f);  // scene data fields (ui_types.cpp)
};

using UiArgValue = std::variant<std::monostate, int, float, std::string, bool>;

// The argument a call passes: its fixed one, or the event's value for EventValue.
UiArgValue uiCallArgument(const UiCall& call, const UiArgValue& eventValue);

class UiCallResolver {
 public:
  virtual ~UiCallResolver() = default;
  // Runs one call; false with a one-line reason when it cannot.
  virtual bool invoke(const UiCall& call, const UiArgValue& argument, std::string& error) = 0;
};

// Runs the configured calls in order, then the listeners. A failing call is reported and the
// rest still run. Calls and listeners added or removed while running take effect next time.
template <class... Args>
class UiEventOf {
 public:
  using Listener = std::function<void(Args...)>;
  std::vector<UiCall> calls;

  std::uint32_t addListener(Listener f) {
    listeners_.push_back({++nextId_, std::move(f)});
    return nextId_;
  }
  void removeListener(std::uint32_t id) {
    std::erase_if(listeners_, [&](const auto& l) { return l.first == id; });
  }
  void removeAllListeners() { listeners_.clear(); }
  std::size_t listenerCount() const { return listeners_.size(); }

  void invoke(UiCallResolver* resolver, const std::function<void(const std::string&)>& onError, Args... args) {
    std::vector<UiCall> callsNow = calls;
    auto listenersNow = listeners_;
    UiArgValue value = eventValue(args...);
    for (const UiCall& c : callsNow) {
      std::string error;
      if (!resolver) error = "no scene to run the call in";
      else if (resolver->invoke(c, uiCallArgument(c, value), error)) continue;
      if (onError) onError("UI call " + c.target + " " + c.component + "." + c.method + ": " + error);
    }
    for (auto& l : listenersNow) l.second(args...);
  }

 private:
  static UiArgValue eventValue() { return {}; }
  template <class T>
  static UiArgValue eventValue(T v) { return UiArgValue(v); }
  std::vector<std::pair<std::uint32_t, Listener>> listeners_;
  std::uint32_t nextId_ = 0;
};

using UiEvent = UiEventOf<>;
using UiFloatEvent = UiEventOf<float>;

}  // namespace cc
