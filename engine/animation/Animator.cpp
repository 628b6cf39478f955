/*
 * Runs the state machine of one object. Setup is lazy: whichever public call comes first goes
 * through EnsureReady, which loads the controller, fills the parameters and enters the default
 * state. Update then fires pending entry events, moves the time, fires the events crossed, tries
 * the transitions and writes the pose. Event handlers may call back into the animator in the
 * middle of this, so Enter bumps a serial number, and the update compares it after each event to
 * learn whether its state is still the current one.
 */
#include "engine/animation/Animator.h"

#include <cmath>

#include "engine/animation/AnimationSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

// The bool exists only so that its initialiser runs at static initialisation; the numbers must
// match the order of the enumerators.
static const bool s_updateModeNames = [] {
    RegisterEnumNames(typeid(AnimatorUpdateMode), {{"Normal", 0}, {"UnscaledTime", 1}});
    return true;
}();

ENGINE_REGISTER_TYPE(Animator, void, "Animator") {
    type.Field("Controller", &Animator::Controller);
    type.Field("Speed", &Animator::Speed);
    type.Field("UpdateMode", &Animator::UpdateMode);
    type.Field("ApplyRootMotion", &Animator::ApplyRootMotion);
    type.Operation("Rebind", &Animator::Rebind);
}

// Only forgets the old setup. The next call that needs the controller loads it through
// EnsureReady, which also puts the parameters back to the new controller's defaults.
void Animator::SetController(const std::string& path) {
    Controller.path = path;
    Controller.controller = nullptr;
    m_ready = false;
    m_controller = nullptr;
    m_bindings.clear();
}

const AnimatorController* Animator::GetController() {
    return EnsureReady() ? m_controller : nullptr;
}

AnimationSystem& Animator::System() {
    if (!m_system) m_system = &AnimationSystem::Of(GetEngine());
    return *m_system;
}

// Looks nothing up itself: a null clip makes the comparison in ApplyPose fail, so each state binds
// again when its pose is next written. State, time and parameters are kept.
void Animator::Rebind() {
    for (ClipBinding& b : m_bindings) b.clip = nullptr;
}

bool Animator::EnsureReady() {
    if (m_ready) return m_controller != nullptr;
    // Set before the load is tried, so that a missing controller is logged once and not looked for
    // again on every call; SetController clears it.
    m_ready = true;
    m_controller = Controller.controller;
    if (!m_controller && !Controller.path.empty()) {
        m_controller = System().LoadController(Controller.path);
        if (!m_controller)
            Log::Error("Animator on \"{}\": no controller at \"{}\"", GetGameObject().GetName(),
                       Controller.path);
    }
    if (!m_controller) return false;
    // The parameters must be filled before Enter below, since StartTime may read a speed parameter
    // to decide at which end the default state starts.
    m_params.assign(m_controller->parameters.size(), {});
    for (size_t i = 0; i < m_params.size(); ++i) {
        const AnimatorParameter& p = m_controller->parameters[i];
        m_params[i] = {p.defaultFloat, p.defaultInt, p.defaultBool};
    }
    m_bindings.clear();
    m_bindings.resize(m_controller->states.size());
    m_state = -1;
    Enter(m_controller->defaultState,
          StartTime(m_controller->defaultState, -std::numeric_limits<float>::infinity()));
    return true;
}

void Animator::Awake() {
    EnsureReady();
}
void Animator::OnEnable() {
    System().Track(*this);
}
void Animator::OnDisable() {
    System().Untrack(*this);
}

// Returns the index into m_params, or -1 without a controller, for an unknown name or for a
// parameter of another type. Setters then do nothing and getters return false or zero. The log key
// leaves out the type, so a name is reported once however it is misused.
int Animator::Param(std::string_view name, AnimatorParameterType type, const char* what) {
    if (!EnsureReady()) return -1;
    int i = m_controller->FindParameter(name);
    if (i >= 0 && m_controller->parameters[size_t(i)].type == type) return i;
    System().LogOnce(
        m_controller->path + "|" + std::string(name),
        "Animator \"" + m_controller->path + "\": no " + what + " parameter \"" + std::string(name) + "\"",
        true);
    return -1;
}

