/*
 * Turns the JSON of an animator controller into a state graph whose cross references are indices
 * instead of names. Parse reads parameters first, then states, then the default state and the
 * transitions, because each step looks up names stored by the ones before it. The small parsers in
 * the unnamed namespace handle single parameters and conditions. Each works with an AnimationJson
 * narrowed by At to the element being read, so a failure names its place. An index of -1 means
 * "not found" from the lookups, and "Any State" in a transition's from.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/AnimationJson.h"
#include "engine/animation/AnimationSystem.h"

namespace engine {

// The cast to uint8_t matters: where char is signed, a byte above 127 would otherwise sign-extend
// and flip the upper bits too. The product wraps modulo 2^32 by design. "a" gives 0xE40C292C, and
// an empty name gives the start value.
uint32_t AnimatorStringToHash(std::string_view name) {
    uint32_t h = 2166136261u;
    for (char c : name) {
        h ^= uint8_t(c);
        h *= 16777619u;
    }
    return h;
}

// Returns the first match. Parse relies on that to notice duplicates, so a search from the back
// would break its check.
int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return int(i);
    return -1;
}

int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return int(i);
    return -1;
}

int AnimatorController::FindState(uint32_t hash) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].nameHash == hash) return int(i);
    return -1;
}

namespace {

// Reserved name: as a transition's "from" it leaves the index at -1, so no state may be called
// this. As a "to" it fails, since no state can match it.
constexpr const char* kAnyState = "Any State";

// Fills only the default that belongs to the type; the other default fields keep their initial
// values.
AnimatorParameter ParseParameter(const nlohmann::json& v, const AnimationJson& at) {
    at.RequireObject(v, "a parameter");
    at.OnlyKeys(v, {"name", "type", "default"});
    AnimatorParameter p;
    p.name = at.String(v, "name", true);
    std::string type = at.String(v, "type", true);
    if (type == "Float") {
        p.type = AnimatorParameterType::Float;
        p.defaultFloat = at.Number(v, "default", 0);
    } else if (type == "Int") {
        p.type = AnimatorParameterType::Int;
        p.defaultInt = at.Integer(v, "default", 0);
    } else if (type == "Bool") {
        p.type = AnimatorParameterType::Bool;
        p.defaultBool = at.Bool(v, "default", false);
    } else if (type == "Trigger") {
        p.type = AnimatorParameterType::Trigger;
        if (v.contains("default")) at.Fail("default", "a trigger has no default");
    } else {
        at.Fail("type", "unknown parameter type \"" + type + "\" (Float, Int, Bool or Trigger)");
    }
    return p;
}

// The function ends in Fail without a return, so it depends on Fail never coming back. The callers
// below rely on the same thing when they index with a result they have just checked.
ConditionMode ParseMode(const std::string& text, const AnimationJson& at) {
    static const std::pair<const char*, ConditionMode> kModes[] = {
        {"If", ConditionMode::If},           {"IfNot", ConditionMode::IfNot},
        {"Greater", ConditionMode::Greater}, {"Less", ConditionMode::Less},
        {"Equals", ConditionMode::Equals},   {"NotEqual", ConditionMode::NotEqual}};
    for (auto& [name, mode] : kModes)
        if (text == name) return mode;
    at.Fail("unknown condition mode \"" + text + "\" (If, IfNot, Greater, Less, Equals or NotEqual)");
}

// Decides which tests make sense for a parameter type.
bool ModeFits(AnimatorParameterType type, ConditionMode mode) {
    switch (type) {
        case AnimatorParameterType::Trigger:
            return mode == ConditionMode::If;
        case AnimatorParameterType::Bool:
            return mode == ConditionMode::If || mode == ConditionMode::IfNot;
        case AnimatorParameterType::Float:
            return mode == ConditionMode::Greater || mode == ConditionMode::Less;
        case AnimatorParameterType::Int:
            // Written as an exclusion, so a mode added to ConditionMode is accepted for Int until
            // it is ruled out here.
            return mode != ConditionMode::If && mode != ConditionMode::IfNot;
    }
    return false;
}

// Needs the controller's parameters to be complete, since the condition stores an index into them
// and takes its default mode from the parameter's type.
AnimatorCondition ParseCondition(const nlohmann::json& v, const AnimatorController& c,
                                 const AnimationJson& at) {
    at.RequireObject(v, "a condition");
    at.OnlyKeys(v, {"parameter", "mode", "threshold"});
    AnimatorCondition cond;
    std::string name = at.String(v, "parameter", true);
    cond.parameter = c.FindParameter(name);
    if (cond.parameter < 0) at.Fail("parameter", "no parameter named \"" + name + "\"");
    const AnimatorParameter& p = c.parameters[size_t(cond.parameter)];
    bool numeric = p.type == AnimatorParameterType::Float || p.type == AnimatorParameterType::Int;
    // Without a "mode", a number is tested with Greater and a bool or trigger with If:
    // {"parameter": "Lives", "threshold": 2} holds from 3 upwards. Both defaults pass ModeFits, so
    // the failure below can only concern a mode written in the file.
    cond.mode = v.contains("mode") ? ParseMode(at.String(v, "mode", true), at.At("mode"))
                                   : (numeric ? ConditionMode::Greater : ConditionMode::If);
    if (!ModeFits(p.type, cond.mode))
        at.Fail("mode",
                "mode \"" + at.String(v, "mode", false) + "\" does not fit parameter \"" + name + "\"");
    if (numeric && !v.contains("threshold")) at.Fail("a condition on a number needs a \"threshold\"");
    if (!numeric && v.contains("threshold"))
        at.Fail("threshold", "a trigger or bool condition has no threshold");
    cond.threshold = at.Number(v, "threshold", 0);
    // An int threshold is read again through Integer, as the parameter's own default is, and then
    // stored in the shared float field.
    if (p.type == AnimatorParameterType::Int && v.contains("threshold"))
        cond.threshold = float(at.Integer(v, "threshold", 0));
    return cond;
}

}  // namespace

std::unique_ptr<AnimatorController> AnimatorController::Parse(const nlohmann::json& v,
                                                              const AnimationJson& at,
                                                              AnimationSystem& system) {
    at.RequireObject(v, "an animator controller");
    at.OnlyKeys(v, {"parameters", "defaultState", "states", "transitions"});
    auto c = std::make_unique<AnimatorController>();
    c->path = at.Path();

    if (const nlohmann::json* params = at.Array(v, "parameters"))
        for (size_t i = 0; i < params->size(); ++i) {
            AnimationJson pat = at.At("parameters").At(i);
            c->parameters.push_back(ParseParameter((*params)[i], pat));
            // The parameter is already in the list, so the search finds at least itself. If entry
            // 2 repeats the name of entry 0, the result is 0 instead of 2 and the load fails.
            if (c->FindParameter(c->parameters.back().name) != int(i))
                pat.Fail("name", "a second parameter of that name");
        }

    const nlohmann::json* states = at.Array(v, "states");
    if (!states || states->empty()) at.Fail("a controller needs at least one state in \"states\"");
    for (size_t i = 0; i < states->size(); ++i) {
        const nlohmann::json& s = (*states)[i];
        AnimationJson sat = at.At("states").At(i);
        sat.RequireObject(s, "a state");
        sat.OnlyKeys(s, {"name", "clip", "length", "events", "loop", "speed", "speedParameter"});
        AnimatorState state;
        state.name = sat.String(s, "name", true);
        // An empty name could not be chosen as the default state either, because an empty
        // "defaultState" counts as not given.
        if (state.name.empty() || state.name == kAnyState)
            sat.Fail("name", "a state needs a name of its own");
        // Runs before the state is added, so a hit is an earlier state.
        if (c->FindState(state.name) >= 0) sat.Fail("name", "a second state named \"" + state.name + "\"");
        state.nameHash = AnimatorStringToHash(state.name);

        if (s.contains("clip")) {
            if (s.contains("length") || s.contains("events"))
                sat.Fail("clip", "a state has either a clip or a length with events, not both");
            const nlohmann::json& clip = s["clip"];
            // A path gives a clip obtained from the system, while an inline object is parsed here
            // and owned by the controller.
            if (clip.is_string()) {
                std::string path = clip.get<std::string>();
                state.clip = system.LoadClip(path);
                if (!state.clip) sat.Fail("clip", "no clip at \"" + path + "\"");
            } else {
                // Each inline clip has its own heap allocation, so the raw pointer kept in the
                // state stays valid when m_inlineClips grows.
                c->m_inlineClips.push_back(
                    std::make_unique<AnimationClip>(AnimationClip::Parse(clip, sat.At("clip"), state.name)));
                state.clip = c->m_inlineClips.back().get();
            }
        } else {
            // A wait is rewritten as a small clip object, so the rest of the code needs no special
            // case for it: {"name": "Wait", "length": 2} becomes {"length": 2}. Parsing gets the
            // state's own position, not "clip", because these keys stand directly in the state.
            nlohmann::json wait = nlohmann::json::object();
            wait["length"] = s.contains("length") ? s["length"] : nlohmann::json(1.0);
            if (s.contains("events")) wait["events"] = s["events"];
            if (s.contains("loop")) wait["loop"] = s["loop"];
            c->m_inlineClips.push_back(
                std::make_unique<AnimationClip>(AnimationClip::Parse(wait, sat, state.name)));
            state.clip = c->m_inlineClips.back().get();
        }
        // Needs state.clip to be set, as the clip's flag is the fallback. Both branches above
        // guarantee it.
        state.loop = sat.Bool(s, "loop", state.clip->loop);
        state.speed = sat.Number(s, "speed", 1);
        std::string speedParam = sat.String(s, "speedParameter", false);
        if (!speedParam.empty()) {
            // Stays -1 when no parameter is named. The type check keeps an int, bool or trigger
            // from being used as a speed factor.
            state.speedParameter = c->FindParameter(speedParam);
            if (state.speedParameter < 0 ||
                c->parameters[size_t(state.speedParameter)].type != AnimatorParameterType::Float)
                sat.Fail("speedParameter", "no float parameter named \"" + speedParam + "\"");
        }
        c->states.push_back(std::move(state));
    }

    // Without a name the index stays 0, which is valid because at least one state was required
    // above.
    std::string def = at.String(v, "defaultState", false);
    if (!def.empty()) {
        c->defaultState = c->FindState(def);
        if (c->defaultState < 0) at.Fail("defaultState", "no state named \"" + def + "\"");
    }

    // Runs after the whole state list is read, so a transition may lead to a state that appears
    // later in the file.
    if (const nlohmann::json* transitions = at.Array(v, "transitions"))
        for (size_t i = 0; i < transitions->size(); ++i) {
            const nlohmann::json& t = (*transitions)[i];
            AnimationJson tat = at.At("transitions").At(i);
            tat.RequireObject(t, "a transition");
            tat.OnlyKeys(t, {"from", "to", "conditions", "exitTime", "canTransitionToSelf"});
            AnimatorTransition tr;
            std::string from = tat.String(t, "from", true);
            if (from != kAnyState) {
                tr.from = c->FindState(from);
                if (tr.from < 0) tat.Fail("from", "no state named \"" + from + "\"");
            }
            std::string to = tat.String(t, "to", true);
            tr.to = c->FindState(to);
            if (tr.to < 0) tat.Fail("to", "no state named \"" + to + "\"");
            if (const nlohmann::json* conds = tat.Array(t, "conditions"))
                for (size_t k = 0; k < conds->size(); ++k)
                    tr.conditions.push_back(ParseCondition((*conds)[k], *c, tat.At("conditions").At(k)));
            // Presence of the key decides, not its value: an exit time of 0 still counts as one.
            // Values above 1 are accepted.
            tr.hasExitTime = t.contains("exitTime");
            tr.exitTime = tat.Number(t, "exitTime", 1);
            if (tr.hasExitTime && tr.exitTime < 0) tat.Fail("exitTime", "the exit time must be 0 or more");
            tr.canTransitionToSelf = tat.Bool(t, "canTransitionToSelf", true);
            // Such a transition would fire in every update.
            if (tr.conditions.empty() && !tr.hasExitTime)
                tat.Fail("a transition needs conditions, an exit time, or both");
            // Taken before the push_back below, so it is the position this transition is about to
            // get. With sources Idle, Hit, Any State, Idle, the state Idle lists 0 and 3, Hit
            // lists 1, and anyStateTransitions holds 2. Each list therefore keeps file order,
            // which sets the priority of its transitions.
            int index = int(c->transitions.size());
            if (tr.from < 0)
                c->anyStateTransitions.push_back(index);
            else
                c->states[size_t(tr.from)].transitions.push_back(index);
            c->transitions.push_back(std::move(tr));
        }
    return c;
}

}  // namespace engine
