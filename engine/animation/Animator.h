#pragma once
// Plays an AnimatorController on its object: keeps the parameter values, the current state and its
// time, takes transitions, writes the pose and fires animation events. The AnimationSystem advances
// it every frame while it is active and enabled; game code sets parameters, jumps to states and reads
// the current state. Switching it off freezes the pose; switching it on again resumes the same state
// at the same time (Play restarts explicitly). Only layer 0 exists.
//
// Content fields: "Controller" (a controller path), "Speed" (multiplies every state's speed),
// "UpdateMode" ("Normal": scaled time, held at a time scale of 0; "UnscaledTime": real time),
// "ApplyRootMotion" (accepted and ignored).

#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Component.h"

namespace engine {

class AnimationSystem;

enum class AnimatorUpdateMode { Normal, UnscaledTime };

struct AnimatorStateInfo {
    std::string_view name;
    uint32_t shortNameHash = 0;
    float normalizedTime = 0;   // grows across loops: 1.5 is halfway through the second loop
    float length = 0;           // seconds of one loop
    float speed = 1;            // the state's speed
    float speedMultiplier = 1;  // its speed parameter's value, 1 without one
    bool loop = false;

    bool IsName(std::string_view n) const { return name == n; }
};

class Animator : public Component {
  public:
    AnimatorControllerRef Controller;
    float Speed = 1;
    AnimatorUpdateMode UpdateMode = AnimatorUpdateMode::Normal;
    bool ApplyRootMotion = false;

    static uint32_t StringToHash(std::string_view name) { return AnimatorStringToHash(name); }

    // Switches to another controller at run time; it starts in its default state.
    void SetController(const std::string& path);
    const AnimatorController* GetController();

    // A trigger stays set until a transition that tests it fires, or ResetTrigger.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name);
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name);
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name);

    // Jumps to a state with no transition. normalizedTime 0 is the start, 1 the end, more than 1 a
    // later loop; the default (negative infinity) restarts the state (from its end when it plays
    // backwards). The state's events at the entry time fire in the next update.
    void Play(std::string_view state, int layer = 0,
              float normalizedTime = -std::numeric_limits<float>::infinity());
    void Play(uint32_t stateHash, int layer = 0,
              float normalizedTime = -std::numeric_limits<float>::infinity());
    bool HasState(int layer, uint32_t stateHash);
    bool HasState(std::string_view state);

    // Advances by dt seconds (scaled by Speed) now, whether or not the animator is enabled:
    // Update(0) applies the current pose at once.
    using Component::Update;
    void Update(float dt);
    AnimatorStateInfo GetCurrentStateInfo(int layer = 0);
    bool IsInTransition(int layer = 0) const { return false; }
    int GetLayerCount() const { return 1; }
    // Looks the clips' object paths up again (after objects were added below the animator).
    void Rebind();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    struct ParamValue {
        float f = 0;
        int i = 0;
        bool b = false;
    };

    AnimationSystem& System();
    bool EnsureReady();
    int Param(std::string_view name, AnimatorParameterType type, const char* what);
    double EffectiveSpeed() const;
    double StartTime(int state, float normalizedTime) const;
    void Enter(int state, double time);
    bool StillRunning(uint32_t serial, bool wasActive) const;
    bool FireEntryEvents(uint32_t serial, bool wasActive);
    bool CheckTransitions(double prev, double now);
    bool TryTransition(const AnimatorTransition& t, double prevN, double nowN, bool reverse);
    bool ConditionHolds(const AnimatorCondition& c) const;
    void ApplyPose();

    AnimationSystem* m_system = nullptr;
    const AnimatorController* m_controller = nullptr;
    bool m_ready = false;
    std::vector<ParamValue> m_params;
    std::vector<ClipBinding> m_bindings;  // per state, bound on first use
    int m_state = -1;
    double m_time = 0;  // seconds into the state; unwrapped for looping states
    bool m_entryPending = false;
    bool m_evaluating = false;
    uint32_t m_serial = 0;  // bumped on every state change, so that events can tell
};

}  // namespace engine