// A trigger is a flag and not a counter: setting it twice before a transition uses it allows one
// transition.
void Animator::SetTrigger(std::string_view name) {
    if (int i = Param(name, AnimatorParameterType::Trigger, "trigger"); i >= 0) m_params[size_t(i)].b = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (int i = Param(name, AnimatorParameterType::Trigger, "trigger"); i >= 0) m_params[size_t(i)].b = false;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (int i = Param(name, AnimatorParameterType::Bool, "bool"); i >= 0) m_params[size_t(i)].b = value;
}
bool Animator::GetBool(std::string_view name) {
    int i = Param(name, AnimatorParameterType::Bool, "bool");
    return i >= 0 && m_params[size_t(i)].b;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (int i = Param(name, AnimatorParameterType::Float, "float"); i >= 0) m_params[size_t(i)].f = value;
}
float Animator::GetFloat(std::string_view name) {
    int i = Param(name, AnimatorParameterType::Float, "float");
    return i >= 0 ? m_params[size_t(i)].f : 0.f;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (int i = Param(name, AnimatorParameterType::Int, "int"); i >= 0) m_params[size_t(i)].i = value;
}
int Animator::GetInteger(std::string_view name) {
    int i = Param(name, AnimatorParameterType::Int, "int");
    return i >= 0 ? m_params[size_t(i)].i : 0;
}

// The three factors multiply, so the sign gives the direction: Speed 2, state speed 0.5 and a
// parameter of -1 play backwards at normal rate. Needs a current state, so call it only after
// EnsureReady has succeeded.
double Animator::EffectiveSpeed() const {
    const AnimatorState& s = m_controller->states[size_t(m_state)];
    double multiplier = s.speedParameter >= 0 ? m_params[size_t(s.speedParameter)].f : 1.0;
    return double(Speed) * s.speed * multiplier;
}

// Converts a normalised time to seconds in the given state, which need not be the current one,
// hence the speed worked out here from that state. With a length of 2 s, 1.5 becomes 3 s in a
// looping state and is clamped to 2 s in any other. Negative infinity picks the end for a negative
// speed and 0 otherwise.
double Animator::StartTime(int state, float normalizedTime) const {
    const AnimatorState& s = m_controller->states[size_t(state)];
    double len = s.clip->PlayLength();
    if (std::isinf(normalizedTime) && normalizedTime < 0) {
        double multiplier = s.speedParameter >= 0 ? m_params[size_t(s.speedParameter)].f : 1.0;
        return double(Speed) * s.speed * multiplier < 0 ? len : 0.0;
    }
    double t = double(normalizedTime) * len;
    return s.loop ? t : std::clamp(t, 0.0, len);
}

// Fires nothing itself; the pending flag leaves the entry events to FireEntryEvents. The serial
// grows even when the same state is entered again, so a restart from an event handler is noticed
// as well.
void Animator::Enter(int state, double time) {
    m_state = state;
    m_time = time;
    m_entryPending = true;
    ++m_serial;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    if (!EnsureReady()) return;
    int s = m_controller->FindState(state);
    // An unknown state or a layer above 0 leaves the current state running. Negative layers are
    // accepted and mean the only layer.
    if (s < 0 || layer > 0) {
        System().LogOnce(m_controller->path + "|state|" + std::string(state),
                         "Animator \"" + m_controller->path + "\": no state \"" + std::string(state) +
                             "\" on layer " + std::to_string(layer),
                         true);
        return;
    }
    Enter(s, StartTime(s, normalizedTime));
}

void Animator::Play(uint32_t stateHash, int layer, float normalizedTime) {
    if (!EnsureReady()) return;
    int s = m_controller->FindState(stateHash);
    if (s < 0 || layer > 0) {
        System().LogOnce(
            m_controller->path + "|hash|" + std::to_string(stateHash),
            "Animator \"" + m_controller->path + "\": no state with hash " + std::to_string(stateHash), true);
        return;
    }
    Enter(s, StartTime(s, normalizedTime));
}

