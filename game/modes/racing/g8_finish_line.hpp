#pragma once
// A line across the track, typed by colType; the player at a finish line is logged.
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

namespace cc {

class gameControler;

enum class finishType : std::int32_t { finishLine = 0, reseter = 1, midline = 2, postFinish = 3 };
std::span<const std::string_view> enumNames(finishType);

class G8_FinishLine : public Behaviour {
 public:
  Ref<gameControler> mainScript;
  finishType colType = finishType::finishLine;

  void start() override;
  void onTriggerEnter(const Contact& contact) override;
};

}  // namespace cc
