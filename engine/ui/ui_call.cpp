/*
 * Picks what a bound call passes on: one of its fixed fields, the event's own value, or an empty
 * variant for None.
 */
#include "engine/ui/ui_call.hpp"

namespace cc {

UiArgValue uiCallArgument(const UiCall& call, const UiArgValue& eventValue) {
  switch (call.arg) {
    case UiArgKind::None: return {};
    case UiArgKind::Int: return call.intArg;
    case UiArgKind::Float: return call.floatArg;
    case UiArgKind::String: return call.stringArg;
    case UiArgKind::Bool: return call.boolArg;
    case UiArgKind::EventValue: return eventValue;
  }
  return {};
}

}  // namespace cc