bool Animator::HasState(int layer, uint32_t stateHash) {
    return layer <= 0 && EnsureReady() && m_controller->FindState(stateHash) >= 0;
}
bool Animator::HasState(std::string_view state) {
    return EnsureReady() && m_controller->FindState(state) >= 0;
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int) {
    AnimatorStateInfo info;
    if (!EnsureReady()) return info;
    const AnimatorState& s = m_controller->states[size_t(m_state)];
    double len = s.clip->PlayLength();
    info.name = s.name;
    info.shortNameHash = s.nameHash;
    // m_time is unwrapped in looping states, so this keeps growing. PlayLength is never zero,
    // which makes the division valid for single-pose clips too.
    info.normalizedTime = float(m_time / len);
    info.length = float(len);
    info.speed = s.speed;
    info.speedMultiplier = s.speedParameter >= 0 ? m_params[size_t(s.speedParameter)].f : 1.f;
    info.loop = s.loop;
    return info;
}

// Asked after each event. Being inactive stops the update only if the animator was active when it
// began, because Update may be called by hand on a disabled one.
bool Animator::StillRunning(uint32_t serial, bool wasActive) const {
    if (m_serial != serial || IsDestroyed() || GetGameObject().IsDestroyed()) return false;
    return !wasActive || IsActiveAndEnabled();
}

// ForEachCrossedEvent leaves out the time it starts from, so an event at 0 in a state entered at 0
// would be lost without this separate step. The flag is cleared first, so that a handler calling
// Play can set it again for the new state.
bool Animator::FireEntryEvents(uint32_t serial, bool wasActive) {
    m_entryPending = false;
    const AnimatorState& s = m_controller->states[size_t(m_state)];
    AnimationSystem& system = System();
    GameObject& go = GetGameObject();
    s.clip->ForEachEventAt(m_time, s.loop, [&](const AnimationEvent& e) {
        system.SendEvent(go, e);
        return StillRunning(serial, wasActive);
    });
    return StillRunning(serial, wasActive);
}

void Animator::Update(float dt) {
    // An event handler that updates the animator it came from would re-enter this update.
    if (m_evaluating || !EnsureReady()) return;
    m_evaluating = true;
    const bool wasActive = IsActiveAndEnabled();
    uint32_t serial = m_serial;
    // If an entry event changes the state, time does not move in this update: the new state's pose
    // is written at its entry time and its own entry events wait for the next update.
    bool running = !m_entryPending || FireEntryEvents(serial, wasActive);
    if (running) {
        const AnimatorState& s = m_controller->states[size_t(m_state)];
        const double len = s.clip->PlayLength();
        double prev = m_time;
        m_time += double(dt) * EffectiveSpeed();
        // A finished state stays at its end: with a length of 1 s, 0.9 plus 0.2 gives 1.0. In the
        // next update the previous and new times are equal, so the last event does not fire again.
        if (!s.loop) m_time = std::clamp(m_time, 0.0, len);
        AnimationSystem& system = System();
        GameObject& go = GetGameObject();
        s.clip->ForEachCrossedEvent(prev, m_time, s.loop, [&](const AnimationEvent& e) {
            system.SendEvent(go, e);
            running = StillRunning(serial, wasActive);
            return running;
        });
        // Takes at most one transition per update, and time left over is not carried into the new
        // state. The entry events need the current m_serial: the transition has bumped it, and the
        // older copy would stop them after the first.
        if (running && CheckTransitions(prev, m_time)) FireEntryEvents(m_serial, wasActive);
    }
    // Written after events and transitions, so the pose is that of the state they left current,
    // even if a handler has just disabled the animator.
    if (!IsDestroyed()) ApplyPose();
    m_evaluating = false;
}

// Any-state transitions are tried before the state's own, each in list order, and the first that
// passes wins. Times are passed on as shares of the length, unwrapped, so 1.5 is halfway through
// the second loop.
bool Animator::CheckTransitions(double prev, double now) {
    const AnimatorState& s = m_controller->states[size_t(m_state)];
    const double len = s.clip->PlayLength();
    const bool reverse = EffectiveSpeed() < 0;
    const double prevN = prev / len, nowN = now / len;
    for (int i : m_controller->anyStateTransitions) {
        const AnimatorTransition& t = m_controller->transitions[size_t(i)];
        // Otherwise an any-state transition whose condition stays true would restart its target in
        // every update.
        if (!t.canTransitionToSelf && t.to == m_state) continue;
        if (TryTransition(t, prevN, nowN, reverse)) return true;
    }
    for (int i : s.transitions)
        if (TryTransition(m_controller->transitions[size_t(i)], prevN, nowN, reverse)) return true;
    return false;
}

