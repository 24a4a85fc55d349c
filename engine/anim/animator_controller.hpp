#pragma once
// Animation state machines as data: parameters, layers of states grouped in (sub-)state
// machines, transitions on conditions and exit time, state behaviours by type name, and
// motions of child transforms: procedural ones (a bob, a swing, a spin, a pulse) and keyframed
// clips (Euler angles or positions at normalized times).
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"

namespace cc {

enum class AnimParamType : std::uint8_t { Float, Int, Bool, Trigger };

struct AnimParameter {
  std::string name;
  AnimParamType type = AnimParamType::Bool;
  float defaultValue = 0;  // bools and triggers: non-zero is set
};

enum class AnimConditionMode : std::uint8_t { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimCondition {
  int parameter = -1;  // index into the controller's parameters
  AnimConditionMode mode = AnimConditionMode::If;
  float threshold = 0;
};

struct AnimTransition {
  int to = -1;            // destination: a state index, or -1 with toMachine / toExit
  int toMachine = -1;     // enter a sub-state machine through its default
  bool toExit = false;    // leave the machine of the source state
  std::vector<AnimCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;     // normalized time of the source state
  float duration = 0;     // seconds of blending
  bool canTransitionToSelf = true;  // any-state transitions only
};

enum class MotionKind : std::uint8_t { Bob, Swing, Spin, Pulse, Keys };

// One key of a keyframed motion: a value (degrees, or units for positions) at a normalized time.
struct MotionKey {
  float time = 0;
  Vec3 value;
};

struct ProceduralMotion {
  MotionKind kind = MotionKind::Bob;
  std::string target;      // child path from the animated object ("" = the object itself)
  Vec3 axis{0, 1, 0};
  float amplitude = 0.1f;  // units (bob), degrees (swing), fraction of scale (pulse)
  float cycles = 1;        // full waves (or turns for a spin) per state length
  float phase = 0;         // fraction of a cycle
  // Keys: sorted by time; `move` makes them position offsets instead of Euler offsets.
  std::vector<MotionKey> keys;
  bool move = false;
};

struct AnimState {
  std::string name;
  int machine = 0;          // owning state machine
  float length = 1;         // seconds at speed 1 for normalized time 0..1
  float speed = 1;
  std::string speedParameter;  // a float parameter multiplying the speed, if set
  bool loop = true;
  std::vector<ProceduralMotion> motions;
  std::vector<std::string> behaviours;  // state behaviour type names
  std::vector<AnimTransition> transitions;
};

struct AnimStateMachine {
  std::string name;
  int parent = -1;
  int defaultState = -1;    // a state, or
  int defaultMachine = -1;  // a sub-machine to enter
  int exitState = -1;       // where leaving through exit goes (-1: the parent's default)
  std::vector<std::string> behaviours;
};

struct AnimLayer {
  std::string name;
  float weight = 1;
  bool ikPass = false;
  std::vector<AnimState> states;
  std::vector<AnimStateMachine> machines;  // [0] is the layer's root machine
  std::vector<AnimTransition> anyState;
};

struct AnimatorController {
  std::string name;
  std::vector<AnimParameter> parameters;
  std::vector<AnimLayer> layers;
  // IK goal bones: child paths of the animated object per goal (left foot, right foot, left
  // hand, right hand); empty = goal stored only.
  std::string ikBones[4];

  int parameterIndex(std::string_view name) const;
  int stateIndex(int layer, std::string_view name) const;
  int machineIndex(int layer, std::string_view name) const;
  // True when state `s` lies inside machine `m` (directly or deeper).
  bool stateInMachine(int layer, int s, int m) const;

  // Reads the JSON form; false with an error naming the path of the bad key
  // ("layers[0].states[2].transitions[0].to: unknown state \"Jmp\"").
  static bool fromJson(const nlohmann::json& j, AnimatorController& out, std::string& error);
};

}  // namespace cc
