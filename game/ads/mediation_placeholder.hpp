#pragma once
// Marks a scene as carrying the mediation networks' setup; it has no fields and does nothing.
#include "engine/core/behaviour.hpp"

namespace cc {

class MediationPlaceholder : public Behaviour {};

}  // namespace cc