// Checks the exit time, then the conditions, and enters the target if both allow it. A transition
// with neither passes at the first check.
bool Animator::TryTransition(const AnimatorTransition& t, double prevN, double nowN, bool reverse) {
    if (t.hasExitTime) {
        const bool loop = m_controller->states[size_t(m_state)].loop;
        // Backwards, the exit time counts from the end: the share of the state played so far.
        double p = reverse ? 1.0 - prevN : prevN;
        double n = reverse ? 1.0 - nowN : nowN;
        bool reached;
        if (loop && t.exitTime < 1) {
            // k is the last loop whose exit point has been reached, and that point must lie after
            // the previous time. With exit time 0.75, a step from 1.7 to 1.8 gives k = 1, and 1.75
            // > 1.7 passes; the next step, from 1.8 to 1.9, fails. Conditions that become true
            // just after the point therefore wait for the next loop.
            double k = std::floor(n - t.exitTime);
            reached = k >= 0 && k + t.exitTime > p;
        } else {
            // Unlike the looping case above, this stays true once reached, so conditions may be
            // met later. In a state that does not loop, time stops at 1, so a larger exit time is
            // capped there or it could never be reached.
            reached = n >= (loop ? double(t.exitTime) : std::min(double(t.exitTime), 1.0));
        }
        if (!reached) return false;
    }
    for (const AnimatorCondition& c : t.conditions)
        if (!ConditionHolds(c)) return false;
    // Triggers are used up only after every condition has held, so a transition that fails on a
    // later condition leaves them set for another.
    for (const AnimatorCondition& c : t.conditions)
        if (m_controller->parameters[size_t(c.parameter)].type == AnimatorParameterType::Trigger)
            m_params[size_t(c.parameter)].b = false;
    Enter(t.to, StartTime(t.to, -std::numeric_limits<float>::infinity()));
    return true;
}

// Triggers and bools share one field, and any mode but IfNot tests it for true. For floats, any
// mode but Greater means less than; both are strict, so a value equal to the threshold passes
// neither.
bool Animator::ConditionHolds(const AnimatorCondition& c) const {
    const ParamValue& v = m_params[size_t(c.parameter)];
    switch (m_controller->parameters[size_t(c.parameter)].type) {
        case AnimatorParameterType::Trigger:
        case AnimatorParameterType::Bool:
            return c.mode == ConditionMode::IfNot ? !v.b : v.b;
        case AnimatorParameterType::Float:
            return c.mode == ConditionMode::Greater ? v.f > c.threshold : v.f < c.threshold;
        case AnimatorParameterType::Int: {
            // The cast drops the fraction: a threshold of 2.9 compares as 2, so Greater already
            // holds at 3.
            int th = int(c.threshold);
            switch (c.mode) {
                case ConditionMode::Greater:
                    return v.i > th;
                case ConditionMode::Less:
                    return v.i < th;
                case ConditionMode::Equals:
                    return v.i == th;
                case ConditionMode::NotEqual:
                    return v.i != th;
                default:
                    return false;
            }
        }
    }
    return false;
}

void Animator::ApplyPose() {
    const AnimatorState& s = m_controller->states[size_t(m_state)];
    const AnimationClip& clip = *s.clip;
    if (!clip.HasTracks()) return;
    ClipBinding& binding = m_bindings[size_t(m_state)];
    uint64_t generation = System().BindingGeneration();
    // Each state keeps its own binding, so going back to an earlier state costs no new lookup
    // unless the generation has moved or Rebind has cleared the clip.
    if (binding.clip != &clip || binding.generation != generation)
        clip.Bind(GetTransform(), binding, generation);
    double len = clip.PlayLength();
    // floor rounds down, so times below zero wrap correctly when a loop runs backwards: with a
    // length of 1 s, 2.3 gives 0.3 and -0.25 gives 0.75.
    double local = s.loop ? m_time - std::floor(m_time / len) * len : m_time;
    // PlayLength is 1/60 s for a clip of length 0, so the local time can pass the clip's real
    // length; the minimum brings it back to 0, the single pose.
    clip.Apply(binding, float(std::min(local, double(clip.length))));
}

}  // namespace engine
