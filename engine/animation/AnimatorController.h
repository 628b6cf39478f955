#pragma once
// A state machine for Animators: parameters, states that each play a clip, and instant transitions
// between them. Content (content/Animators/<name>.json), loaded once per path by the AnimationSystem
// and shared by every Animator that names it; an Animator keeps its own parameter values and time.
//
//   {"parameters": [{"name": "Run", "type": "Trigger"},
//                   {"name": "AnimSpeed", "type": "Float", "default": 1},
//                   {"name": "Grounded", "type": "Bool", "default": true},
//                   {"name": "Lives", "type": "Int", "default": 3}],
//    "defaultState": "Idle",
//    "states": [{"name": "Idle", "clip": "Animations/Runner_Idle"},
//               {"name": "Run", "clip": "Animations/Runner_Run", "speedParameter": "AnimSpeed"},
//               {"name": "Hit", "clip": {"length": 0.5, "tracks": [], "events": []}},
//               {"name": "Wait", "length": 2, "events": [{"time": 2, "function": "OnWaitEnd"}]}],
//    "transitions": [{"from": "Idle", "to": "Run", "conditions": [{"parameter": "Run"}]},
//                    {"from": "Hit", "to": "Idle", "exitTime": 1},
//                    {"from": "Any State", "to": "Hit", "canTransitionToSelf": false,
//                     "conditions": [{"parameter": "Lives", "mode": "Less", "threshold": 3}]}]}
//
// A state plays a clip (a path, or an inline clip object), or, with no clip, waits "length" seconds
// (default 1) with optional "events". "loop" overrides the clip's own flag. "speed" (default 1) is
// multiplied by the float "speedParameter" when given; a negative result plays the state backwards,
// starting from its end when it is entered. The default state is the first one unless named.
//
// Condition modes: If (trigger set, bool true; the default), IfNot (bool false), Greater and Less
// (float, int), Equals and NotEqual (int). A transition fires when all its conditions hold and, when
// it has one, its exit time (normalised) has been reached: for a looping state with an exit time
// below 1, once in each loop as the play head passes it; otherwise once normalised time is at least
// the exit time (a state that does not loop stops at 1). Triggers a transition uses are consumed when
// it fires. Any State transitions are checked first, then the current state's, in file order; at
// most one transition fires per update, and the new state starts in that update.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine {

class AnimationSystem;

enum class AnimatorParameterType : uint8_t { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class ConditionMode : uint8_t { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    int parameter = -1;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    int from = -1;  // -1: Any State
    int to = -1;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;
    bool canTransitionToSelf = true;
};

struct AnimatorState {
    std::string name;
    uint32_t nameHash = 0;
    const AnimationClip* clip = nullptr;  // never null: a plain wait has a clip without tracks
    bool loop = false;
    float speed = 1;
    int speedParameter = -1;
    std::vector<int> transitions;  // indices into AnimatorController::transitions, in order
};

class AnimatorController {
  public:
    std::string path;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::vector<int> anyStateTransitions;
    int defaultState = 0;

    // Reads a controller; clips named by path are loaded through the system.
    static std::unique_ptr<AnimatorController> Parse(const nlohmann::json& v, const AnimationJson& at,
                                                     AnimationSystem& system);

    int FindParameter(std::string_view name) const;
    int FindState(std::string_view name) const;
    int FindState(uint32_t hash) const;

  private:
    std::vector<std::unique_ptr<AnimationClip>> m_inlineClips;
};

// The short-name hash of a state, as GetCurrentStateInfo reports it (FNV-1a, stable across runs).
uint32_t AnimatorStringToHash(std::string_view name);

// The "Controller" field of an Animator: a controller path, loaded and checked when the template is
// read (a broken controller file stops the template load with the controller's own error).
struct AnimatorControllerRef {
    std::string path;
    const AnimatorController* controller = nullptr;
};

template <>
struct FieldCodec<AnimatorControllerRef> {
    static void Read(const nlohmann::json& v, AnimatorControllerRef& out, FieldReader& r);
    static void Copy(const AnimatorControllerRef& src, AnimatorControllerRef& dst, const RemapTable&) {
        dst = src;
    }
};

}  // namespace engine
